// The magic school: its buttons, the licence exams, the four licence lists and the invention
// of spells.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "play.h"

namespace volna::testing {
namespace {

// Each test starts from a new game with the school shown. The main screen is dragged to 300 400,
// so any screen opened in its place can be told by that position.
struct School : ::testing::Test {
  Play play;
  void SetUp() override {
    play.newGame();
    play.ok("drag メイン 300 400");
    play.ok("click メイン.gakkou");
    // A fatal failure in SetUp skips the test body, so no test runs unless the school opened.
    ASSERT_EQ(play("shown"), "gakko");
  }
  // Each helper clicks the school's button and asserts which screen it opened.
  void toExams() {
    play.ok("click gakko.jyuken");
    ASSERT_EQ(play("shown"), "sikaku");
  }
  void toInvention() {
    play.ok("click gakko.hatumei");
    ASSERT_EQ(play("shown"), "mahatu");
  }
};

TEST_F(School, ButtonsHoverAndLeadOnAtTheMainScreensPlace) {
  const struct {
    const char* button;
    const char* help;
  } cases[] = {
      {"hatumei", "各種素材と知識を駆使して新たな魔術を発明します。"},
      {"jyuken", "魔術資格を得ることで、魔術を発明するヒントを得ます。\\r\\n知識と受験料が必要です。"},
      {"kyanseru", "メイン画面に戻ります。"},
  };
  for (const auto& c : cases) {
    play.ok(std::string("move gakko.") + c.button);
    EXPECT_EQ(play(std::string("color gakko.") + c.button), "#BEBEBE");
    EXPECT_EQ(play("caption gakko.help"), c.help);
  }
  play.ok("move gakko");
  for (const auto& c : cases) EXPECT_EQ(play(std::string("color gakko.") + c.button), "#000000");
  // On the background the help shows the same text as kyanseru.
  EXPECT_EQ(play("caption gakko.help"), "メイン画面に戻ります。");

  // The school is moved to 0 0 so that its place differs from the main screen's 300 400.
  play.ok("drag gakko 0 0");
  for (const char* to : {"hatumei", "jyuken"}) {
    play.ok(std::string("click gakko.") + to);
    // The name of the screen just opened is read back, so the same steps serve both the invention
    // and the exam screens.
    const std::string opened = play("active");
    // Both screens open at the main screen's place, not at the school's.
    EXPECT_EQ(play("geometry " + opened), "300 400 9705 6585") << to;
    play.ok("click " + opened + ".kyanseru");
    EXPECT_EQ(play("shown"), "gakko") << to;
    // kyanseru returns to the school, which keeps its own dragged place.
    EXPECT_EQ(play("geometry gakko"), "0 0 9705 6585") << to;
  }
  play.ok("click gakko.kyanseru");
  EXPECT_EQ(play("shown"), "メイン");
}

TEST_F(School, ExamsShowTheirFiguresAndCheckTheFeeBeforeTheKnowledge) {
  const struct {
    const char* exam;
    int licence;
    const char* list;
    double fee;
    double knowledge;
  } exams[] = {
      {"nikou", 0, "nikourisuto", 1000, 500},
      {"itikou", 1, "itikourisuto", 5000, 2000},
      {"hojyo", 2, "hojyorisuto", 20000, 5000},
      {"tokusyu", 3, "tokusyurisuto", 60000, 10000},
  };
  // An offset of -1 puts that figure one below what the exam asks. With both below, the fee
  // message shows, so the fee is checked first. The passing try comes last because a passed exam
  // opens its list with no checks, and any later try would not fail.
  const struct {
    double money;  // added to the fee
    double knowledge;
    const char* help;  // empty: the exam is passed
  } tries[] = {
      {-1, 0, "受験料が足りません。"},
      {0, -1, "知識が足りません。"},
      {-1, -1, "受験料が足りません。"},
      {0, 0, ""},
  };
  toExams();
  for (const auto& e : exams) {
    const std::string button = std::string("sikaku.") + e.exam;
    for (const auto& t : tries) {
      // Cleared so that a message left by the previous try cannot satisfy the check.
      play.set("sikaku.help", "");
      // For example, nikou with money -1 sets kane to 999 against a fee of 1000.
      play.field("メイン.kane").setNumber(e.fee + t.money);
      play.field("sutetasu.ruiti").setNumber(e.knowledge + t.knowledge);
      play.ok("click " + button);
      const std::string what = std::string(e.exam) + " " + std::to_string(t.money) + " " + std::to_string(t.knowledge);
      EXPECT_EQ(play.text("sikaku.help"), t.help) << what;
      // A failed try leaves the screen, the money, the knowledge and the licence flag as they were
      // set.
      if (*t.help) {
        EXPECT_EQ(play("shown"), "sikaku") << what;
        EXPECT_EQ(play.field("メイン.kane").number(), e.fee + t.money) << what;
        EXPECT_EQ(play.field("sutetasu.ruiti").number(), e.knowledge + t.knowledge) << what;
        EXPECT_EQ(play.text("sikaku.siken(" + std::to_string(e.licence) + ")"), "0") << what;
      } else {
        EXPECT_EQ(play("shown"), e.list) << what;
        EXPECT_EQ(play(std::string("geometry ") + e.list), "300 400 9705 6585") << what;
        // Passing at exactly the asked figures spends both down to 0.
        EXPECT_EQ(play.text("メイン.kane"), "0") << what;
        EXPECT_EQ(play.text("sutetasu.ruiti"), "0") << what;
        EXPECT_EQ(play.text("sikaku.siken(" + std::to_string(e.licence) + ")"), "1") << what;
        // The list's kyanseru returns to the exam screen for the next try.
        play.ok(std::string("click ") + e.list + ".kyanseru");
        EXPECT_EQ(play("shown"), "sikaku");
      }
    }
  }
  // The figures on the screen are the ones the exams ask for.
  const char* figures[][3] = {{"nikotisiki", "500", "1000"},
                              {"itikotisiki", "2000", "5000"},
                              {"itihotisiki", "5000", "20000"},
                              {"tokutisiki", "10000", "60000"}};
  // The fees stand in plain labels, in the same exam order as the knowledge fields.
  const char* fees[] = {"Label3", "Label4", "Label6", "Label7"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(play.text(std::string("sikaku.") + figures[i][0]), figures[i][1]);
    EXPECT_EQ(play.text(std::string("sikaku.") + fees[i]), figures[i][2]);
  }
}

TEST_F(School, APassedExamOpensItsListAgainForNothing) {
  toExams();
  play.set("メイン.kane", "1500");
  play.set("sutetasu.ruiti", "700");
  play.ok("click sikaku.nikou");
  EXPECT_EQ(play("shown"), "nikourisuto");
  play.ok("click nikourisuto.kyanseru");
  // With nothing left, a second click still opens the list, spends nothing and writes no message.
  play.set("メイン.kane", "0");
  play.set("sutetasu.ruiti", "0");
  play.ok("click sikaku.nikou");
  EXPECT_EQ(play("shown"), "nikourisuto");
  EXPECT_EQ(play.text("メイン.kane"), "0");
  EXPECT_EQ(play.text("sikaku.siken(0)"), "1");
  EXPECT_EQ(play.text("sikaku.help"), "");
  // The other licences are still to be passed.
  play.ok("click nikourisuto.kyanseru");
  // itikou is still unpassed, so with no money it asks for the fee.
  play.ok("click sikaku.itikou");
  EXPECT_EQ(play.text("sikaku.help"), "受験料が足りません。");
}

TEST_F(School, ExamButtonsOnlyHighlight) {
  toExams();
  // A message is set first to show that hovering leaves it in place.
  play.set("sikaku.help", "受験料が足りません。");
  for (const char* b : {"nikou", "itikou", "hojyo", "tokusyu", "kyanseru"}) {
    play.ok(std::string("move sikaku.") + b);
    EXPECT_EQ(play(std::string("color sikaku.") + b), "#BEBEBE") << b;
  }
  play.ok("move sikaku");
  for (const char* b : {"nikou", "itikou", "hojyo", "tokusyu", "kyanseru"})
    EXPECT_EQ(play(std::string("color sikaku.") + b), "#000000") << b;
  EXPECT_EQ(play.text("sikaku.help"), "受験料が足りません。");
}

TEST_F(School, EachListShowsItsTwoRecipes) {
  const struct {
    const char* window;
    const char* caption;
    std::vector<std::string> first;  // name, knowledge, materials as name and count
    std::vector<std::string> second;
  } lists[] = {
      {"nikourisuto", "第二種攻撃魔術リスト",
       {"ラッド", "200", "青い液体", "3", "天然水", "2"},
       {"ダレン", "600", "青い液体", "5", "毒草", "4"}},
      {"itikourisuto", "第一種攻撃魔術リスト",
       {"ギオラッド", "3000", "青い液体", "21", "天然水", "14", "隕石のかけら", "4"},
       {"ダレッティーラ", "4500", "天然水", "30", "隕石のかけら", "10", "大樹の葉", "8"}},
      {"hojyorisuto", "補助魔術リスト",
       {"ブラス", "7000", "大樹の葉", "13", "隕石のかけら", "11", "謎の微生物", "3"},
       {"カティール", "9000", "青い液体", "32", "毒草", "28", "謎の微生物", "5"}},
      {"tokusyurisuto", "特殊魔術リスト",
       {"ピレッド", "12000", "青い液体", "31", "隕石のかけら", "20", "謎の微生物", "16"},
       {"フォッシュ", "20000", "天然水", "43", "毒草", "39", "謎の微生物", "21"}},
  };
  for (const auto& l : lists) {
    const ui::Window& w = play.app().window(l.window);
    EXPECT_EQ(play(std::string("caption ") + l.window), l.caption);
    // Each list's nikou control carries the list's caption.
    EXPECT_EQ(play(std::string("caption ") + l.window + ".nikou"), l.caption);
    // Read what stands beside each spell, row by row, names before counts.
    auto beside = [&](const char* name, const char* knowledge, int top, int bottom) {
      std::vector<std::string> out = {play.text(std::string(l.window) + "." + name),
                                      play.text(std::string(l.window) + "." + knowledge)};
      for (int row = top; row < bottom; row += 360)
        for (int left : {4080, 6240})
          for (const auto& c : w.controls())
            if (c.def->rect.left == left && c.def->rect.top == row) out.push_back(c.text);
      return out;
    };
    EXPECT_EQ(beside("Label1", "Label6", 1200, 2520), l.first) << l.window;
    EXPECT_EQ(beside("Label7", "Label15", 2520, 3600), l.second) << l.window;
  }
}

TEST_F(School, ListsExplainTheirSpellsAndTheFirstClassListDiffersOnTheWayBack) {
  const struct {
    const char* window;
    const char* first;
    const char* second;
    bool backOnBackground;
  } lists[] = {
      {"nikourisuto", "敵にダメージを与える魔術です。\\r\\n防御力を無視してダメージを与えます。",
       "敵の呼吸を乱れさせる魔術です。", false},
      {"itikourisuto", "敵に強力なダメージを与える魔術です。\\r\\n防御力を無視してダメージを与えます。",
       "敵の呼吸を激しく乱れさせる魔術です。", true},
      {"hojyorisuto", "自分の攻撃力を上げる魔術です。\\r\\n攻撃力が上昇する分消費呼吸量が大きくなることに注意しましょう。",
       "自分の防御力を上げる魔術です。", false},
      {"tokusyurisuto", "敵から体力を吸い取る魔術です。\\r\\n防御力を無視してダメージを与えます。",
       "一気に気合を溜める魔術です。", false},
  };
  // With every licence flag at 1, each exam opens its list with no money or knowledge.
  for (int i = 0; i < 4; ++i) play.field("sikaku.siken(" + std::to_string(i) + ")").setText("1");
  toExams();
  const char* exams[] = {"nikou", "itikou", "hojyo", "tokusyu"};
  for (int i = 0; i < 4; ++i) {
    const auto& l = lists[i];
    const std::string w = l.window;
    play.ok(std::string("click sikaku.") + exams[i]);
    ASSERT_EQ(play("shown"), w);
    play.ok("move " + w + ".Label1");
    // Label1 shows its help on hover but is not highlighted.
    EXPECT_EQ(play("color " + w + ".Label1"), "#000000") << w;
    EXPECT_EQ(play("caption " + w + ".help"), l.first) << w;
    play.ok("move " + w + ".Label7");
    EXPECT_EQ(play("caption " + w + ".help"), l.second) << w;
    play.ok("move " + w + ".kyanseru");
    EXPECT_EQ(play("color " + w + ".kyanseru"), "#BEBEBE") << w;
    // On itikourisuto, hovering kyanseru highlights it but leaves the second spell's help in
    // place; on the other lists it shows the way back.
    EXPECT_EQ(play("caption " + w + ".help"), l.backOnBackground ? l.second : "魔術資格試験に戻ります。") << w;
    play.ok("move " + w);
    EXPECT_EQ(play("color " + w + ".kyanseru"), "#000000") << w;
    play.ok("move " + w + ".Label7");
    play.ok("move " + w);
    // On itikourisuto the background writes the way-back text; on the other lists the help still
    // reads the second spell's text.
    EXPECT_EQ(play("caption " + w + ".help"), l.backOnBackground ? "魔術資格試験に戻ります。" : l.second) << w;
    play.ok("click " + w + ".kyanseru");
  }
}

// The invention screen reached from a new game, with every magic material held `count` times
// and `knowledge` banked; `learned` marks the spells already known, in the invention's order.
constexpr const char* kSpells[] = {"raddo", "daren", "gio", "dare", "bura", "kathi", "pire", "fosyu"};
// Material boxes in the order held() prints them; each entry box is named tukau followed by the
// same name.
constexpr const char* kMaterials[] = {"ao", "mizu", "doku", "ha", "inseki", "bi"};
// The harness's reply for a failed invention: kind, title and text joined by bars, the same layout
// as the success reply built in the recipe test.
constexpr const char* kFailed = "information|発明失敗・・・|発明に失敗しました・・・";

using Entries = std::vector<std::pair<const char*, std::string>>;

// Starts a new game on every call, discarding whatever the Play held. learned needs at least eight
// characters, one per spell in kSpells order, and each sets the spell on both syutoku and masiyou
// so the two lists agree.
void openInvention(Play& play, const std::string& count, const std::string& knowledge,
                   const std::string& learned = "00000000") {
  play.newGame();
  for (const char* m : kMaterials) play.set(std::string("mahatu.") + m, count);
  play.set("sutetasu.ruiti", knowledge);
  for (int i = 0; i < 8; ++i) {
    play.field(std::string("syutoku.") + kSpells[i]).setVisible(learned[i] == '1');
    play.field(std::string("masiyou.") + kSpells[i]).setVisible(learned[i] == '1');
  }
  // The invention screen is reached through the school, so its activation reads the banked
  // knowledge.
  play.ok("click メイン.gakkou");
  play.ok("click gakko.hatumei");
}

void enter(Play& play, const Entries& entries) {
  // Types each amount into the box named tukau followed by the material or tisiki.
  for (const auto& [box, amount] : entries) play.ok(std::string("type mahatu.tukau") + box + " " + amount);
}

// The counts held, then the knowledge on the screen and the knowledge banked.
std::string held(Play& play) {
  std::string out;
  for (const char* m : kMaterials) out += play.text(std::string("mahatu.") + m) + " ";
  // For example, a fresh openInvention with 10 and 500 gives "10 10 10 10 10 10 500 500".
  return out + play.text("mahatu.tisiki") + " " + play.text("sutetasu.ruiti");
}

// "1" for a spell learned on both screens, "0" for neither, "?" where they disagree.
std::string learned(Play& play) {
  std::string out;
  for (const char* s : kSpells) {
    const bool a = play.field(std::string("syutoku.") + s).visible();
    const bool b = play.field(std::string("masiyou.") + s).visible();
    out += a && b ? "1" : a || b ? "?" : "0";
  }
  return out;
}

TEST(Invention, EachRecipeAtItsExactAmountsAndOneBelow) {
  // Spells earlier in the order are learned already, so that their rows do not catch the
  // amounts.
  const struct {
    const char* learnedBefore;
    Entries recipe;
    const char* message;
  } spells[] = {
      {"00000000", {{"ao", "3"}, {"mizu", "2"}, {"tisiki", "200"}}, "攻撃魔術ラッドを発明しました！"},
      {"10000000", {{"ao", "5"}, {"doku", "4"}, {"tisiki", "600"}}, "攻撃魔術ダレンを発明しました！"},
      {"11000000", {{"ao", "21"}, {"mizu", "14"}, {"inseki", "4"}, {"tisiki", "3000"}},
       "攻撃魔術ギオラッドを発明しました！"},
      {"11100000", {{"mizu", "30"}, {"ha", "8"}, {"inseki", "10"}, {"tisiki", "4500"}},
       "攻撃魔術ダレティーラを発明しました！"},
      {"11110000", {{"ha", "13"}, {"bi", "3"}, {"inseki", "11"}, {"tisiki", "7000"}}, "補助魔術をブラス発明しました！"},
      {"11111000", {{"ao", "32"}, {"bi", "5"}, {"doku", "28"}, {"tisiki", "9000"}}, "補助魔術カティールを発明しました！"},
      {"11111100", {{"ao", "31"}, {"inseki", "20"}, {"bi", "16"}, {"tisiki", "12000"}}, "特殊魔術ピレッドを発明しました！"},
      {"11111110", {{"mizu", "43"}, {"bi", "21"}, {"doku", "39"}, {"tisiki", "20000"}}, "特殊魔術フォッシュを発明しました！"},
  };
  for (const auto& s : spells) {
    // One below in each entry in turn, then the exact amounts.
    for (std::size_t below = 0; below <= s.recipe.size(); ++below) {
      // A fresh Play per attempt, so no invented spell or spent material carries over.
      Play play;
      openInvention(play, "100", "50000", s.learnedBefore);
      Entries entries = s.recipe;
      const bool exact = below == s.recipe.size();
      // For ラッド with below = 0, ao drops from 3 to 2 while mizu 2 and tisiki 200 stay.
      if (!exact) entries[below].second = std::to_string(std::stoi(entries[below].second) - 1);
      enter(play, entries);
      play.ok("click mahatu.kettei");
      const std::string what = std::string(s.message) + (exact ? " exact" : std::string(" short of ") + entries[below].first);
      std::string expected = s.learnedBefore;
      // learnedBefore is a run of 1s followed by 0s, so its first 0 is the spell being tried.
      if (exact) expected[expected.find('0')] = '1';
      EXPECT_EQ(play.msgbox(), exact ? "information|発明成功！|" + std::string(s.message) : kFailed) << what;
      EXPECT_EQ(learned(play), expected) << what;
      // Everything typed is spent, success or not.
      std::map<std::string, double> left = {{"ao", 100}, {"mizu", 100}, {"doku", 100}, {"ha", 100},
                                            {"inseki", 100}, {"bi", 100}, {"tisiki", 50000}};
      // Starting from the 100 of each material and the 50000 knowledge given to openInvention,
      // each typed amount comes off. ラッド short in ao leaves ao 98, mizu 98 and knowledge 49800.
      for (const auto& [box, amount] : entries) left[box] -= std::stod(amount);
      for (const auto& [field, amount] : left)
        EXPECT_EQ(play.field((field == "tisiki" ? "sutetasu.ruiti" : "mahatu." + field)).number(), amount)
            << what << " " << field;
      // After the attempt, the invention screen's knowledge matches the banked value.
      EXPECT_EQ(play.text("mahatu.tisiki"), play.text("sutetasu.ruiti")) << what;
    }
  }
}

TEST(Invention, TheFirstRowThatAppliesWinsAndCatchesLargerRecipes) {
  // With ラッド unknown, ギオラッド's amounts also cover ラッド's 3 ao, 2 mizu and 200 knowledge, and ラッド,
  // the earlier row, is invented. カティール's 32 ao, 28 doku and 9000 knowledge cover ダレン in the same
  // way.
  const struct {
    const char* what;
    const char* learnedBefore;
    Entries entries;
    const char* learnedAfter;
  } cases[] = {
      {"ギオラッド's amounts while ラッド is unknown", "00000000",
       {{"ao", "21"}, {"mizu", "14"}, {"inseki", "4"}, {"tisiki", "3000"}}, "10000000"},
      {"カティール's amounts while ダレン is unknown", "10000000",
       {{"ao", "32"}, {"bi", "5"}, {"doku", "28"}, {"tisiki", "9000"}}, "11000000"},
      {"a learned spell's row is skipped", "10000000", {{"ao", "3"}, {"mizu", "2"}, {"tisiki", "200"}}, "10000000"},
      {"with every spell known nothing is left to invent", "11111111",
       {{"ao", "40"}, {"mizu", "50"}, {"doku", "40"}, {"ha", "20"}, {"inseki", "20"}, {"bi", "30"}, {"tisiki", "20000"}},
       "11111111"},
  };
  for (const auto& c : cases) {
    Play play;
    openInvention(play, "100", "50000", c.learnedBefore);
    enter(play, c.entries);
    play.ok("click mahatu.kettei");
    EXPECT_EQ(learned(play), c.learnedAfter) << c.what;
    // The failure box is checked only when nothing new was learned.
    if (std::string(c.learnedAfter) == c.learnedBefore) {
      EXPECT_EQ(play.msgbox(), kFailed) << c.what;
    }
    // Knowledge is tracked on its own because it is banked in sutetasu.ruiti, not in a material
    // box.
    double knowledge = 50000;
    for (const auto& [box, amount] : c.entries) {
      if (std::string(box) == "tisiki")
        knowledge -= std::stod(amount);
      else
        EXPECT_EQ(play.field(std::string("mahatu.") + box).number(), 100 - std::stod(amount)) << c.what;
    }
    EXPECT_EQ(play.field("sutetasu.ruiti").number(), knowledge) << c.what << ": all of it is spent";
  }
}

TEST(Invention, TheRangeCheckAndWhatTheEntriesMean) {
  // Every case starts at 10 of each material and 500 knowledge. A minus sign adds back: doku -5
  // leaves 15 and tisiki -1.5 leaves 501.5. Only a leading number is read, so 4個 spends 4 and たくさん
  // spends nothing. Full-width digits, signs, point and space read like ASCII. Any amount beyond
  // what is held, or too large to count, fails the check and spends nothing.
  const struct {
    const char* what;
    Entries entries;
    const char* help;  // empty: the range check passes
    const char* after;  // counts, knowledge shown, knowledge banked
  } cases[] = {
      {"empty boxes spend nothing", {}, "", "10 10 10 10 10 10 500 500"},
      {"exactly what is held", {{"ao", "10"}, {"tisiki", "500"}}, "", "0 10 10 10 10 10 0 0"},
      {"one more than held", {{"bi", "11"}}, "材料や知識が持っている範囲を越えています。", "10 10 10 10 10 10 500 500"},
      {"more knowledge than held", {{"tisiki", "501"}}, "材料や知識が持っている範囲を越えています。",
       "10 10 10 10 10 10 500 500"},
      {"a minus sign raises the count", {{"doku", "-5"}, {"tisiki", "-1.5"}}, "", "10 10 15 10 10 10 501.5 501.5"},
      {"leading numbers only", {{"ha", "4個"}, {"inseki", "たくさん"}}, "", "10 10 10 6 10 10 500 500"},
      // Typed through an input method in full-width mode: the same amounts as the ASCII keys.
      {"full-width amounts", {{"ao", "１０"}, {"ha", "　４個"}, {"tisiki", "５００"}}, "", "0 10 10 6 10 10 0 0"},
      {"full-width signs and point", {{"doku", "－５"}, {"mizu", "−．５"}, {"tisiki", "－1．５"}}, "",
       "10 10.5 15 10 10 10 501.5 501.5"},
      {"full-width beyond what is held", {{"bi", "１１"}}, "材料や知識が持っている範囲を越えています。",
       "10 10 10 10 10 10 500 500"},
      {"too large to count", {{"ao", "1e400"}}, "材料や知識が持っている範囲を越えています。", "10 10 10 10 10 10 500 500"},
      {"a material raised beyond the numbers", {{"mizu", "-1e400"}}, "材料や知識が持っている範囲を越えています。",
       "10 10 10 10 10 10 500 500"},
      {"knowledge raised beyond the numbers", {{"tisiki", "-1e400"}}, "材料や知識が持っている範囲を越えています。",
       "10 10 10 10 10 10 500 500"},
  };
  for (const auto& c : cases) {
    Play play;
    openInvention(play, "10", "500");
    // Cleared so the range message is seen only if this case writes it.
    play.set("mahatu.help", "");
    enter(play, c.entries);
    play.ok("click mahatu.kettei");
    EXPECT_EQ(play.text("mahatu.help"), c.help) << c.what;
    EXPECT_EQ(held(play), c.after) << c.what;
    // A failed range check shows no box. Every passing case here ends in the failure box, since
    // none of them types a full recipe.
    EXPECT_EQ(play.msgbox(), *c.help ? "none" : kFailed) << c.what;
    EXPECT_EQ(learned(play), "00000000") << c.what;
    EXPECT_EQ(play("shown"), "mahatu") << c.what;
  }
}

TEST(Invention, KnowledgeIsRefreshedOnActivationAndTheEntriesStay) {
  Play play;
  openInvention(play, "5", "300");
  EXPECT_EQ(play.text("mahatu.tisiki"), "300");
  play.ok("type mahatu.tukauao 2");
  // Knowledge is changed while the player is away; reopening must show 1250, and the typed ao
  // entry of 2 stays in its box.
  play.ok("click mahatu.kyanseru");
  EXPECT_EQ(play("shown"), "gakko");
  play.set("sutetasu.ruiti", "1250");
  play.ok("click gakko.hatumei");
  EXPECT_EQ(play.text("mahatu.tisiki"), "1250");
  EXPECT_EQ(play("caption mahatu.tukauao"), "2");

  for (const auto& [button, help] : {std::pair{"kettei", "指定した材料と知識量で魔術発明に挑みます。"},
                                     std::pair{"kyanseru", "魔術学校に戻ります。"}}) {
    play.ok(std::string("move mahatu.") + button);
    EXPECT_EQ(play(std::string("color mahatu.") + button), "#BEBEBE");
    EXPECT_EQ(play.text("mahatu.help"), help);
  }
  play.ok("move mahatu");
  EXPECT_EQ(play("color mahatu.kettei"), "#000000");
  EXPECT_EQ(play("color mahatu.kyanseru"), "#000000");
  // The background shows the same help as kyanseru.
  EXPECT_EQ(play.text("mahatu.help"), "魔術学校に戻ります。");
}

TEST(Invention, AnInventedSpellIsListedAndCastInTheNextFight) {
  Play play;
  // Holding exactly ラッド's recipe, so typing it in full spends everything held.
  openInvention(play, "3", "200");
  enter(play, {{"ao", "3"}, {"mizu", "2"}, {"tisiki", "200"}});
  play.ok("click mahatu.kettei");
  play.ok("click mahatu.kyanseru");
  play.ok("click gakko.kyanseru");
  play.ok("click メイン.togijyo");
  play.ok("click kurasu.syosai");
  // The status screen's gizyutu button opens the learned-spell list, where ラッド now shows.
  play.ok("click sutetasu.gizyutu");
  EXPECT_EQ(play("visible syutoku.raddo"), "true");
  play.ok("move syutoku.raddo");
  EXPECT_EQ(play("caption syutoku.help"), "敵にダメージを与える魔術です。\\r\\n防御力を無視してダメージを与えます。");
  play.ok("click syutoku.kyanseru");
  play.ok("click sutetasu.modoru");
  play.ok("click メイン.togijyo");
  play.draws({0});  // ケイ
  play.ok("click kurasu.bigina");
  play.ok("click sento.mazyutu");
  // Five draws are scripted for the cast; with them ラッド takes 49 of ケイ's 50 stamina.
  play.draws({0, 0.5, 0.9, 0.5, 0});
  play.ok("click masiyou.raddo");
  EXPECT_EQ(play.text("sento.help"), "ケイに 49のダメージを与えた。");
}

}  // namespace
}  // namespace volna::testing
