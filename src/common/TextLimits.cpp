/*
 * Turns a length past its bound into an error whose text names the line, the bound and, for a
 * field, which field it was. Bounds and wording both hang on the kind, so a new kind needs a case
 * in both switches. The line check works on raw bytes, and the last step adds the file's path to
 * the finished text.
 */
#include "common/TextLimits.h"

#include "common/TextViews.h"

namespace tk {

namespace {

// The field's name as it follows "Rivin 12 ...".
const char* fieldName(TextKind kind) {
    switch (kind) {
    case TextKind::Name:
        return "nimi";
    case TextKind::Club:
        return "seura";
    case TextKind::Rating:
        return "pelo";
    case TextKind::Date:
        return "p\xE4iv\xE4ys";
    case TextKind::Title:
        return "otsikko";
    case TextKind::Cell:
        return "solu";
    // A line has no field name; tooLongText words it apart, as "Rivi 12 on yli 65536 merkkiä
    // pitkä".
    case TextKind::Line:
        break;
    }
    return "";
}

std::string tooLongText(TextKind kind, std::size_t line) {
    const std::string most = " on yli " + std::to_string(longestOf(kind)) + " merkki\xE4 pitk\xE4";
    if (kind == TextKind::Line)
        return "Rivi " + std::to_string(line) + most;
    return "Rivin " + std::to_string(line) + " " + fieldName(kind) + most;
}

} // namespace

std::size_t longestOf(TextKind kind) {
    switch (kind) {
    case TextKind::Line:
        return kLongestLine;
    case TextKind::Name:
        return kLongestName;
    case TextKind::Club:
        return kLongestClub;
    case TextKind::Rating:
        return kLongestRating;
    case TextKind::Date:
        return kLongestDate;
    case TextKind::Title:
        return kLongestTitle;
    case TextKind::Cell:
        return kLongestCell;
    }
    return kLongestLine;
}

TooLongError::TooLongError(TextKind kind, std::size_t line)
    : Error(tooLongText(kind, line)), kind_(kind), line_(line) {}

void checkLineLengths(std::string_view bytes) {
    std::size_t at = 0;
    std::size_t line = 1;
    while (at < bytes.size()) {
        std::size_t after = 0;
        const std::size_t end = lineEndAt(bytes, at, after);
        // `end` leaves the line ending out, so 65536 bytes before a CR LF still pass and 65537
        // throw.
        if (end - at > kLongestLine)
            throw TooLongError(TextKind::Line, line);
        at = after;
        ++line;
    }
}

FileError tooLongInFile(const std::string& path, const TooLongError& error) {
    return FileError(path, std::string(error.what()) + ", joten tiedostoa ei luettu");
}

} // namespace tk
