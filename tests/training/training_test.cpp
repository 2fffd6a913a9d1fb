// The training ground sukiru: what a training costs and brings at every band of levels, the
// refusal, the remaining points, and the screen's help and navigation.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "play.h"

namespace volna::testing {
namespace {

// Names one technique's controls: its button on sukiru, the ability field on メイン that it raises,
// and the sukiru fields for the points needed and the current level.
struct Technique {
  const char* button;
  const char* ability;
  const char* needed;
  const char* level;
};
// Ordered as the title columns of the band table below, which are indexed by the same position.
const Technique kTechniques[] = {
    {"kinsukiru", "kin", "kinhitugi", "kinreberu"},
    {"wazasukiru", "waza", "wazahitugi", "wazareberu"},
    {"masukiru", "maryoku", "mahitugi", "mareberu"},
    {"kansukiru", "kansei", "kanhitugi", "kanreberu"},
};

// Prefixes a control name with the training ground's window.
std::string at(const char* control) { return std::string("sukiru.") + control; }

// A new game on the training ground with this many battle technique points.
struct Ground : Play {
  // Points go into sutetasu.ruigi before the ground is entered, because sukiru.ruigi takes them
  // only on each visit.
  explicit Ground(const std::string& points = "0") {
    newGame();
    set("sutetasu.ruigi", points);
    ok("click メイン.kunren");
  }
};

// Every caption of the training ground and the main screen, and the points.
std::map<std::string, std::string> everything(Play& play) {
  // Keys are window.control so both windows fit one map; sutetasu.ruigi is added by hand since its
  // window is not walked.
  std::map<std::string, std::string> all;
  for (const char* w : {"sukiru", "メイン"})
    for (const auto& c : play.app().window(w).controls()) all[std::string(w) + "." + c.def->name] = c.text;
  all["sutetasu.ruigi"] = play.text("sutetasu.ruigi");
  return all;
}

TEST(Training, StartsWithTheFirstTitlesAndHelpsWithoutABackgroundText) {
  Ground play("123");
  EXPECT_EQ(play("caption sukiru"), "訓練場");
  EXPECT_EQ(play.text("sukiru.ruigi"), "123");
  const struct {
    const char* button;
    const char* caption;
    const char* help;
  } buttons[] = {
      {"kinsukiru", "虚弱体質", "筋力を上げます。"},
      {"wazasukiru", "未熟な剣技", "技を上げます。"},
      {"masukiru", "無知の人", "魔力を上げます。"},
      {"kansukiru", "鈍感", "感性を上げます。"},
      {"kyanseru", "戻る", "メイン画面に戻ります。"},
  };
  for (const auto& b : buttons) {
    EXPECT_EQ(play.text(at(b.button)), b.caption);
    // Hovering a button greys it and writes its help; each hover replaces the previous help.
    play.ok("move " + at(b.button));
    EXPECT_EQ(play("color " + at(b.button)), "#BEBEBE") << b.button;
    EXPECT_EQ(play("caption sukiru.help"), b.help) << b.button;
  }
  for (const auto& t : kTechniques) {
    // A new game starts every technique at level 1, needing 100 points.
    EXPECT_EQ(play.text(at(t.needed)), "100");
    EXPECT_EQ(play.text(at(t.level)), "1");
  }
  play.ok("move sukiru");
  // Moving over the background returns every button to black.
  for (const auto& b : buttons) EXPECT_EQ(play("color " + at(b.button)), "#000000") << b.button;
  // No text of its own for the background: the last help stays.
  EXPECT_EQ(play("caption sukiru.help"), "メイン画面に戻ります。");
}

TEST(Training, EachLevelCostsFiveTimesTheLevelMoreAndTheTenthBringsTheFirstTitle) {
  Ground play("5000");
  // Each step adds five times the level being left: 100, then +5 from level 1 gives 105, +10 gives
  // 115, and so on up to 325 at level 10.
  const char* needed[] = {"100", "105", "115", "130", "150", "175", "205", "240", "280", "325"};
  int spent = 0;
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(play.text("sukiru.wazareberu"), std::to_string(level));
    EXPECT_EQ(play.text("sukiru.wazahitugi"), needed[level - 1]);
    // After each training the points fall on both screens at once.
    play.ok("click sukiru.wazasukiru");
    spent += std::stoi(needed[level - 1]);
    EXPECT_EQ(play.text("sutetasu.ruigi"), std::to_string(5000 - spent));
    EXPECT_EQ(play.text("sukiru.ruigi"), std::to_string(5000 - spent));
  }
  // Nine trainings below level 10 add 10 each; the one from level 10 adds 50.
  EXPECT_EQ(play.text("メイン.waza"), std::to_string(10 + 9 * 10 + 50));
  // Reaching level 10 writes the first title, and level 11 now needs 325 + 5 × 10 = 375.
  EXPECT_EQ(play.text("sukiru.wazasukiru"), "剣士見習い");
  EXPECT_EQ(play.text("sukiru.wazareberu"), "11");
  EXPECT_EQ(play.text("sukiru.wazahitugi"), "375");
  // The ten needs add up to the points spent: 100 + 105 + … + 325 = 1825.
  EXPECT_EQ(spent, 1825);
}

TEST(Training, EveryBandAddsItsIncreaseAndWritesItsTitle) {
  // The fractional levels show that a band starts at its whole level: 9.5 still adds 10, and 19.5
  // still adds 50 with the first titles; 99 and 5000 check the top of the 90 band and the open end
  // of the 100 band.
  const struct {
    const char* level;  // before the training
    int increase;
    const char* titles[4];  // strength, technique, magic, sensitivity; nullptr: unchanged
  } bands[] = {
      {"1", 10, {}},
      {"9", 10, {}},
      {"9.5", 10, {}},
      {"10", 50, {"普通の体", "剣士見習い", "幼稚な人", "人並みの感性"}},
      {"19.5", 50, {"普通の体", "剣士見習い", "幼稚な人", "人並みの感性"}},
      {"20", 100, {"健康な体", "平凡な剣技", "世間知らず", "鋭い直感"}},
      {"30", 200, {"筋肉質な体", "師範代", "常識人", "霊能力者"}},
      {"40", 300, {"強靭な肉体", "剣の達人", "物知り博士", "芸術家"}},
      {"50", 400, {"鋼の肉体", "さすらいの道場破り", "雑学帝王", "超能力者"}},
      {"60", 500, {"鋼鉄の肉体", "剣豪", "知識人", "哲学者"}},
      {"70", 600, {"戦車級の肉体", "剣を極めし者", "策略家", "占星術師"}},
      {"80", 700, {"人間核弾頭", "神速の太刀筋", "天才軍師", "予言者"}},
      {"90", 800, {"人間を超越した肉体", "神技空間飛翔転移", "天命を知る人", "第６感で生きる人"}},
      {"99", 800, {"人間を超越した肉体", "神技空間飛翔転移", "天命を知る人", "第６感で生きる人"}},
      {"100", 1000, {"神に等しい存在", "時空を超越せし者", "無知を知る人", "考えず、感じる人"}},
      {"101", 1000, {"神に等しい存在", "時空を超越せし者", "無知を知る人", "考えず、感じる人"}},
      {"5000", 1000, {"神に等しい存在", "時空を超越せし者", "無知を知る人", "考えず、感じる人"}},
  };
  // Every band is tried on each of the four techniques, each time in a new game.
  for (std::size_t t = 0; t < 4; ++t) {
    const Technique& tech = kTechniques[t];
    for (const auto& b : bands) {
      SCOPED_TRACE(std::string(tech.button) + " from level " + b.level);
      // 1000 points against a need fixed at 300 leave 700 at any level, and the ability set to 40
      // lets the increase be read off directly.
      Ground play("1000");
      play.set(at(tech.level), b.level);
      play.set(at(tech.needed), "300");
      play.set("メイン." + std::string(tech.ability), "40");
      // A title the ladder never writes shows whether the training wrote one.
      play.set(at(tech.button), "前の称号");
      auto others = everything(play);

      play.ok("click " + at(tech.button));

      // Parsed as a number so that fractional levels can be checked: from 9.5 the need becomes 300
      // + 5 × 9.5 = 347.5 and the level becomes 10.5.
      const double level = std::stod(b.level);
      EXPECT_EQ(play.text("メイン." + std::string(tech.ability)), std::to_string(40 + b.increase));
      EXPECT_EQ(play.text(at(tech.button)), b.titles[t] ? b.titles[t] : "前の称号");
      EXPECT_EQ(play.field(at(tech.needed)).number(), 300 + 5 * level);
      EXPECT_EQ(play.field(at(tech.level)).number(), level + 1);
      EXPECT_EQ(play.text("sutetasu.ruigi"), "700");
      EXPECT_EQ(play.text("sukiru.ruigi"), "700");
      // Nothing else moved: not the other three techniques, not the other abilities.
      auto now = everything(play);
      // The fields the training may change are dropped from both snapshots before the rest are
      // compared.
      for (const std::string& changed :
           {"メイン." + std::string(tech.ability), at(tech.button), at(tech.needed), at(tech.level),
            std::string("sukiru.ruigi"), std::string("sutetasu.ruigi")}) {
        others.erase(changed);
        now.erase(changed);
      }
      EXPECT_EQ(now, others);
    }
  }
}

TEST(Training, PointsThatEqualTheNeedAreEnough) {
  // With exactly 100 points against a need of 100, the training goes through and leaves 0.
  Ground play("100");
  play.ok("click sukiru.kinsukiru");
  EXPECT_EQ(play.text("sutetasu.ruigi"), "0");
  EXPECT_EQ(play.text("sukiru.ruigi"), "0");
  EXPECT_EQ(play.text("sukiru.kinreberu"), "2");
  EXPECT_EQ(play.text("sukiru.kinhitugi"), "105");
  // From 10, the lowest band adds 10.
  EXPECT_EQ(play.text("メイン.kin"), "20");
  // A successful training clears the help line.
  EXPECT_EQ(play("caption sukiru.help"), "");
}

TEST(Training, TooFewPointsChangeNothingAndTheRefusalStaysUntilAButtonIsHovered) {
  Ground play("104");
  // A need of 105 against 104 points leaves it one short.
  play.set("sukiru.mahitugi", "105");
  const auto before = everything(play);
  // The click itself is carried out; the refusal shows only as help text.
  play.ok("click sukiru.masukiru");
  EXPECT_EQ(play("caption sukiru.help"), "戦闘技術が足りません。");
  auto after = everything(play);
  // The help is the only thing allowed to differ, so it is left out of both snapshots.
  after.erase("sukiru.help");
  auto expected = before;
  expected.erase("sukiru.help");
  EXPECT_EQ(after, expected);

  // Neither the background nor a heading clears it; the next button hovered does.
  play.ok("move sukiru");
  // Label10 and mareberu are not buttons, so hovering them keeps the refusal too.
  play.ok("move sukiru.Label10");
  play.ok("move sukiru.mareberu");
  EXPECT_EQ(play("caption sukiru.help"), "戦闘技術が足りません。");
  play.ok("move sukiru.masukiru");
  EXPECT_EQ(play("caption sukiru.help"), "魔力を上げます。");
}

TEST(Training, TheRemainingPointsAreRefreshedOnEveryVisit) {
  Ground play("150");
  play.ok("click sukiru.kyanseru");
  EXPECT_EQ(play("shown"), "メイン");
  // Points changed while away do not reach sukiru.ruigi until the ground is entered again.
  play.set("sutetasu.ruigi", "420");
  EXPECT_EQ(play.text("sukiru.ruigi"), "150");
  play.ok("click メイン.kunren");
  EXPECT_EQ(play.text("sukiru.ruigi"), "420");
}

TEST(Training, BackShowsTheMainScreenWhereItWas) {
  Play play;
  play.newGame();
  play.ok("drag メイン 300 400");
  play.ok("click メイン.kunren");
  // The training ground opens where the main screen stood.
  EXPECT_EQ(play("geometry sukiru"), "300 400 9705 6585");
  // Moving the ground does not carry the main screen along: back shows メイン at its own place.
  play.ok("drag sukiru 10 20");
  play.ok("click sukiru.kyanseru");
  EXPECT_EQ(play("shown"), "メイン");
  EXPECT_EQ(play("geometry メイン"), "300 400 9705 6585");
}

TEST(Training, TheNewLevelShowsOnTheAcquiredTechniquesScreen) {
  Ground play("1000");
  // Two trainings take kansukiru from level 1 to 3; kin stays at 1 as the untouched technique.
  play.ok("click sukiru.kansukiru");
  play.ok("click sukiru.kansukiru");
  play.ok("click sukiru.kyanseru");
  // The acquired techniques screen is reached through togijyo, kurasu.syosai and sutetasu.gizyutu.
  play.ok("click メイン.togijyo");
  play.ok("click kurasu.syosai");
  play.ok("click sutetasu.gizyutu");
  EXPECT_EQ(play("caption syutoku.kanreberu"), "3");
  EXPECT_EQ(play("caption syutoku.kinreberu"), "1");
}

}  // namespace
}  // namespace volna::testing
