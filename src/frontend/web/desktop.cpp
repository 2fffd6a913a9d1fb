#include "frontend/web/desktop.h"

#include <exception>
#include <string>

#include "frontend/web/keyboard.h"
#include "frontend/web/page.h"

namespace volna::web {

Desktop::Desktop(App& app, WebPlatform& platform) : app_(app), platform_(platform) {
  platform_.setBeforeMessage([this] { sync(); });
}

Desktop::~Desktop() { platform_.setBeforeMessage(nullptr); }

WindowElement* Desktop::element(int id) {
  auto it = elements_.find(static_cast<std::uint64_t>(id));
  return it == elements_.end() || !it->second->model() ? nullptr : it->second.get();
}

void Desktop::forward(const std::function<void()>& event) {
  if (!app_.running()) return;
  if (depth_ == 0) retired_.clear();
  ++depth_;
  try {
    event();
  } catch (const std::exception& e) {
    // A fault in a handler must not take the player's game down with it.
    app_.message(Icon::Exclamation, "エラー",
                 std::string("予期しないエラーのため、処理を中止しました。\r\n") + e.what());
  }
  --depth_;
  sync();
}

void Desktop::sync() {
  const auto& live = app_.instances();  // in instance order, as elements_ is
  // Discarded windows (tukau and kekka come back as new instances) leave the page.
  auto next = live.begin();
  for (auto it = elements_.begin(); it != elements_.end();) {
    while (next != live.end() && (*next)->instance() < it->first) ++next;
    if (next != live.end() && (*next)->instance() == it->first) {
      ++it;
      continue;
    }
    it->second->retire();
    retired_.push_back(std::move(it->second));
    it = elements_.erase(it);
  }

  // Only what the player can see is compared with the model; a window that was never shown
  // has no element yet, and a hidden one is brought up to date when it is shown again.
  for (const auto& w : live) {
    if (!w->shown) continue;
    auto& element = elements_[w->instance()];
    if (!element)
      element = std::make_unique<WindowElement>(*this, *w);
    else
      element->syncFromModel();
  }
  // The new screen appears before the old one goes, so the page never flashes empty.
  for (auto& [instance, element] : elements_)
    if (element->model()->shown) element->setShown(true);
  for (auto& [instance, element] : elements_)
    if (!element->model()->shown) element->setShown(false);

  ui::Window* active = app_.active();
  if (!active || !active->shown) {
    fronted_ = 0;
  } else {
    WindowElement& element = *elements_[active->instance()];
    if (active->instance() != fronted_) {
      fronted_ = active->instance();
      page::front(element.id());
    }
    followModelFocus(element);
  }
  if (!app_.running() && !endTold_) {
    endTold_ = true;
    page::ended();
  }
}

}  // namespace volna::web
