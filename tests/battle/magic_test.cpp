// Casting spells from the spell screen: the breath cost, the refusal, the success test and
// the eight effects, with every draw scripted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight.h"

namespace volna::testing {
namespace {

// A fight on the player's turn with the spell screen open and every spell learned.
struct Magic {
  Play play;
  Magic() {
    play.newGame();
    for (const char* s : {"raddo", "daren", "gio", "dare", "bura", "kathi", "pire", "fosyu"})
      play.field(std::string("masiyou.") + s).setVisible(true);
  }
  void open(const Opponent& o = {}) {
    startFight(play, o);
    play.ok("click sento.mazyutu");
  }
};

TEST(SpellScreen, HoverShowsTheDescriptionAndTheCostOfTheMoment) {
  const struct {
    const char* spell;
    const char* maryoku;
    const char* kansei;
    const char* help;
  } cases[] = {
      // Int(10 × M ÷ 6 + 10)
      {"raddo", "10", "10", "敵にダメージを与える魔術です。\\r\\n防御力を無視してダメージを与えます。\\r\\nこの魔術を使うには 93の呼吸が必要です。"},
      {"daren", "10", "10", "敵の呼吸を乱れさせる魔術です。\\r\\nこの魔術を使うには 93の呼吸が必要です。"},
      {"gio", "10", "10", "敵に強力なダメージを与える魔術です。\\r\\n防御力を無視してダメージを与えます。\\r\\nこの魔術を使うには 176の呼吸が必要です。"},
      {"dare", "10", "10", "敵の呼吸を激しく乱れさせる魔術です。\\r\\nこの魔術を使うには 176の呼吸が必要です。"},
      {"bura", "10", "10", "自分の攻撃力を上げる魔術です。\\r\\n攻撃力が上昇する分消費呼吸量が大きくなることに注意しましょう。\\r\\nこの魔術を使うには 343の呼吸が必要です。"},
      {"kathi", "10", "10", "自分の防御力を上げる魔術です。\\r\\nこの魔術を使うには 426の呼吸が必要です。"},
      {"pire", "10", "10", "敵から体力を吸い取る魔術です。\\r\\n防御力を無視してダメージを与えます。\\r\\nこの魔術を使うには 510の呼吸が必要です。"},
      {"fosyu", "10", "10", "一気に気合を溜める魔術です。\\r\\nこの魔術を使うには 676の呼吸が必要です。"},
      // Int(20 × 50 ÷ 9 + 10) = 121: magic power raises the cost, sensitivity lowers it.
      {"raddo", "20", "40", "敵にダメージを与える魔術です。\\r\\n防御力を無視してダメージを与えます。\\r\\nこの魔術を使うには 121の呼吸が必要です。"},
  };
  Magic m;
  m.open();
  for (const auto& c : cases) {
    m.play.set("メイン.maryoku", c.maryoku);
    m.play.set("メイン.kansei", c.kansei);
    m.play.ok(std::string("move masiyou.") + c.spell);
    EXPECT_EQ(m.play(std::string("color masiyou.") + c.spell), "#BEBEBE") << c.spell;
    EXPECT_EQ(m.play("caption masiyou.help"), c.help) << c.spell;
  }
  m.play.ok("move masiyou");
  for (const auto& c : cases) EXPECT_EQ(m.play(std::string("color masiyou.") + c.spell), "#000000");
  EXPECT_EQ(m.play("caption masiyou.help"), cases[8].help) << "no default help";
}

TEST(SpellScreen, OnlyLearnedSpellsAreOffered) {
  Play play;
  play.newGame();
  play.field("masiyou.dare").setVisible(true);
  startFight(play);
  play.ok("click sento.mazyutu");
  for (const char* s : {"raddo", "daren", "gio", "bura", "kathi", "pire", "fosyu"})
    EXPECT_EQ(play(std::string("click masiyou.") + s), std::string("error: control hidden: masiyou.") + s);
  EXPECT_EQ(play("caption masiyou.dare"), "ダレッティーラ");
}

TEST(Casting, BreathEqualToTheCostIsRefusedAndOneMoreIsEnough) {
  Magic m;
  Play& play = m.play;
  m.open();
  play.set("sento.kokyu", "93");
  play.draws({0, 0.5, 0.9, 0.5, 0});
  play.ok("click masiyou.raddo");
  EXPECT_EQ(play.msgbox(),
            "exclamation|呼吸不足|魔術を使うだけの呼吸が整っていません。\\r\\nこの魔術を使うには 93の呼吸が必要です。");
  EXPECT_EQ(play("shown"), "masiyou");
  EXPECT_EQ(play.random().pending(), 5u) << "a refused cast draws nothing";
  EXPECT_EQ(play.text("sento.kokyu"), "93");
  EXPECT_EQ(play.text("sento.tan"), "1");
  EXPECT_EQ(commands(play), "1111");

  play.set("sento.kokyu", "94");
  play.ok("click masiyou.raddo");
  EXPECT_EQ(play.msgbox(), "none");
  EXPECT_EQ(play("shown"), "sento");
  EXPECT_EQ(play.text("sento.kokyu"), "1");
  EXPECT_EQ(play.text("sento.ehp"), "1");
}

TEST(Casting, EveryEffectWithScriptedDraws) {
  // Magic power, sensitivity and potential 10 unless a case says otherwise. The draws
  // 0, 0.5, 0.9 pass every success test here: P = Int(10 ÷ 3 + C1 + 35), Q = (13.3 + C2) ÷ 5.5.
  // With r4 = 0.5 and r5 = 0 the damage is Int(10 ÷ 2.5 + B − 10 ÷ 2) = B − 1; with r5 = 0.9
  // the last term is only 0.5 and the damage B + 3.
  const std::vector<double> pass = {0, 0.5, 0.9};
  struct Case {
    const char* what;
    const char* spell;
    const char* maryoku;
    const char* senzai;
    const char* kokyu;
    const char* ehp;
    const char* ekokyu;
    std::vector<double> effectDraws;
    const char* help;
    // afterwards: kokyu, ehp, ekokyu, hp, kou, bou, kiai (2 before)
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"ラッド", "raddo", "10", "10", "100", "50", "50", {0.5, 0}, "ケイに 49のダメージを与えた。",
       {"7", "1", "50", "100", "16", "13", "3"}},
      {"ラッド stops at 0", "raddo", "10", "10", "100", "40", "50", {0.5, 0}, "ケイに 49のダメージを与えた。",
       {"7", "0", "50", "100", "16", "13", "3"}},
      // Int(4 + 50 − 200 ÷ 2) < 0; the success test still passes: Q = 363.3 ÷ 5.5 ≤ 188.
      {"ラッド at least 0", "raddo", "10", "200", "100", "50", "50", {0.5, 0}, "ケイに 0のダメージを与えた。",
       {"7", "50", "50", "100", "16", "13", "3"}},
      // A first draw of 0 counts as 2^-24: 10 ÷ (5 × 2^-24) = 33554432.
      {"ラッド with a zero draw", "raddo", "10", "10", "100", "50", "50", {0, 0}, "ケイに 33554477のダメージを与えた。",
       {"7", "0", "50", "100", "16", "13", "3"}},
      {"ギオラッド", "gio", "10", "10", "200", "150", "50", {0.5, 0}, "ケイに 99のダメージを与えた。",
       {"24", "51", "50", "100", "16", "13", "3"}},
      // The drain heals by the whole damage, more than the 20 stamina the opponent had.
      {"ピレッド", "pire", "10", "10", "600", "20", "50", {0.5, 0},
       "ケイに 29のダメージを与え、ダメージ分自分の体力を回復した。", {"90", "0", "50", "129", "16", "13", "3"}},
      {"ダレン stops at 1", "daren", "10", "10", "100", "50", "30", {0.5, 0}, "ケイの呼吸を 99乱れさせた。",
       {"7", "50", "1", "100", "16", "13", "3"}},
      {"ダレン", "daren", "10", "10", "100", "50", "200", {0.5, 0.9}, "ケイの呼吸を 103乱れさせた。",
       {"7", "50", "97", "100", "16", "13", "3"}},
      {"ダレッティーラ", "dare", "10", "10", "200", "50", "500", {0.5, 0.9}, "ケイの呼吸を 203乱れさせた。",
       {"24", "50", "297", "100", "16", "13", "3"}},
      // Int(10 ÷ 300 + 16 × 0.3) = 4; Int(10 ÷ 300 + 13 × 0.3) = 3.
      {"ブラス", "bura", "10", "10", "400", "50", "50", {}, "攻撃力が上がった。",
       {"57", "50", "50", "100", "20", "13", "3"}},
      {"カティール", "kathi", "10", "10", "500", "50", "50", {}, "防御力が上がった。",
       {"74", "50", "50", "100", "16", "16", "3"}},
      // Spirit Int(maryoku ÷ 4000) + 1 in place of the usual point. Costs Int(maryoku × 400 ÷ 6
      // + 10): 676, 266610, 266676.
      {"フォッシュ", "fosyu", "10", "10", "700", "50", "50", {}, "気合がたまった。",
       {"24", "50", "50", "100", "16", "13", "3"}},
      {"フォッシュ below 4000", "fosyu", "3999", "10", "1000000", "50", "50", {}, "気合がたまった。",
       {"733390", "50", "50", "100", "16", "13", "3"}},
      {"フォッシュ at 4000", "fosyu", "4000", "10", "1000000", "50", "50", {}, "気合がたまった。",
       {"733324", "50", "50", "100", "16", "13", "4"}},
  };
  for (const Case& c : cases) {
    Magic m;
    Play& play = m.play;
    play.set("メイン.maryoku", c.maryoku);
    play.set("メイン.senzai", c.senzai);
    Opponent o;
    o.stamina = c.ehp;
    o.breath = c.ekokyu;
    m.open(o);
    play.set("sento.kokyu", c.kokyu);
    play.set("sento.kiai", "2");
    play.set("sento.syohi", "stale");
    play.draws({pass[0], pass[1], pass[2]});
    for (double r : c.effectDraws) play.random().push(r);
    play.random().push(0.123);  // a sentinel: the cast takes exactly the draws above
    const int reseeds = play.random().reseeds();
    play.ok(std::string("click masiyou.") + c.spell);
    EXPECT_EQ(play.random().pending(), 1u) << c.what;
    EXPECT_EQ(play.random().reseeds(), reseeds + 1) << c.what;
    EXPECT_EQ(play.text("sento.help"), c.help) << c.what;
    std::vector<std::string> after;
    for (const char* f : {"kokyu", "ehp", "ekokyu", "hp", "kou", "bou", "kiai"})
      after.push_back(play.text(std::string("sento.") + f));
    EXPECT_EQ(after, c.after) << c.what;
    EXPECT_EQ(play.text("sento.tan"), "0") << c.what;
    EXPECT_EQ(commands(play), "0000") << c.what;
    EXPECT_EQ(play("shown"), "sento") << c.what;
    EXPECT_NE(play.text("sento.syohi"), "stale") << c.what << ": the battle screen is activated again";
  }
}

TEST(Casting, AFailedCastCostsTheBreathAndTheTurn) {
  // P = Int(153.3 ÷ 5.5 + 10) = 37, Q = 163.3: the spell fails.
  Magic m;
  Play& play = m.play;
  m.open();
  play.set("sento.kiai", "2");
  play.draws({0.9, 0, 0, 0.123});
  play.ok("click masiyou.raddo");
  EXPECT_EQ(play.random().pending(), 1u);
  EXPECT_EQ(play.text("sento.help"), "魔術に失敗してしまった。");
  EXPECT_EQ(play.text("sento.kokyu"), "7");
  EXPECT_EQ(play.text("sento.ehp"), "50");
  EXPECT_EQ(play.text("sento.kiai"), "2");
  EXPECT_EQ(play.text("sento.tan"), "0");
  EXPECT_EQ(commands(play), "0000");
  EXPECT_EQ(play("shown"), "sento");
}

TEST(Casting, TheSuccessTestLetsTheCasterScoreEqualTheBar) {
  // ラッド with sensitivity 0 and r1 = r3 = 0: P = Int(magic ÷ 3 + 150), Q = magic ÷ 3 + 150 +
  // potential. Magic power 9 gives P = 153 against Q = 153 + potential; with magic power 10 the
  // score is floored to 153 while the bar stays at 153.3.
  const struct {
    const char* maryoku;
    const char* senzai;
    const char* help;
  } cases[] = {
      {"9", "0", "ケイに 52のダメージを与えた。"},  // Int(9 ÷ 4.5 + 50 − 0)
      {"9", "1", "魔術に失敗してしまった。"},
      {"10", "0", "魔術に失敗してしまった。"},
  };
  for (const auto& c : cases) {
    Magic m;
    Play& play = m.play;
    play.set("メイン.maryoku", c.maryoku);
    play.set("メイン.kansei", "0");
    play.set("メイン.senzai", c.senzai);
    m.open({"ケイ", "500", "50", "10", "5"});
    play.set("sento.kokyu", "1000");
    play.draws({0, 0.5, 0, 0.9, 0});
    play.ok("click masiyou.raddo");
    EXPECT_EQ(play.text("sento.help"), c.help) << c.maryoku << " " << c.senzai;
  }
}

TEST(Casting, RaisesAreAShareOfTheEquipmentSoEveryCastAddsTheSame) {
  Magic m;
  Play& play = m.play;
  play.set("sutetasu.kougeki", "50");
  play.set("sutetasu.bougyo", "40");
  m.open();
  play.set("sento.kokyu", "5000");
  // Int(10 ÷ 300 + 50 × 0.3) = 15 and Int(10 ÷ 300 + 40 × 0.3) = 12, whatever the fight's value.
  const struct {
    const char* spell;
    const char* field;
    const char* after;
  } casts[] = {{"bura", "kou", "65"}, {"bura", "kou", "80"}, {"kathi", "bou", "52"}, {"kathi", "bou", "64"}};
  for (const auto& c : casts) {
    play.draws({0, 0.5, 0.9});
    play.ok(std::string("click masiyou.") + c.spell);
    EXPECT_EQ(play.text(std::string("sento.") + c.field), c.after) << c.spell;
    play.draws({0.5});  // the opponent's turn: a spirit roll with no spirit misses
    play.ok("click sento");
    play.ok("click sento.mazyutu");
  }
  // The raised attack lifts the weapon attack's cost: Int((2 × 80 + 200) ÷ 6 + 10) = 70, capped.
  EXPECT_EQ(play.text("sento.syohi"), "49");
}

}  // namespace
}  // namespace volna::testing
