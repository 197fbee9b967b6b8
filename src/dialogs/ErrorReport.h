// The one place where unexpected errors (a file that cannot be read or written, a number
// that should have been one) reach the user: an error message with the error's text.
#pragma once

#include <exception>
#include <utility>

namespace tk {

// Shows the error's message (windows-1252 text) in an error dialog with OK.
void reportError(const std::exception& error);

// Runs a window handler; an error thrown out of it ends the handler and is reported.
// Whatever the handler had changed before stays changed. True when it ran to the end.
template <class F> bool guarded(F&& handler) {
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const std::exception& error) {
        reportError(error);
        return false;
    }
}

} // namespace tk
