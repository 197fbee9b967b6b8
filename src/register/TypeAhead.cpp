#include "register/TypeAhead.h"

#include "common/Text.h"
#include "register/PlayerList.h"

namespace tk {

int TypeAhead::key(char c, const StringGrid& list) {
    if (c == '\r') {
        reset();
        return -1;
    }
    typedPrefix_ += c;
    const std::string prefix = lowerCase(typedPrefix_);
    for (int r = 1; r < list.rowCount(); ++r) {
        const std::string& name = list.cell(kListName, r);
        if (name.size() >= prefix.size() &&
            lowerCase(std::string_view(name).substr(0, prefix.size())) == prefix)
            return r;
    }
    return -1;
}

} // namespace tk
