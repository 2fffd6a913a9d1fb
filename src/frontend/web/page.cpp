/*
 * Carries the front-end's drawing and requests across to page.js: each C++ function packs its
 * arguments into ints, doubles and pointer-and-length byte spans and calls an EM_JS import, which
 * hands them to the matching method of Module.page. Label and box properties travel as bit flags,
 * font sizes as twips, and a list's items as one joined string. The message box, save keeping and
 * save reloading are asynchronous on the page and are awaited, so their C++ callers resume only
 * once the page has finished.
 */
#include "frontend/web/page.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>

// The page's functions as the module imports them; EM_JS needs them at global scope. Texts cross
// as a pointer and a byte length (a caption may hold a NUL); the page decodes them.
EM_JS(void, js_window, (int id, const char* name, int nameLength, const char* caption,
                        int captionLength), {
  const p = Module.page;
  p.window(id, p.text(name, nameLength), p.text(caption, captionLength));
});

// Geometry arrives in the table's units; `flags` combines the label bits defined below, and the
// help text travels alongside so the page can describe the label.
EM_JS(void, js_label, (int id, int index, const char* path, int pathLength, int left, int top,
                       int width, int height, double font, int flags, const char* help,
                       int helpLength), {
  const p = Module.page;
  p.label(id, index, p.text(path, pathLength), left, top, width, height, font, flags,
          p.text(help, helpLength));
});

EM_JS(void, js_box, (int id, int index, const char* path, int pathLength, int left, int top,
                     int width, int height, double font, int flags), {
  const p = Module.page;
  p.box(id, index, p.text(path, pathLength), left, top, width, height, font, flags);
});

EM_JS(void, js_list, (int id, int index, const char* path, int pathLength, int left, int top,
                      int width, int height, double font), {
  const p = Module.page;
  p.list(id, index, p.text(path, pathLength), left, top, width, height, font);
});

EM_JS(void, js_line, (int id, int index, const char* path, int pathLength, int x1, int y1,
                      int x2, int y2), {
  const p = Module.page;
  p.line(id, index, p.text(path, pathLength), x1, y1, x2, y2);
});

EM_JS(void, js_caption, (int id, int index, const char* text, int length), {
  const p = Module.page;
  p.caption(id, index, p.text(text, length));
});

EM_JS(void, js_box_text, (int id, int index, const char* text, int length, int announce), {
  const p = Module.page;
  p.boxText(id, index, p.text(text, length), announce != 0);
});

// An empty joined string becomes an empty array, since splitting '' would give one empty item;
// otherwise the text splits on character 31, which items() puts between entries.
EM_JS(void, js_items, (int id, int index, const char* joined, int length), {
  const p = Module.page;
  p.items(id, index, length ? p.text(joined, length).split(String.fromCharCode(31)) : []);
});

EM_JS(void, js_choice, (int id, int index, const char* text, int length), {
  const p = Module.page;
  p.choice(id, index, p.text(text, length));
});

EM_JS(void, js_back, (int id, int index, int r, int g, int b), {
  Module.page.back(id, index, r, g, b);
});

EM_JS(void, js_visible, (int id, int index, int visible), {
  Module.page.visible(id, index, visible != 0);
});

EM_JS(void, js_enabled, (int id, int index, int enabled), {
  Module.page.enabled(id, index, enabled != 0);
});

EM_JS(void, js_show_window, (int id, int shown), { Module.page.showWindow(id, shown != 0); });
EM_JS(void, js_front, (int id), { Module.page.front(id); });
EM_JS(void, js_focus, (int id, int index), { Module.page.focus(id, index); });
EM_JS(void, js_retire, (int id), { Module.page.retire(id); });
EM_JS(void, js_ended, (), { Module.page.ended(); });

// EM_ASYNC_JS suspends the calling C++ until the page's promise settles, so messageBox returns
// only after the player dismisses the box.
EM_ASYNC_JS(void, js_message_box, (int exclamation, const char* title, int titleLength,
                                   const char* text, int textLength), {
  const p = Module.page;
  await p.messageBox(exclamation != 0, p.text(title, titleLength), p.text(text, textLength));
});

// The reason as a string the caller frees, or 0 when the storage took the folder.
EM_ASYNC_JS(char*, js_keep_saves, (), {
  const why = await Module.page.keepSaves();
  if (!why) return 0;
  const size = lengthBytesUTF8(why) + 1;
  const out = _malloc(size);
  stringToUTF8(why, out, size);
  return out;
});

