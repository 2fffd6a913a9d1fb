// The desktop front-end with real Qt events: pointer moves, clicks, typing, list choices,
// window moves and close boxes must reach the model, and the windows must show what the
// model holds, pixel for pixel where it matters.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <cmath>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/random.h"
#include "frontend/qt/desktop.h"
#include "frontend/qt/fonts.h"
#include "frontend/qt/platform.h"
#include "game.h"
#include "screens.h"

namespace volna::qt {
namespace {

using namespace ui;

// Whole pixels a twip rectangle touches, clipped to the client area.
QRect touched(const QRectF& r) {
  const QRect p(QPoint(int(std::floor(r.left())), int(std::floor(r.top()))),
                QPoint(int(std::ceil(r.right())) - 1, int(std::ceil(r.bottom())) - 1));
  return p.intersected(QRect(0, 0, 647, 439));
}
QRect touched(const Rect& r) {
  return touched(QRectF(r.left / 15.0, r.top / 15.0, r.width / 15.0, r.height / 15.0));
}

int count(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
  return n;
}

const QRgb kWhitePixel = qRgb(255, 255, 255);
const QRgb kGreyPixel = qRgb(190, 190, 190);
const QRgb kBlackPixel = qRgb(0, 0, 0);

TEST(Fonts, TheTablesFontsAreDrawnWithTheirStandIns) {
  EXPECT_EQ(QFontInfo(fontFor({std::string(kGothic), 18})).family(), kGothicStandIn);
  EXPECT_EQ(QFontInfo(fontFor({std::string(kBrush), 72})).family(), kBrushStandIn);
  EXPECT_EQ(fontFor({std::string(kGothic), 21.75}).pixelSize(), 29);  // 21.75 pt = 435 twips
}

// Each screen as the player reaches it: its labels where its table puts them, white text,
// the frame, and black everywhere nothing is declared; then a highlighted button.
struct Screen {
  const char* id;  // for the test's name
  const char* window;
  const char* button;  // hovered: light grey, and its help in the help box
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.id; }

class Screens : public ::testing::TestWithParam<Screen> {};

TEST_P(Screens, RenderTheirTablesAndHighlightUnderThePointer) {
  const Screen screen = GetParam();
  Game game;
  if (std::string(screen.window) != "title") game.click("title", "newgame");
  if (std::string(screen.window) == "メイン") {
    Game::type(game.widget("設定").child("namae"), "勇者");
    game.click("設定", "kanryo");
  }
  ASSERT_EQ(game.app.active(), &game.app.window(screen.window));
  WindowWidget& widget = game.widget(screen.window);
  ASSERT_TRUE(widget.isVisible());
  EXPECT_EQ(widget.windowTitle().toStdString(), game.app.window(screen.window).caption());
  EXPECT_EQ(widget.size(), QSize(647, 439));

  const QImage image = widget.grab().toImage();
  QImage declared(image.size(), QImage::Format_Mono);
  declared.fill(0);
  auto mark = [&](const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) declared.setPixel(x, y, 1);
  };
  for (const Control& c : game.app.window(screen.window).controls()) {
    const ControlDef& d = *c.def;
    if (d.kind == Kind::Line) {
      const QRect line =
          QRect(QPoint(std::min(d.rect.left, d.endX) / 15, std::min(d.rect.top, d.endY) / 15),
                QPoint(std::max(d.rect.left, d.endX) / 15, std::max(d.rect.top, d.endY) / 15));
      EXPECT_GT(count(image, line, kWhitePixel), 0) << d.name;
      mark(line.adjusted(-2, -2, 2, 2).intersected(image.rect()));
    } else if (d.kind == Kind::Label) {
      Rect r = d.rect;
      if (d.autoSize) r.width = kClientWidth - r.left;
      const QRect area = touched(r);
      if (c.visible && !c.text.empty()) {
        EXPECT_GT(count(image, area, kWhitePixel), 3) << d.name;
      }
      mark(area);
    } else {
      mark(touched(d.rect).adjusted(-1, -1, 1, 1).intersected(image.rect()));
    }
  }
  int stray = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!declared.pixelIndex(x, y) && (image.pixel(x, y) & 0xffffff) != (kBlackPixel & 0xffffff))
        ++stray;
  EXPECT_EQ(stray, 0) << "pixels drawn where nothing is declared";

