// The longest texts the readers take from any file, the same for every reader: far past
// anything the program writes or a director types, and short enough for every window to lay
// them out at once. A file that holds a longer line or field is no file of this program's and
// is refused whole, naming the line, before anything changes.
#pragma once

#include "common/Errors.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tk {

enum class TextKind { Line, Name, Club, Rating, Date, Title, Cell };

inline constexpr std::size_t kLongestLine = 64 * 1024;
inline constexpr std::size_t kLongestName = 200;
inline constexpr std::size_t kLongestClub = 200;
inline constexpr std::size_t kLongestRating = 32;
inline constexpr std::size_t kLongestDate = 32;
inline constexpr std::size_t kLongestTitle = 1000;
inline constexpr std::size_t kLongestCell = 1000;

std::size_t longestOf(TextKind kind);

// A line or field past its bound; `line` is the file's 1-based line. The text says which
// ("Rivin 12 nimi on yli 200 merkkiä pitkä") and the reader's caller adds the file.
class TooLongError : public Error {
  public:
    TooLongError(TextKind kind, std::size_t line);
    TextKind kind() const { return kind_; }
    std::size_t line() const { return line_; }

  private:
    TextKind kind_;
    std::size_t line_;
};

// Throws TooLongError when `text` is longer than its kind allows.
inline void checkLength(TextKind kind, std::string_view text, std::size_t line) {
    if (text.size() > longestOf(kind))
        throw TooLongError(kind, line);
}

// Throws TooLongError for the first line of `bytes` longer than kLongestLine. Lines end as
// forEachLine splits them.
void checkLineLengths(std::string_view bytes);

// The refusal of a whole file for a text too long: a FileError naming the file.
FileError tooLongInFile(const std::string& path, const TooLongError& error);

// Runs `read`; a refusal from it comes out naming the file: a TooLongError as
// tooLongInFile's FileError, a NoPlayersError as an Error of noPlayersText.
template <class F> decltype(auto) readNamingFile(const std::string& path, F&& read) {
    try {
        return std::forward<F>(read)();
    } catch (const TooLongError& e) {
        throw tooLongInFile(path, e);
    } catch (const NoPlayersError& e) {
        throw Error(noPlayersText(path, e));
    }
}

} // namespace tk
