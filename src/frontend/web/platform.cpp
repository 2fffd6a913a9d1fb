#include "frontend/web/platform.h"

#include <chrono>

#include "frontend/web/page.h"

namespace volna::web {

void WebPlatform::messageBox(Icon icon, const std::string& title, const std::string& text) {
  // The player sees the state the message is about while the box waits for OK.
  if (beforeMessage_) beforeMessage_();
  page::messageBox(icon, title, text);
}

// The page centres and scales the one window it shows; the model's positions only need to be
// consistent, so the screen is a common desktop's.
ui::Rect WebPlatform::screen() const { return {0, 0, 1920 * 15, 1080 * 15}; }

ui::Point WebPlatform::defaultPlacement(const ui::Rect&) {
  const int step = 360 * (1 + cascade_++ % 8);
  return {step, step};
}

// save.dat was replaced in the page's memory; it lasts once the browser's storage has it.
bool WebPlatform::keepSave(std::string& why) {
  std::string reason = page::keepSaves();
  if (reason.empty()) return true;
  why = std::move(reason);
  return false;
}

std::uint64_t WebPlatform::clock() {
  return static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace volna::web