  game.move(screen.window, screen.button);
  const QImage lit = widget.grab().toImage();
  const QRect button = touched(game.def(screen.window, screen.button).rect).adjusted(1, 1, -1, -1);
  EXPECT_GT(count(lit, button, kGreyPixel), button.width() * button.height() / 2);
  EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
  const std::string help = game.app.window(screen.window).control("help").text;
  EXPECT_FALSE(help.empty());
  auto* box = static_cast<QPlainTextEdit*>(widget.child("help"));
  EXPECT_EQ(box->toPlainText(), displayText(help));
}

INSTANTIATE_TEST_SUITE_P(Desktop, Screens,
                         ::testing::Values(Screen{"title", "title", "newgame"},
                                           Screen{"setup", "設定", "kanryo"},
                                           Screen{"main", "メイン", "togijyo"}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(Title, TheBrushWordIsWhole) {
  // The stand-in brush font is wider than the one the title was laid out for; all four
  // characters must still stand on one line inside the label.
  Game game;
  const QImage image = game.widget("title").grab().toImage();
  const QRect label = touched(game.def("title", "togijyo").rect);
  int first = label.right(), last = label.left();
  for (int x = label.left(); x <= label.right(); ++x)
    if (count(image, QRect(x, label.top(), 1, label.height()), kWhitePixel) > 0) {
      first = std::min(first, x);
      last = std::max(last, x);
    }
  EXPECT_GT(last - first, label.width() * 4 / 5);  // wrapped, it spans less than 3/4
}

TEST(MainScreen, GrowingMoneyStaysInsideTheWindow) {
  Game game;
  game.newGame("テスト");
  game.app.field("メイン.kane").setText("1234567");
  game.desktop.sync();
  const QImage image = game.widget("メイン").grab().toImage();
  const QRect row = touched(game.def("メイン", "kane").rect);
  // The digits move left of the label's own start instead of running out of the window.
  EXPECT_GT(count(image, QRect(row.left() - 60, row.top(), 60, row.height()), kWhitePixel), 0);
}

TEST(Pointer, HoverHighlightsAndTheBackgroundClearsAgain) {
  Game game;
  game.move("title", "newgame");
  EXPECT_EQ(game.app.window("title").control("newgame").back, kHighlight);
  EXPECT_EQ(
      game.text("title.help"),
      "データをロードせずにゲームを開始します。\r\nデータは１つしか作れませんのでご注意ください。");
  game.move("title", kEmpty);
  EXPECT_EQ(game.app.window("title").control("newgame").back, kBlack);
  EXPECT_EQ(game.text("title.help"), "ゲーム開始方法を選択してください。");
  EXPECT_EQ(game.widget("title").cursor().shape(), Qt::ArrowCursor);
  const QImage image = game.widget("title").grab().toImage();
  const QRect button = touched(game.def("title", "newgame").rect);
  EXPECT_LT(count(image, button, kGreyPixel), button.width() * button.height() / 20);
}

// --- what an event repaints ---

// Collects the paint events of a window and of its help box.
struct PaintLog : QObject {
  QWidget* window;
  QWidget* help;
  QRegion region;  // painted in the window itself
  int helpPaints = 0;
  PaintLog(QWidget* w, QWidget* h) : window(w), help(h) { qApp->installEventFilter(this); }
  ~PaintLog() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (watched == window) region += static_cast<QPaintEvent*>(event)->region();
    if (watched == help) ++helpPaints;
    return false;
  }
  void clear() {
    region = QRegion();
    helpPaints = 0;
  }
};

// What the window system shows of a window: its backing store, as partial repaints left it,
// once every repaint that is due has run.
QImage onScreen(QWidget& w) {
  QCoreApplication::processEvents();
  return w.screen()->grabWindow(w.winId()).toImage();
}

TEST(Repaint, AnEventRepaintsTheControlsItChangedAndTheHelpBoxOnly) {
  Game game;
  game.newGame("勇者");
  WindowWidget& main = game.widget("メイン");
  game.move("メイン", "hazure");  // the first help text: the help box becomes an editor
  game.move("メイン", kEmpty);
  onScreen(main);
  auto* help = static_cast<QPlainTextEdit*>(main.child("help"));
  ASSERT_NE(help, nullptr);
  PaintLog log(&main, help->viewport());
  const QPoint arena = game.middle("メイン", "togijyo");
  const QRect togijyo = touched(game.def("メイン", "togijyo").rect);
  const QRect gakkou = touched(game.def("メイン", "gakkou").rect);
  const struct {
    const char* what;
    QPoint to;
    QRegion painted;
    bool help;
  } steps[] = {
      {"onto a button", arena, togijyo, true},
      {"within the same button", arena + QPoint(3, 1), {}, false},
      {"straight onto another", game.middle("メイン", "gakkou"), gakkou, true},
      {"onto the background", kEmpty, QRegion(togijyo) + gakkou, true},
      {"along the background", kEmpty + QPoint(2, 1), {}, false},
  };
  for (const auto& step : steps) {
    log.clear();
    game.move("メイン", step.to);
    const QImage shown = onScreen(main);
    EXPECT_EQ(log.region, step.painted) << step.what;
    EXPECT_EQ(log.helpPaints > 0, step.help) << step.what;
    EXPECT_TRUE(shown == main.grab().toImage()) << step.what;  // grab() paints too: last
  }
}

TEST(Repaint, CaptionsThatGrowShrinkOrVanishLeaveNothingBehind) {
  Game game;
  game.newGame("勇者");
  WindowWidget& main = game.widget("メイン");
  PaintLog log(&main, nullptr);
  onScreen(main);
  const struct {
    const char* field;
    const char* text;  // nullptr: hide the label instead
    bool repaints;
  } steps[] = {
      {"メイン.kane", "1234567890123", true},  // grows left, past its own rectangle
      {"メイン.kane", "5", true},              // shrinks back: the old digits must go
      {"メイン.hp", nullptr, true},
      {"メイン.kane", "5", false},             // unchanged: nothing to paint
  };
  for (const auto& step : steps) {
    log.clear();
    const Field f = game.app.field(step.field);
    if (step.text) {
      f.setText(step.text);
    } else {
      f.setVisible(false);
    }
    game.desktop.sync();
    const QImage shown = onScreen(main);
    EXPECT_EQ(!log.region.isEmpty(), step.repaints) << step.field;
    EXPECT_TRUE(shown == main.grab().toImage()) << step.field;  // grab() paints too: last
  }
}

TEST(HelpBox, IsItsFrameUntilTheFirstHelpAndThenAnEditorThatLooksTheSame) {
  Game game;
  WindowWidget& title = game.widget("title");
  const QRect box = touched(game.def("title", "help").rect);
  EXPECT_EQ(title.child("help"), nullptr);  // no help yet: nothing to edit or show
  const QImage frame = onScreen(title);
  EXPECT_TRUE(frame == title.grab().toImage());
  EXPECT_EQ(count(frame, box, qRgb(128, 128, 128)), 2 * (box.width() + box.height()) - 4);
  EXPECT_EQ(count(frame, box.adjusted(1, 1, -1, -1), kBlackPixel), (box.width() - 2) * (box.height() - 2));

  game.move("title", "newgame");
  auto* help = static_cast<QPlainTextEdit*>(title.child("help"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->toPlainText(), displayText(game.text("title.help")));
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(onScreen(title) == title.grab().toImage());

  game.app.field("title.help").setText("");  // the editor, empty, draws what the frame drew
  game.desktop.sync();
  EXPECT_TRUE(onScreen(title).copy(box) == frame.copy(box));
}

TEST(HiddenWindows, GiveUpTheirNativeWindowAndComeBackAsTheModelSays) {
  Game game;
  game.newGame("勇者");
  WindowWidget& main = game.widget("メイン");
  ASSERT_NE(main.windowHandle(), nullptr);
  game.click("メイン", "togijyo");
  WindowWidget& arena = game.widget("kurasu");
  EXPECT_TRUE(arena.isVisible());
  EXPECT_TRUE(main.isHidden());
  QCoreApplication::processEvents();  // the click is over: the hidden window lets go
  EXPECT_EQ(main.windowHandle(), nullptr);  // no native window, no backing store

  game.app.field("メイン.kane").setText("777");  // changed while hidden
  game.click("kurasu", "modoru");
  EXPECT_TRUE(main.isVisible());
  EXPECT_NE(main.windowHandle(), nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(arena.windowHandle(), nullptr);
  const QImage shown = onScreen(main);
  EXPECT_TRUE(shown == main.grab().toImage());
  EXPECT_GT(count(shown, touched(game.def("メイン", "kane").rect), kWhitePixel), 3);
  // The pointer still works on the window made anew.
  game.move("メイン", "togijyo");
  EXPECT_EQ(game.app.window("メイン").control("togijyo").back, kHighlight);
}

// --- a window set of the tests' own, to reach every kind of control ---

std::vector<std::string> journal;

void note(const char* what) { journal.push_back(what); }

const WindowDef& testTitle() {
  static const WindowDef def =
      WindowDef("title", "試験")
          .centred()
          .closeBoxOnlyCloses()
          .backgroundClicked([](App&, Window&) { note("background"); })
          .add({
              Button("on", "on", 150, 150, 1500, 300).click([](App&, Window&, Control&) {
                note("on");
              }),
              Button("off", "off", 150, 600, 1500, 300)
                  .disabled()
                  .click([](App&, Window&, Control&) { note("off"); }),
              Button("gone", "gone", 150, 1050, 1500, 300)
                  .hidden()
                  .click([](App&, Window&, Control&) { note("gone"); }),
              Button("info", "info", 2250, 150, 1500, 300).click([](App& app, Window& w, Control&) {
                w.control("entry").text = "前";
                app.message(Icon::Information, "お知らせ", "一行目\r\n二行目");
                w.control("entry").text = "後";
              }),
              Button("warn", "warn", 2250, 600, 1500, 300).click([](App& app, Window& w, Control&) {
                w.control("entry").text = "前";
                app.message(Icon::Exclamation, "注意", "<b>だめ</b>");
                w.control("entry").text = "後";
              }),
              Button("renew", "renew", 2250, 1050, 1500, 300)
                  .click([](App& app, Window&, Control&) {
                    if (Window* b = app.existing("b")) app.close(*b);  // discarded and rebuilt
                    app.show(app.window("b"));
                  }),
              TextBox("entry", 4500, 150, 1500, 300).hover("箱"),
              List("pick", 4500, 600, 1500, 300),
          });
  return def;
}

const WindowDef& testB() {
  static const WindowDef def = WindowDef("b", "b");
  return def;
}

struct Own : ::testing::Test {
  Game game{{&testTitle(), &testB()}, {"b"}};
  void SetUp() override { journal.clear(); }
};

TEST_F(Own, ClicksReachTheTopmostEnabledLabelElseTheBackground) {
  const struct {
    const char* control;
    const char* reached;
  } cases[] = {{"on", "on"}, {"off", "background"}, {"gone", "background"}};
  for (const auto& c : cases) {
    journal.clear();
    game.click("title", c.control);
    EXPECT_EQ(journal, std::vector<std::string>{c.reached}) << c.control;
  }
  // Pressed on a label and released elsewhere is no click.
  journal.clear();
  QTest::mousePress(&game.widget("title"), Qt::LeftButton, {}, game.middle("title", "on"));
  QTest::mouseRelease(&game.widget("title"), Qt::LeftButton, {}, kEmpty);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Own, MessageBoxesShowTheSyncedStateAndTheHandlerGoesOnAfterOk) {
  const struct {
    const char* button;
    QMessageBox::Icon icon;
    const char* title;
    const char* text;
  } cases[] = {{"info", QMessageBox::Information, "お知らせ", "一行目\n二行目"},
               {"warn", QMessageBox::Warning, "注意", "<b>だめ</b>"}};
  for (const auto& c : cases) {
    struct Seen {
      QMessageBox::Icon icon{};
      QString title, text, entry;
      Qt::TextFormat format{};
      int buttons = 0;
    } seen;
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || answered) return;
      answered = true;
      seen = {
          box->icon(),       box->windowTitle(),
          box->text(),       static_cast<QLineEdit*>(game.widget("title").child("entry"))->text(),
          box->textFormat(), int(box->buttons().size())};
      box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    game.click("title", c.button);
    poll.stop();
    ASSERT_TRUE(answered) << c.button;
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.title, QString::fromUtf8(c.title));
    EXPECT_EQ(seen.text, QString::fromUtf8(c.text));
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.entry, "前");  // on screen while the box waits
    EXPECT_EQ(static_cast<QLineEdit*>(game.widget("title").child("entry"))->text(), "後");
  }
}

