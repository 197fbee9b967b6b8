/*
 * An open-addressing hash table with linear probing over the caller's list of names, which every
 * call must pass again because slots keep only a hash and a position. The size is a power of two,
 * so a mask wraps the probe, and an empty slot ends it.
 */
#include "register/NameIndex.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace tk {

namespace {

std::uint32_t hashOf(std::string_view name) {
    const auto full = std::hash<std::string_view>{}(name);
    return static_cast<std::uint32_t>(full ^ (full >> 32));
}

} // namespace

std::size_t NameIndex::slotOf(const std::vector<std::string>& names, std::string_view name,
                              std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.position == 0 || (slot.hash == hash && names[slot.position - 1] == name))
            return at;
    }
}

std::size_t NameIndex::find(const std::vector<std::string>& names, std::string_view name) const {
    // With no slots the mask would be all ones and the probe would read outside the table.
    if (slots_.empty())
        return kAbsent;
    const Slot& slot = slots_[slotOf(names, name, hashOf(name))];
    return slot.position == 0 ? kAbsent : slot.position - 1;
}

// The ninth name grows 16 slots to 32, since 2 * 9 > 16. The slot is looked up after that, because
// growing replaces the table.
std::size_t NameIndex::add(std::vector<std::string>& names, std::string_view name) {
    // At most half full, so that a probe ends soon.
    if (2 * (used_ + 1) > slots_.size())
        grow(std::max<std::size_t>(16, 2 * slots_.size()));
    const std::uint32_t hash = hashOf(name);
    Slot& slot = slots_[slotOf(names, name, hash)];
    if (slot.position == 0) {
        names.emplace_back(name);
        slot = {hash, static_cast<std::uint32_t>(names.size())};
        ++used_;
    }
    return slot.position - 1;
}

void NameIndex::reserve(std::size_t count) {
    // 100 names ask for 200 slots and get 256.
    const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(16, 2 * count));
    if (wanted > slots_.size())
        grow(wanted);
}

void NameIndex::grow(std::size_t slots) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(slots, Slot{});
    const std::size_t mask = slots - 1;
    for (const Slot& slot : old) {
        if (slot.position == 0)
            continue;
        // The names are distinct, so the stored hash is enough to place each one, with no text
        // compared.
        std::size_t at = slot.hash & mask;
        while (slots_[at].position != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

} // namespace tk
