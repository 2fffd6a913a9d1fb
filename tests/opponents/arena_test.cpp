// The arena kurasu: drawing the opponent, what goes into the battle screen, the bout counters
// that open the next class, and the screen's navigation and help.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "play.h"

namespace volna::testing {
namespace {

// The largest double below 1, and the largest draw the clocked generator can make.
const double kBelowOne = std::nextafter(1.0, 0.0);
// The draw table pairs this with kBelowOne so that both ends of the top slot are checked. For
// bigina, floor(value × 11) must still give 10, the eleventh fighter コウ, and never a slot past the
// end.
const double kLargestDraw = 1.0 - kSmallestDraw;

// A new game on the main screen.
struct Game : Play {
  // Each test builds its own Game, so counters and open classes start from a new game's state
  // instead of carrying over from another test.
  Game() { newGame(); }
};

// The arena opened from the main screen, whichever screen the last bout left shown.
void open(Play& play) {
  App& app = play.app();
  // A bout leaves the battle screen shown, so it is hidden and the main screen shown first; that
  // puts togijyo within reach however many bouts came before. existing() yields null when there is
  // no battle window yet, and then nothing is hidden.
  if (ui::Window* battle = app.existing("sento")) app.hide(*battle);
  app.show(app.window("メイン"));
  play.ok("click メイン.togijyo");
}

// Exactly one draw is scripted per click, since one class button takes one draw. A class taking
// more or fewer would leave the pending count off, and the pending() check after the draw table
// would catch it.
void enter(Play& play, const std::string& button, double r) {
  open(play);
  play.draws({r});
  play.ok("click kurasu." + button);
}

// Shows the four classes directly, bypassing the counters, so a test can enter any class without
// playing the bouts that would open it.
void openAllClasses(Play& play) {
  for (const char* b : {"nomaru", "ekisupato", "ekusutora", "supesyaru"})
    play.field(std::string("kurasu.") + b).setVisible(true);
}

// The counters form a control array indexed 0 to 3, one for each class that opens another: bigina
// 0, nomaru 1, ekisupato 2, ekusutora 3.
std::string counter(int i) { return "kurasu.syouri(" + std::to_string(i) + ")"; }

// Joins the four counters' text, each followed by a comma, so a whole state compares in one
// assertion, e.g. 9,0,0,0, after nine bigina bouts.
std::string counters(Play& play) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += play.text(counter(i)) + ",";
  return s;
}

// Visible class buttons in a fixed order, each followed by a space; a new game gives just "bigina
// ".
std::string openClasses(Play& play) {
  std::string s;
  for (const char* b : {"bigina", "nomaru", "ekisupato", "ekusutora", "supesyaru"})
    if (play.field(std::string("kurasu.") + b).visible()) s += std::string(b) + " ";
  return s;
}

TEST(Arena, StartsWithOnlyTheBeginnerClassAndHiddenCounters) {
  Game play;
  // A new game starts on the main screen, so the arena is reached by a direct click without
  // open().
  play.ok("click メイン.togijyo");
  EXPECT_EQ(play("caption kurasu"), "闘技場");
  EXPECT_EQ(openClasses(play), "bigina ");
  EXPECT_EQ(counters(play), "0,0,0,0,");
  // The counters exist from the start but stay hidden; bouts still read and write them.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(play("visible kurasu.syouri(" + std::to_string(i) + ")"), "false");
  EXPECT_EQ(play("caption kurasu.help"), "");
  EXPECT_EQ(play("visible kurasu.Line8"), "true");
  // Hidden classes cannot be entered.
  EXPECT_EQ(play("click kurasu.nomaru").rfind("error", 0), 0u);
  EXPECT_EQ(play("shown"), "kurasu");
}

TEST(Arena, HoverHelpHighlightsAndTheBackgroundClearsEveryButton) {
  Game play;
  const struct {
    const char* control;
    const char* help;
  } hovers[] = {
      {"bigina", "ザルグ入門者用のクラスです。\\r\\nザルグのイロハを学びましょう。"},
      {"nomaru", "ある程度戦闘になれたザルグン達のクラスです。\\r\\nザルグする楽しさを教えてくれるでしょう。"},
      {"ekisupato", "戦闘を知り尽くしたザルグン達のクラスです。\\r\\nザルグの極意を叩きこまれることでしょう。"},
      {"ekusutora",
       "もはや戦うことなしでは生きられないザルグン達のクラスです。\\r\\n狂気ともいえる強さを見せつけてくれるでしょう。"},
      {"supesyaru", "いまだ謎に包まれたクラスです。\\r\\n異形と化した者や、異世界の者もいるという噂が流れています。"},
      {"syosai", "キャラクタの詳細ステータスを見ることが出来ます。"},
      {"modoru", "メイン画面に戻ります。"},
  };
  play.ok("click メイン.togijyo");
  // Every class is made visible so that the hidden buttons also receive the move events.
  openAllClasses(play);
  for (const auto& h : hovers) {
    play.ok(std::string("move kurasu.") + h.control);
    EXPECT_EQ(play(std::string("color kurasu.") + h.control), "#BEBEBE") << h.control;
    EXPECT_EQ(play("caption kurasu.help"), h.help) << h.control;
  }
  // Moving over the background resets the colour of every button, not only the last one hovered,
  // and restores the arena's general help.
  play.ok("move kurasu");
  for (const auto& h : hovers) EXPECT_EQ(play(std::string("color kurasu.") + h.control), "#000000") << h.control;
  EXPECT_EQ(play("caption kurasu.help"),
            "闘技場で闘います。\\r\\n闘いたいクラスを右から選んでください。\\r\\nステータスの確認も出来ます。");
}

TEST(Arena, TheDrawPicksTheFighterAndItsValuesGoIntoTheBattleAsWritten) {
  Game play;
  // For bigina the slot is floor(r × 11), as ReseedsBeforeItDraws computes it: r = 0.5 gives 5.5,
  // slot 5, ササ. The ekisupato pair sits 0.001 either side of 6/7, so crossing that point must
  // change フォックス into クレスター.
  const struct {
    const char* button;
    double r;
    const char* name;
    const char* stamina;
    const char* breath;
    const char* attack;
    const char* defence;
  } bouts[] = {
      {"bigina", 0, "ケイ", "50", "50", "10", "5"},
      {"bigina", 0.5, "ササ", "30", "40", "7", "8"},
      {"bigina", kLargestDraw, "コウ", "40", "100", "6", "30"},
      {"bigina", kBelowOne, "コウ", "40", "100", "6", "30"},
      {"nomaru", 0, "デューレン", "150", "200", "40", "35"},
      {"nomaru", 7.5 / 11, "レッティーナ", "600", "150", "20", "40"},
      {"nomaru", kBelowOne, "ベレッタ", "450", "350", "40", "45"},
      {"ekisupato", 0, "コスターニャ", "900", "700", "100", "70"},
      {"ekisupato", 6.0 / 7 - 0.001, "フォックス", "1100", "600", "80", "30"},
      {"ekisupato", 6.0 / 7 + 0.001, "クレスター", "950", "1000", "70", "70"},
      {"ekisupato", kBelowOne, "クレスター", "950", "1000", "70", "70"},
      {"ekusutora", 0, "シリョウ", "1800", "1500", "350", "200"},
      {"ekusutora", 0.5, "シドー", "2000", "1900", "150", "250"},
      {"ekusutora", kBelowOne, "トラスト", "1900", "2300", "250", "200"},
      {"supesyaru", 0, "ネリガルーラ", "7000", "6000", "500", "600"},
      {"supesyaru", 0.25, "リリパッパ", "10000", "3700", "800", "400"},
      {"supesyaru", kLargestDraw, "オロチ", "8888", "8888", "888", "888"},
      {"supesyaru", kBelowOne, "オロチ", "8888", "8888", "888", "888"},
  };
  // Visibility is forced once, and every bout then runs in the same game, each entered from the
  // main screen by enter().
  openAllClasses(play);
  for (const auto& b : bouts) {
    const std::string where = std::string(b.button) + " r=" + std::to_string(b.r);
    enter(play, b.button, b.r);
    EXPECT_EQ(play("shown"), "sento") << where;
    expectOpponent(play, {b.name, b.stamina, b.breath, b.attack, b.defence}, where);
  }
  // Each bout used exactly the one draw that enter() scripted, so none is left.
  EXPECT_EQ(play.random().pending(), 0u);
}

TEST(Arena, CopiesThePlayersValuesAsTheyStandAndTouchesNoOtherBattleField) {
  Game play;
  // Text that a conversion would rewrite: the arena neither heals, checks nor reformats.
  play.set("メイン.hp", "-3.5");
  play.set("メイン.kokyu", "0105");
  play.set("sutetasu.kougeki", "+16");
  play.set("sutetasu.bougyo", " 13");
  // The values are set before the arena opens, so the bout copies whatever stands on the main and
  // status screens at the moment of the click.
  open(play);
  // Whatever the last fight left on the battle screen stays as it was.
  play.set("sento.kiai", "7");
  play.set("sento.ekiai", "3");
  play.set("sento.tan", "0");
  play.set("sento.help", "前の戦闘");
  // The snapshot records enabled state too, so re-enabling this control would count as a change.
  play.field("sento.kougeki").setEnabled(false);
  using Snapshot = std::map<std::string, std::tuple<std::string, bool, bool>>;
  // Keys join each control's name and index so that members of an array stay apart; each value
  // holds text, visibility and enabled state.
  auto snapshot = [&] {
    Snapshot s;
    for (const auto& c : play.app().window("sento").controls())
      s[c.def->name + "(" + std::to_string(c.def->index) + ")"] = {c.text, c.visible, c.enabled};
    return s;
  };
  Snapshot before = snapshot();

  // 0.1 × 11 = 1.1 gives slot 1, ショウ; only the copying is checked here, not the opponent.
  play.draws({0.1});
  play.ok("click kurasu.bigina");

  // hp, kokyu, kou and bou receive the text exactly as typed, with the minus sign, leading zero,
  // plus sign and leading space intact.
  EXPECT_EQ(play.text("sento.hp"), "-3.5");
  EXPECT_EQ(play.text("sento.kokyu"), "0105");
  EXPECT_EQ(play.text("sento.kou"), "+16");
  EXPECT_EQ(play.text("sento.bou"), " 13");
  // Copying writes nothing back: the main screen's hp is unchanged.
  EXPECT_EQ(play.text("メイン.hp"), "-3.5");
  Snapshot after = snapshot();
  // Written by the arena, or by the battle screen's own activation.
  for (const char* written : {"enamae", "ehp", "mehp", "ekokyu", "mekokyu", "ekou", "ebou", "hp", "kokyu", "kou",
                              "bou", "namae", "syohi"}) {
    // Only the -1 keys of the listed names are dropped, so a written field under any other index
    // would still show as a difference.
    before.erase(std::string(written) + "(-1)");
    after.erase(std::string(written) + "(-1)");
  }
  // Every other control, including kiai, ekiai, tan, help and the disabled kougeki, must keep its
  // text, visibility and enabled state.
  EXPECT_EQ(after, before);
  EXPECT_EQ(play.text("sento.tan"), "0");
}

TEST(Arena, ReseedsBeforeItDraws) {
  Game play;
  open(play);
  // Counting from here separates the bout's reseed from any reseed made while opening the arena.
  const int reseeds = play.random().reseeds();
  // The arena's reseed takes the clock's next value, which a copy of the platform tells.
  HeadlessPlatform copy = play.platform();
  // Reading the clock on the copy leaves the game's own platform where it was, so the arena's
  // reseed still reads this value.
  const std::uint64_t next = copy.clock();
  // A generator seeded from that one value repeats the arena's draw without any scripted draws.
  ClockedRandom expected([next] { return next; });
  const std::string fighter[] = {"ケイ", "ショウ", "テッド", "ダンカン", "ゴラン", "ササ",
                                 "ヌーク", "コイス", "エナン", "ジョイ", "コウ"};
  // floor(draw × 11) picks one of the eleven names above, the same rule the bigina table relies
  // on.
  const auto d = static_cast<int>(std::floor(expected.draw() * 11));
  play.ok("click kurasu.bigina");
  EXPECT_EQ(play.random().reseeds(), reseeds + 1);
  EXPECT_EQ(play.text("sento.enamae"), fighter[d]);
}

TEST(Arena, TheTenthBeginnerBoutOpensTheNormalClassWhateverTheOutcome) {
  Game play;
  // Draw 0 every time keeps the opponent as ケイ and no fight is played, yet each entry counts,
  // because the counter moves when the battle opens.
  for (int bout = 1; bout <= 9; ++bout) enter(play, "bigina", 0);
  EXPECT_EQ(counters(play), "9,0,0,0,");
  EXPECT_EQ(openClasses(play), "bigina ");
  enter(play, "bigina", 0);
  EXPECT_EQ(counters(play), "10,0,0,0,");
  EXPECT_EQ(openClasses(play), "bigina nomaru ");
  // Counting goes on past the threshold; the class stays open.
  enter(play, "bigina", 0);
  EXPECT_EQ(counters(play), "11,0,0,0,");
  EXPECT_EQ(openClasses(play), "bigina nomaru ");
  // Leaving and coming back keeps the counters and the open classes.
  open(play);
  // Both ways back are taken, through the status screen and through kurasu.modoru, before the
  // state is checked.
  play.ok("click kurasu.syosai");
  play.ok("click sutetasu.modoru");
  play.ok("click メイン.togijyo");
  play.ok("click kurasu.modoru");
  play.ok("click メイン.togijyo");
  EXPECT_EQ(counters(play), "11,0,0,0,");
  EXPECT_EQ(openClasses(play), "bigina nomaru ");
}

TEST(Arena, EachCountedClassOpensTheNextAtItsThreshold) {
  const struct {
    const char* button;
    int index;  // of its counter
    int threshold;
    const char* reveals;
  } classes[] = {
      {"bigina", 0, 10, "nomaru"},
      {"nomaru", 1, 15, "ekisupato"},
      {"ekisupato", 2, 20, "ekusutora"},
      {"ekusutora", 3, 20, "supesyaru"},
  };
  for (const auto& k : classes) {
    SCOPED_TRACE(k.button);
    // A fresh game per class keeps every other counter at 0 for the check at the end.
    Game play;
    play.field(std::string("kurasu.") + k.button).setVisible(true);
    const std::string mine = counter(k.index);
    const std::string next = std::string("kurasu.") + k.reveals;
    // Starting two below, three bouts step the counter through the threshold; for nomaru that is
    // 14 (ekisupato still hidden), 15 (opened) and 16 (still open).
    play.set(mine, std::to_string(k.threshold - 2));
    enter(play, k.button, 0);
    EXPECT_EQ(play.text(mine), std::to_string(k.threshold - 1));
    EXPECT_FALSE(play.field(next).visible());
    enter(play, k.button, 0);
    EXPECT_EQ(play.text(mine), std::to_string(k.threshold));
    EXPECT_TRUE(play.field(next).visible());
    enter(play, k.button, 0);
    EXPECT_EQ(play.text(mine), std::to_string(k.threshold + 1));
    EXPECT_TRUE(play.field(next).visible());
    // Only this class's counter moved.
    int moved = 0;
    // Adding the bool counts every counter whose text is not 0.
    for (int i = 0; i < 4; ++i) moved += play.text(counter(i)) != "0";
    EXPECT_EQ(moved, 1);
  }
}

TEST(Arena, TheSpecialClassCountsNothingAndOpensNothing) {
  Game play;
  play.field("kurasu.supesyaru").setVisible(true);
  // Each of 30 to 33 is at or past every threshold (10, 15, 20, 20), so if this class counted or
  // rechecked the counters, a class would open.
  for (int i = 0; i < 4; ++i) play.set(counter(i), std::to_string(30 + i));
  // 0.9 lands in the same top slot that kBelowOne reaches in the draw table.
  enter(play, "supesyaru", 0.9);
  EXPECT_EQ(play.text("sento.enamae"), "オロチ");
  EXPECT_EQ(counters(play), "30,31,32,33,");
  // Only the two classes shown by hand are open: stored values alone open nothing.
  EXPECT_EQ(openClasses(play), "bigina supesyaru ");
}

TEST(Arena, AHandEditedCounterNeverStopsABout) {
  Game play;
  // The stored text is read as a number before one is added. abc, the empty box and 1e999 count as
  // 0; 9.5 and " 9 " count as 9, so the bout reaches the threshold of 10; 4e4 counts as 40000;
  // 32767 becomes 32768 without wrapping.
  const struct {
    const char* stored;
    const char* after;
    bool opensNormal;
  } cases[] = {
      {"abc", "1", false},      {"", "1", false},          {"9.5", "10", true},     {" 9 ", "10", true},
      {"-3", "-2", false},      {"32767", "32768", true},  {"4e4", "40001", true},   {"1e999", "1", false},
      {"-40000", "-39999", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    // One game runs every case, so nomaru is hidden again each time and each case must open it on
    // its own.
    play.field("kurasu.nomaru").setVisible(false);
    play.set("kurasu.syouri(0)", c.stored);
    enter(play, "bigina", 0);
    EXPECT_EQ(play("shown"), "sento");
    EXPECT_EQ(play.msgbox(), "none");
    EXPECT_EQ(play.text("kurasu.syouri(0)"), c.after);
    EXPECT_EQ(play.field("kurasu.nomaru").visible(), c.opensNormal);
  }
}

TEST(Arena, TheBattleOpensWhereTheMainScreenIsEvenIfTheArenaWasMoved) {
  Game play;
  // The main screen is dragged away from where the arena will go, so the two places can be told
  // apart.
  play.ok("drag メイン 300 400");
  play.ok("click メイン.togijyo");
  play.ok("drag kurasu 10 20");
  play.draws({0});
  play.ok("click kurasu.bigina");
  EXPECT_EQ(play("shown"), "sento");
  EXPECT_EQ(play("active"), "sento");
  // The battle takes the main screen's place, 300 400, not the arena's 10 20.
  EXPECT_EQ(play("geometry sento"), "300 400 9705 6585");
  // The arena stays where it was dragged.
  EXPECT_EQ(play("geometry kurasu"), "10 20 9705 6585");
}

TEST(Arena, StatusCheckOpensAtTheMainScreensPlaceAndItsBackLeadsToTheMainScreen) {
  Game play;
  play.ok("drag メイン 300 400");
  play.ok("click メイン.togijyo");
  play.ok("drag kurasu 10 20");
  play.ok("click kurasu.syosai");
  EXPECT_EQ(play("shown"), "sutetasu");
  EXPECT_EQ(play("geometry sutetasu"), "300 400 9705 6585");
  play.ok("click sutetasu.modoru");
  // modoru on the status screen leads to the main screen, not to the arena it was opened from.
  EXPECT_EQ(play("shown"), "メイン");
  EXPECT_EQ(play("geometry メイン"), "300 400 9705 6585");
}

}  // namespace
}  // namespace volna::testing
