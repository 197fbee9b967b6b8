// The open and save file dialogs, with the same kind of test seam as the message dialogs:
// while a responder is installed it answers every file dialog instead of a window.
// Caption and filter are texts of the program (windows-1252); the folder, the proposed name
// and the answer are file names as the file system spells them, with "/" separators.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tk {

struct FileDialogRequest {
    bool save = false;
    std::string caption;
    std::string startFolder;
    std::string proposedName;
    // Pairs of description and patterns: "html tiedosto|*.html" or
    // "html-tiedosto|*.html;*.htm|Kaikki|*.*".
    std::string filter;
    std::string defaultExt; // added to a typed name without a suffix ("html" or ".html")
    // A kind of file (ProgramSettings.h) whose dialogs start in the folder last used for it,
    // else in the user's files folder (userFilesFolder), never in `startFolder`; empty: the
    // dialog starts in `startFolder` and remembers nothing.
    std::string rememberAs;
};

// The chosen path, or nothing when the user cancelled. A save dialog does not ask about
// overwriting an existing file. With `rememberAs` the dialog starts in the remembered folder
// where it still exists, and a chosen file's folder is remembered; this happens also while a
// responder answers, so tests see the folder a user would.
std::optional<std::string> runFileDialog(const FileDialogRequest& request);

// The filter in Qt's form: "html tiedosto (*.html);;Kaikki (*.*)" (still windows-1252).
std::string qtNameFilters(const std::string& filter);

using FileDialogResponder = std::function<std::optional<std::string>(const FileDialogRequest&)>;
// An empty responder (the default) shows the real dialogs.
void setFileDialogResponder(FileDialogResponder responder);

// Installs itself as the file dialog responder for its lifetime; answers in the order
// queued, records every request. A file dialog without a queued answer throws
// UnexpectedDialog (DialogResponder.h).
class ScriptedFileDialogs {
  public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs();
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    ScriptedFileDialogs& choose(std::string path);
    ScriptedFileDialogs& cancel();

    const std::vector<FileDialogRequest>& requests() const { return requests_; }
    std::size_t pending() const { return answers_.size(); }

  private:
    std::optional<std::string> respond(const FileDialogRequest& request);

    FileDialogResponder previous_;
    std::deque<std::optional<std::string>> answers_;
    std::vector<FileDialogRequest> requests_;
};

} // namespace tk
