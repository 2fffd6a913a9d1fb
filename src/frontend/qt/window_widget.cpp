#include "frontend/qt/window_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextOption>
#include <algorithm>

#include "frontend/qt/accessibility.h"
#include "frontend/qt/desktop.h"
#include "frontend/qt/fonts.h"
#include "frontend/qt/keyboard.h"
#include "frontend/qt/platform.h"
#include "frontend/qt/twips.h"

namespace volna::qt {

using ui::Control;
using ui::Kind;

namespace {

QColor qColor(ui::Color c) { return QColor(c.r, c.g, c.b); }

// The styles derive a text box's frame from the window colour, which would leave its edges
// black on black.
const QString kBoxStyle = QStringLiteral(
    "background-color: black; color: white; border: 1px solid #808080;");
const QColor kBoxBorder(0x80, 0x80, 0x80);

// Text boxes keep the game's line breaks (CR LF); Qt's editors use LF.
std::string modelText(QString text) {
  return text.replace(QChar('\n'), QStringLiteral("\r\n")).toStdString();
}

// A disabled label's caption is drawn dimmed, as the player knows it from other programs.
const QColor kDisabledText(128, 128, 128);

// Captions up to this many bytes are laid out whole; a longer one from a part that fills its
// label (up to kLongestShown).
constexpr std::size_t kWholeCaption = 1024;

}  // namespace

WindowWidget::WindowWidget(Desktop& desktop, ui::Window& window)
    : QWidget(nullptr, Qt::Window),
      desktop_(desktop),
      window_(&window),
      instance_(window.instance()),
      accessible_(std::make_unique<AccessibleLabels>(desktop, *this)) {
  setWindowTitle(QString::fromStdString(window.caption()));
  setMouseTracking(true);
  QPalette pal = palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button})
    pal.setColor(role, Qt::black);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                    QPalette::PlaceholderText})
    pal.setColor(role, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);
  // Child widgets are born in their parent's font; given the help box's, they never make Qt
  // load its default font just to be replaced.
  setFont(fontFor(window.def().find("help")->font));
  for (Control& c : window.controls())
    if (c.kind() == Kind::TextBox || c.kind() == Kind::List) {
      makeChild(c);
    } else {
      drawn_.emplace_back(c, fontFor(c.def->font));
    }
  setFixedSize(wholePixels(window.geometry.width), wholePixels(window.geometry.height));
  syncFromModel();
}

WindowWidget::~WindowWidget() = default;

void WindowWidget::makeChild(Control& c) {
  // A new widget is empty: an empty model text needs no writing.
  children_.push_back({&c, nullptr, std::string(), {}, false});
  // A read-only box without text (the help box, until the first help) is no more than its
  // frame: it is painted as such, and the text editor is built when there is text to show.
  if (c.def->multiline && c.def->readOnly && c.text.empty()) return;
  createWidget(children_.back());
}