TEST_F(Own, TextBoxesAndTheListAreBoundBothWays) {
  auto* entry = static_cast<QLineEdit*>(game.widget("title").child("entry"));
  QTest::mouseMove(entry, QPoint(5, 5));  // the box's own pointer moves reach the model too
  EXPECT_EQ(game.text("title.help"), "箱");
  // Composing with an input method changes nothing until the text is committed.
  QInputMethodEvent compose("ゆうしゃ", {});
  QApplication::sendEvent(entry, &compose);
  EXPECT_EQ(game.text("title.entry"), "");
  QInputMethodEvent commit;
  commit.setCommitString("勇者");
  QApplication::sendEvent(entry, &commit);
  EXPECT_EQ(game.text("title.entry"), "勇者");
  QTest::keyClicks(entry, "ab");
  EXPECT_EQ(game.text("title.entry"), "勇者ab");

  Control& pick = game.app.window("title").control("pick");
  pick.items = {"1", "2", "3"};
  pick.text = "2";
  game.desktop.sync();
  auto* list = static_cast<QComboBox*>(game.widget("title").child("pick"));
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->currentText(), "2");
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(pick.text, "3");
  pick.items = {"9"};
  pick.text = "";
  game.desktop.sync();
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(list->currentIndex(), -1);

  pick.visible = false;
  game.app.window("title").control("entry").text = "書き換え";
  game.desktop.sync();
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(entry->text(), "書き換え");
}

