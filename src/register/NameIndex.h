// Where each name stands in a list of names, for lists of hundreds of thousands (every player
// of a federation's history log): one flat table of positions, the names kept only once, in
// the list itself. A lookup touches the table and the one name it compares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

class NameIndex {
  public:
    static constexpr std::size_t kAbsent = SIZE_MAX;

    // The position of `name` in `names`, or kAbsent. `names` is the list the index was
    // built over, grown only through add().
    std::size_t find(const std::vector<std::string>& names, std::string_view name) const;
    // Appends `name` to `names` unless there already; its position either way.
    std::size_t add(std::vector<std::string>& names, std::string_view name);
    // Room for this many names without growing the table.
    void reserve(std::size_t count);

  private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = 0; // 0: empty; otherwise the name's position + 1
    };
    // The slot holding `name`, or the empty slot where it would go.
    std::size_t slotOf(const std::vector<std::string>& names, std::string_view name,
                       std::uint32_t hash) const;
    void grow(std::size_t slots);

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

} // namespace tk