void WindowWidget::createWidget(Child& child) {
  const Control& c = *child.control;
  const ui::ControlDef& def = *c.def;
  QWidget* widget = nullptr;
  QWidget* pointerSurface = nullptr;  // the widget that receives the child's mouse events
  const std::size_t slot = static_cast<std::size_t>(&child - children_.data());
  if (c.kind() == Kind::List) {
    auto* list = new QComboBox(this);
    list->setEditable(false);
    connect(list, &QComboBox::activated, this, [this, slot](int item) {
      if (!window_ || item < 0) return;
      ui::Window* w = window_;
      Control* control = children_[slot].control;
      const auto chosen = static_cast<std::size_t>(item);
      desktop_.forward([&] { desktop_.app().chooseItem(*w, *control, chosen); });
    });
    widget = pointerSurface = list;
  } else if (def.multiline) {
    auto* box = new QPlainTextEdit(this);
    box->setReadOnly(def.readOnly);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // No scroll bars, as the game's boxes never had them; a long text still scrolls by wheel.
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (def.readOnly) {
      // The game only writes into it; it should not take the keyboard from the entry boxes.
      box->setFocusPolicy(Qt::NoFocus);
      box->viewport()->setCursor(Qt::ArrowCursor);
    } else {
      connect(box, &QPlainTextEdit::textChanged, this, [this, slot, box] {
        if (!updating_) edited(children_[slot], modelText(box->toPlainText()));
      });
    }
    // The same look as the entry boxes' style sheet, from a plain frame and the palette: the
    // help box repaints on every hover, and a style sheet makes each of those paints dearer.
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::WindowText, kBoxBorder);  // the frame's colour
    box->setPalette(pal);
    widget = box;
    pointerSurface = box->viewport();
  } else {
    auto* edit = new QLineEdit(this);
    edit->setReadOnly(def.readOnly);
    connect(edit, &QLineEdit::textEdited, this,
            [this, slot](const QString& text) { edited(children_[slot], text.toStdString()); });
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { %1 } QLineEdit:focus { border-color: white; }").arg(kBoxStyle));
    widget = pointerSurface = edit;
  }
  widget->setFont(fontFor(def.font));
  widget->setGeometry(wholePixels(def.rect));
  // A box takes the keyboard when clicked or when the model's focus reaches it, never by
  // itself when its window comes up.
  if (widget->focusPolicy() != Qt::NoFocus) widget->setFocusPolicy(Qt::ClickFocus);
  pointerSurface->setMouseTracking(true);
  pointerSurface->installEventFilter(this);
  child.widget = widget;
  if (child.frameShown) update(wholePixels(def.rect));
  child.frameShown = false;
}

void WindowWidget::edited(Child& child, std::string text) {
  if (!window_) return;
  ui::Window* w = window_;
  Control* control = child.control;
  child.shownText = text;  // the widget already shows it
  desktop_.forward([&] { desktop_.app().editText(*w, *control, std::move(text)); });
}

QWidget* WindowWidget::child(std::string_view control, int index) const {
  for (const Child& c : children_)
    if (c.control->def->name == control && c.control->def->index == index) return c.widget;
  return nullptr;
}

void WindowWidget::syncChild(Child& ch) {
  const Control& c = *ch.control;
  if (!ch.widget) {
    if (c.text.empty()) {
      if (ch.frameShown != c.visible) update(wholePixels(c.def->rect));
      ch.frameShown = c.visible;
      return;
    }
    createWidget(ch);
  }
  updating_ = true;
  if (auto* list = qobject_cast<QComboBox*>(ch.widget)) {
    if (c.items != ch.shownItems || c.text != ch.shownText) {
      QSignalBlocker block(list);
      if (c.items != ch.shownItems) {
        list->clear();
        for (const std::string& item : c.items) list->addItem(QString::fromStdString(item));
        ch.shownItems = c.items;
      }
      // A text that is not one of the items is still shown, in place of a choice.
      const int at = list->findText(QString::fromStdString(c.text), Qt::MatchExactly);
      list->setPlaceholderText(at < 0 ? QString::fromStdString(c.text) : QString());
      list->setCurrentIndex(at);
      ch.shownText = c.text;
    }
  } else if (c.text != ch.shownText) {
    if (auto* box = qobject_cast<QPlainTextEdit*>(ch.widget))
      // A box the player cannot edit (the help box) shows the start of a long text: a message
      // that quotes a very long name would otherwise take long to lay out.
      box->setPlainText(c.def->readOnly ? displayStart(c.text, kLongestShown) : displayText(c.text));
    else if (auto* edit = qobject_cast<QLineEdit*>(ch.widget))
      edit->setText(QString::fromStdString(c.text));
    ch.shownText = c.text;
  }
  updating_ = false;
  if (ch.widget->isHidden() == c.visible) ch.widget->setVisible(c.visible);
  if (ch.widget->isEnabled() != c.enabled) ch.widget->setEnabled(c.enabled);
}

