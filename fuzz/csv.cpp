// Spreadsheet files. Any file reads as a player import without harm, the rows it would add or
// update hold what the new-player panel accepts, and importing the same file again after
// applying it adds and changes nothing. Cells of any bytes written as a file read back as
// the same cells.
#include "common/Csv.h"
#include "common/TextLimits.h"
#include "register/PlayerList.h"
#include "register/PlayerListCsv.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

tk::StringGrid listOf(const std::vector<std::vector<std::string>>& rows) {
    tk::StringGrid list = tk::makePlayerList();
    list.setRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < tk::kListColumns; ++c)
            list.setCell(c, static_cast<int>(r) + 1, rows[r][static_cast<std::size_t>(c)]);
    return list;
}

bool accepted(const tk::ImportRow& row) {
    if (row.name.size() < 5 || row.name.size() > tk::kMaxNameLength ||
        row.club.size() > tk::kMaxClubLength || row.rating.size() != 4)
        return false;
    const int rating = std::atoi(row.rating.c_str());
    return rating >= 1000 && rating <= 3500;
}

void importTwice(std::string_view bytes) {
    tk::StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}, {"Bertta", "", "1600"}});
    const tk::StringGrid sg3 = listOf({{"Passiivi Pekka", "ABC", "1400"}});
    tk::PlayerImport first;
    try {
        first = tk::readPlayerImport(bytes, sg1, sg3);
    } catch (const tk::TooLongError&) {
        return; // a record or field past its bound: the file is refused whole
    }
    if (!first.error.empty() && !first.rows.empty())
        std::abort();
    for (const tk::ImportRow& row : first.rows)
        if ((row.kind == tk::ImportKind::Add || row.kind == tk::ImportKind::Update) &&
            !accepted(row))
            std::abort();
    tk::applyPlayerImport(first, sg1);
    const tk::PlayerImport second = tk::readPlayerImport(bytes, sg1, sg3);
    for (const tk::ImportRow& row : second.rows)
        if (row.kind == tk::ImportKind::Add || row.kind == tk::ImportKind::Update)
            std::abort();
}

// Cells split at byte 1, rows at byte 2; every row gets at least two cells, as the files
// the program writes always have several columns.
void writeAndReadBack(std::string_view bytes) {
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    for (const char c : bytes) {
        if (c == '\x02')
            rows.emplace_back(1);
        else if (c == '\x01')
            rows.back().emplace_back();
        else
            rows.back().back() += c;
    }
    for (auto& row : rows)
        if (row.size() < 2)
            row.emplace_back();
    const std::string file = tk::csvDocument(rows);
    if (tk::detectCsvEncoding(file) != tk::CsvEncoding::Utf8WithMark)
        std::abort();
    const std::string_view text = tk::withoutByteOrderMark(file);
    const std::vector<tk::CsvRecord> records =
        tk::readCsvRecords(text, tk::detectCsvSeparator(text));
    if (records.size() != rows.size())
        std::abort();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (records[r].fields.size() != rows[r].size())
            std::abort();
        for (std::size_t f = 0; f < rows[r].size(); ++f) {
            const tk::CsvText back =
                tk::csvFieldToCp1252(records[r].fields[f], tk::CsvEncoding::Utf8WithMark);
            if (!back.ok || back.text != rows[r][f])
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    importTwice(bytes);
    writeAndReadBack(bytes);
    return 0;
}
