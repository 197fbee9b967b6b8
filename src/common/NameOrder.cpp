#include "common/NameOrder.h"

#include "common/ScratchSpace.h"
#include "common/TextViews.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

namespace tk {

namespace {

// The folded bytes an entry carries: twenty-four, enough for most whole names, so that the
// names are read once, in their own order, and seldom again once the entries are spread.
constexpr std::size_t kKeptBytes = 24;

// One name in the sort: twenty-four of its folded bytes from the current depth on, so that
// most steps read no bytes outside this record.
struct Entry {
    std::uint64_t words[kKeptBytes / 8]; // folded bytes from a multiple of 24 on, 0 past the end
    std::uint32_t size;
    int index;

    std::uint64_t wordAt(std::size_t depth) const { return words[depth % kKeptBytes / 8]; }
};

// A run of entries whose names agree on their first `depth` folded bytes. A spread moves a
// run from one of the two arrays of entries to the other, and its runs stay there.
struct Run {
    std::size_t from, to, depth;
    bool inScratch;
};

// Below this many names a run is put in order by comparing the rest of their folded bytes.
constexpr std::size_t kSmallRun = 16;

// `Names` gives names[i] as a string_view and names.size(): a list of views, or a column of
// a grid's cells.
template <class Names> class NameSort {
  public:
    NameSort(const Names& names, ScratchSpace& space) : names_(names) {
        // A list of 2^31 names or more, or with a name over 4 GB, cannot be kept in entries;
        // it is compared byte by byte.
        whole_ = names.size() <= INT32_MAX;
        if (!whole_)
            return;
        // Both arrays in one block, left unfilled: a federation's names make tens of
        // megabytes, and every entry is written before it is read.
        count_ = names.size();
        entries_ = std::launder(reinterpret_cast<Entry*>(space.take(2 * count_ * sizeof(Entry))));
        scratch_ = entries_ + count_;
        for (std::size_t i = 0; i < names.size() && whole_; ++i) {
            const std::size_t size = names[i].size();
            whole_ = size <= UINT32_MAX;
            Entry& e = entries_[i];
            e.size = static_cast<std::uint32_t>(size);
            e.index = static_cast<int>(i);
            loadWords(e, 0);
        }
    }

    std::vector<int> order() {
        if (!whole_)
            return comparedOrder();
        order_.resize(count_);
        std::vector<Run> runs{{0, count_, 0, false}};
        while (!runs.empty()) {
            const Run run = runs.back();
            runs.pop_back();
            spread(run, runs);
        }
        return std::move(order_);
    }

  private:
    // The byte at `depth` of an entry, 0 for a name that has ended, else 1 + the byte, so that
    // a name that ends sorts before every name it begins.
    static unsigned digit(const Entry& e, std::size_t depth) {
        if (depth >= e.size)
            return 0;
        return 1 + static_cast<unsigned>((e.wordAt(depth) >> (56 - 8 * (depth % 8))) & 0xFF);
    }

    // The entry's words from `depth` on, folded from its name. The bytes are folded into a
    // buffer of the function's own, then read as three words: folded straight into the
    // entry, each byte would be stored there again, as the name's bytes might be its words.
    void loadWords(Entry& e, std::size_t depth) const {
        const std::string_view name = names_[static_cast<std::size_t>(e.index)];
        const std::size_t left = name.size() > depth ? name.size() - depth : 0;
        const std::size_t n = std::min(left, kKeptBytes);
        unsigned char folded[kKeptBytes] = {};
        for (std::size_t k = 0; k < n; ++k)
            folded[k] = foldedByte(name[depth + k]);
        for (std::size_t w = 0; w < kKeptBytes / 8; ++w) {
            std::uint64_t word = 0;
            std::memcpy(&word, folded + 8 * w, 8);
            if constexpr (std::endian::native == std::endian::little)
                word = __builtin_bswap64(word); // the first byte the highest
            e.words[w] = word;
        }
    }

    // How many bytes from `depth` on every name of the run shares, within the words the
    // entries hold and before the shortest name ends: one look at each entry steps over them
    // all, where the spread by bytes would take a pass for each.
    std::size_t sharedBytes(const Run& run) const {
        const Entry* in = held(run);
        std::uint64_t differ = 0;
        std::size_t shortest = SIZE_MAX;
        const std::uint64_t first = in[run.from].wordAt(run.depth);
        const std::size_t inWord = run.depth % 8;
        const std::uint64_t byteAtDepth = std::uint64_t{0xFF} << (56 - 8 * inWord);
        for (std::size_t i = run.from; i < run.to; ++i) {
            differ |= in[i].wordAt(run.depth) ^ first;
            shortest = std::min<std::size_t>(shortest, in[i].size);
            // A long run mostly differs at once: seen in its first entries, the rest is
            // not read.
            if (i % 64 == 63 && ((differ & byteAtDepth) != 0 || shortest <= run.depth))
                return 0;
        }
        const std::uint64_t rest = differ << (8 * inWord);
        const std::size_t same =
            rest == 0 ? 8 - inWord : static_cast<std::size_t>(std::countl_zero(rest)) / 8;
        return std::min(same, shortest > run.depth ? shortest - run.depth : 0);
    }

    Entry* held(const Run& run) const { return run.inScratch ? scratch_ : entries_; }

    // A run in its final order gives its names' places; every place is in one such run.
    void finish(const Run& run) {
        const Entry* in = held(run);
        for (std::size_t i = run.from; i < run.to; ++i)
            order_[i] = in[i].index;
    }

    // Distributes a run by its byte at `depth`, keeping the order within each byte (a counting
    // sort), into the other array, and queues the runs that still need ordering; a few names
    // left are put in order by comparing them, once the bytes they all share are stepped
    // over. Names that ended are equal and stay as they stand.
    void spread(Run run, std::vector<Run>& runs) {
        if (run.to - run.from < 2) {
            finish(run);
            return;
        }
        Entry* in = held(run);
        // The whole list's entries were made with their first words.
        for (bool loaded = run.depth == 0;; loaded = false) {
            if (run.depth % kKeptBytes == 0 && !loaded)
                for (std::size_t i = run.from; i < run.to; ++i) {
                    // The names lie in their first order, far apart by now.
                    if (i + 8 < run.to)
                        __builtin_prefetch(
                            names_[static_cast<std::size_t>(in[i + 8].index)].data() + run.depth);
                    loadWords(in[i], run.depth);
                }
            if (const std::size_t same = sharedBytes(run)) {
                run.depth += same;
                continue;
            }
            if (run.to - run.from <= kSmallRun) {
                orderSmall(run);
                finish(run);
                return;
            }
            std::size_t counts[257] = {};
            for (std::size_t i = run.from; i < run.to; ++i)
                ++counts[digit(in[i], run.depth)];
            if (counts[0] == run.to - run.from) {
                finish(run); // every name ended: all equal
                return;
            }
            std::size_t starts[257];
            std::size_t next = run.from;
            for (int d = 0; d < 257; ++d) {
                starts[d] = next;
                next += counts[d];
            }
            std::size_t place[257];
            std::copy(std::begin(starts), std::end(starts), std::begin(place));
            Entry* out = run.inScratch ? entries_ : scratch_;
            for (std::size_t i = run.from; i < run.to; ++i)
                out[place[digit(in[i], run.depth)]++] = in[i];
            for (int d = 0; d < 257; ++d) {
                const Run part{starts[d], starts[d] + counts[d], run.depth + 1, !run.inScratch};
                if (d > 0 && counts[d] > 1)
                    runs.push_back(part);
                else if (counts[d] > 0)
                    finish(part);
            }
            return;
        }
    }

    // The rest of two names' folded bytes from `depth`, the shorter first when one begins the
    // other. The bytes up to the end of the entries' words are compared there, so that a run
    // of a long list mostly reads nothing of the far-off names.
    bool restLess(const Entry& a, const Entry& b, std::size_t depth) const {
        const std::size_t shorter = std::min(a.size, b.size);
        const std::size_t window = depth - depth % kKeptBytes;
        // The words hold 0 past a name's end: where they differ there, the name that ended
        // is the shorter, which comes first.
        for (std::size_t w = depth % kKeptBytes / 8; w < kKeptBytes / 8; ++w)
            if (a.words[w] != b.words[w])
                return a.words[w] < b.words[w];
        if (shorter <= window + kKeptBytes)
            return a.size < b.size;
        const std::string_view an = names_[static_cast<std::size_t>(a.index)];
        const std::string_view bn = names_[static_cast<std::size_t>(b.index)];
        for (std::size_t k = window + kKeptBytes; k < shorter; ++k) {
            const unsigned char x = foldedByte(an[k]), y = foldedByte(bn[k]);
            if (x != y)
                return x < y;
        }
        return a.size < b.size;
    }

    // A few names: an insertion sort that moves a name only past names truly above it. The
    // names' bytes before `depth` are the same, and their words hold the stretch of 24
    // bytes that `depth` is in.
    void orderSmall(Run run) {
        Entry* in = held(run);
        for (std::size_t i = run.from + 1; i < run.to; ++i) {
            const Entry e = in[i];
            std::size_t j = i;
            while (j > run.from && restLess(e, in[j - 1], run.depth)) {
                in[j] = in[j - 1];
                --j;
            }
            in[j] = e;
        }
    }

    std::vector<int> comparedOrder() const {
        std::vector<int> order(names_.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return compareNoCase(names_[static_cast<std::size_t>(a)],
                                 names_[static_cast<std::size_t>(b)]) < 0;
        });
        return order;
    }

    const Names& names_;
    Entry* entries_ = nullptr;
    Entry* scratch_ = nullptr;
    std::size_t count_ = 0;
    std::vector<int> order_;
    bool whole_ = true;
};

} // namespace

std::vector<int> stableNameOrder(const std::vector<std::string_view>& names) {
    ScratchSpace space;
    return stableNameOrder(names, space);
}

std::vector<int> stableNameOrder(const std::vector<std::string_view>& names, ScratchSpace& space) {
    return NameSort(names, space).order();
}

std::vector<int> stableNameOrder(const CellColumn& names) {
    ScratchSpace space;
    return stableNameOrder(names, space);
}

std::vector<int> stableNameOrder(const CellColumn& names, ScratchSpace& space) {
    return NameSort(names, space).order();
}

} // namespace tk
