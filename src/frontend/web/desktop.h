#pragma once

// The web front-end: keeps one page element per model window that has been shown and makes
// the page match the model after every event the player causes and before every message box.
// It draws and forwards; what happens is decided by the model.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/app.h"
#include "frontend/web/platform.h"
#include "frontend/web/window_element.h"

namespace volna::web {

class Desktop {
 public:
  // Hooks itself into the platform's message boxes. `app` and `platform` must outlive it.
  Desktop(App& app, WebPlatform& platform);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  App& app() { return app_; }

  // Makes the page match the model: creates, retires, fills, shows and hides the windows'
  // elements, and puts the model's active window in front with the focus where the model has it.
  void sync();
  // Runs one player event in the model, then syncs; when the game has ended, the page says so.
  void forward(const std::function<void()>& event);

  // The element the page knows by `id`, while its model window lives.
  WindowElement* element(int id);

 private:
  App& app_;
  WebPlatform& platform_;
  std::map<std::uint64_t, std::unique_ptr<WindowElement>> elements_;  // by model instance
  // Retired elements, kept until the event that may still be running in one of them is over.
  std::vector<std::unique_ptr<WindowElement>> retired_;
  int depth_ = 0;  // events running
  std::uint64_t fronted_ = 0;  // instance of the window last put in front
  bool endTold_ = false;
};

}  // namespace volna::web
