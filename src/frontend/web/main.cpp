// The game program in the page: the title window at start; the page calls in here with what
// the player does. The save folder has been loaded from the browser's storage before main runs.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "core/app.h"
#include "core/random.h"
#include "core/save.h"
#include "frontend/web/desktop.h"
#include "frontend/web/keyboard.h"
#include "frontend/web/page.h"
#include "frontend/web/platform.h"
#include "screens.h"

namespace {

using namespace volna;

struct Game {
  web::WebPlatform platform;
  ClockedRandom random{[this] { return platform.clock(); }};
  App app{platform, random, windowTables(), shutdownOrder()};
  web::Desktop desktop{app, platform};

  Game() {
    app.start();
    desktop.sync();
  }
};

std::unique_ptr<Game> game;

web::WindowElement* element(int window) { return game ? game->desktop.element(window) : nullptr; }

}  // namespace

// What the page reports. Windows are model instances, controls indices in their window's table,
// points twips in the window's client area.
extern "C" {

EMSCRIPTEN_KEEPALIVE void volna_move(int window, int x, int y) {
  if (auto* e = element(window)) e->pointerAt({x, y});
}

EMSCRIPTEN_KEEPALIVE void volna_click(int window, int downX, int downY, int x, int y) {
  if (auto* e = element(window)) e->click({downX, downY}, {x, y});
}

EMSCRIPTEN_KEEPALIVE void volna_press(int window, int control) {
  if (auto* e = element(window)) e->press(control);
}

EMSCRIPTEN_KEEPALIVE void volna_edit(int window, int control, const char* text) {
  if (auto* e = element(window)) e->edited(control, text);
}

EMSCRIPTEN_KEEPALIVE void volna_choose(int window, int control, int item) {
  if (auto* e = element(window)) e->chosen(control, item);
}

EMSCRIPTEN_KEEPALIVE void volna_close(int window) {
  if (auto* e = element(window)) e->closeBox();
}

EMSCRIPTEN_KEEPALIVE void volna_key(int window, int key) {
  if (key < 0 || key > static_cast<int>(Key::Escape)) return;
  if (auto* e = element(window)) e->key(static_cast<Key>(key));
}

// Decided at once, while the page's key event can still be kept from the browser: the model's
// key for it, or -1 to leave it to the browser. `inBox`: an entry box or the list has the focus.
EMSCRIPTEN_KEEPALIVE int volna_key_for(const char* name, int shift, int otherModifiers, int inBox) {
  const auto key = web::modelKey(name, shift != 0, otherModifiers != 0);
  if (!key || (inBox && !keyboard::handedOn(*key))) return -1;
  return static_cast<int>(*key);
}

// A save.dat the player chose ("Load save.dat…"): 1 when it replaced the save.
EMSCRIPTEN_KEEPALIVE int volna_import(const char* bytes, int length) {
  if (!game) return 0;
  return save::importSave(game->app, std::string_view(bytes, static_cast<std::size_t>(length)));
}

// The game again from its title, with the save as the browser's storage keeps it.
EMSCRIPTEN_KEEPALIVE void volna_restart() {
  game.reset();
  web::page::reloadSaves();
  game = std::make_unique<Game>();
}

}  // extern "C"

int main() {
  game = std::make_unique<Game>();
  return 0;
}
