// Shared helpers of the window tests: a temporary data folder per test, the real main window
// built on it, and pictures of windows for a person to look at.
#pragma once

#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>

namespace tk {

class TForm1;

class TempDataDir {
  public:
    TempDataDir();
    // The folder, ending in "/".
    std::string path() const;
    std::string file(const std::string& name) const { return path() + name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

  private:
    QTemporaryDir dir_;
};

// The main window on a data folder, shown and exposed, as the program starts it.
std::unique_ptr<TForm1> openMainWindow(const TempDataDir& data, bool show = true);

// Saves a picture of a widget under $TK_SHOTS (nothing when the variable is not set).
void saveShot(QWidget* widget, const std::string& name);

} // namespace tk
