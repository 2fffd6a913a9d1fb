#pragma once

// One model window as an element of the page: its labels, entry boxes, list, lines and help box
// at their twip rectangles. Every pointer move, click, edit, choice, key and close box the page
// reports for it goes to the model through the Desktop; the element itself decides nothing.
// The element remembers what it last gave the page of each control
// (caption, colour, visibility, enabled state, a box's text, the list's items), so that after
// an event only what differs from the model is changed in the DOM, and an event that changes
// nothing changes nothing there.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/keyboard.h"
#include "core/ui/window.h"

namespace volna::web {

class Desktop;

class WindowElement {
 public:
  // Builds the window's elements in the page, hidden.
  WindowElement(Desktop& desktop, ui::Window& window);
  ~WindowElement();
  WindowElement(const WindowElement&) = delete;
  WindowElement& operator=(const WindowElement&) = delete;

  // The model window; nullptr once the game has discarded it.
  ui::Window* model() const { return window_; }
  int id() const { return id_; }

  // Brings the page up to date with the model, changing only what differs.
  void syncFromModel();
  void setShown(bool shown);
  bool shown() const { return shown_; }
  // The model window is gone: its elements leave the page and nothing is forwarded any more.
  void retire();

  // What the player did, as the page reports it; points in twips of the client area.
  void pointerAt(ui::Point p);
  // A click is a press and a release over the same label, or both over the background.
  void click(ui::Point down, ui::Point up);
  // A control pressed without a pointer (a screen reader's press of a button), or a box that
  // the pointer went down on, which gives it the focus.
  void press(int index);
  void edited(int index, std::string text);
  void chosen(int index, int item);
  void key(Key key);
  void closeBox();

 private:
  struct Drawn {
    std::string text;  // the model text the page was last given (whole)
    bool told = false;  // `text` has been given
    std::vector<std::string> items;
    ui::Color back = ui::kBlack;
    bool visible = true;
    bool enabled = true;
  };

  void syncControl(int index, const ui::Control& c, Drawn& d);
  ui::Control* control(int index) const;

  Desktop& desktop_;
  ui::Window* window_;
  int id_;
  std::vector<Drawn> drawn_;
  bool shown_ = false;
};

// As much of a control's text as its rectangle can show: a bound on the letters it could hold
// at the narrowest letter of its font, squeezed as a one-line caption may be. A caption of
// millions of letters (a name read from a save) thus opens at once; the model keeps it whole.
// A label that grows to fit its caption ends at the window's right edge, so it shows the end.
std::string_view shownPart(const ui::Control& c);

}  // namespace volna::web