TEST_F(Own, ADiscardedWindowComesBackAsANewQtWindow) {
  game.click("title", "renew");
  QPointer<WindowWidget> first = &game.widget("b");
  EXPECT_TRUE(first->isVisible());
  game.click("title", "renew");
  WindowWidget& second = game.widget("b");
  EXPECT_NE(&second, first.data());
  EXPECT_TRUE(second.isVisible());
  EXPECT_TRUE(first.isNull() || first->isHidden());
}

// --- the game's own windows ---

TEST(Geometry, StartsCentredAndAMovedMainScreenIsWhereTheNextScreenOpens) {
  Game game;
  const Rect screen = game.platform.screen();
  const Window& title = game.app.window("title");
  EXPECT_EQ(title.geometry.left, screen.left + (screen.width - kClientWidth) / 2);
  EXPECT_EQ(game.widget("title").pos(), QPoint(int(std::lround(title.geometry.left / 15.0)),
                                               int(std::lround(title.geometry.top / 15.0))));

  game.newGame("勇者");
  WindowWidget& main = game.widget("メイン");
  main.move(40, 30);  // as the player drags it
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return game.app.window("メイン").geometry.left == 600; }, 2000));
  EXPECT_EQ(game.app.window("メイン").geometry.top, 450);

  game.click("メイン", "togijyo");
  WindowWidget& arena = game.widget("kurasu");
  EXPECT_TRUE(arena.isVisible());
  EXPECT_FALSE(main.isVisible());
  EXPECT_EQ(arena.pos(), QPoint(40, 30));
  EXPECT_EQ(game.app.window("kurasu").geometry.left, 600);
}

