#pragma once

// The platform of the desktop program: Qt's message boxes, the primary screen, the directory
// of the executable and the system clock.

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
