// The game with real key events and as a screen reader sees it: keys reach the model through
// the window or through a focused box, the model's focus becomes Qt's, and the labels are
// accessible children that raise events when the focus or a caption changes.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frontend/qt/twips.h"
#include "game.h"

namespace volna::qt {
namespace {

std::string focusOf(Game& game, const char* window) {
  const ui::Control* c = keyboard::focused(game.app.window(window));
  return c ? c->path() : "";
}

// Runs `act`, which opens a modal message box, and answers it with Enter; returns the box's
// title and text.
std::string answerWithEnter(const std::function<void()>& act) {
  std::string seen = "none";
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || seen != "none") return;
    seen = box->windowTitle().toStdString() + "|" + box->text().toStdString();
    QTest::keyClick(box, Qt::Key_Return);
  });
  poll.start(10);
  act();
  poll.stop();
  return seen;
}

TEST(Keyboard, ANewGameAWonFightTheAllocationAndASaveWithKeysAlone) {
  Game game;
  // No build marker beside the test program: it saves as an installed game, in the data folder.
  ASSERT_EQ(game.platform.saveDirectory(),
            std::filesystem::path(qgetenv("XDG_DATA_HOME").toStdString()) / "volna");
  const QString save = QFile::decodeName((game.platform.saveDirectory() / "save.dat").c_str());
  QFile::remove(save);
  game.press("title", Qt::Key_Tab);
  EXPECT_EQ(focusOf(game, "title"), "newgame");
  EXPECT_EQ(game.app.window("title").control("newgame").back, ui::kHighlight);
  game.press("title", Qt::Key_Return);

  // The name setup opens with the focus in the name box, Qt's focus with the model's, and the
  // box keeps its own editing keys.
  WindowWidget& setup = game.widget("設定");
  ASSERT_EQ(setup.focusWidget(), setup.child("namae"));
  Game::type(setup.focusWidget(), "勇者");
  QTest::keyClicks(setup.focusWidget(), "ab");
  game.press("設定", Qt::Key_Left);
  QTest::keyClicks(setup.focusWidget(), "c");
  game.press("設定", Qt::Key_Space);
  EXPECT_EQ(game.text("設定.namae"), "勇者ac b");
  EXPECT_EQ(focusOf(game, "設定"), "namae");
  game.press("設定", Qt::Key_Backspace);
  game.press("設定", Qt::Key_Return);  // on to 設定完了; the box lets go of the keyboard
  EXPECT_EQ(focusOf(game, "設定"), "kanryo");
  EXPECT_EQ(setup.focusWidget(), &setup);
  game.press("設定", Qt::Key_Return);
  EXPECT_EQ(game.text("sutetasu.namae"), "勇者acb");

  game.press("メイン", Qt::Key_Tab);
  game.press("メイン", Qt::Key_Return);
  ASSERT_TRUE(game.widget("kurasu").isVisible());
  game.press("kurasu", Qt::Key_Escape);  // 戻る
  ASSERT_TRUE(game.widget("メイン").isVisible());
  game.press("メイン", Qt::Key_Return);  // the focus stayed on 闘技場
  game.press("kurasu", Qt::Key_Tab);
  game.random.push(0);  // ケイ
  game.press("kurasu", Qt::Key_Return);

  // Enter on the command, Enter for the opponent's turn; the fight as in the keyboard scenario.
  ASSERT_TRUE(game.widget("sento").isVisible());
  game.press("sento", Qt::Key_Tab);
  for (double r : {0.0, 0.5, 0.9, 0.0, 0.0}) game.random.push(r);
  game.press("sento", Qt::Key_Return);
  EXPECT_EQ(game.text("sento.ehp"), "14");
  EXPECT_EQ(focusOf(game, "sento"), "");  // the commands are disabled
  for (double r : {0.1, 0.5, 0.5}) game.random.push(r);
  game.press("sento", Qt::Key_Return);
  EXPECT_EQ(focusOf(game, "sento"), "kougeki");
  for (double r : {0.0, 0.5, 0.9, 0.0, 0.0}) game.random.push(r);
  game.press("sento", Qt::Key_Space);
  for (double r : {0.5, 0.5, 0.5}) game.random.push(r);
  game.press("sento", Qt::Key_Return);

  // The result: no way back; it opens with the focus in 体力's box, where the ten points of
  // experience are typed.
  ASSERT_TRUE(game.widget("kekka").isVisible());
  game.press("kekka", Qt::Key_Escape);
  ASSERT_TRUE(game.widget("kekka").isVisible());
  WindowWidget& kekka = game.widget("kekka");
  ASSERT_EQ(kekka.focusWidget(), kekka.child("puratai"));
  QTest::keyClicks(kekka.focusWidget(), "10");
  game.press("kekka", Qt::Key_Tab, Qt::ShiftModifier);  // back round to 完了
  EXPECT_EQ(focusOf(game, "kekka"), "kanryo");
  game.press("kekka", Qt::Key_Return);
  ASSERT_TRUE(game.widget("メイン").isVisible());
  EXPECT_EQ(game.text("メイン.hp"), "110");

  // 記憶封印 is three steps down from 闘技場; the message box is answered with Enter.
  for (int i = 0; i < 3; ++i) game.press("メイン", Qt::Key_Down);
  EXPECT_EQ(answerWithEnter([&] { game.press("メイン", Qt::Key_Return); }), "封印完了|記録しました。");
  EXPECT_TRUE(QFile::exists(save));
  QFile::remove(save);
  game.press("メイン", Qt::Key_Right);
  EXPECT_EQ(focusOf(game, "メイン"), "syuryo");
  game.press("メイン", Qt::Key_Escape);  // never 終了
  EXPECT_TRUE(game.app.running());
  game.press("メイン", Qt::Key_Return);
  EXPECT_TRUE(game.ended);
}

