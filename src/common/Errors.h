// Errors that end an event handler and reach the user through the one error report of the
// windows: file failures (with path and system reason) and conversions of text that should
// have been a number.
#pragma once

#include <stdexcept>
#include <string>

namespace tk {

class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An I/O failure: the message names the path and the system's reason.
class FileError : public Error {
  public:
    FileError(const std::string& path, const std::string& reason);
    const std::string& path() const { return path_; }
    // The system's reason alone, without the path.
    const std::string& reason() const { return reason_; }

  private:
    std::string path_;
    std::string reason_;
};

// A text that had to be a number and is not: "'x' is not a valid integer value".
class ConvertError : public Error {
  public:
    using Error::Error;
};

// A page that gives no player rows: the window stays as it was. The reader's caller names
// the file (noPlayersText).
class NoPlayersError : public Error {
  public:
    NoPlayersError() : Error("sivulta ei l\xF6ytynyt pelaajia") {}
    explicit NoPlayersError(const std::string& text) : Error(text) {}
};

// "<path>: sivulta ei löytynyt pelaajia" (the error's own text after the path)
std::string noPlayersText(const std::string& path, const NoPlayersError& error = {});

} // namespace tk