TEST(Game, ANewGameReachesTheMainScreenAndEndsWithTheQuitButton) {
  Game game;
  QPointer<WindowWidget> title = &game.widget("title");
  game.click("title", "newgame");
  EXPECT_TRUE(title.isNull() || title->isHidden());
  QPointer<WindowWidget> setup = &game.widget("設定");
  EXPECT_TRUE(setup->isVisible());
  EXPECT_EQ(static_cast<QPlainTextEdit*>(setup->child("help"))->toPlainText(),
            displayText(game.text("設定.help")));
  Game::type(setup->child("namae"), "勇者");
  game.click("設定", "kanryo");
  EXPECT_EQ(game.text("sutetasu.namae"), "勇者");
  EXPECT_TRUE(setup.isNull() || setup->isHidden());
  QPointer<WindowWidget> main = &game.widget("メイン");
  EXPECT_TRUE(main->isVisible());
  for (const char* value : {"hp", "kokyu", "kin", "waza", "maryoku", "kansei", "senzai", "kane"}) {
    const QRect area = touched(game.def("メイン", value).rect);
    EXPECT_GT(count(main->grab().toImage(), area, kWhitePixel), 3) << value;
  }

  game.click("メイン", "syuryo");
  EXPECT_FALSE(game.app.running());
  EXPECT_TRUE(game.ended);
  EXPECT_TRUE(main.isNull() || main->isHidden());
}