void WindowWidget::syncFromModel() {
  if (!window_) return;
  // Told first, so a screen reader speaks the button reached before its help.
  accessible_->update();
  for (Child& ch : children_) syncChild(ch);
  const ui::Rect& g = window_->geometry;
  const QSize size(wholePixels(g.width), wholePixels(g.height));
  const bool resized = this->size() != size;
  if (resized) setFixedSize(size);
  if (window_->shown) {
    const QPoint at(wholePixels(g.left), wholePixels(g.top));
    if (pos() != at) move(at);
  }
  for (Drawn& d : drawn_) {
    const Control& c = *d.control;
    const bool newText = c.text != d.text;
    if (!newText && !resized && c.visible == d.visible && c.enabled == d.enabled &&
        c.back == d.back)
      continue;
    if (d.visible) update(d.rect.toAlignedRect());
    d.visible = c.visible;
    d.enabled = c.enabled;
    d.back = c.back;
    if (newText || resized) {
      d.text = c.text;
      d.stale = true;
    }
    // Hidden counters and flags are never laid out until they show.
    if (!d.visible) continue;
    if (d.stale) layOut(d);
    update(d.rect.toAlignedRect());
  }
}

void WindowWidget::conceal() {
  hide();
  // The backing store and the native window are what a hidden window would keep; the
  // widget itself stays, with what it last drew. They go once the event that hid the window
  // is over: it may be this window's own click, still being delivered to its native window.
  QMetaObject::invokeMethod(
      this, [this] {
        if (isHidden() && window_) destroy();
      },
      Qt::QueuedConnection);
}

void WindowWidget::retire() {
  window_ = nullptr;
  pressed_.reset();
  hide();
}

// Lays a caption out once: where it is painted, in which font, broken into lines.
void WindowWidget::layOut(Drawn& d) {
  const ui::ControlDef& def = *d.control->def;
  d.stale = false;
  if (def.kind == Kind::Line) {
    d.rect = QRectF(QPointF(pixels(def.rect.left), pixels(def.rect.top)),
                    QPointF(pixels(def.endX), pixels(def.endY)))
                 .normalized()
                 .adjusted(-2, -2, 2, 2);
    return;
  }
  const QFontMetricsF metrics(d.base);
  const bool oneLine = d.text.find_first_of("\r\n") == std::string::npos;
  QTextOption option((def.centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  option.setWrapMode(def.autoSize ? QTextOption::NoWrap
                                  : QTextOption::WrapAtWordBoundaryOrAnywhere);
  d.caption.setTextFormat(Qt::PlainText);
  d.caption.setTextOption(option);
  // A label shows only so much: the lines that fit its height or, for one that grows leftwards,
  // the end that fits the window. A long caption is laid out from its start (or end), grown
  // until it surely fills what the label shows, so that where it is cut lies outside the
  // label. (A growing label holds a number on one line; one holding more lines is laid out
  // whole, as no end of it would stand where the whole caption does.)
  for (std::size_t bytes = kWholeCaption;; bytes *= 4) {
    const bool whole = bytes >= d.text.size() || (def.autoSize && !oneLine);
    const QString text = whole ? displayText(d.text)
                         : def.autoSize ? displayEnd(d.text, bytes)
                                        : displayStart(d.text, bytes);
    QRectF r = pixels(def.rect);
    d.font = d.base;
    if (def.autoSize) {
      r.setWidth(std::max(r.width(), metrics.horizontalAdvance(text)));
      // Values at the right edge (the money) would run out of the window as they grow; they
      // move left instead, so every digit stays readable.
      if (r.right() > width()) r.moveRight(width());
    } else if (oneLine) {
      // The stand-in fonts are wider than the ones the windows were laid out with. A one-line
      // caption that no longer fits would wrap below its label and vanish; it is narrowed
      // instead (the title word is the case in point).
      const double natural = metrics.horizontalAdvance(text);
      if (natural > r.width() && r.height() < 2 * metrics.lineSpacing())
        d.font.setStretch(std::max(50, static_cast<int>(100 * r.width() / natural)));
    }
    d.rect = r;
    d.caption.setTextWidth(r.width());
    d.caption.setText(text);
    d.caption.prepare(QTransform(), d.font);
    if (whole || bytes >= kLongestShown) return;
    const double margin = 2 * QFontMetricsF(d.font).lineSpacing();
    if (def.autoSize ? r.left() <= -margin : d.caption.size().height() >= r.height() + margin) return;
  }
}

void WindowWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.fillRect(area, Qt::black);
  if (!window_) return;
  // In declaration order: later controls lie above earlier ones, as in hit-testing.
  for (const Drawn& d : drawn_) {
    if (!d.visible || !d.rect.intersects(area)) continue;
    const ui::ControlDef& def = *d.control->def;
    if (def.kind == Kind::Line) {
      painter.setPen(QPen(Qt::white, 2));
      painter.drawLine(QPointF(pixels(def.rect.left), pixels(def.rect.top)),
                       QPointF(pixels(def.endX), pixels(def.endY)));
      continue;
    }
    painter.fillRect(d.rect, qColor(d.back));
    painter.save();
    painter.setClipRect(d.rect, Qt::IntersectClip);
    painter.setFont(d.font);
    painter.setPen(d.enabled ? QColor(Qt::white) : kDisabledText);
    painter.drawStaticText(d.rect.topLeft(), d.caption);
    painter.restore();
  }
  // Boxes that are no more than their frame yet, drawn as their widgets would draw them.
  for (const Child& ch : children_) {
    if (ch.widget || !ch.frameShown) continue;
    const QRect r = wholePixels(ch.control->def->rect);
    if (!r.intersects(area)) continue;
    painter.fillRect(r, Qt::black);
    painter.setPen(QPen(kBoxBorder, 1));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

void WindowWidget::pointerAt(QPointF at) {
  if (!window_) return;
  ui::Window* w = window_;
  const ui::Point p = twips(at);
  const Control* under = w->hitTest(p);
  const bool hand = under && under->kind() == Kind::Label && under->def->highlights;
  if (hand != handCursor_) {
    handCursor_ = hand;
    if (hand)
      setCursor(Qt::PointingHandCursor);
    else
      unsetCursor();
  }
  desktop_.forward([&] { desktop_.app().pointerMove(*w, p); });
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) { pointerAt(event->position()); }

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && window_) pressed_ = twips(event->position());
}

// A click is a press and a release of the left button over the same label, or both over
// the background.
void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_ || !window_) return;
  ui::Window* w = window_;
  const ui::Point down = *pressed_;
  pressed_.reset();
  const ui::Point up = twips(event->position());
  if (w->hitTest(down) != w->hitTest(up)) return;
  desktop_.forward([&] { desktop_.app().click(*w, up); });
}