TEST(Keyboard, AClickOnABoxGivesItTheFocusAndTabStillReachesTheModel) {
  Game game;
  game.click("title", "newgame");
  WindowWidget& setup = game.widget("設定");
  game.press("設定", Qt::Key_Tab);  // away from the name box it opened with
  ASSERT_EQ(focusOf(game, "設定"), "kanryo");
  QTest::mouseClick(setup.child("namae"), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(focusOf(game, "設定"), "namae");
  EXPECT_EQ(setup.focusWidget(), setup.child("namae"));
  game.press("設定", Qt::Key_Tab);
  EXPECT_EQ(focusOf(game, "設定"), "kanryo");
  EXPECT_EQ(setup.focusWidget(), &setup);
}

// --- what a screen reader sees ---

struct Seen {
  QAccessible::Role role;
  std::string name;
  std::string description;
  bool disabled;
};

// The accessible children of a window, by name.
std::vector<Seen> childrenOf(QWidget& window) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
  std::vector<Seen> out;
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* c = iface->child(i);
    out.push_back({c->role(), c->text(QAccessible::Name).toStdString(),
                   c->text(QAccessible::Description).toStdString(), bool(c->state().disabled)});
  }
  return out;
}

const Seen* find(const std::vector<Seen>& children, const std::string& name) {
  for (const Seen& s : children)
    if (s.name == name) return &s;
  return nullptr;
}

// Events as a screen reader receives them: type, role and name of what they are about.
std::vector<std::string> events;

void record(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  std::string what = std::to_string(int(event->type()));
  if (iface) what += " " + std::to_string(int(iface->role())) + " " + iface->text(QAccessible::Name).toStdString();
  events.push_back(what);
}

std::string event(QAccessible::Event type, QAccessible::Role role, const std::string& name) {
  return std::to_string(int(type)) + " " + std::to_string(int(role)) + " " + name;
}

// A change of the help box's text.
bool isHelpText(const std::string& e) {
  for (QAccessible::Event type : {QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated})
    if (e.rfind(std::to_string(int(type)) + " " + std::to_string(int(QAccessible::EditableText)), 0) == 0)
      return true;
  return false;
}

// A screen reader listening: what the desktop's accessibility bridge does when one starts.
struct Accessible : ::testing::Test {
  QAccessible::UpdateHandler previous = nullptr;
  static void listening(bool on) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
  }
  void SetUp() override {
    previous = QAccessible::installUpdateHandler(record);
    listening(true);
    events.clear();
  }
  void TearDown() override {
    listening(false);
    QAccessible::installUpdateHandler(previous);
  }
};

