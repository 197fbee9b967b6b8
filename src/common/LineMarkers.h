// Finding several markers in a line at once. The page readers ask of every line of a page
// whether it holds each of their markers; looking for each marker in turn walks the line once
// per marker. Every marker starts with "<", so one walk over the line's "<" finds them all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

class LineMarkers {
  public:
    static constexpr std::size_t kMost = 8;
    static constexpr std::size_t npos = std::string_view::npos;

    // Where each marker first stands in a line, by the order the markers were given.
    class Found {
      public:
        Found() { at_.fill(npos); }
        std::size_t operator[](std::size_t marker) const { return at_[marker]; }
        bool has(std::size_t marker) const { return at_[marker] != npos; }

      private:
        friend class LineMarkers;
        std::array<std::size_t, kMost> at_;
    };

    // Each marker starts with "<"; at most kMost of them.
    LineMarkers(std::initializer_list<std::string_view> markers);

    // The first place of every marker in `line`, case-blind by the fixed case tables: the
    // same places findNoCase(line, marker) gives.
    Found find(std::string_view line) const;

  private:
    std::uint32_t candidates(std::string_view line, std::size_t at) const;
    bool standsAt(std::string_view line, std::size_t at, std::size_t marker) const;

    std::vector<std::string> lowered_; // the markers lower-cased
    std::uint32_t all_ = 0;
    // By the lower-cased byte one and four places after the "<" (index 256: past the line's
    // end), the markers that could start there.
    std::array<std::uint32_t, 257> bySecond_{};
    std::array<std::uint32_t, 257> byFifth_{};
};

} // namespace tk
