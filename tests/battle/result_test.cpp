// The result screen: the experience is distributed exactly, or not at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight.h"

namespace volna::testing {
namespace {

// Entry boxes of the result screen, in the same order as kAbilities: an amount typed into
// kBoxes[i] lands on the ability kAbilities[i], as the expected values below show, e.g. 10 in
// purakin lifts kin from 10 to 20.
const char* const kBoxes[] = {"puratai", "purakokyu", "purakin", "purawaza", "purama", "purakan", "purasen"};
// Ability names, read as "メイン." plus the name by abilities() and as "kekka." plus the name for the
// copy shown on the result screen.
const char* const kAbilities[] = {"hp", "kokyu", "kin", "waza", "maryoku", "kansei", "senzai"};

// A won fight against ケイ whose gains are then set to the given ones.
void win(Play& play, const char* experience) {
  // newGame resets the main screen, so every caller starts from abilities 100, 100 and 10 for the
  // other five, and from zero accumulated points.
  play.newGame();
  startFight(play);
  // With the enemy's hp at 0, a single click on the fight screen wins it, and the three fixed
  // draws make that click play out the same way on every run.
  play.set("sento.ehp", "0");
  play.draws({0.5, 0.5, 0.5});
  play.ok("click sento");
  // The gains can only be overwritten once the result screen is up, because winning fills them
  // from the fight; every later step assumes this screen is shown.
  ASSERT_EQ(play("shown"), "kekka");
  play.set("kekka.keiken", experience);
  // These two gains take no part in the distribution: an accepted click adds them to
  // sutetasu.ruigi and sutetasu.ruiti, so the accepted branch expects 40 and 45.
  play.set("kekka.gizyutu", "40");
  play.set("kekka.tisiki", "45");
}

// The seven main screen abilities as displayed text, compared as strings so that formats such as
// "102.5" or "1E+308" are checked exactly.
std::vector<std::string> abilities(Play& play) {
  std::vector<std::string> out;
  for (const char* a : kAbilities) out.push_back(play.text(std::string("メイン.") + a));
  return out;
}

// Non-integer and negative abilities are copied to the result screen as the same text, and every
// entry box starts empty.
TEST(Result, ShowsTheAbilitiesOfTheMainScreenWhenActivated) {
  Play play;
  play.newGame();
  play.set("メイン.waza", "12.5");
  play.set("メイン.senzai", "-3");
  startFight(play);
  play.set("sento.ehp", "0");
  play.draws({0.5, 0.5, 0.5});
  play.ok("click sento");
  EXPECT_EQ(play("shown"), "kekka");
  for (const char* a : kAbilities)
    EXPECT_EQ(play.text(std::string("kekka.") + a), play.text(std::string("メイン.") + a)) << a;
  for (const char* b : kBoxes) EXPECT_EQ(play.text(std::string("kekka.") + b), "") << b;
}

// An empty after list means the click is refused. Each amount is read as a leading number: " +3",
// "abc" and "7" count as 3, 0 and 7, which sum to 10, and "12個" with "-2" gives 12 and -2. The sum
// must equal the experience exactly, so 9, 11 and 10.000001 all fail.
TEST(Result, TheAmountsMustAddUpExactlyToTheExperience) {
  // Abilities start at 100, 100 and 10 for the other five.
  const struct {
    // Full-width digits, signs, points and spaces count like their ASCII forms, but ー does not, so
    // "１５" stands alone and exceeds 10. A running sum of 1.7e308 and 1.7e308 is no longer finite
    // even though all four amounts cancel, while 1e308 and -1e308 stay finite and sum to 0.
    const char* experience;
    std::vector<const char*> boxes;  // puratai .. purasen
    std::vector<const char*> after;  // nothing: refused
  } cases[] = {
      {"10", {"", "", "", "", "", "", ""}, {}},
      {"10", {"", "", "10", "", "", "", ""}, {"100", "100", "20", "10", "10", "10", "10"}},
      {"10", {"", "", "15", "-5", "", "", ""}, {"100", "100", "25", "5", "10", "10", "10"}},
      {"10", {"2.5", "7.5", "", "", "", "", ""}, {"102.5", "107.5", "10", "10", "10", "10", "10"}},
      {"10", {"", "", "", "", "12個", "-2", ""}, {"100", "100", "10", "10", "22", "8", "10"}},
      {"10", {" +3", "abc", "", "", "", "", "7"}, {"103", "100", "10", "10", "10", "10", "17"}},
      {"10", {"", "", "9", "", "", "", ""}, {}},
      {"10", {"", "", "11", "", "", "", ""}, {}},
      {"10", {"", "", "", "", "", "", "10.000001"}, {}},
      {"0", {"", "", "", "", "", "", ""}, {"100", "100", "10", "10", "10", "10", "10"}},
      {"0", {"-40", "40", "", "", "", "", ""}, {"60", "140", "10", "10", "10", "10", "10"}},
      // Typed through an input method in full-width mode: the same amounts as the ASCII keys.
      {"10", {"", "", "１０", "", "", "", ""}, {"100", "100", "20", "10", "10", "10", "10"}},
      {"10", {"", "", "１５", "－５", "", "", ""}, {"100", "100", "25", "5", "10", "10", "10"}},
      {"10", {"２．５", "　７．５", "", "", "", "", ""}, {"102.5", "107.5", "10", "10", "10", "10", "10"}},
      {"10", {"", "", "1５", "−５", "＋０", "", ""}, {"100", "100", "25", "5", "10", "10", "10"}},
      {"10", {"", "", "１５", "ー５", "", "", ""}, {}},  // a long vowel mark is no minus
      // Amounts that are no longer numbers are refused, whatever they would add up to.
      {"10", {"", "", "1e400", "", "", "", ""}, {}},
      {"0", {"", "", "1e400", "-1e400", "", "", ""}, {}},
      {"0", {"", "", "1.7e308", "", "1.7e308", "-1.7e308", "-1.7e308"}, {}},
      {"0", {"", "", "1e308", "-1e308", "", "", ""}, {"100", "100", "1E+308", "-1E+308", "10", "10", "10"}},
  };
  for (const auto& c : cases) {
    Play play;
    win(play, c.experience);
    std::string what = c.experience;
    // Every box is typed, empty ones too, and each amount is appended to what, e.g. "10 [] [] [15]
    // [-5] [] [] []", so a failing case can be told apart in the output.
    for (std::size_t i = 0; i < 7; ++i) {
      play.ok(std::string("type kekka.") + kBoxes[i] + " " + c.boxes[i]);
      what += std::string(" [") + c.boxes[i] + "]";
    }
    // Taken after typing and just before the click, so a refused case can show that the click
    // itself changed nothing.
    const std::vector<std::string> before = abilities(play);
    play.ok("click kekka.kanryo");
    // A refused click leaves the screen, the error text, the typed amounts and the abilities as
    // they were, and adds no points.
    if (c.after.empty()) {
      EXPECT_EQ(play("shown"), "kekka") << what;
      EXPECT_EQ(play.text("kekka.help"), "経験が正しく振り分けられていません。") << what;
      EXPECT_EQ(abilities(play), before) << what;
      for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(play.text(std::string("kekka.") + kBoxes[i]), c.boxes[i]) << what;
      EXPECT_EQ(play.text("sutetasu.ruigi"), "0") << what;
      EXPECT_EQ(play.text("sutetasu.ruiti"), "0") << what;
    } else {
      // An accepted click closes the result screen, applies all the amounts and adds the gains,
      // and the fight screen's hp and kokyu follow the new values.
      EXPECT_EQ(play("shown"), "メイン") << what;
      EXPECT_EQ(play("exists kekka"), "false") << what;
      EXPECT_EQ(abilities(play), std::vector<std::string>(c.after.begin(), c.after.end())) << what;
      EXPECT_EQ(play.text("sutetasu.ruigi"), "40") << what;
      EXPECT_EQ(play.text("sutetasu.ruiti"), "45") << what;
      EXPECT_EQ(play.text("sento.hp"), c.after[0]) << what;
      EXPECT_EQ(play.text("sento.kokyu"), c.after[1]) << what;
    }
  }
}

// The amounts sum to 0 and so match the experience, but kin would become 1.7e308 + 1.7e308, which
// is infinite; the whole distribution is refused, so waza also keeps 10 instead of taking its
// -1.7e308.
TEST(Result, AnAbilityThatWouldOverflowIsRefused) {
  Play play;
  win(play, "0");
  play.set("メイン.kin", "1.7e308");
  play.ok("type kekka.purakin 1.7e308");
  play.ok("type kekka.purawaza -1.7e308");
  play.ok("click kekka.kanryo");
  EXPECT_EQ(play.text("kekka.help"), "経験が正しく振り分けられていません。");
  EXPECT_EQ(play.text("メイン.kin"), "1.7e308");
  EXPECT_EQ(play.text("メイン.waza"), "10");
  EXPECT_EQ(play("shown"), "kekka");
}

// The second result screen shows kin at 20 from the first distribution, with empty boxes and gains
// of 0, so an empty distribution is accepted and the points accumulate: 40 + 7 = 47 and 45 + 2.5 =
// 47.5.
TEST(Result, PointsAccumulateOverVictoriesAndTheScreenStartsAfreshEachTime) {
  Play play;
  win(play, "10");
  play.ok("type kekka.purakin 10");
  play.ok("click kekka.kanryo");
  startFight(play, {"名無し", "50", "50", "10", "5"});
  play.set("sento.ehp", "0");
  play.ok("click sento");  // a name in no table: the screen keeps its start values
  EXPECT_EQ(play.text("kekka.keiken"), "0");
  EXPECT_EQ(play.text("kekka.gizyutu"), "0");
  EXPECT_EQ(play.text("kekka.purakin"), "");
  EXPECT_EQ(play.text("kekka.kin"), "20");
  play.set("kekka.gizyutu", "7");
  play.set("kekka.tisiki", "2.5");
  play.ok("click kekka.kanryo");
  EXPECT_EQ(play.text("sutetasu.ruigi"), "47");
  EXPECT_EQ(play.text("sutetasu.ruiti"), "47.5");
}

// Labels with help set the help caption and stay black, while the kanryo button only turns #BEBEBE
// and leaves the caption as the previous move set it.
TEST(Result, HoverHelp) {
  Play play;
  win(play, "10");
  // The help texts hold the characters backslash, r, backslash, n as plain text, not a line break.
  const struct {
    const char* control;
    const char* help;  // nullptr: highlighted, help unchanged
  } cases[] = {
      {"Label3", "獲得した経験を能力に振り分けることが出来ます。"},
      {"label1", "獲得した戦闘技術です。\\r\\n戦闘特技を習得するのに必要です。"},
      {"Label2", "獲得した魔術知識です。\\r\\n魔術発明、魔術資格取得に必要です。"},
      {"senri", "今回の戦闘に勝利して獲得した物です。"},
      {"kanryo", nullptr},
  };
  for (const auto& c : cases) {
    // Read before each move, so for kanryo the expected caption is whatever senri's hover left.
    const std::string before = play("caption kekka.help");
    play.ok(std::string("move kekka.") + c.control);
    EXPECT_EQ(play("caption kekka.help"), c.help ? c.help : before) << c.control;
    EXPECT_EQ(play(std::string("color kekka.") + c.control), c.help ? "#000000" : "#BEBEBE") << c.control;
  }
  // Reaching the background clears kanryo's highlight and sets the screen's default help text.
  play.ok("move kekka");
  EXPECT_EQ(play("color kekka.kanryo"), "#000000");
  EXPECT_EQ(play("caption kekka.help"), "獲得経験を各能力値に振り分けてください。");
}

}  // namespace
}  // namespace volna::testing