// Runs `act`, which opens a modal message box, and presses its OK button; returns the box's
// icon, title and text as seen while it waited.
std::string answerBox(const std::function<void()>& act) {
  std::string seen = "none";
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || seen != "none") return;
    seen = std::string(box->icon() == QMessageBox::Information ? "information" : "other") + "|" +
           box->windowTitle().toStdString() + "|" + box->text().toStdString();
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(10);
  act();
  poll.stop();
  return seen;
}

// Every label of the window that is shown and has a caption is drawn: light pixels inside its
// rectangle (a single small digit has few purely white ones).
int lightPixels(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += qGray(image.pixel(x, y)) > 128;
  return n;
}

void expectLabelsDrawn(Game& game, const char* window) {
  const QImage image = game.widget(window).grab().toImage();
  for (const Control& c : game.app.window(window).controls()) {
    if (c.def->kind == Kind::Label && c.visible && !c.text.empty()) {
      EXPECT_GT(lightPixels(image, touched(c.def->rect)), 3) << window << "." << c.def->name;
    }
  }
}

TEST(Game, ALicenceAnInventionFromCaveLootAndTheSpellInTheNextFight) {
  Game game;
  game.newGame("勇者");
  game.app.field("メイン.kane").setText("1000");
  game.app.field("sutetasu.ruiti").setText("700");
  game.app.field("メイン.kokyu").setText("200");  // three blows of 48 breath in one fight
  game.click("メイン", "gakkou");
  game.click("gakko", "jyuken");
  expectLabelsDrawn(game, "sikaku");
  game.click("sikaku", "nikou");
  ASSERT_TRUE(game.widget("nikourisuto").isVisible());
  expectLabelsDrawn(game, "nikourisuto");
  EXPECT_EQ(game.text("メイン.kane"), "0");
  game.click("nikourisuto", "kyanseru");
  game.click("sikaku", "kyanseru");
  game.click("gakko", "kyanseru");

  // Two visits to the cave, each against 下っ端盗賊 (draw 0.7): three blows of 38, the bandit
  // missing in between; the loot draws 0.5 and 0.95 give 青い液体 3, then 天然水 3.
  for (double loot : {0.5, 0.95}) {
    game.click("メイン", "hazure");
    game.random.push(0.7);
    game.click("matihazure", "doukutu");
    ASSERT_TRUE(game.widget("sento").isVisible());
    for (int blow = 0; blow < 3; ++blow) {
      if (blow > 0) {
        game.random.push(0.5);
        game.click("sento", kEmpty);
      }
      for (double r : {0.0, 0.5, 0.9, 0.9, 0.0}) game.random.push(r);
      game.click("sento", "kougeki");
    }
    for (double r : {0.5, 0.5, 0.5, loot}) game.random.push(r);
    game.click("sento", kEmpty);
    ASSERT_TRUE(game.widget("kekka").isVisible());
    Game::type(game.widget("kekka").child("purakokyu"), "20");
    game.click("kekka", "kanryo");
  }
  EXPECT_EQ(game.text("mahatu.ao"), "3");
  EXPECT_EQ(game.text("mahatu.mizu"), "3");

  game.click("メイン", "gakkou");
  game.click("gakko", "hatumei");
  WindowWidget& mahatu = game.widget("mahatu");
  Game::type(mahatu.child("tukauao"), "3");
  Game::type(mahatu.child("tukaumizu"), "2");
  Game::type(mahatu.child("tukautisiki"), "200");
  EXPECT_EQ(answerBox([&] { game.click("mahatu", "kettei"); }),
            "information|発明成功！|攻撃魔術ラッドを発明しました！");
  expectLabelsDrawn(game, "mahatu");
  EXPECT_EQ(game.text("mahatu.tisiki"), "140");  // 700 − 500 + 70 + 70 − 200
  game.click("mahatu", "kyanseru");
  game.click("gakko", "kyanseru");

  // The next fight: ササ (draw 0.5), and ラッド offered at once.
  game.click("メイン", "togijyo");
  game.random.push(0.5);
  game.click("kurasu", "bigina");
  game.click("sento", "mazyutu");
  WindowWidget& masiyou = game.widget("masiyou");
  ASSERT_TRUE(masiyou.isVisible());
  game.move("masiyou", kEmpty);  // the pointer enters the new window first
  game.move("masiyou", "raddo");
  expectLabelsDrawn(game, "masiyou");
  // The spells not learned are not there at all.
  EXPECT_EQ(lightPixels(masiyou.grab().toImage(), touched(game.def("masiyou", "daren").rect)), 0);
  EXPECT_EQ(static_cast<QPlainTextEdit*>(masiyou.child("help"))->toPlainText(),
            displayText("敵にダメージを与える魔術です。\r\n防御力を無視してダメージを与えます。\r\n"
                        "この魔術を使うには 93の呼吸が必要です。"));
  for (double r : {0.0, 0.5, 0.9, 0.5, 0.0}) game.random.push(r);
  game.click("masiyou", "raddo");
  ASSERT_TRUE(game.widget("sento").isVisible());
  EXPECT_EQ(game.text("sento.help"), "ササに 49のダメージを与えた。");
  EXPECT_EQ(game.text("sento.ehp"), "0");
}

