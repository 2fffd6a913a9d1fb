#pragma once

// One model window as a real top-level Qt window. Labels and lines are painted from the
// model; text boxes and the list are Qt widgets bound both ways to their controls. Every
// pointer move, click, edit, choice, window move and close box goes to the model through the
// Desktop; the widget itself decides nothing.
//
// The widget remembers what it last drew of each label and line (caption, colour,
// visibility, enabled state, with the caption's font and layout) so that after an event only
// the rectangles that changed are repainted, and an event that changes nothing paints nothing.

#include <QFont>
#include <QRectF>
#include <QStaticText>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/keyboard.h"
#include "core/ui/window.h"

namespace volna::qt {

class AccessibleLabels;
class Desktop;

class WindowWidget : public QWidget {
 public:
  WindowWidget(Desktop& desktop, ui::Window& window);
  ~WindowWidget() override;

  // The model window; nullptr once the game has discarded it.
  ui::Window* model() const { return window_; }
  std::uint64_t instance() const { return instance_; }

  // Brings captions, child widgets, size and (for a shown window) position up to date,
  // repainting only what differs from what was drawn.
  void syncFromModel();
  // The model window was hidden: hide, and (once the event loop runs again) give up the native
  // window and its pixels. Showing the widget again creates them anew from the model.
  void conceal();
  // The model window is gone: hide, stop forwarding and never touch it again.
  void retire();

  // The Qt widget showing a text box or the list; nullptr for anything else, and for a
  // read-only box that has had no text yet.
  QWidget* child(std::string_view control, int index = -1) const;
  // The window's labels as screen readers know them.
  AccessibleLabels& accessibleLabels() { return *accessible_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab belongs to the model, not to Qt's focus chain.
  bool focusNextPrevChild(bool) override { return false; }
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Child {
    ui::Control* control;
    QWidget* widget;  // nullptr while an empty read-only box is painted as its frame
    std::optional<std::string> shownText;  // the model text the widget was last given
    std::vector<std::string> shownItems;    // the list's items likewise
    bool frameShown;                        // painted as a frame, for lack of a widget
  };
  // A label or line as it was last drawn.
  struct Drawn {
    Drawn(const ui::Control& c, QFont f) : control(&c), base(std::move(f)), text(c.text) {}
    const ui::Control* control;
    QFont base;  // the table's font
    std::string text;
    bool stale = true;  // `text` is not laid out yet
    ui::Color back = ui::kBlack;
    bool visible = false;
    bool enabled = true;
    QRectF rect;          // a label's painted rectangle (grown to its caption); a line's bounds
    QFont font;           // the base font, narrowed where the caption would not fit
    QStaticText caption;  // laid out once per caption
  };

  void makeChild(ui::Control& control);
  void createWidget(Child& child);
  void syncChild(Child& child);
  void layOut(Drawn& d);
  void pointerAt(QPointF pixels);
  void edited(Child& child, std::string text);
  void key(Key key);

  Desktop& desktop_;
  ui::Window* window_;
  std::uint64_t instance_;
  std::vector<Child> children_;
  std::vector<Drawn> drawn_;
  std::optional<ui::Point> pressed_;  // where the left button went down
  bool updating_ = false;            // the model is writing into the child widgets
  bool handCursor_ = false;
  std::unique_ptr<AccessibleLabels> accessible_;
};

}  // namespace volna::qt
