// Weapon and armour development: the range check, taking from both material copies and both
// money fields, the recipes tried in order, success and the full refund on failure.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "play.h"

namespace volna::testing {
namespace {

// The six material count fields, used with both the bukai. and bokai. prefixes; kEntries holds the
// matching entry fields in the same order, so index i of one pairs with index i of the other.
constexpr std::array<const char*, 6> kCounts = {"tetu", "koutetu", "katai", "ayasii", "hikaru", "tenkai"};
constexpr std::array<const char*, 6> kEntries = {"tukautetu", "tukaukou", "tukaukatai",
                                                 "tukauaya",  "tukauhikaru", "tukautenkai"};

// Default holdings of 200 of each material and 100000 money; a test passes its own where the
// numbers matter.
struct Held {
  std::array<const char*, 6> counts{"200", "200", "200", "200", "200", "200"};
  const char* money = "100000";
};

// Both copies of every material and the money set, then the screen opened from its shop.
void openSmithy(Play& play, const std::string& screen, const Held& held = {}) {
  play.newGame();
  // Both copies of each count get the same value, since an attempt takes from the bukai and bokai
  // copies alike.
  for (int i = 0; i < 6; ++i) {
    play.set(std::string("bukai.") + kCounts[i], held.counts[i]);
    play.set(std::string("bokai.") + kCounts[i], held.counts[i]);
  }
  // Only the main screen's money is set; a development screen's kane shows it once the screen is
  // opened, as the activation test below checks.
  play.set("メイン.kane", held.money);
  play.ok(screen == "bukai" ? "click メイン.buki" : "click メイン.bougu");
  play.ok(screen == "bukai" ? "click bukiya.bukikaihatu" : "click boguya.bukikaihatu");
  ASSERT_EQ(play("shown"), screen);
}

// Types the seven entries (materials in screen order, then money) and clicks 決定.
void attempt(Play& play, const std::string& screen, const std::array<const char*, 6>& use, const char* money) {
  // The six material entries are typed in kEntries order, then money, and 決定 is clicked last so
  // that all seven are in place when the attempt runs.
  for (int i = 0; i < 6; ++i) play.ok("type " + screen + "." + kEntries[i] + " " + use[i]);
  play.ok("type " + screen + ".tukaukane " + money);
  play.ok("click " + screen + ".kettei");
}

// Every count on both screens, both money copies and the main screen's money, as one line.
std::string ledger(Play& play) {
  // The result reads like "22 0 0 0 0 0 / 22 0 0 0 0 0 / 6000 0 6000": the bukai counts, the bokai
  // counts, then bukai.kane, bokai.kane and メイン.kane.
  std::string out;
  for (const char* screen : {"bukai", "bokai"}) {
    for (const char* c : kCounts) out += play.text(std::string(screen) + "." + c) + " ";
    out += "/ ";
  }
  return out + play.text("bukai.kane") + " " + play.text("bokai.kane") + " " + play.text("メイン.kane");
}

void own(Play& play, const std::string& page, std::initializer_list<int> slots) {
  // Ownership is the visibility of the page's buki control for that slot.
  for (int s : slots) play.field(page + ".buki(" + std::to_string(s) + ")").setVisible(true);
}

constexpr const char* kFailure = "information|開発失敗・・・|開発に失敗しました・・・";

TEST(Development, IronLadderThresholdsAreStrictForMaterialAndInclusiveForMoney) {
  struct Case {
    std::vector<int> owned;  // on buhenkou1, besides the wooden sword
    const char* iron;
    const char* money;
    const char* made;  // nullptr: the attempt fails
  };
  // Each rung has its own thresholds: iron must exceed 0, 3 and 10 (0.5 passes, 0 and 3 do not),
  // while money must reach 200, 1000 and 3000 (199 and 999 fail). The owned list decides which
  // rung is tried.
  const Case cases[] = {
      {{}, "1", "200", "鉄剣　イグシャス"},
      {{}, "0", "200", nullptr},
      {{}, "1", "199", nullptr},
      {{}, "0.5", "200", "鉄剣　イグシャス"},
      {{1}, "3", "1000", nullptr},
      {{1}, "4", "999", nullptr},
      {{1}, "4", "1000", "鉄剣　ラスティン"},
      {{1}, "4abc", "1000円", "鉄剣　ラスティン"},  // the leading number counts
      // Typed through an input method in full-width mode.
      {{}, "１", "２００", "鉄剣　イグシャス"},
      {{}, "　１", "１９９", nullptr},
      {{}, "．５", "２００　", "鉄剣　イグシャス"},
      {{1}, "４", "1０００", "鉄剣　ラスティン"},
      {{1, 2}, "10", "3000", nullptr},
      {{1, 2}, "11", "2999", nullptr},
      {{1, 2}, "11", "3000", "鉄剣　クーディス"},
      {{1, 2, 3}, "200", "100000", nullptr},  // every iron weapon owned
  };
  for (const Case& c : cases) {
    Play play;
    const std::string what = std::string(c.iron) + " 鉄, " + c.money;
    openSmithy(play, "bukai");
    for (int s : c.owned) own(play, "buhenkou1", {s});
    const std::string before = ledger(play);
    attempt(play, "bukai", {c.iron, "", "", "", "", ""}, c.money);
    if (c.made) {
      EXPECT_EQ(play.msgbox(), std::string("information|開発成功！|") + c.made + "を開発しました！") << what;
      // A new item lands in the first slot after those owned, owned.size() + 1, because slot 0
      // holds the wooden sword.
      EXPECT_EQ(play("visible buhenkou1.buki(" + std::to_string(c.owned.size() + 1) + ")"), "true") << what;
      // Success must change the holdings, and a failure must leave every field identical.
      EXPECT_NE(ledger(play), before) << what;
    } else {
      EXPECT_EQ(play.msgbox(), kFailure) << what;
      EXPECT_EQ(ledger(play), before) << what;
    }
  }
}

TEST(Development, TheSameAmountsMakeTheLowestRungNotYetOwned) {
  Play play;
  // 33 iron and 9000 money pay for three attempts of 11 and 3000. After the first, 33 − 11 = 22
  // and 9000 − 3000 = 6000 show in both copies and in bukai.kane and メイン.kane, while bokai.kane
  // stays 0.
  openSmithy(play, "bukai", {{"33", "0", "0", "0", "0", "0"}, "9000"});
  const char* made[] = {"鉄剣　イグシャス", "鉄剣　ラスティン", "鉄剣　クーディス"};
  const char* left[] = {"22 0 0 0 0 0 / 22 0 0 0 0 0 / 6000 0 6000", "11 0 0 0 0 0 / 11 0 0 0 0 0 / 3000 0 3000",
                        "0 0 0 0 0 0 / 0 0 0 0 0 0 / 0 0 0"};
  for (int i = 0; i < 3; ++i) {
    attempt(play, "bukai", {"11", "", "", "", "", ""}, "3000");
    EXPECT_EQ(play.msgbox(), std::string("information|開発成功！|") + made[i] + "を開発しました！");
    EXPECT_EQ(play("visible buhenkou1.buki(" + std::to_string(i + 1) + ")"), "true");
    EXPECT_EQ(ledger(play), left[i]);
  }
  // Developing adds the item to its page but leaves the wooden sword equipped.
  EXPECT_EQ(play.text("sutetasu.ebuki"), "木刀");  // made, not worn
  EXPECT_EQ(play.text("sutetasu.kougeki"), "16");
}

TEST(Development, TwoMaterialRowsComeOnlyAfterTheRowsBeforeThem) {
  Play play;
  openSmithy(play, "bukai");
  const char* made[] = {"名刀　旋風", "名刀　五月雨", "名刀　時雨", "魔剣　ドラスト", "魔剣　ガルトボーグ", "妖刀　村雨"};
  for (const char* m : made) {
    // 19 of the third material and 11 of the fourth with 8000 money make six items in a row, each
    // from the next recipe not yet owned; a seventh attempt finds nothing left and fails.
    attempt(play, "bukai", {"", "", "19", "11", "", ""}, "8000");
    EXPECT_EQ(play.msgbox(), std::string("information|開発成功！|") + m + "を開発しました！");
  }
  attempt(play, "bukai", {"", "", "19", "11", "", ""}, "8000");
  EXPECT_EQ(play.msgbox(), kFailure);
  EXPECT_EQ(play("visible buhenkou4.buki(0)"), "true");
  EXPECT_EQ(play("visible buhenkou2.buki(3)"), "false");  // 名刀　正国 needs more than 20
}

TEST(Development, ArmourDiffersFromWeaponsOnlyInItsSecondAndThirdRows) {
  struct Case {
    int owned;  // the first items of page 1 already owned, besides slot 0
    const char* iron;
    const char* money;
    const char* weapon;  // what bukai makes, nullptr for a failure
    const char* armour;  // what bokai makes
  };
  // The first rung is shared. Armour's second rung needs 500 money where the weapon's needs 1000,
  // and its third needs 9 iron and 2500 where the weapon's needs 11 and 3000.
  const Case cases[] = {
      {0, "1", "200", "鉄剣　イグシャス", "鉄の兜"},
      {0, "1", "199", nullptr, nullptr},
      {1, "4", "500", nullptr, "鉄の胸当て"},
      {1, "4", "499", nullptr, nullptr},
      {1, "4", "1000", "鉄剣　ラスティン", "鉄の胸当て"},
      {2, "9", "2500", nullptr, "鉄鎧　キュレスト"},
      {2, "8", "2500", nullptr, nullptr},
      {2, "9", "2499", nullptr, nullptr},
      {2, "11", "3000", "鉄剣　クーディス", "鉄鎧　キュレスト"},
  };
  for (const Case& c : cases) {
    for (const char* screen : {"bukai", "bokai"}) {
      const bool weapons = std::string(screen) == "bukai";
      const std::string page = weapons ? "buhenkou1" : "bohenkou1";
      const char* expected = weapons ? c.weapon : c.armour;
      const std::string what = std::string(screen) + " " + c.iron + " 鉄, " + c.money;
      Play play;
      openSmithy(play, screen);
      // Slots 1 up to owned are marked on the screen's own page, so the attempt aims at slot owned
      // + 1.
      for (int s = 1; s <= c.owned; ++s) own(play, page, {s});
      attempt(play, screen, {c.iron, "", "", "", "", ""}, c.money);
      EXPECT_EQ(play.msgbox(), expected ? std::string("information|開発成功！|") + expected + "を開発しました！" : kFailure)
          << what;
      EXPECT_EQ(play("visible " + page + ".buki(" + std::to_string(c.owned + 1) + ")"), expected ? "true" : "false")
          << what;
    }
  }
}

TEST(Development, EachScreenTakesFromBothCopiesAndRefundsAllOnFailure) {
  struct Case {
    const char* screen;
    std::array<const char*, 6> use;
    const char* money;
    const char* message;
    const char* after;  // bukai counts / bokai counts / bukai.kane bokai.kane メイン.kane
  };
  // Both screens hold 5 to 10 of the six materials, and the main screen holds 1000 money.
  const Held held{{"5", "6", "7", "8", "9", "10"}, "1000"};
  // bokai.kane reads 0 here because only the opened screen's money copy is refreshed.
  const char* untouched = "5 6 7 8 9 10 / 5 6 7 8 9 10 / 1000 0 1000";
  // From held counts of 5 to 10, using 1 to 6 leaves 4 of each in both copies, and 6 − (−2.5)
  // gives the 8.5 of the minus case. Money leaves only the open screen's kane and メイン.kane, so
  // 1000 becomes 800.
  const Case cases[] = {
      // 鉄 1 and 200 make the first item; the entries the row does not name are spent as well.
      {"bukai", {"1", "2", "3", "4", "5", "6"}, "200", "information|開発成功！|鉄剣　イグシャスを開発しました！",
       "4 4 4 4 4 4 / 4 4 4 4 4 4 / 800 0 800"},
      {"bokai", {"1", "2", "3", "4", "5", "6"}, "200", "information|開発成功！|鉄の兜を開発しました！",
       "4 4 4 4 4 4 / 4 4 4 4 4 4 / 0 800 800"},
      // A minus entry passes the range check and raises the count when something is made.
      {"bukai", {"1", "-2.5", "", "", "", ""}, "200", "information|開発成功！|鉄剣　イグシャスを開発しました！",
       "4 8.5 7 8 9 10 / 4 8.5 7 8 9 10 / 800 0 800"},
      // Money 199 is short of every row: all is given back on both screens.
      {"bukai", {"1", "2", "3", "4", "5", "6"}, "199", kFailure, untouched},
      {"bokai", {"1", "2", "3", "4", "5", "6"}, "199", kFailure, "5 6 7 8 9 10 / 5 6 7 8 9 10 / 0 1000 1000"},
      {"bokai", {"", "-3", "", "", "", ""}, "-50", kFailure, "5 6 7 8 9 10 / 5 6 7 8 9 10 / 0 1000 1000"},
      // Full-width amounts are taken as typed; what is written back is plain ASCII.
      {"bokai", {"１", "－２．５", "", "", "", ""}, "２００", "information|開発成功！|鉄の兜を開発しました！",
       "4 8.5 7 8 9 10 / 4 8.5 7 8 9 10 / 0 800 800"},
      {"bukai", {"", "", "", "", "", ""}, "", kFailure, untouched},
  };
  for (const Case& c : cases) {
    Play play;
    openSmithy(play, c.screen, held);
    attempt(play, c.screen, c.use, c.money);
    EXPECT_EQ(play.msgbox(), c.message) << c.screen << " " << c.money;
    EXPECT_EQ(ledger(play), c.after) << c.screen << " " << c.money;
    // A second box here would mean the attempt showed more than one message.
    EXPECT_EQ(play.msgbox(), "none");
  }
}

// A failed attempt gives back exactly what it took, however many digits the amounts have: the
// counts written after taking keep fifteen digits, so adding the amount back would miss.
TEST(Development, AFailedAttemptLeavesEveryFieldAsItWasWhateverItsDigits) {
  using Six = std::array<const char*, 6>;
  struct Case {
    const char* what;
    Six own;    // this screen's counts
    Six other;  // the other screen's
    const char* money;
    Six use;
    const char* entry;  // money
    const char* open;   // this screen's counts / the other's / its money and the main screen's,
                        // while the failure message is shown
  };
  const Six empty{"", "", "", "", "", ""};
  const Six zero{"0", "0", "0", "0", "0", "0"};
  const Six held{"5", "6", "7", "8", "9", "10"};
  const Case cases[] = {
      {"a new game, 鉄 and money of 19 digits", zero, zero, "0",
       {"-1234567890123454321", "", "", "", "", ""}, "-1234567890123454321",
       "1.23456789012345E+18 0 0 0 0 0 / 1.23456789012345E+18 0 0 0 0 0 / 1.23456789012345E+18 1.23456789012345E+18"},
      {"a new game, money of 19 digits", zero, zero, "0", empty, "-1234567890123456789",
       "0 0 0 0 0 0 / 0 0 0 0 0 0 / 1.23456789012346E+18 1.23456789012346E+18"},
      {"16 digits", held, held, "1000", {"", "-1234567890123456", "", "", "", ""}, "",
       "5 1.23456789012346E+15 7 8 9 10 / 5 1.23456789012346E+15 7 8 9 10 / 1000 1000"},
      {"20 digits", held, held, "1000", {"", "", "-12345678901234567890", "", "", ""}, "",
       "5 6 1.23456789012346E+19 8 9 10 / 5 6 1.23456789012346E+19 8 9 10 / 1000 1000"},
      {"-1e300", held, held, "1000", {"", "", "", "-1e300", "", ""}, "-1e300",
       "5 6 7 1E+300 9 10 / 5 6 7 1E+300 9 10 / 1E+300 1E+300"},
      {"1e300 from a count that holds it, the other copy far below", {"5", "6", "7", "8", "1E+300", "10"}, held,
       "1000", {"", "", "", "", "1e300", ""}, "", "5 6 7 8 0 10 / 5 6 7 8 -1E+300 10 / 1000 1000"},
      {"17 digits of money", held, held, "12345678901234567", empty, "12345678901234566",
       "5 6 7 8 9 10 / 5 6 7 8 9 10 / 2 2"},
  };
  // Every case runs on both screens; other names the screen not opened, whose counts are set after
  // opening.
  for (const char* screen : {"bukai", "bokai"}) {
    const std::string other = std::string(screen) == "bukai" ? "bokai" : "bukai";
    // Like ledger, but this screen's counts come first, followed by only its own kane and
    // メイン.kane, for reading the state while the failure box is open.
    const auto view = [&](Play& play) {
      std::string out;
      for (const std::string& w : {std::string(screen), other}) {
        for (const char* c : kCounts) out += play.text(w + "." + c) + " ";
        out += "/ ";
      }
      return out + play.text(std::string(screen) + ".kane") + " " + play.text("メイン.kane");
    };
    for (const Case& c : cases) {
      const std::string what = std::string(screen) + ": " + c.what;
      Play play;
      openSmithy(play, screen, {c.own, c.money});
      for (int i = 0; i < 6; ++i) play.set(other + "." + kCounts[i], c.other[i]);
      const std::string before = ledger(play);
      std::string open;
      // The callback runs while the failure box is shown and records the state after taking. In
      // the first case 0 − (−1234567890123454321) writes as 1.23456789012345E+18 at fifteen
      // digits, and taking the amount back from that would not give 0, so the refund must bring
      // back the earlier values.
      play.platform().whileShown([&](const RecordedBox&) { open = view(play); });
      attempt(play, screen, c.use, c.entry);
      EXPECT_EQ(play.msgbox(), kFailure) << what;
      // For the 17-digit money case, 12345678901234567 has no exact double and reads as
      // 12345678901234568, so taking 12345678901234566 leaves the 2 shown. In the 1e300 case this
      // screen's 1E+300 drops to 0 while the other copy's 9 drops to -1E+300.
      EXPECT_EQ(open, c.open) << what;
      // After the box, the ledger of both screens must equal the one taken before the attempt.
      EXPECT_EQ(ledger(play), before) << what;
    }
  }
}

TEST(Development, AmountsBeyondWhatIsHeldOrBeyondAnyNumberAreRefusedAndChangeNothing) {
  struct Case {
    const char* why;
    std::array<const char*, 6> use;
    const char* money;
  };
  // 1e999 reads as infinity, so either sign fails the range check, even though a minus amount
  // otherwise passes it.
  const Case cases[] = {
      {"more 鉄 than held", {"6", "", "", "", "", ""}, "200"},
      {"more 鋼鉄 than held, the rest fine", {"1", "7", "", "", "", ""}, "200"},
      {"more 天界の石 than held", {"", "", "", "", "", "10.5"}, "6000"},
      {"more money than held", {"1", "", "", "", "", ""}, "1000.01"},
      {"an entry too large for any number", {"", "", "1e999", "", "", ""}, "0"},
      {"a minus entry too large for any number", {"1", "-1e999", "", "", "", ""}, "200"},
      {"a sum past the largest number", {"1", "", "", "-1.7e308", "", ""}, "200"},
      {"a money refund past the largest number", {"1", "", "", "", "", ""}, "-1.7e308"},
  };
  for (const Case& c : cases) {
    Play play;
    // The fourth material and the main money sit at 1.7e308, near the largest double, so 1.7e308 −
    // (−1.7e308) and taking −1.7e308 money from 1.7e308 both overflow.
    openSmithy(play, "bukai", {{"5", "6", "7", "1.7e308", "9", "10"}, "1000"});
    play.set("メイン.kane", "1.7e308");  // bukai.kane keeps the 1000 it showed on opening
    const std::string before = ledger(play);
    attempt(play, "bukai", c.use, c.money);
    // A refusal is shown in the screen's help text, not in a message box, and it touches no field
    // or item.
    EXPECT_EQ(play("caption bukai.help"), "材料や金額が持っている範囲を越えています。") << c.why;
    EXPECT_EQ(play.msgbox(), "none") << c.why;
    EXPECT_EQ(ledger(play), before) << c.why;
    EXPECT_EQ(play("visible buhenkou1.buki(1)"), "false") << c.why;
  }
}

TEST(Development, MoneyIsRefreshedOnActivationAndOnlyThisScreensCopyIsLowered) {
  Play play;
  // Only bokai is opened, so bukai.kane still shows 0 while bokai.kane shows the main screen's
  // 700.
  openSmithy(play, "bokai", {{"3", "0", "0", "0", "0", "0"}, "700"});
  EXPECT_EQ(play("caption bokai.kane"), "700");
  EXPECT_EQ(play("caption bukai.kane"), "0");
  attempt(play, "bokai", {"1", "", "", "", "", ""}, "200");
  EXPECT_EQ(play.msgbox(), "information|開発成功！|鉄の兜を開発しました！");
  // 700 − 200 = 500 on this screen, and bukai.tetu drops from 3 to 2 because both copies are taken
  // from.
  EXPECT_EQ(play("caption bokai.kane"), "500");
  EXPECT_EQ(play("caption bukai.tetu"), "2");
  EXPECT_EQ(play("caption bukai.tukautetu"), "");  // each screen keeps its own entries
  EXPECT_EQ(play("caption bokai.tukautetu"), "1");
  play.ok("click bokai.kyanseru");
  EXPECT_EQ(play("shown"), "boguya");
  play.ok("click boguya.kyanseru");
  play.ok("click メイン.buki");
  play.ok("click bukiya.bukikaihatu");
  // Opening bukai later reads the main screen's money again, now 500.
  EXPECT_EQ(play("caption bukai.kane"), "500");
}

TEST(Development, ButtonsExplainThemselves) {
  struct Case {
    const char* screen;
    const char* control;
    const char* help;
  };
  const Case cases[] = {
      {"bukai", "kettei", "指定した素材とお金で武器を開発します。"},
      {"bukai", "kyanseru", "武器屋に戻ります。"},
      {"bokai", "kettei", "指定した素材とお金で防具を開発します。"},
      {"bokai", "kyanseru", "防具屋に戻ります。"},
  };
  for (const Case& c : cases) {
    Play play;
    openSmithy(play, c.screen);
    const std::string control = std::string(c.screen) + "." + c.control;
    play.ok("move " + control);
    EXPECT_EQ(play("color " + control), "#BEBEBE") << control;
    EXPECT_EQ(play(std::string("caption ") + c.screen + ".help"), c.help) << control;
    // With no default help for the background, the last hover's text stays.
    play.ok(std::string("move ") + c.screen);  // no default help: the text stays
    EXPECT_EQ(play("color " + control), "#000000") << control;
    EXPECT_EQ(play(std::string("caption ") + c.screen + ".help"), c.help) << control;
  }
}

}  // namespace
}  // namespace volna::testing
