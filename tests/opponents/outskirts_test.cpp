// The outskirts matihazure: which monster a draw meets at each place, what goes into the
// battle screen, the visit counters that open the next place, こびっとの館, navigation and help.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "play.h"

namespace volna::testing {
namespace {

// The largest r below 1: 8 × kBelowOne truncates to 7, the last cave slot.
const double kBelowOne = std::nextafter(1.0, 0.0);

// The order matters. openPlaces lists places in this order, and the first five take counter
// indexes 0 to 4 in the same order; kobit has no counter.
const char* const kPlaces[] = {"doukutu", "kouzan", "jikken", "tika", "tenkai", "kobit"};

// A new game on the main screen.
struct Game : Play {
  // A fresh Game per test keeps counters and open places at a new game's state.
  Game() { newGame(); }
};

// The outskirts opened from the main screen, whichever screen the last fight left shown.
void open(Play& play) {
  App& app = play.app();
  // A visit leaves the battle screen shown. It is hidden only if it exists, since existing()
  // yields null otherwise, and the main screen is shown so that hazure can be clicked.
  if (ui::Window* battle = app.existing("sento")) app.hide(*battle);
  app.show(app.window("メイン"));
  play.ok("click メイン.hazure");
}

// One draw is scripted for the one button clicked. kobit takes none, so a kobit visit through here
// would leave that draw pending.
void visit(Play& play, const std::string& place, double r) {
  open(play);
  play.draws({r});
  play.ok("click matihazure." + place);
}

// Shows every place, kobit included, without the visits that would open them.
void openAllPlaces(Play& play) {
  for (const char* p : kPlaces) play.field(std::string("matihazure.") + p).setVisible(true);
}

std::string counter(int i) { return "matihazure.syouri(" + std::to_string(i) + ")"; }

// Five counters joined, each followed by a comma; a new game gives 0,0,0,0,0,.
std::string counters(Play& play) {
  std::string s;
  for (int i = 0; i < 5; ++i) s += play.text(counter(i)) + ",";
  return s;
}

std::string openPlaces(Play& play) {
  std::string s;
  for (const char* p : kPlaces)
    if (play.field(std::string("matihazure.") + p).visible()) s += std::string(p) + " ";
  return s;
}

TEST(Outskirts, StartsWithOnlyTheCaveOpenAndHiddenCounters) {
  Game play;
  // A new game is on the main screen already, so no open() is needed.
  play.ok("click メイン.hazure");
  EXPECT_EQ(play("shown"), "matihazure");
  EXPECT_EQ(play("caption matihazure"), "街外れ");
  EXPECT_EQ(openPlaces(play), "doukutu ");
  EXPECT_EQ(counters(play), "0,0,0,0,0,");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(play("visible " + counter(i)), "false");
  EXPECT_EQ(play("caption matihazure.help"), "");
  EXPECT_EQ(play("visible matihazure.Line8"), "true");
  // Places not yet open cannot be entered.
  EXPECT_EQ(play("click matihazure.kouzan").rfind("error", 0), 0u);
  EXPECT_EQ(play("click matihazure.kobit").rfind("error", 0), 0u);
  EXPECT_EQ(play("shown"), "matihazure");
}

TEST(Outskirts, HoverHelpHighlightsAndTheBackgroundClearsEveryButton) {
  Game play;
  const struct {
    const char* control;
    const char* help;
  } hovers[] = {
      {"doukutu",
       "街からさほど離れていないところにある洞窟です。\\r\\n"
       "豊かな自然に囲まれた美しい景色が広がっており、街の人もよく訪れるようです。\\r\\n"
       "しかし最近、盗賊団がアジトにしているという噂があります。"},
      {"kouzan",
       "少し前まで発掘が進んでいた鉱山です。\\r\\n"
       "現在は凶暴な魔物が出没するようになったため、腕に覚えのある者しか立ち入ることは出来ません。"},
      {"jikken",
       "国外追放を命じられた学者が住んでいた謎の大型施設です。\\r\\n"
       "学者がいなくなってからは使われておらず、時折妙な声が聞こえてくるという怪談話が話題になっています。"},
      {"tika",
       "最近発見された地下に広がる巨大な空洞です。\\r\\n"
       "地獄につながっているなどと言われていますが、最深部にたどり着いた者は誰もいません。"},
      {"tenkai", "地下大空洞の奥にある、空の上の天界に続く扉です。\\r\\n人間の立ち入る場所ではないかもしれません・・・。"},
      {"kobit", "・・・・・・！？"},
      {"syosai", "キャラクタの詳細ステータスを見ることが出来ます。"},
      {"modoru", "メイン画面に戻ります。"},
  };
  play.ok("click メイン.hazure");
  // The hidden places must be visible to receive the move events.
  openAllPlaces(play);
  for (const auto& h : hovers) {
    play.ok(std::string("move matihazure.") + h.control);
    EXPECT_EQ(play(std::string("color matihazure.") + h.control), "#BEBEBE") << h.control;
    EXPECT_EQ(play("caption matihazure.help"), h.help) << h.control;
  }
  // The background resets every button's colour and restores the general help.
  play.ok("move matihazure");
  for (const auto& h : hovers)
    EXPECT_EQ(play(std::string("color matihazure.") + h.control), "#000000") << h.control;
  EXPECT_EQ(play("caption matihazure.help"),
            "町の外で闘います。\\r\\n闘いたい場所を右から選んでください。\\r\\nステータスの確認も出来ます。");
}

TEST(Outskirts, TheDrawPicksThePlacesMonsterAndItsValuesGoIntoTheBattle) {
  Game play;
  // For the cave, 8 × 0.3749 = 2.9992 truncates to 2, 盗賊の頭, while 0.375 gives exactly 3 and the
  // first monster; 0.7499 (slot 5) and 0.75 (slot 6) straddle the next boundary the same way.
  // Elsewhere one draw per monster is enough; kouzan 0.3 gives 2.4, slot 2, ワーウルフ.
  const struct {
    const char* place;
    double r;  // d = Int(r × 8)
    const char* name;
    const char* stamina;
    const char* breath;
    const char* attack;
    const char* defence;
  } visits[] = {
      // Every draw at the cave: 0, 3, 4, 5 the first monster, 1, 6, 7 the second, 2 the third.
      {"doukutu", 0, "下っ端盗賊", "100", "70", "20", "10"},
      {"doukutu", 0.125, "盗賊幹部", "140", "120", "30", "25"},
      {"doukutu", 0.25, "盗賊の頭", "200", "160", "35", "35"},
      {"doukutu", 0.375, "下っ端盗賊", "100", "70", "20", "10"},
      {"doukutu", 0.5, "下っ端盗賊", "100", "70", "20", "10"},
      {"doukutu", 0.7499, "下っ端盗賊", "100", "70", "20", "10"},
      {"doukutu", 0.75, "盗賊幹部", "140", "120", "30", "25"},
      {"doukutu", 0.875, "盗賊幹部", "140", "120", "30", "25"},
      {"doukutu", kBelowOne, "盗賊幹部", "140", "120", "30", "25"},
      {"doukutu", 0.3749, "盗賊の頭", "200", "160", "35", "35"},
      // The three monsters of every other place.
      {"kouzan", 0.4, "ガイコツ剣士", "420", "270", "60", "25"},
      {"kouzan", 0.8, "ゴーレム", "500", "300", "40", "80"},
      {"kouzan", 0.3, "ワーウルフ", "700", "900", "85", "55"},
      {"jikken", 0.6, "キラービー", "400", "1200", "200", "20"},
      {"jikken", 0.2, "ブロッブ", "1400", "300", "70", "40"},
      {"jikken", 0.3, "キマイラ", "1800", "1000", "185", "93"},
      {"tika", 0.05, "ガーゴイル", "2500", "3000", "470", "230"},
      {"tika", 0.99, "極楽鳥", "4200", "2600", "340", "290"},
      {"tika", 0.26, "バク", "4000", "2000", "410", "310"},
      {"tenkai", 0.45, "ヴァルキリー", "13000", "9000", "1300", "900"},
      {"tenkai", 0.13, "ゼウス", "20000", "10000", "2000", "2400"},
      {"tenkai", 0.3, "リヴァイアサン", "40000", "13000", "2900", "1800"},
  };
  // Places are opened once, and every visit then runs in the same game.
  openAllPlaces(play);
  for (const auto& v : visits) {
    const std::string where = std::string(v.place) + " r=" + std::to_string(v.r);
    visit(play, v.place, v.r);
    EXPECT_EQ(play("shown"), "sento") << where;
    expectOpponent(play, {v.name, v.stamina, v.breath, v.attack, v.defence}, where);
  }
  // Each visit used exactly its one scripted draw.
  EXPECT_EQ(play.random().pending(), 0u);
}

TEST(Outskirts, ReseedsBeforeItDrawsAndCopiesThePlayersValues) {
  Game play;
  play.set("メイン.hp", "250");
  play.set("メイン.kokyu", "0105");
  play.set("sutetasu.kougeki", "48");
  play.set("sutetasu.bougyo", "30");
  // The values are set before opening, so the visit copies them as they stand at the click.
  open(play);
  const int reseeds = play.random().reseeds();
  play.draws({0});
  play.ok("click matihazure.doukutu");
  // Scripting the draw does not skip the reseed: the count still rises by one.
  EXPECT_EQ(play.random().reseeds(), reseeds + 1);
  EXPECT_EQ(play.text("sento.hp"), "250");
  // Copied as text, so the leading zero survives.
  EXPECT_EQ(play.text("sento.kokyu"), "0105");
  EXPECT_EQ(play.text("sento.kou"), "48");
  EXPECT_EQ(play.text("sento.bou"), "30");
}

TEST(Outskirts, EachCountedPlaceOpensTheNextAtItsThreshold) {
  const struct {
    const char* button;
    int index;  // of its counter
    int threshold;
    const char* reveals;
  } places[] = {
      {"doukutu", 0, 10, "kouzan"}, {"kouzan", 1, 15, "jikken"}, {"jikken", 2, 20, "tika"},
      {"tika", 3, 20, "tenkai"},    {"tenkai", 4, 20, "kobit"},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.button);
    // A fresh game per place keeps every other counter at 0.
    Game play;
    play.field(std::string("matihazure.") + p.button).setVisible(true);
    const std::string mine = counter(p.index);
    const std::string next = std::string("matihazure.") + p.reveals;
    // Starting two below, three visits step through the threshold; for kouzan that is 14 (jikken
    // still hidden), 15 (opened) and 16 (still open).
    play.set(mine, std::to_string(p.threshold - 2));
    // 8 × 0.5 = 4 is a fixed slot; which monster is met does not affect the count.
    visit(play, p.button, 0.5);
    EXPECT_EQ(play.text(mine), std::to_string(p.threshold - 1));
    EXPECT_FALSE(play.field(next).visible());
    visit(play, p.button, 0.5);
    EXPECT_EQ(play.text(mine), std::to_string(p.threshold));
    EXPECT_TRUE(play.field(next).visible());
    visit(play, p.button, 0.5);
    EXPECT_EQ(play.text(mine), std::to_string(p.threshold + 1));
    EXPECT_TRUE(play.field(next).visible());
    // Only this place's counter moved.
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(play.text(counter(i)), i == p.index ? std::to_string(p.threshold + 1) : "0") << i;
  }
}

TEST(Outskirts, TheTenthCaveVisitOpensTheMineWhateverTheOutcomeAndItStaysOpen) {
  Game play;
  // r = 0.1 × v walks slots 0 to 7 (0.9 × 8 = 7.2), so the count rises whichever monster the cave
  // picks.
  for (int v = 1; v <= 9; ++v) visit(play, "doukutu", 0.1 * v);
  EXPECT_EQ(counters(play), "9,0,0,0,0,");
  EXPECT_EQ(openPlaces(play), "doukutu ");
  visit(play, "doukutu", 0);
  EXPECT_EQ(counters(play), "10,0,0,0,0,");
  EXPECT_EQ(openPlaces(play), "doukutu kouzan ");
  // Leaving and coming back by every way out keeps the counters and the open places.
  open(play);
  // Both ways back are taken, through the status screen and through matihazure.modoru.
  play.ok("click matihazure.syosai");
  play.ok("click sutetasu.modoru");
  play.ok("click メイン.hazure");
  play.ok("click matihazure.modoru");
  play.ok("click メイン.hazure");
  EXPECT_EQ(counters(play), "10,0,0,0,0,");
  EXPECT_EQ(openPlaces(play), "doukutu kouzan ");
}

TEST(Outskirts, KobitIsAlwaysTheSameOpponentWithNoDrawAndNoCounter) {
  Game play;
  openAllPlaces(play);
  // Every value from 19 to 23 differs and each sits at or past its place's threshold, so any
  // counting or rechecking by kobit would show.
  for (int i = 0; i < 5; ++i) play.set(counter(i), std::to_string(19 + i));
  play.set("メイン.hp", "777");
  for (int fight = 0; fight < 3; ++fight) {
    SCOPED_TRACE(fight);
    open(play);
    // Read for each fight, so every fight is checked for a reseed of its own.
    const int reseeds = play.random().reseeds();
    play.draws({0.25});
    play.ok("click matihazure.kobit");
    EXPECT_EQ(play("shown"), "sento");
    expectOpponent(play, {"こびっと", "100000", "100000", "10000", "10000"});
    EXPECT_EQ(play.text("sento.hp"), "777");
    // The scripted draw is still there: こびっと takes none and reseeds nothing.
    EXPECT_EQ(play.random().pending(), 1u);
    EXPECT_EQ(play.random().reseeds(), reseeds);
    // Taking the unused draw empties the queue, so the next fight's single scripted draw again
    // leaves exactly one pending.
    play.random().draw();
    EXPECT_EQ(counters(play), "19,20,21,22,23,");
  }
}

TEST(Outskirts, AHandEditedCounterCountsAsNoVisits) {
  Game play;
  // As in the arena, abc and the empty box count as 0 visits and 9.5 and " 9 " as 9, so that tenth
  // visit opens kouzan; -3 becomes -2.
  const struct {
    const char* stored;
    const char* after;
    bool opensMine;
  } cases[] = {
      {"abc", "1", false}, {"", "1", false}, {"9.5", "10", true}, {" 9 ", "10", true}, {"-3", "-2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    // One game runs every case, so kouzan is hidden again before each.
    play.field("matihazure.kouzan").setVisible(false);
    play.set("matihazure.syouri(0)", c.stored);
    visit(play, "doukutu", 0);
    EXPECT_EQ(play("shown"), "sento");
    EXPECT_EQ(play.msgbox(), "none");
    EXPECT_EQ(play.text("matihazure.syouri(0)"), c.after);
    EXPECT_EQ(play.field("matihazure.kouzan").visible(), c.opensMine);
  }
}

TEST(Outskirts, BattleAndStatusOpenWhereTheMainScreenIsAndBackLeadsToTheMainScreen) {
  Game play;
  play.ok("drag メイン 300 400");
  play.ok("click メイン.hazure");
  // The outskirts screen itself opens at the main screen's place.
  EXPECT_EQ(play("geometry matihazure"), "300 400 9705 6585");
  play.ok("drag matihazure 10 20");
  play.draws({0});
  play.ok("click matihazure.doukutu");
  EXPECT_EQ(play("shown"), "sento");
  EXPECT_EQ(play("active"), "sento");
  // The battle opens at the main screen's place even though the outskirts were dragged to 10 20.
  EXPECT_EQ(play("geometry sento"), "300 400 9705 6585");
  EXPECT_EQ(play("geometry matihazure"), "10 20 9705 6585");

  open(play);
  play.ok("drag matihazure 10 20");
  play.ok("click matihazure.syosai");
  EXPECT_EQ(play("shown"), "sutetasu");
  // The status screen also takes the main screen's place, not that of the outskirts it was opened
  // from.
  EXPECT_EQ(play("geometry sutetasu"), "300 400 9705 6585");
  play.ok("click sutetasu.modoru");
  EXPECT_EQ(play("shown"), "メイン");

  play.ok("click メイン.hazure");
  play.ok("drag matihazure 10 20");
  play.ok("click matihazure.modoru");
  EXPECT_EQ(play("shown"), "メイン");
  // Leaving by modoru puts the main screen back where it was dragged.
  EXPECT_EQ(play("geometry メイン"), "300 400 9705 6585");
}

}  // namespace
}  // namespace volna::testing