TEST_F(Accessible, TheMainScreensLabelsAndTheFocusMovingOverThem) {
  ASSERT_TRUE(QAccessible::isActive());
  Game game;
  game.newGame("勇者");
  WindowWidget& main = game.widget("メイン");
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&main);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "メイン画面");

  const std::vector<Seen> children = childrenOf(main);
  const struct {
    const char* name;
    QAccessible::Role role;
    const char* description;
  } expected[] = {
      {"闘技場", QAccessible::Button,
       "闘技場で戦闘し、相手に勝てば経験、戦闘技術、魔術知識、賞金が手に入ります。\n"
       "また、キャラクタの詳細ステータスを見ることも出来ます。"},
      {"記憶封印", QAccessible::Button,
       "現在の状態を記録します。\n前に記録したデータに上書きしますので注意してください。"},
      {"終了", QAccessible::Button, "ヴォルナを終了します。"},
      {"所持金", QAccessible::StaticText,
       "キャラクターの所持金です。\n装備品の開発や購入、魔術資格受験時に必要となります。"},
      {"100", QAccessible::StaticText, ""},  // 体力's value
  };
  for (const auto& e : expected) {
    const Seen* s = find(children, e.name);
    ASSERT_NE(s, nullptr) << e.name;
    EXPECT_EQ(s->role, e.role) << e.name;
    EXPECT_EQ(s->description, e.description) << e.name;
    EXPECT_FALSE(s->disabled) << e.name;
  }
  // Eight buttons, eight headings and eight values; the frame's lines are no children, and
  // the help box, still empty, is only its frame.
  EXPECT_EQ(children.size(), 24u);

  // Each button reached is told, and then its help as the help box's new text.
  events.clear();
  game.press("メイン", Qt::Key_Tab);
  game.press("メイン", Qt::Key_Right);
  const std::string focus = std::to_string(int(QAccessible::Focus)) + " ";
  std::vector<std::string> told;
  for (const std::string& e : events)
    if (e.rfind(focus, 0) == 0) told.push_back(e);
  EXPECT_EQ(told, (std::vector<std::string>{event(QAccessible::Focus, QAccessible::Button, "闘技場"),
                                            event(QAccessible::Focus, QAccessible::Button, "街外れ")}));
  const std::vector<Seen> withHelp = childrenOf(main);
  ASSERT_EQ(withHelp.size(), 25u);
  EXPECT_EQ(withHelp.front().role, QAccessible::EditableText);  // first in the table
  EXPECT_EQ(window->child(0)->text(QAccessible::Value).toStdString(),
            "町の外で戦闘し、敵に勝てば経験、戦闘技術、魔術知識、各種素材を手に入れることができます。\n"
            "また、キャラクタの詳細ステータスを見ることも出来ます。");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), told.front());
  const auto last = std::find(events.begin(), events.end(), told.back());
  EXPECT_TRUE(std::any_of(last, events.end(), isHelpText));
  QAccessibleInterface* focused = window->focusChild();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->text(QAccessible::Name).toStdString(), "街外れ");
  EXPECT_TRUE(focused->state().focused);
  EXPECT_TRUE(focused->state().focusable);

  // Nothing changed, nothing told; a new caption is told as a new name.
  events.clear();
  game.desktop.sync();
  game.press("メイン", Qt::Key_Up);  // nothing lies above
  EXPECT_TRUE(events.empty());
  game.app.field("メイン.kane").setText("250");
  game.desktop.sync();
  EXPECT_EQ(events, std::vector<std::string>{event(QAccessible::NameChanged, QAccessible::StaticText, "250")});
}

TEST_F(Accessible, TheBattleScreenHidesItsFlagsAndTellsItsMessagesAndDisabledCommands) {
  Game game;
  game.newGame("勇者");
  game.click("メイン", "togijyo");
  game.random.push(0);
  game.click("kurasu", "bigina");
  WindowWidget& sento = game.widget("sento");
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&sento);
  EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "戦闘");
  std::vector<Seen> children = childrenOf(sento);
  for (const char* name : {"武器攻撃", "魔術", "気合を使う", "耐える"}) {
    const Seen* s = find(children, name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->role, QAccessible::Button) << name;
    EXPECT_FALSE(s->disabled) << name;
  }
  const Seen* enemy = find(children, "ケイ");
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->role, QAccessible::StaticText);
  // The turn flag and the two maxima are hidden: no child stands where they are, while the
  // stamina beside them does.
  auto placed = [&](const char* control) {
    int n = 0;
    const QRect r = wholePixels(game.def("sento", control).rect);
    for (int i = 0; i < window->childCount(); ++i)
      n += window->child(i)->rect() == QRect(sento.mapToGlobal(r.topLeft()), r.size());
    return n;
  };
  EXPECT_EQ(placed("ehp"), 1);
  for (const char* hidden : {"tan", "mehp", "mekokyu"}) EXPECT_EQ(placed(hidden), 0) << hidden;

  events.clear();
  for (double r : {0.0, 0.5, 0.9, 0.0, 0.0}) game.random.push(r);
  game.press("sento", Qt::Key_Tab);
  game.press("sento", Qt::Key_Return);
  children = childrenOf(sento);
  EXPECT_TRUE(find(children, "武器攻撃")->disabled);
  const std::string focus = event(QAccessible::Focus, QAccessible::Button, "武器攻撃");
  const std::string ehp = event(QAccessible::NameChanged, QAccessible::StaticText, "14");
  int disabledTold = 0, helpTold = 0;
  for (const std::string& e : events) {
    disabledTold += e == event(QAccessible::StateChanged, QAccessible::Button, "武器攻撃");
    helpTold += isHelpText(e);
  }
  EXPECT_EQ(std::count(events.begin(), events.end(), focus), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), ehp), 1);
  EXPECT_EQ(disabledTold, 1);
  EXPECT_GE(helpTold, 1);  // the message in the help box
}

// A screen reader is given the start of a very long caption (a name of ten million letters),
// as much as the label could ever show, not ten megabytes to send and speak.
TEST_F(Accessible, AVeryLongCaptionIsToldByItsStart) {
  Game game;
  game.newGame("勇者");
  game.app.field("sutetasu.namae").setText(std::string(10'000'000, 'a'));
  game.click("メイン", "togijyo");
  game.click("kurasu", "syosai");
  std::string told;
  for (const Seen& s : childrenOf(game.widget("sutetasu")))
    if (s.name.rfind("aaa", 0) == 0) told = s.name;
  EXPECT_GE(told.size(), 1000u);
  EXPECT_LE(told.size(), kLongestShown);
  EXPECT_EQ(told, std::string(told.size(), 'a'));
}

}  // namespace
}  // namespace volna::qt