// Awaited like the message box, so the save folder is replaced before the C++ caller goes on.
EM_ASYNC_JS(void, js_reload_saves, (), { await Module.page.reloadSaves(); });

namespace volna::web::page {

namespace {

// A label's flags and a box's flags, one bit each, as page.js reads them.
enum : int { kBrush = 1, kCentre = 2, kGrows = 4, kButton = 8, kHighlights = 16 };
// Box flags reuse the label bit values; the page tells them apart by which import receives them.
enum : int { kMultiline = 1, kReadOnly = 2 };

// The font size in twips: a point is 20.
double fontTwips(const ui::ControlDef& def) { return def.font.points * 20; }

int length(std::string_view s) { return static_cast<int>(s.size()); }

}  // namespace

void window(int id, std::string_view name, std::string_view caption) {
  js_window(id, name.data(), length(name), caption.data(), length(caption));
}

void label(int id, int index, std::string_view path, const ui::ControlDef& def, const LabelKind& kind) {
  // Example: a centred, auto-sized button in the brush font gives 1 | 2 | 4 | 8 = 15.
  const int flags = (def.font.family == ui::kBrush ? kBrush : 0) | (def.centre ? kCentre : 0) |
                    (def.autoSize ? kGrows : 0) | (kind.button ? kButton : 0) |
                    (def.highlights ? kHighlights : 0);
  // `kind.description` is a view, so the string it refers to must still be alive during this call.
  js_label(id, index, path.data(), length(path), def.rect.left, def.rect.top, def.rect.width,
           def.rect.height, fontTwips(def), flags, kind.description.data(),
           length(kind.description));
}

void box(int id, int index, std::string_view path, const ui::ControlDef& def) {
  // A multiline read-only box sends 1 | 2 = 3; a single-line editable one sends 0.
  const int flags = (def.multiline ? kMultiline : 0) | (def.readOnly ? kReadOnly : 0);
  js_box(id, index, path.data(), length(path), def.rect.left, def.rect.top, def.rect.width,
         def.rect.height, fontTwips(def), flags);
}

void list(int id, int index, std::string_view path, const ui::ControlDef& def) {
  js_list(id, index, path.data(), length(path), def.rect.left, def.rect.top, def.rect.width,
          def.rect.height, fontTwips(def));
}

void line(int id, int index, std::string_view path, const ui::ControlDef& def) {
  // A line starts at the rectangle's left and top and ends at (endX, endY); the rectangle's width
  // and height are not sent.
  js_line(id, index, path.data(), length(path), def.rect.left, def.rect.top, def.endX, def.endY);
}

void caption(int id, int index, std::string_view text) {
  js_caption(id, index, text.data(), length(text));
}

void boxText(int id, int index, std::string_view text, bool announce) {
  js_box_text(id, index, text.data(), length(text), announce);
}

void items(int id, int index, const std::vector<std::string>& items) {
  // Example: {"a", "b"} becomes "a\x1fb"; an empty vector sends length 0, which the page reads as
  // no items.
  std::string joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) joined += '\x1f';
    joined += items[i];
  }
  js_items(id, index, joined.data(), length(joined));
}

void choice(int id, int index, std::string_view text) {
  js_choice(id, index, text.data(), length(text));
}

void back(int id, int index, ui::Color c) { js_back(id, index, c.r, c.g, c.b); }
void visible(int id, int index, bool visible) { js_visible(id, index, visible); }
void enabled(int id, int index, bool enabled) { js_enabled(id, index, enabled); }
void showWindow(int id, bool shown) { js_show_window(id, shown); }
void front(int id) { js_front(id); }
void focus(int id, int index) { js_focus(id, index); }
void retire(int id) { js_retire(id); }
void ended() { js_ended(); }

void messageBox(Icon icon, std::string_view title, std::string_view text) {
  // Only Icon::Exclamation sets the page's flag; any other icon is shown as the plain box.
  js_message_box(icon == Icon::Exclamation, title.data(), length(title), text.data(), length(text));
}

std::string keepSaves() {
  // A null pointer means the storage took the folder, so success comes back as an empty string.
  char* why = js_keep_saves();
  if (!why) return {};
  // The text is copied before freeing, since the buffer was allocated with _malloc on the page
  // side and belongs to this caller.
  std::string out(why);
  std::free(why);
  return out;
}

void reloadSaves() { js_reload_saves(); }

}  // namespace volna::web::page
