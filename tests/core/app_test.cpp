// The windowing mechanics on a small set of windows of their own, where each handler writes
// what it saw into a log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app.h"
#include "core/headless.h"

namespace volna {
namespace {

using namespace ui;

// Shared log, cleared in SetUp; it is global so that plain handlers and capture-less lambdas
// inside the static window definitions can write to it.
std::vector<std::string> journal;

// Activation handler: it records the activated window together with every window whose shown flag
// is set at that moment, in app.windows() order, e.g. "activate a with メイン a" while メイン is still
// shown.
void note(App& app, Window& w) {
  std::string shown;
  for (Window* other : app.windows())
    if (other->shown) shown += " " + other->name();
  journal.push_back("activate " + w.name() + " with" + shown);
}

// Built once in a function-local static and shared by every App in these tests, so the definition
// must not depend on any one App.
const WindowDef& mainDef() {
  // "back to main" is the text the help box returns to when the pointer reaches the background; go
  // opens a, and quit shuts the program down.
  static const WindowDef def = WindowDef("メイン", "main")
                                   .centred()
                                   .activated(note)
                                   .background("back to main")
                                   .add({
                                       Button("go", "go", 0, 0, 1000, 300).hover("to a").opens("a"),
                                       Button("other", "other", 0, 600, 1000, 300).hover("other"),
                                       Button("quit", "quit", 0, 1200, 1000, 300)
                                           .click([](App& app, Window&, Control&) { app.shutdown(); }),
                                   });
  return def;
}

// label and under share the rectangle at 2000,0; under is declared later and the tests expect it
// on top. The box at 4000 takes clicks, and the line at 6000 lets them through to the background.
const WindowDef& aDef() {
  static const WindowDef def =
      WindowDef("a", "a")
          .activated(note)
          .backgroundClicked([](App&, Window&) { journal.push_back("background"); })
          .add({
              Button("back", "back", 0, 0, 1000, 300).hover("to main").backTo("メイン"),
              Button("b", "b", 0, 600, 1000, 300).opens("b"),
              Label("label", "label", 2000, 0, 1000, 300)
                  .click([](App&, Window&, Control&) { journal.push_back("label"); }),
              Label("under", "under", 2000, 0, 1000, 300)
                  .click([](App&, Window&, Control&) { journal.push_back("under"); }),
              TextBox("box", 4000, 0, 1000, 300),
              Line("line", 6000, 0, 7000, 300),
          });
  return def;
}

// discard shows メイン before closing b, so a window is left when the event ends and the program goes
// on.
const WindowDef& bDef() {
  static const WindowDef def = WindowDef("b", "b").activated(note).add({
      Button("back", "back", 0, 0, 1000, 300).backTo("a"),
      Button("discard", "discard", 0, 600, 1000, 300).click([](App& app, Window& w, Control&) {
        app.show(app.window("メイン"));
        app.close(w);
      }),
  });
  return def;
}

const WindowDef& titleDef() {
  // The title's close box only closes it, whereas closing a game window's box ends the program, as
  // the tests below check.
  static const WindowDef def = WindowDef("title", "title").centred().closeBoxOnlyCloses().add({
      Button("start", "start", 0, 0, 1000, 300).click([](App& app, Window& title, Control&) {
        app.close(title);  // the program must survive the moment with no window
        // Showing メイン inside the same event leaves a window by the time the event ends, which is
        // when the program checks whether any window is left.
        app.show(app.window("メイン"));
      }),
  });
  return def;
}

// Members are built in declaration order, so platform and clocked exist before app takes them; the
// clock always returns 7.
struct Mechanics : ::testing::Test {
  HeadlessPlatform platform;
  ClockedRandom clocked{[] { return std::uint64_t{7}; }};
  App app{platform, clocked, {&titleDef(), &mainDef(), &aDef(), &bDef()}, {"メイン", "b", "a"}};

  // Clears the log, starts the app and presses start, so each test begins with メイン shown, the
  // title closed and the log holding only メイン's activation.
  void SetUp() override {
    journal.clear();
    app.start();
    app.clickOn(app.window("title"), app.window("title").find("start"));
  }
  // Goes through app.window, which creates a window on first use, so even a lookup has that side
  // effect.
  Window& w(const char* name) { return app.window(name); }
  void clickOn(const char* window, const char* control) {
    app.clickOn(w(window), w(window).find(control));
  }
};

// The title no longer exists after start, a is not created until w("a") touches it, and touching
// it does not show it.
TEST_F(Mechanics, WindowsAreCreatedOnFirstTouchAndActivatedWhenShown) {
  EXPECT_TRUE(app.running());
  EXPECT_EQ(app.existing("title"), nullptr);
  EXPECT_EQ(app.existing("a"), nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"activate メイン with メイン"}));
  w("a");  // touched, not shown
  ASSERT_NE(app.existing("a"), nullptr);
  EXPECT_FALSE(app.existing("a")->shown);
}

// a appears where メイン was moved to, and b does too after a has moved, since a switch uses the main
// screen's place; returning to a keeps a's own 50,60.
TEST_F(Mechanics, ASwitchShowsTheNewWindowBeforeHidingTheOldAtTheMainScreensPlace) {
  app.moveWindow(w("メイン"), 1000, 2000);
  clickOn("メイン", "go");
  EXPECT_EQ(journal.back(), "activate a with メイン a");
  EXPECT_FALSE(w("メイン").shown);
  EXPECT_EQ(w("a").geometry.left, 1000);
  EXPECT_EQ(w("a").geometry.top, 2000);

  app.moveWindow(w("a"), 50, 60);
  clickOn("a", "b");  // the main screen's place, not a's
  EXPECT_EQ(w("b").geometry.left, 1000);
  EXPECT_EQ(w("b").geometry.top, 2000);

  app.moveWindow(w("b"), 70, 80);
  clickOn("b", "back");  // a return keeps a where it was hidden
  EXPECT_EQ(journal.back(), "activate a with a b");
  EXPECT_EQ(w("a").geometry.left, 50);
  EXPECT_FALSE(w("b").shown);
  EXPECT_EQ(app.active(), &w("a"));
}