// Materials and money become a weapon and an armour through real clicks and typing; the change
// page shows the new item, a click wears it, and the next fight shows its values.
TEST(Game, SmithedGearIsShownWornAndFoughtWith) {
  Game game;
  game.newGame("勇者");
  game.app.field("メイン.kane").setText("400");
  for (const char* count : {"bukai.tetu", "bokai.tetu"}) game.app.field(count).setText("3");
  std::vector<QString> boxes;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes.push_back(box->text());
      box->button(QMessageBox::Ok)->click();
    }
  });
  poll.start(10);
  auto item = [&](const char* page, int slot) { return game.app.window(page).def().find("buki", slot)->rect; };
  auto middle = [](const Rect& r) {
    return QPoint(int(std::lround((r.left + r.width / 2.0) / 15)), int(std::lround((r.top + r.height / 2.0) / 15)));
  };
  const struct {
    const char* button;
    const char* shop;
    const char* smithy;
    const char* page;
    const char* made;
  } gear[] = {{"buki", "bukiya", "bukai", "buhenkou1", "鉄剣　イグシャスを開発しました！"},
              {"bougu", "boguya", "bokai", "bohenkou1", "鉄の兜を開発しました！"}};
  for (const auto& g : gear) {
    game.click("メイン", g.button);
    game.click(g.shop, "bukikaihatu");
    Game::type(game.widget(g.smithy).child("tukautetu"), "1");
    Game::type(game.widget(g.smithy).child("tukaukane"), "200");
    game.click(g.smithy, "kettei");
    ASSERT_FALSE(boxes.empty()) << g.smithy;
    EXPECT_EQ(boxes.back(), QString::fromUtf8(g.made));
    game.click(g.smithy, "kyanseru");
    game.click(g.shop, "bukihenkou");
    const QImage page = game.widget(g.page).grab().toImage();
    EXPECT_GT(count(page, touched(item(g.page, 1)), kWhitePixel), 3) << g.page;  // owned now
    EXPECT_EQ(count(page, touched(item(g.page, 2)), kWhitePixel), 0) << g.page;  // still hidden
    QTest::mouseClick(&game.widget(g.page), Qt::LeftButton, {}, middle(item(g.page, 1)));
    EXPECT_EQ(boxes.back(), QString::fromUtf8("装備を変更しました"));
    game.click(g.page, "kyanseru");
    game.click(g.shop, "kyanseru");
  }
  poll.stop();
  EXPECT_EQ(game.text("メイン.kane"), "0");
  EXPECT_EQ(game.text("bukai.tetu"), "1");
  game.click("メイン", "togijyo");
  game.click("kurasu", "bigina");
  ASSERT_TRUE(game.widget("sento").isVisible());
  EXPECT_EQ(game.text("sento.kou"), "23");
  EXPECT_EQ(game.text("sento.bou"), "26");
}

