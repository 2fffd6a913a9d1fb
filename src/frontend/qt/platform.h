#pragma once

// The platform of the desktop program: Qt's message boxes, the primary screen, the folder of
// the save (the build folder, or the player's data folder once installed) and the system clock.

#include <QString>
#include <cstddef>
#include <functional>
#include <string>

#include "core/platform.h"

class QWidget;

namespace volna::qt {

// CR LF (and a lone CR) as Qt's line break.
QString displayText(const std::string& text);

// Part of a text, as displayText gives it: at most `bytes` of its start, or of its end, cut
// at a grapheme boundary and never between CR and LF, so the characters it keeps look as they
// do in the whole text. A caption can be as long as a save allows, and laying out a long run
// without a break opportunity takes time that grows with the square of its length; what a
// label or box can show is far less.
QString displayStart(const std::string& text, std::size_t bytes);
QString displayEnd(const std::string& text, std::size_t bytes);

// No label, read-only box or accessible name takes more of a text than this many bytes: far
// more than any of them shows, unless the characters have no width at all.
inline constexpr std::size_t kLongestShown = 16 * 1024;

// The file a build writes beside the program in its build folder, and no install copies: a
// game started from there keeps its save beside itself.
inline constexpr const char* kBuildMarker = "volna-build.txt";

// Where save.dat lives for the program in `programDir`: that folder for a build run in place
// (it holds kBuildMarker); once installed, $XDG_DATA_HOME/volna, or ~/.local/share/volna when
// that variable is unset, empty or relative (which the XDG rules say to ignore). `home` is
// $HOME; when it is not an absolute path, the home of the user in the password database.
// The folder need not exist yet: the first save makes it.
std::filesystem::path saveFolder(const std::filesystem::path& programDir, const char* xdgDataHome,
                                 const char* home);

// Characters as UTF-8 whatever the locale. Qt's texts are UTF-8 always, but Xlib writes the
// legacy window title (WM_NAME) in the locale's character set, so under the C locale every
// Japanese title became bytes in Latin-1 that no window manager or tool could read.
// Call once the QApplication exists (it sets the locale from the environment).
void useUtf8Characters();

class QtPlatform : public Platform {
 public:
  // Runs before a message box is shown: brings the windows up to date and returns the window
  // the box belongs to (nullptr for none).
  using BeforeMessage = std::function<QWidget*()>;
  void setBeforeMessage(BeforeMessage hook) { beforeMessage_ = std::move(hook); }

  void messageBox(Icon icon, const std::string& title, const std::string& text) override;
  ui::Rect screen() const override;
  ui::Point defaultPlacement(const ui::Rect& window) override;
  std::filesystem::path saveDirectory() const override;
  std::uint64_t clock() override;

 private:
  BeforeMessage beforeMessage_;
  int cascade_ = 0;
};

}  // namespace volna::qt
