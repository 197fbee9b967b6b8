// The test seam of the message and input dialogs: while a responder is installed, every
// dialog is handed to it as a request and its answer is used instead of showing a window.
// ScriptedDialogs is the form tests use: a queue of answers and a record of the requests.
#pragma once

#include "dialogs/MessDlgs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tk {

enum class DialogRequestKind { Message, Input };

struct DialogRequest {
    DialogRequestKind kind = DialogRequestKind::Message;
    std::string text; // message dialog: the text
    int dlgType = 0;  // message dialog: the kind, mtWarning..mtCustom
    MsgButtons buttons = 0;
    int helpContext = 0;
    int x = -1;
    int y = -1;
    int language = 0;
    // The caption the window would carry: for a message the kind's caption in the bytes of
    // the language table (the application title, in windows-1252, for the custom kind); for
    // an input dialog the caption given.
    std::string caption;
    std::string prompt;         // input dialog
    std::string defaultValue;   // input dialog: the text the edit box starts with
    MsgCaptions buttonCaptions; // message dialog: the buttons' captions of the caller's own
};

struct DialogAnswer {
    int result = mrCancel;
    // Input dialog confirmed (result 1): the edited text; empty keeps the starting text.
    std::optional<std::string> value;
};

using DialogResponder = std::function<DialogAnswer(const DialogRequest&)>;

// An empty responder (the default) shows the real dialogs.
void setDialogResponder(DialogResponder responder);
const DialogResponder& dialogResponder();

// Thrown by a script when a dialog comes that it has no answer for. It is deliberately not a
// std::exception, so the error report of the windows does not swallow it as a user error.
class UnexpectedDialog {
  public:
    explicit UnexpectedDialog(std::string description) : description_(std::move(description)) {}
    const std::string& description() const { return description_; }

  private:
    std::string description_;
};

// A short readable description of a request, for failure messages.
std::string describe(const DialogRequest& request);

// Installs itself as the responder for its lifetime and restores the previous one after.
// Answers are used in the order queued; every request is recorded.
class ScriptedDialogs {
  public:
    enum class OnUnexpected {
        Throw, // throw UnexpectedDialog (the default: the test fails where it happened)
        Record // record it in unexpected() and answer as the close box would (mrCancel)
    };

    explicit ScriptedDialogs(OnUnexpected policy = OnUnexpected::Throw);
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // The next message dialog answers `result`.
    ScriptedDialogs& answer(int result);
    // The next input dialog is confirmed with `value` as the edited text.
    ScriptedDialogs& answerInput(std::string value);
    // The next input dialog is cancelled.
    ScriptedDialogs& cancelInput();
    ScriptedDialogs& answer(DialogAnswer answer);

    const std::vector<DialogRequest>& requests() const { return requests_; }
    const DialogRequest& last() const;
    std::size_t pending() const { return answers_.size(); }
    const std::vector<std::string>& unexpected() const { return unexpected_; }

  private:
    DialogAnswer respond(const DialogRequest& request);

    OnUnexpected policy_;
    DialogResponder previous_;
    std::deque<DialogAnswer> answers_;
    std::vector<DialogRequest> requests_;
    std::vector<std::string> unexpected_;
};

} // namespace tk
