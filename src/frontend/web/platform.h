#pragma once

// The platform of the page: the page's modal message boxes, a fixed screen (the page places the
// one window itself), the save folder in the browser's storage and the system clock.

#include <functional>

#include "core/platform.h"

namespace volna::web {

class WebPlatform : public Platform {
 public:
  // Where save.dat lives in the page's file system; the browser's storage keeps this folder.
  static constexpr const char* kSaveDirectory = "/save";

  // Runs before a message box is shown: brings the page up to date with the model.
  void setBeforeMessage(std::function<void()> hook) { beforeMessage_ = std::move(hook); }

  void messageBox(Icon icon, const std::string& title, const std::string& text) override;
  ui::Rect screen() const override;
  ui::Point defaultPlacement(const ui::Rect& window) override;
  std::filesystem::path saveDirectory() const override { return kSaveDirectory; }
  bool keepSave(std::string& why) override;
  std::uint64_t clock() override;

 private:
  std::function<void()> beforeMessage_;
  int cascade_ = 0;
};

}  // namespace volna::web