// A part of a long text keeps whole characters: no half of a surrogate pair, no character
// without the marks that follow it, no CR without its LF.
TEST(LongCaptions, APartOfATextEndsBetweenWholeCharacters) {
  const std::string texts[] = {
      "a𠮷b\r\nか\xE3\x82\x99き\r\n\r\ne\xCC\x81\xCC\x82z",  // か with a combining voiced mark, e with two accents
      "𠮷𠮷𠮷",
      "\r\n\r\n",
  };
  for (const std::string& text : texts) {
    const QString whole = displayText(text);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, whole);
    for (std::size_t bytes = 0; bytes <= text.size() + 1; ++bytes) {
      const QString start = displayStart(text, bytes), end = displayEnd(text, bytes);
      EXPECT_TRUE(whole.startsWith(start)) << text << " " << bytes;
      EXPECT_TRUE(whole.endsWith(end)) << text << " " << bytes;
      EXPECT_LE(std::size_t(start.toUtf8().size()), bytes) << text << " " << bytes;
      EXPECT_LE(std::size_t(end.toUtf8().size()), bytes) << text << " " << bytes;
      graphemes.setPosition(start.size());
      EXPECT_TRUE(graphemes.isAtBoundary()) << text << " " << bytes;
      graphemes.setPosition(whole.size() - end.size());
      EXPECT_TRUE(graphemes.isAtBoundary()) << text << " " << bytes;
    }
    EXPECT_EQ(displayStart(text, text.size()), whole);
    EXPECT_EQ(displayEnd(text, text.size()), whole);
  }
}

// A label lays out only what it can show. A name of ten million letters without a break
// opportunity (the name has no length limit and a save may hold it), or money written with ten
// million digits, would take minutes to lay out whole: every screen showing them must open at
// once and look as with a caption of a few hundred characters, the model keeping all of it.
TEST(LongCaptions, ScreensOpenAtOnceAndShowWhatAShortCaptionShows) {
  const std::string name(10'000'000, 'a');
  const std::string money = "0." + std::string(10'000'000, '0') + "1";
  Game game;
  game.newGame("勇者");
  // Seconds of processor time, so that other programs on a busy machine do not count.
  const auto seconds = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
  };
  double start = 0;
  // Shows a screen, painted, in well under a second (a whole layout takes minutes); then the
  // label must look as it does with the short caption, which is laid out whole.
  const auto opens = [&](const char* window, const std::function<void()>& open, const char* label,
                         const std::string& shortCaption) {
    start = seconds();
    open();
    WindowWidget& w = game.widget(window);
    onScreen(w);
    EXPECT_LT(seconds() - start, 1.0) << window;
    EXPECT_TRUE(w.isVisible()) << window;
    const Field f = game.app.field(std::string(window) + "." + label);
    const std::string whole = f.text();
    const QRect row = touched(game.def(window, label).rect).adjusted(-w.width(), 0, w.width(), 0);
    const QImage shown = w.grab().toImage().copy(row);
    f.setText(shortCaption);
    game.desktop.sync();
    EXPECT_TRUE(w.grab().toImage().copy(row) == shown) << window << "." << label;
    EXPECT_GT(lightPixels(shown, shown.rect()), 3) << window << "." << label;
    f.setText(whole);
    game.desktop.sync();
  };
  game.app.field("sutetasu.namae").setText(name);
  opens("メイン", [&] {
    game.app.field("メイン.kane").setText(money);
    game.desktop.sync();
  }, "kane", std::string(600, '0') + "1");
  game.click("メイン", "togijyo");
  opens("sutetasu", [&] { game.click("kurasu", "syosai"); }, "namae", name.substr(0, 600));
  game.click("sutetasu", "modoru");
  game.random.push(0);  // ケイ
  opens("sento", [&] { game.click("kurasu", "bigina"); }, "namae", name.substr(0, 600));
  EXPECT_EQ(game.text("sento.namae"), name);

  // Enduring writes the name into the help box, which shows the start of its text.
  start = seconds();
  game.click("sento", "taeru");
  onScreen(game.widget("sento"));
  EXPECT_LT(seconds() - start, 1.0);
  EXPECT_EQ(game.text("sento.help"), name + "はじっと耐えて呼吸を整え、気合を溜めた。");
  const QString help = static_cast<QPlainTextEdit*>(game.widget("sento").child("help"))->toPlainText();
  EXPECT_GT(help.size(), 1000);
  EXPECT_LT(help.size(), 100'000);
  EXPECT_EQ(help, QString(help.size(), QChar('a')));
}

TEST(Game, TheCloseBoxEndsTheProgram) {
  for (bool inGame : {false, true}) {
    Game game;
    if (inGame) game.newGame("勇者");
    QPointer<WindowWidget> shown = &game.widget(inGame ? "メイン" : "title");
    shown->close();
    EXPECT_FALSE(game.app.running()) << inGame;
    EXPECT_TRUE(game.ended);
    EXPECT_TRUE(shown.isNull() || shown->isHidden());
  }
}

}  // namespace
}  // namespace volna::qt
