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
    if (list.rowsOrdered()) {
        // The names that begin with the prefix stand together, from the first name not
        // below it.
        int lo = 1, hi = lastNamedRow(list) + 1;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            compareNoCase(list.cell(kListName, mid), typedPrefix_) < 0 ? lo = mid + 1 : hi = mid;
        }
        return lo < list.rowCount() && startsWithNoCase(list.cell(kListName, lo), typedPrefix_)
                   ? lo
                   : -1;
    }
    for (int r = 1; r < list.rowCount(); ++r)
        if (startsWithNoCase(list.cell(kListName, r), typedPrefix_))
            return r;
    return -1;
}

} // namespace tk
