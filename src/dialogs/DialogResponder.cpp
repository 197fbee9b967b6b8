/*
 * Keeps one process-wide responder that message and input dialogs can consult, and a scripted
 * responder that plugs into it. Constructing a ScriptedDialogs saves the installed responder and
 * puts itself in its place; the destructor puts the saved one back. Each request is then recorded
 * and paired with the front of the answer queue.
 */
#include "dialogs/DialogResponder.h"

#include <stdexcept>

namespace tk {

namespace {

DialogResponder& installedResponder() {
    static DialogResponder responder;
    return responder;
}

} // namespace

void setDialogResponder(DialogResponder responder) {
    installedResponder() = std::move(responder);
}

const DialogResponder& dialogResponder() {
    return installedResponder();
}

std::string describe(const DialogRequest& request) {
    if (request.kind == DialogRequestKind::Input)
        return "input dialog \"" + request.caption + "\" / \"" + request.prompt + "\"";
    return "message dialog (kind " + std::to_string(request.dlgType) + ", buttons " +
           std::to_string(request.buttons) + ") \"" + request.text + "\"";
}

// The saved copy must be taken before the replacement. The lambda holds this object's address, and
// nested scripts must end in reverse order for each to restore the right responder.
ScriptedDialogs::ScriptedDialogs(OnUnexpected policy)
    : policy_(policy), previous_(dialogResponder()) {
    setDialogResponder([this](const DialogRequest& request) { return respond(request); });
}

ScriptedDialogs::~ScriptedDialogs() {
    setDialogResponder(std::move(previous_));
}

ScriptedDialogs& ScriptedDialogs::answer(int result) {
    return answer(DialogAnswer{result, {}});
}

ScriptedDialogs& ScriptedDialogs::answerInput(std::string value) {
    return answer(DialogAnswer{mrOk, std::move(value)});
}

ScriptedDialogs& ScriptedDialogs::cancelInput() {
    return answer(DialogAnswer{mrCancel, {}});
}

ScriptedDialogs& ScriptedDialogs::answer(DialogAnswer answer) {
    answers_.push_back(std::move(answer));
    return *this;
}

const DialogRequest& ScriptedDialogs::last() const {
    if (requests_.empty())
        throw std::logic_error("no dialog was shown");
    return requests_.back();
}

DialogAnswer ScriptedDialogs::respond(const DialogRequest& request) {
    // Recorded before the queue is checked, so requests() includes a dialog that ends in
    // UnexpectedDialog.
    requests_.push_back(request);
    if (answers_.empty()) {
        const std::string what = "no scripted answer for " + describe(request);
        unexpected_.push_back(what);
        if (policy_ == OnUnexpected::Throw)
            throw UnexpectedDialog(what);
        return DialogAnswer{mrCancel, {}};
    }
    DialogAnswer next = std::move(answers_.front());
    answers_.pop_front();
    return next;
}

} // namespace tk
