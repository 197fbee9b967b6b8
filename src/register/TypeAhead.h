// Type-ahead search in a player list: the characters typed so far select the first player
// whose name begins with them, case ignored. The window's 3-second timer calls reset().
#pragma once

#include "common/StringGrid.h"

#include <string>

namespace tk {

class TypeAhead {
  public:
    // Appends the character and returns the first data row whose name begins with the
    // prefix, or -1 (the selection then stays). Enter ('\r') ends the search instead; the
    // window does the pick or the move that Enter asks for before calling this.
    int key(char c, const StringGrid& list);
    void reset() { typedPrefix_.clear(); }
    const std::string& typedPrefix() const { return typedPrefix_; }

  private:
    std::string typedPrefix_;
};

} // namespace tk