// Hovering highlights each control in turn without clearing the earlier ones; only the background
// turns all of them back to black and restores "back to main".
TEST_F(Mechanics, HighlightsStayUntilThePointerReachesTheBackground) {
  Window& m = w("メイン");
  app.moveOver(m, m.find("go"));
  app.moveOver(m, m.find("other"));
  EXPECT_EQ(m.find("go")->back, kHighlight);
  EXPECT_EQ(m.find("other")->back, kHighlight);
  EXPECT_EQ(m.find("help")->text, "other");
  app.moveOver(m, nullptr);
  EXPECT_EQ(m.find("go")->back, kBlack);
  EXPECT_EQ(m.find("other")->back, kBlack);
  EXPECT_EQ(m.find("help")->text, "back to main");
}

// a has no background text, so reaching the background clears the highlights but leaves "to main"
// in the help box.
TEST_F(Mechanics, AScreenWithoutDefaultHelpKeepsTheLastText) {
  clickOn("メイン", "go");
  Window& a = w("a");
  app.moveOver(a, a.find("back"));
  app.moveOver(a, nullptr);
  EXPECT_EQ(a.find("help")->text, "to main");
  EXPECT_EQ(a.find("back")->back, kBlack);
}

// The point 2500,100 lies in both labels; disabling under, then hiding label, lets the click fall
// to the next one down and finally to the background.
TEST_F(Mechanics, PointsFindTheTopmostEnabledLabelElseTheBackground) {
  clickOn("メイン", "go");
  Window& a = w("a");
  app.click(a, {2500, 100});
  EXPECT_EQ(journal.back(), "under");  // declared later, lies on top
  a.find("under")->enabled = false;
  app.click(a, {2500, 100});
  EXPECT_EQ(journal.back(), "label");
  a.find("label")->visible = false;
  app.click(a, {2500, 100});
  EXPECT_EQ(journal.back(), "background");
  journal.clear();
  app.click(a, {4500, 100});  // the text box takes the click
  app.click(a, {6500, 100});  // a line lets it through
  EXPECT_EQ(journal, (std::vector<std::string>{"background"}));
}

// Discarding b keeps the program running; quit ends it with no windows left, and a later click
// does nothing even though it touches a window.
TEST_F(Mechanics, TheProgramEndsOnlyWhenNoWindowIsLeftAfterAnEvent) {
  clickOn("メイン", "go");
  clickOn("a", "b");
  clickOn("b", "discard");  // b goes away, メイン is shown again
  EXPECT_TRUE(app.running());
  EXPECT_EQ(app.existing("b"), nullptr);
  EXPECT_EQ(journal.back(), "activate メイン with メイン b");

  clickOn("メイン", "quit");
  EXPECT_FALSE(app.running());
  EXPECT_TRUE(app.windows().empty());
  clickOn("メイン", "go");  // touches a new window, but the ended program does nothing
  EXPECT_FALSE(app.running());
}

// A Field finds its control through the "window.control" text, so it reaches the rebuilt b after
// discard, and a name with no control throws std::out_of_range on every use.
TEST_F(Mechanics, AKeptFieldFollowsItsWindowThroughDiscardAndRebuild) {
  const Field back = app.field("b.back");
  const Field box = app.field("a.box");
  box.setText("typed");  // the first touch creates the window
  EXPECT_EQ(w("a").control("box").text, "typed");
  clickOn("メイン", "go");
  clickOn("a", "b");
  back.setText("changed");
  EXPECT_EQ(w("b").control("back").text, "changed");
  clickOn("b", "discard");
  ASSERT_EQ(app.existing("b"), nullptr);
  // The old b and its controls are gone; the field reaches a new b with its initial caption.
  EXPECT_EQ(back.text(), "back");
  EXPECT_EQ(&back.control(), &w("b").control("back"));
  back.setVisible(false);
  EXPECT_FALSE(w("b").control("back").visible);
  EXPECT_EQ(box.text(), "typed");

  EXPECT_THROW(app.field("nowhere.x").text(), std::out_of_range);
  const Field missing = app.field("a.nothing");
  EXPECT_THROW(missing.text(), std::out_of_range);
  EXPECT_THROW(missing.text(), std::out_of_range);  // a failed lookup is not remembered
}

// Closing a's box ends the program even though b still exists.
TEST_F(Mechanics, TheCloseBoxOfAGameWindowClosesEverything) {
  clickOn("メイン", "go");
  w("b");
  app.closeBox(w("a"));
  EXPECT_FALSE(app.running());
}

// Only the title and main definitions are given here; centred places the title at half the free
// screen space each way, (screen - client) / 2.
TEST(Start, TheTitleAloneEndsTheProgramWithItsCloseBox) {
  HeadlessPlatform platform;
  ClockedRandom clocked{[] { return std::uint64_t{7}; }};
  App app{platform, clocked, {&titleDef(), &mainDef()}, {"メイン"}};
  app.start();
  Window& title = app.window("title");
  EXPECT_TRUE(title.shown);
  const Rect screen = platform.screen();
  EXPECT_EQ(title.geometry.left, (screen.width - kClientWidth) / 2);
  EXPECT_EQ(title.geometry.top, (screen.height - kClientHeight) / 2);
  app.closeBox(title);
  EXPECT_FALSE(app.running());
}

}  // namespace
}  // namespace volna
