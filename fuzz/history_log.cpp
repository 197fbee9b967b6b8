// The history log: any log is read for the history window without harm, any log takes a
// tournament without harm, every named player of the table has a block afterwards, and the
// log grows by a point line at least for each.
#include "common/Text.h"
#include "register/History.h"
#include "register/RatingHistory.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool hasHeader(const std::vector<std::string>& log, const std::string& name) {
    const std::string start = "*" + name + ":[";
    for (const std::string& line : log)
        if (line.starts_with(start))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tk::RatingHistory history = tk::readRatingHistory(bytes);
    for (const std::string& name : history.names())
        if (history.points(name).empty() && !history.contains(name))
            std::abort();
    const std::size_t before = tk::splitLines(bytes).size();
    std::string bytesAfter(bytes);
    // Names from the log's own first bytes, so that they meet its headers.
    const tk::ColumnMap cols;
    tk::StringGrid sg2(tk::kResultsColumns, 4, 1, 1);
    // A table cell never holds a line break: the names take a space for one.
    std::string names[] = {std::string(bytes.substr(0, 3)),
                           std::string(bytes.substr(bytes.size() / 2, 5)), "Aino"};
    for (std::string& name : names)
        for (char& c : name)
            if (c == '\r' || c == '\n')
                c = ' ';
    for (int r = 1; r <= 3; ++r) {
        sg2.setCell(cols.colPlayer, r, names[r - 1]);
        sg2.setCell(cols.colOldPelo, r, "1500");
        sg2.setCell(cols.colNewPelo, r, "1510");
    }
    tk::lataahistoria(bytesAfter, sg2, cols, "1263513600000");
    const std::vector<std::string> log = tk::splitLines(bytesAfter);
    std::size_t named = 0;
    for (const std::string& name : names)
        named += name.empty() ? 0 : 1;
    // At least one point line for every named row.
    if (log.size() < before + named)
        std::abort();
    for (const std::string& name : names)
        if (!name.empty() && !hasHeader(log, name))
            std::abort();
    return 0;
}
