// The rows of a spreadsheet import, held packed: a federation's sheet has hundreds of
// thousands of rows, and a row kept as a struct of strings would cost many times its line of
// the file. Each row's texts sit one after another in large blocks; a row is unpacked only
// when it is asked for, as the preview asks only for the rows it shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace tk {

enum class ImportKind {
    Add,       // a new active player
    Update,    // in the active list with another rating: updated or kept, as chosen
    Unchanged, // in the active list with the same rating
    Refused,   // `reason` says why
};

struct ImportRow {
    std::size_t line = 0; // 1-based line of the file
    ImportKind kind = ImportKind::Refused;
    // windows-1252 texts as they would be stored: commas made full stops, the rating as a
    // plain number. After a refusal they hold what could be read.
    std::string name, club, rating;
    // The name as the file spells it, in UTF-8: what the preview shows for a row refused
    // because its name could not be held. Kept only while `name` is empty.
    std::string fileName;
    std::string registerRating; // Update, Unchanged: the active list's rating now
    std::string reason;         // Refused
    char32_t badChar = 0;       // Refused for a character windows-1252 cannot hold
    bool update = true;         // Update: take the file's rating (true) or keep the list's
};

class ImportRows {
  public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    void push_back(const ImportRow& row);
    // The row unpacked; at() throws std::out_of_range past the end.
    ImportRow operator[](std::size_t i) const;
    ImportRow at(std::size_t i) const;

    // Without unpacking the texts.
    ImportKind kind(std::size_t i) const { return slot(i).kind; }
    bool update(std::size_t i) const { return slot(i).update; }
    void setUpdate(std::size_t i, bool update) { slot(i).update = update; }
    // The row refused for `reason`; its texts but the list's rating stay as they were.
    void refuse(std::size_t i, const std::string& reason);

    class const_iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ImportRow;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ImportRow;
        const_iterator(const ImportRows* rows, std::size_t i) : rows_(rows), i_(i) {}
        ImportRow operator*() const { return (*rows_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }

      private:
        const ImportRows* rows_;
        std::size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

  private:
    // Where a row's texts are, and what can change without repacking them.
    struct Slot {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
        ImportKind kind = ImportKind::Refused;
        bool update = true;
    };
    static constexpr std::size_t kSlotsPerChunk = 4096;
    static constexpr std::size_t kTextBlock = 1u << 20;

    const Slot& slot(std::size_t i) const;
    Slot& slot(std::size_t i);
    Slot pack(const ImportRow& row);

    // Fixed-size chunks and blocks: growing never copies what is already held, so an import
    // never needs twice its rows at once.
    std::vector<std::vector<Slot>> slots_;
    std::vector<std::string> texts_;
    std::size_t count_ = 0;
};

} // namespace tk
