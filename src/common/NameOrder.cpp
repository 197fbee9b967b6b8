#include "common/NameOrder.h"

#include "common/TextViews.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tk {

namespace {

// One name in the sort: where its folded bytes stand in the key buffer, and eight of them
// from the current depth on, so that most steps read no bytes outside this record.
struct Entry {
    std::uint64_t word = 0; // folded bytes depth .. depth+7 of the name, zero-padded
    std::uint32_t at = 0;   // its folded bytes in the key buffer
    std::uint32_t size = 0;
    int index = 0;
};

// A run of entries whose names agree on their first `depth` folded bytes.
struct Run {
    std::size_t from, to, depth;
};

// Below this many names a run is put in order by comparing the rest of their folded bytes.
constexpr std::size_t kSmallRun = 32;

class NameSort {
  public:
    explicit NameSort(const std::vector<std::string_view>& names) {
        std::size_t bytes = 0;
        for (const std::string_view name : names)
            bytes += name.size();
        folded_.resize(bytes + 8); // room for a word read at a name's last byte
        entries_.resize(names.size());
        std::size_t at = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string_view name = names[i];
            for (std::size_t k = 0; k < name.size(); ++k)
                folded_[at + k] = foldedByte(name[k]);
            entries_[i] = {0, static_cast<std::uint32_t>(at),
                           static_cast<std::uint32_t>(name.size()), static_cast<int>(i)};
            at += name.size();
        }
        // Positions over 4 GB cannot be kept; such a list is compared byte by byte instead.
        whole_ = bytes <= UINT32_MAX && names.size() <= INT32_MAX;
        names_ = &names;
    }

    std::vector<int> order() {
        if (!whole_)
            return comparedOrder();
        scratch_.resize(entries_.size());
        std::vector<Run> runs{{0, entries_.size(), 0}};
        while (!runs.empty()) {
            const Run run = runs.back();
            runs.pop_back();
            if (run.to - run.from <= kSmallRun)
                orderSmall(run);
            else
                spread(run, runs);
        }
        std::vector<int> order(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i)
            order[i] = entries_[i].index;
        return order;
    }

  private:
    // The byte at `depth` of an entry, 0 for a name that has ended, else 1 + the byte, so that
    // a name that ends sorts before every name it begins.
    static unsigned digit(const Entry& e, std::size_t depth) {
        if (depth >= e.size)
            return 0;
        return 1 + static_cast<unsigned>((e.word >> (56 - 8 * (depth % 8))) & 0xFF);
    }

    void loadWord(Entry& e, std::size_t depth) const {
        std::uint64_t word = 0;
        const unsigned char* bytes = folded_.data() + e.at + depth;
        for (int k = 0; k < 8; ++k)
            word = word << 8 | bytes[k];
        e.word = word;
    }

    // Distributes a run by its byte at `depth`, keeping the order within each byte (a counting
    // sort), and queues the runs that still need ordering. Names that ended are equal and
    // stay as they stand.
    void spread(Run run, std::vector<Run>& runs) {
        for (;;) {
            if (run.depth % 8 == 0)
                for (std::size_t i = run.from; i < run.to; ++i)
                    loadWord(entries_[i], run.depth);
            std::size_t counts[257] = {};
            for (std::size_t i = run.from; i < run.to; ++i)
                ++counts[digit(entries_[i], run.depth)];
            if (counts[0] == run.to - run.from)
                return; // every name ended: all equal
            const unsigned only = digit(entries_[run.from], run.depth);
            if (only != 0 && counts[only] == run.to - run.from) {
                ++run.depth; // all share this byte: nothing to move
                continue;
            }
            std::size_t starts[257];
            std::size_t next = run.from;
            for (int d = 0; d < 257; ++d) {
                starts[d] = next;
                next += counts[d];
            }
            std::size_t place[257];
            std::copy(std::begin(starts), std::end(starts), std::begin(place));
            for (std::size_t i = run.from; i < run.to; ++i)
                scratch_[place[digit(entries_[i], run.depth)]++] = entries_[i];
            std::copy(scratch_.begin() + static_cast<std::ptrdiff_t>(run.from),
                      scratch_.begin() + static_cast<std::ptrdiff_t>(run.to),
                      entries_.begin() + static_cast<std::ptrdiff_t>(run.from));
            for (int d = 1; d < 257; ++d)
                if (counts[d] > 1)
                    runs.push_back({starts[d], starts[d] + counts[d], run.depth + 1});
            return;
        }
    }

    // The rest of two names' folded bytes from `depth`, the shorter first when one begins the
    // other.
    bool restLess(const Entry& a, const Entry& b, std::size_t depth) const {
        const std::size_t shorter = std::min(a.size, b.size);
        if (shorter > depth) {
            const int c = std::memcmp(folded_.data() + a.at + depth, folded_.data() + b.at + depth,
                                      shorter - depth);
            if (c != 0)
                return c < 0;
        }
        return a.size < b.size;
    }

    // A few names: an insertion sort that moves a name only past names truly above it.
    void orderSmall(Run run) {
        for (std::size_t i = run.from + 1; i < run.to; ++i) {
            const Entry e = entries_[i];
            std::size_t j = i;
            while (j > run.from && restLess(e, entries_[j - 1], run.depth)) {
                entries_[j] = entries_[j - 1];
                --j;
            }
            entries_[j] = e;
        }
    }

    std::vector<int> comparedOrder() const {
        std::vector<int> order(names_->size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return compareNoCase((*names_)[static_cast<std::size_t>(a)],
                                 (*names_)[static_cast<std::size_t>(b)]) < 0;
        });
        return order;
    }

    std::vector<unsigned char> folded_;
    std::vector<Entry> entries_, scratch_;
    const std::vector<std::string_view>* names_ = nullptr;
    bool whole_ = true;
};

} // namespace

std::vector<int> stableNameOrder(const std::vector<std::string_view>& names) {
    return NameSort(names).order();
}

} // namespace tk
