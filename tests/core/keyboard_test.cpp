// Playing with the keyboard: focus order, arrows, Enter and Space, Escape, on a window set of
// the tests' own where each handler writes what it saw into a log; then the game's screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app.h"
#include "core/headless.h"
#include "play.h"

namespace volna {
namespace {

using namespace ui;

std::vector<std::string> journal;

void note(App&, Window&, Control& c) { journal.push_back(c.name()); }

// Two columns of buttons, an entry box and the list to the right, a back button at the
// bottom; a heading with help (no button), a hidden and a disabled button.
const WindowDef& formDef() {
  static const WindowDef def =
      WindowDef("title", "form")
          .background("default")
          .backgroundClicked([](App&, Window&) { journal.push_back("background"); })
          .add({
              Label("heading", "heading", 0, 3000, 1000, 300).hover("not a button"),
              Button("a", "a", 0, 0, 1000, 300).hover("help a").click(note),
              Button("b", "b", 3000, 0, 1000, 300).hover("help b").click(note),
              Button("gone", "gone", 1500, 0, 1000, 300).hidden().click(note),
              TextBox("box", 6000, 0, 1000, 300).hover("help box"),
              Button("c", "c", 0, 1000, 1000, 300).click(note),
              Button("off", "off", 3000, 1000, 1000, 300).disabled().click(note),
              List("pick", 6000, 1000, 1000, 300),
              Button("back", "戻る", 3000, 2400, 1000, 300).hover("help back").click(note),
          });
  return def;
}

// No way back: the back captions are hidden or disabled, and 終了 is no back button.
const WindowDef& endDef() {
  static const WindowDef def =
      WindowDef("end", "end")
          .add({
              Button("cancel", "キャンセル", 0, 0, 1000, 300).hidden().click(note),
              Button("back", "戻る", 0, 600, 1000, 300).disabled().click(note),
              Button("quit", "終了", 0, 1200, 1000, 300)
                  .click([](App& app, Window&, Control&) { app.shutdown(); }),
              Label("value", "x", 3000, 0, 1000, 300),
              Button("bad", "bad", 0, 1800, 1000, 300).click([](App& app, Window&, Control&) {
                app.field("end.value").strict();
              }),
          });
  return def;
}

struct Keys : ::testing::Test {
  HeadlessPlatform platform;
  ClockedRandom clocked{[] { return std::uint64_t{7}; }};
  App app{platform, clocked, {&formDef(), &endDef()}, {"end", "title"}};
  Window* form = nullptr;