void WindowWidget::key(Key key) {
  if (!window_) return;
  ui::Window* w = window_;
  desktop_.forward([&] { desktop_.app().key(*w, key); });
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  if (const auto k = modelKey(*event); k && window_) {
    key(*k);
    return;
  }
  QWidget::keyPressEvent(event);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The model decides what closing means; the Qt window only disappears when the model
  // says so.
  event->ignore();
  if (!window_) return;
  ui::Window* w = window_;
  desktop_.forward([&] { desktop_.app().closeBox(*w); });
}

// The player moved the window: the model follows, so the next screen opens where it stands.
void WindowWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (!window_ || !isVisible() || !window_->shown) return;
  ui::Window* w = window_;
  const QPoint at = pos();
  if (at == QPoint(wholePixels(w->geometry.left), wholePixels(w->geometry.top))) return;
  desktop_.forward([&] {
    desktop_.app().moveWindow(*w, at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
  });
}

bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    auto* surface = static_cast<QWidget*>(watched);
    pointerAt(surface->mapTo(this, static_cast<QMouseEvent*>(event)->position()));
  } else if (event->type() == QEvent::MouseButtonPress && window_) {
    // A click on a box is a click on it in the model too, which gives it the model's focus.
    for (Child& ch : children_)
      if (ch.widget == watched || ch.widget->isAncestorOf(static_cast<QWidget*>(watched))) {
        ui::Window* w = window_;
        Control* c = ch.control;
        desktop_.forward([&] { desktop_.app().clickOn(*w, c); });
        break;
      }
  } else if (event->type() == QEvent::KeyPress) {
    // A box keeps its editing keys; Tab, Shift+Tab, Escape and Enter go on to the model.
    if (const auto k = modelKey(*static_cast<QKeyEvent*>(event)); k && keyboard::handedOn(*k)) {
      key(*k);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace volna::qt
