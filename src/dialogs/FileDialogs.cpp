/*
 * Turns a request for a file to open or save into a path, or into nothing after a cancel.
 * runFileDialog settles the start folder, asks either the installed responder or a Qt dialog, and
 * then remembers the chosen file's folder, so both routes share the folder handling. The responder
 * sits in one static slot; ScriptedFileDialogs takes that slot on construction and puts the former
 * responder back on destruction, so nested instances must end in reverse order.
 */
#include "dialogs/FileDialogs.h"

#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/MsgFormParts.h"
#include "dialogs/ProgramSettings.h"
#include "widgets/PathText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace tk {

namespace {

FileDialogResponder& installedResponder() {
    static FileDialogResponder responder;
    return responder;
}

// Empty parts are kept so that descriptions and patterns stay paired by position: "a||b" gives
// "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

QString fileName(const std::string& name) {
    return pathText(name);
}

std::optional<std::string> showFileDialog(const FileDialogRequest& request);

} // namespace

// Walks the parts two at a time: "html-tiedosto|*.html;*.htm|Kaikki|*.*" becomes "html-tiedosto
// (*.html *.htm);;Kaikki (*.*)".
std::string qtNameFilters(const std::string& filter) {
    if (filter.empty())
        return {};
    const std::vector<std::string> parts = splitOn(filter, '|');
    std::string out;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        // A description without its patterns matches everything.
        const std::string patterns = i + 1 < parts.size() ? parts[i + 1] : "*";
        std::string spaced;
        for (const std::string& pattern : splitOn(patterns, ';')) {
            if (pattern.empty())
                continue;
            spaced += (spaced.empty() ? "" : " ") + pattern;
        }
        out += (out.empty() ? "" : ";;") + parts[i] + " (" + spaced + ")";
    }
    return out;
}

void setFileDialogResponder(FileDialogResponder responder) {
    installedResponder() = std::move(responder);
}

std::optional<std::string> runFileDialog(const FileDialogRequest& given) {
    FileDialogRequest request = given;
    if (!request.rememberAs.empty()) {
        const std::string folder = rememberedFolder(request.rememberAs);
        if (!folder.empty() && QFileInfo(fileName(folder)).isDir())
            request.startFolder = folder;
        else
            request.startFolder = userFilesFolder();
    }
    const FileDialogResponder& responder = installedResponder();
    // A responder's answer is final: nothing from it means a cancel and does not open the real
    // dialog. A cancel leaves the remembered folder as it was.
    std::optional<std::string> chosen = responder ? responder(request) : showFileDialog(request);
    if (chosen && !request.rememberAs.empty())
        rememberFolder(request.rememberAs, folderOf(*chosen));
    return chosen;
}

namespace {

std::optional<std::string> showFileDialog(const FileDialogRequest& request) {
    // The owner window may be destroyed while exec() runs and take the dialog with it. The
    // QPointer is then null, so the delete below does nothing and the check after exec() returns
    // before the dialog is used again.
    QPointer<QFileDialog> dialog = new QFileDialog(
        msgOwnerWindow(), msgDisplayText(request.caption), fileName(request.startFolder));
    struct Deleter {
        QPointer<QFileDialog>& dialog;
        ~Deleter() { delete dialog.data(); }
    } deleter{dialog};
    dialog->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.filter.empty())
        dialog->setNameFilters(
            msgDisplayText(qtNameFilters(request.filter)).split(QStringLiteral(";;")));
    std::string suffix = request.defaultExt;
    if (!suffix.empty() && suffix.front() == '.')
        suffix.erase(0, 1);
    dialog->setDefaultSuffix(fileName(suffix));
    if (!request.proposedName.empty())
        dialog->selectFile(fileName(request.proposedName));
    if (dialog->exec() != QDialog::Accepted || dialog.isNull())
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return pathBytes(QDir::fromNativeSeparators(chosen.front()));
}

} // namespace

// The former responder is copied before the body replaces it. The lambda holds this object's
// address, so the object must stay in place while installed.
ScriptedFileDialogs::ScriptedFileDialogs() : previous_(installedResponder()) {
    setFileDialogResponder([this](const FileDialogRequest& request) { return respond(request); });
}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    setFileDialogResponder(std::move(previous_));
}

ScriptedFileDialogs& ScriptedFileDialogs::choose(std::string path) {
    answers_.emplace_back(std::move(path));
    return *this;
}

// A queued cancel is an answer of its own, unlike an empty queue, which makes respond() throw.
ScriptedFileDialogs& ScriptedFileDialogs::cancel() {
    answers_.emplace_back(std::nullopt);
    return *this;
}

std::optional<std::string> ScriptedFileDialogs::respond(const FileDialogRequest& request) {
    // Recorded before the queue is checked, so requests() also holds the request that found no
    // answer.
    requests_.push_back(request);
    if (answers_.empty())
        throw UnexpectedDialog("no scripted answer for the file dialog \"" + request.caption +
                               "\"");
    std::optional<std::string> next = std::move(answers_.front());
    answers_.pop_front();
    return next;
}

} // namespace tk
