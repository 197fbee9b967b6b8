/*
 * Collects typed characters into a prefix and scans the names from row 1 each time; a miss keeps
 * the prefix.
 */
#include "register/TypeAhead.h"

#include "common/TextViews.h"
#include "register/PlayerList.h"

namespace tk {

int TypeAhead::key(char c, const StringGrid& list) {
    if (c == '\r') {
        reset();
        return -1;
    }
    typedPrefix_ += c;
    for (int r = 1; r < list.rowCount(); ++r)
        if (startsWithNoCase(list.cell(kListName, r), typedPrefix_))
            return r;
    return -1;
}

} // namespace tk
