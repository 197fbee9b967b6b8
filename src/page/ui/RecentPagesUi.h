// The last five tournament pages of "Tiedosto": listed from the settings file, grown by every
// page opened or saved, and opened again as "Avaa html" opens a page.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace tk {

class MainWindowCalls;
struct PageControls;

class RecentPagesUi {
  public:
    // `openPage` opens a page as "Avaa html" does once its file is chosen.
    using PageOpener = std::function<void(const std::string& path)>;
    // `controls` and `calls` outlive this object.
    RecentPagesUi(const PageControls& controls, MainWindowCalls& calls, PageOpener openPage);

    // The entries of "Tiedosto" from the settings file.
    void showRecentPages();
    // A page opened or saved goes to the top of the list.
    void noteRecentPage(const std::string& path);
    // Opens entry `index`; a missing file is taken off the list.
    void openRecentPage(std::size_t index);

  private:
    const PageControls& controls_;
    MainWindowCalls& calls_;
    PageOpener openPage_;
};

} // namespace tk
