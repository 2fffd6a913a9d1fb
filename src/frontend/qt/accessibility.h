#pragma once

// The game's windows for screen readers (Qt accessibility, AT-SPI on Linux). Labels are
// painted, not widgets, so each window describes them to Qt itself: buttons as push buttons,
// the others as static text, the caption as name and the help lines as description; hidden
// labels are left out and disabled ones are unavailable. After every sync a shown window
// raises the events for what changed since: the keyboard focus, captions, visibility and the
// enabled state. Nothing is done while no screen reader listens.

#include <QAccessible>
#include <QPointer>
#include <string>
#include <vector>

namespace volna::qt {

class Desktop;
class WindowWidget;

// Makes Qt ask for the game windows' accessible interfaces here. Safe to call more than once.
void installAccessibility();

// A window's labels as a screen reader knows them; owned by the window's widget.
class AccessibleLabels {
 public:
  AccessibleLabels(Desktop& desktop, WindowWidget& widget);
  ~AccessibleLabels();
  AccessibleLabels(const AccessibleLabels&) = delete;
  AccessibleLabels& operator=(const AccessibleLabels&) = delete;

  // The interface of the label at `index` in the window's controls, made on first use.
  QAccessibleInterface* label(int index);
  // Raises the events for what changed since the last call.
  void update();

 private:
  struct Told {
    std::string text;
    bool visible = false;
    bool enabled = false;
  };
  void raise(int index, QAccessible::Event type);

  Desktop& desktop_;
  WindowWidget& widget_;
  std::vector<QAccessible::Id> ids_;
  std::vector<Told> told_;
  int focus_ = -1;        // the control whose focus was told last
  bool started_ = false;  // told_ holds what was last told
};

}  // namespace volna::qt
