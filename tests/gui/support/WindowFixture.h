// Shared helpers of the window tests: a temporary data folder per test, the real main window
// built on it, and pictures of windows for a person to look at.
#pragma once

#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QProgressDialog;

namespace tk {

class TForm1;

// A data folder of its own, and a settings file of its own (empty until something is
// remembered) that the program uses while this object lives.
class TempDataDir {
  public:
    TempDataDir();
    ~TempDataDir();
    // The folder, ending in "/".
    std::string path() const;
    std::string file(const std::string& name) const { return path() + name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Where the file dialogs of the director's files start: "Tasokirjuri" under the test's own
    // documents folder, ending in "/".
    std::string userFiles() const;
    // The settings file, for a test to fill before the window starts.
    QString settingsFile() const;
    void writeSettings(const QByteArray& ini) const;

  private:
    QTemporaryDir dir_;
    QTemporaryDir config_;
};

// The main window on a data folder, shown and exposed, as the program starts it.
std::unique_ptr<TForm1> openMainWindow(const TempDataDir& data, bool show = true);

// The same for a folder whose register `name` stands there but is no regular file: the start
// refuses it with its one error message, which this checks and answers.
std::unique_ptr<TForm1> openRefusingRegister(const TempDataDir& data, const std::string& name);

// The progress dialog of a big read while it shows; nullptr otherwise.
QProgressDialog* shownProgressDialog();

// Makes something at `path` that is no regular file and that a plain read could block on: a
// FIFO with no writer on Linux; on Windows, which has none, a folder.
bool makeNonRegularFile(const std::string& path);
// Devices that never end when read (Linux: /dev/zero); none on Windows.
std::vector<std::string> endlessDevices();

// Saves a picture of a widget under $TK_SHOTS (nothing when the variable is not set).
void saveShot(QWidget* widget, const std::string& name);

} // namespace tk