  void SetUp() override {
    journal.clear();
    app.start();
    form = &app.window("title");
  }
  Control& at(const char* name) { return *form->find(name); }
  void put(const char* name) {
    form->focus = name ? static_cast<int>(&at(name) - form->controls().data()) : -1;
  }
  std::string focus() {
    const Control* c = keyboard::focused(*form);
    return c ? c->name() : "";
  }
  // Presses the keys in turn and gives the focus after each.
  std::vector<std::string> walk(std::vector<Key> keys) {
    std::vector<std::string> seen;
    for (Key k : keys) {
      app.key(*form, k);
      seen.push_back(focus());
    }
    return seen;
  }
};

TEST_F(Keys, TabGoesThroughButtonsBoxesAndTheListInTableOrderSkippingTheRest) {
  using V = std::vector<std::string>;
  const std::vector<Key> tabs(7, Key::Tab);
  EXPECT_EQ(walk(tabs), (V{"a", "b", "box", "c", "pick", "back", "a"}));
  put(nullptr);
  const std::vector<Key> backTabs(3, Key::BackTab);
  EXPECT_EQ(walk(backTabs), (V{"back", "pick", "c"}));
  // The hidden and the disabled button join the order once they can be used.
  at("gone").visible = true;
  at("off").enabled = true;
  put(nullptr);
  EXPECT_EQ(walk(tabs), (V{"a", "b", "gone", "box", "c", "off", "pick"}));
  EXPECT_TRUE(journal.empty());
}

TEST_F(Keys, ReachingAControlIsThePointerComingFromTheBackground) {
  app.moveOver(*form, &at("b"));  // the pointer left b highlighted
  app.key(*form, Key::Tab);
  EXPECT_EQ(at("a").back, kHighlight);
  EXPECT_EQ(at("b").back, kBlack);
  EXPECT_EQ(form->control("help").text, "help a");
  app.key(*form, Key::Down);  // c has no help: the background's stays
  EXPECT_EQ(at("a").back, kBlack);
  EXPECT_EQ(at("c").back, kHighlight);
  EXPECT_EQ(form->control("help").text, "default");
  app.key(*form, Key::Tab);
  EXPECT_EQ(focus(), "pick");
  EXPECT_EQ(at("c").back, kBlack);
  app.key(*form, Key::BackTab);
  app.key(*form, Key::BackTab);  // a box is not highlighted, but explains itself
  EXPECT_EQ(focus(), "box");
  EXPECT_EQ(at("c").back, kBlack);
  EXPECT_EQ(at("box").back, kBlack);
  EXPECT_EQ(form->control("help").text, "help box");
}

TEST_F(Keys, ArrowsGoToTheNearestButtonThatWay) {
  const struct {
    const char* from;
    Key key;
    const char* to;
  } cases[] = {
      {"a", Key::Right, "b"},    {"b", Key::Left, "a"},     {"a", Key::Down, "c"},
      {"c", Key::Up, "a"},       {"a", Key::Up, "a"},       {"a", Key::Left, "a"},
      {"b", Key::Down, "back"},  // past the disabled button
      {"back", Key::Up, "b"},    {"back", Key::Left, "c"},  {"c", Key::Right, "b"},
      {"box", Key::Down, "box"},  // the box's own key
      {"pick", Key::Up, "pick"},
  };
  for (const auto& c : cases) {
    put(c.from);
    app.key(*form, c.key);
    EXPECT_EQ(focus(), c.to) << c.from << " " << static_cast<int>(c.key);
  }
  put(nullptr);
  app.key(*form, Key::Up);  // no focus yet: the first button
  EXPECT_EQ(focus(), "a");
}

TEST_F(Keys, EnterAndSpacePressTheFocusedButtonElseClickTheBackground) {
  const struct {
    const char* focus;  // nullptr: none
    Key key;
    std::vector<std::string> journal;
    const char* after;
  } cases[] = {
      {nullptr, Key::Enter, {"background"}, ""},
      {nullptr, Key::Space, {"background"}, ""},
      {"a", Key::Enter, {"a"}, "a"},
      {"back", Key::Space, {"back"}, "back"},
      {"box", Key::Enter, {}, "c"},  // on to the next control, as after a form field
      {"pick", Key::Enter, {}, "back"},
      {"box", Key::Space, {}, "box"},  // the box's own space
  };
  for (const auto& c : cases) {
    journal.clear();
    put(c.focus);
    app.key(*form, c.key);
    EXPECT_EQ(journal, c.journal) << (c.focus ? c.focus : "none");
    EXPECT_EQ(focus(), c.after) << (c.focus ? c.focus : "none");
  }
}

TEST_F(Keys, AFocusOnADisabledButtonWaitsForItAndEnterClicksTheBackgroundMeanwhile) {
  app.key(*form, Key::Tab);
  at("a").enabled = false;
  EXPECT_EQ(focus(), "");
  app.key(*form, Key::Enter);
  app.key(*form, Key::Right);  // no usable focus: the first usable button
  EXPECT_EQ(focus(), "b");
  app.key(*form, Key::Left);  // past the disabled a
  EXPECT_EQ(focus(), "c");
  put("a");  // back on a, still disabled
  EXPECT_EQ(focus(), "");
  app.key(*form, Key::Tab);  // goes on from where it was
  EXPECT_EQ(focus(), "b");
  put("a");
  at("a").enabled = true;
  EXPECT_EQ(focus(), "a");
  app.key(*form, Key::Enter);
  at("a").visible = false;
  app.key(*form, Key::Space);
  EXPECT_EQ(journal, (std::vector<std::string>{"background", "a", "background"}));
}

TEST_F(Keys, EscapePressesTheBackButtonOnlyWhereThereIsOne) {
  app.key(*form, Key::Escape);
  EXPECT_EQ(journal, std::vector<std::string>{"back"});
  EXPECT_EQ(focus(), "");  // the focus does not move

  journal.clear();
  Window& end = app.window("end");
  app.show(end);
  app.key(end, Key::Escape);  // hidden キャンセル, disabled 戻る, and 終了 is not a way back
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(app.running());
  end.find("back")->enabled = true;
  app.key(end, Key::Escape);
  EXPECT_EQ(journal, std::vector<std::string>{"back"});
}

TEST_F(Keys, KeysRunAsPlayerEvents) {
  Window& end = app.window("end");
  app.show(end);
  app.key(end, Key::Tab);
  app.key(end, Key::Tab);  // on "bad": its caption is no number
  app.key(end, Key::Enter);
  ASSERT_EQ(platform.boxes().size(), 1u);
  EXPECT_EQ(platform.boxes().front().title, "エラー");
  app.key(end, Key::BackTab);
  app.key(end, Key::Enter);  // 終了: no window is left, the program has ended
  EXPECT_FALSE(app.running());
}

TEST_F(Keys, AClickGivesTheFocusToABoxOrTheListButNotToAButton) {
  app.click(*form, {6100, 100});
  EXPECT_EQ(focus(), "box");
  app.click(*form, {100, 100});
  EXPECT_EQ(journal, std::vector<std::string>{"a"});
  EXPECT_EQ(focus(), "box");
  app.click(*form, {6100, 1100});
  EXPECT_EQ(focus(), "pick");
  app.click(*form, {500, 4500});  // the read-only help box takes no focus
  EXPECT_EQ(focus(), "pick");
}

// --- the game's own screens ---

using testing::Play;

TEST(GameKeys, TheMainScreensTwoColumns) {
  Play play;
  play.newGame();
  const char* tabs[] = {"togijyo", "buki", "kunren", "kioku", "hazure", "bougu", "gakkou",
                        "syuryo",  "togijyo"};
  for (const char* c : tabs) {
    play.ok("key メイン Tab");
    EXPECT_EQ(play("focus メイン"), std::string("メイン.") + c);
  }
  const char* arrows[][2] = {{"Right", "hazure"}, {"Down", "bougu"}, {"Left", "buki"},
                             {"Down", "kunren"},  {"Down", "kioku"}, {"Down", "kioku"},
                             {"Right", "syuryo"}, {"Up", "gakkou"},  {"Right", "gakkou"}};
  for (auto& [key, to] : arrows) {
    play.ok(std::string("key メイン ") + key);
    EXPECT_EQ(play("focus メイン"), std::string("メイン.") + to) << key;
  }
  EXPECT_EQ(play("color メイン.gakkou"), "#BEBEBE");
  EXPECT_EQ(play("color メイン.syuryo"), "#000000");
  EXPECT_EQ(play("caption メイン.help"), "魔術発明や、魔術資格を受験することが出来ます。");
}

TEST(GameKeys, TheChangePagesRowsAndColumnsOfOwnedItems) {
  Play play;
  play.newGame();
  for (int i : {1, 4, 5}) play.field("buhenkou1.buki(" + std::to_string(i) + ")").setVisible(true);
  play.ok("click メイン.buki");
  play.ok("click bukiya.bukihenkou");
  const char* steps[][2] = {
      {"Tab", "buki(0)"},    {"Right", "buki(4)"},  {"Down", "buki(5)"}, {"Left", "buki(1)"},
      {"Down", "kyanseru"},  // past the items not owned, down to the bottom row
      {"Right", "butugi1"},  {"Up", "buki(5)"},     {"Up", "buki(4)"},   {"Up", "buki(4)"},
  };
  for (auto& [key, to] : steps) {
    play.ok(std::string("key buhenkou1 ") + key);
    EXPECT_EQ(play("focus buhenkou1"), std::string("buhenkou1.") + to) << key;
  }
}

TEST(GameKeys, EscapeGoesBackWhereAScreenHasABackButtonAndNowhereElse) {
  const struct {
    std::vector<const char*> reach;  // commands from a new game's main screen
    const char* window;
    const char* shownAfter;
  } cases[] = {
      {{}, "メイン", "メイン"},  // never 終了
      {{"click メイン.togijyo"}, "kurasu", "メイン"},
      {{"click メイン.gakkou", "click gakko.jyuken"}, "sikaku", "gakko"},
      {{"click メイン.togijyo", "rng 0", "click kurasu.bigina"}, "sento", "sento"},
      {{"click メイン.togijyo", "rng 0", "click kurasu.bigina", "click sento.mazyutu"},
       "masiyou", "sento"},
  };
  for (const auto& c : cases) {
    Play play;
    play.newGame();
    for (const char* command : c.reach) play.ok(command);
    ASSERT_EQ(play("shown"), c.window);
    play.ok(std::string("key ") + c.window + " Escape");
    EXPECT_EQ(play("shown"), c.shownAfter) << c.window;
    EXPECT_EQ(play("running"), "true");
  }
  Play title;
  title.ok("key title Escape");
  EXPECT_EQ(title("shown"), "title");
}

// A screen whose first control to take the focus is an entry box opens with the focus in it,
// so the player can type at once; nothing is highlighted and the help box is left alone. A
// screen that starts with a button opens without a focus, and a focus once moved is kept.
TEST(GameKeys, AFormOpensWithTheFocusInItsFirstBox) {
  Play play;
  play.ok("click title.newgame");
  EXPECT_EQ(play("focus 設定"), "設定.namae");
  EXPECT_EQ(play.text("設定.help"), play.app().window("設定").def().find("help")->caption);
  play.ok("type 設定.namae テスト");
  play.ok("click 設定.kanryo");
  EXPECT_EQ(play("focus メイン"), "");
  play.ok("click メイン.gakkou");
  play.ok("click gakko.hatumei");
  EXPECT_EQ(play("focus mahatu"), "mahatu.tukauao");
  EXPECT_EQ(play("color mahatu.kettei"), "#000000");
  EXPECT_EQ(play.text("mahatu.help"), "");
  play.ok("key mahatu BackTab");
  play.ok("key mahatu BackTab");
  ASSERT_EQ(play("focus mahatu"), "mahatu.kettei");
  play.ok("key mahatu Escape");
  play.ok("click gakko.hatumei");
  EXPECT_EQ(play("focus mahatu"), "mahatu.kettei");
}

TEST(GameKeys, OnlyTheSpellsLearnedCanTakeTheFocus) {
  Play play;
  play.newGame();
  play.ok("click メイン.togijyo");
  play.ok("rng 0");
  play.ok("click kurasu.bigina");
  play.ok("click sento.mazyutu");
  play.ok("key masiyou Tab");
  EXPECT_EQ(play("focus masiyou"), "masiyou.kyanseru");
  play.ok("key masiyou Escape");
  play.field("masiyou.gio").setVisible(true);
  play.ok("click sento.mazyutu");
  play.ok("key masiyou Tab");
  EXPECT_EQ(play("focus masiyou"), "masiyou.gio");
}

}  // namespace
}  // namespace volna
