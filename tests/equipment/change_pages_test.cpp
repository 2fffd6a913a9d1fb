// The shops and the eight change pages: navigation, hover help, and equipping an owned item.

#include <gtest/gtest.h>

#include <string>

#include "play.h"

namespace volna::testing {
namespace {

// Shows a change page the way its shop and its 次へ buttons reach it.
void openPage(Play& play, const std::string& page) {
  // The page name picks the shop: a name starting with buhenkou goes through the weapon shop, any
  // other through the armour shop.
  const bool weapons = page.starts_with("buhenkou");
  play.ok(weapons ? "click メイン.buki" : "click メイン.bougu");
  play.ok(weapons ? "click bukiya.bukihenkou" : "click boguya.bukihenkou");
  // Clicks the next button on every page before the wanted one; for buhenkou3, n runs over '1' and
  // '2'. The first eight characters are the page name without its digit, which holds for both
  // prefixes and for single-digit pages.
  for (char n = '1'; n < page.back(); ++n) play.ok("click " + page.substr(0, 8) + n + ".butugi1");
  ASSERT_EQ(play("shown"), page);
}

TEST(ChangePages, EquippingCopiesTheItemIntoTheStatusAndTheNextFight) {
  Play play;
  play.newGame();
  // Owning an item is the visibility of its page's buki control; slot 1 of each first page is made
  // owned here.
  play.field("buhenkou1.buki(1)").setVisible(true);
  play.field("bohenkou1.buki(1)").setVisible(true);
  openPage(play, "buhenkou1");
  play.ok("click buhenkou1.buki(1)");
  EXPECT_EQ(play.msgbox(), "information|変更完了|装備を変更しました");
  EXPECT_EQ(play("shown"), "buhenkou1");  // the page stays open
  play.ok("click buhenkou1.kyanseru");
  play.ok("click bukiya.kyanseru");
  openPage(play, "bohenkou1");
  play.ok("click bohenkou1.buki(1)");
  EXPECT_EQ(play.msgbox(), "information|変更完了|装備を変更しました");
  // Equipping writes the name and value into the status screen and the same value into the battle
  // screen's fields.
  EXPECT_EQ(play.text("sutetasu.ebuki"), "鉄剣　イグシャス");
  EXPECT_EQ(play.text("sutetasu.kougeki"), "23");
  EXPECT_EQ(play.text("sutetasu.ebougu"), "鉄の兜");
  EXPECT_EQ(play.text("sutetasu.bougyo"), "26");
  EXPECT_EQ(play.text("sento.kou"), "23");
  EXPECT_EQ(play.text("sento.bou"), "26");

  play.ok("click bohenkou1.kyanseru");
  play.ok("click boguya.kyanseru");
  // A fight begun after equipping starts from the equipped attack 23 and defence 26.
  play.ok("click メイン.togijyo");
  play.draws({0});
  play.ok("click kurasu.bigina");
  EXPECT_EQ(play("caption sento.kou"), "23");
  EXPECT_EQ(play("caption sento.bou"), "26");
  // ケイ's strong attack (d = 9): Int(2 × (10 × (3 × 0.99 + 1) − 1 × 26)) = 27 of 100.
  play.ok("click sento.taeru");
  // With these draws the strong attack worked out above lands, and 100 − 27 leaves the 73 checked
  // next.
  play.draws({0.9, 0.99, 0});
  play.ok("click sento");
  EXPECT_EQ(play.text("sento.hp"), "73");
  // A hit: Int(3 × 23 + 10 ÷ 3 − 10 ÷ 1 − 1 × 5) = 57.
  play.draws({0, 0.5, 0.9, 0, 0});
  play.ok("click sento.kougeki");
  // The damage of 57 follows from the equipped attack 23 in the formula above.
  EXPECT_EQ(play.text("sento.help"), "ケイに 57のダメージを与えた。");
}

TEST(ChangePages, EveryPageEquipsItsOwnSlotAndOnlyTheLastArmourPageStaysSilent) {
  struct Case {
    const char* page;
    int slot;
    const char* nameField;
    const char* valueField;
    const char* battleField;
    const char* name;
    const char* value;
    bool message;
  };
  // Slot 0 of the first weapon page is the wooden sword worn from the start; equipping it again
  // still shows the message, while both cases on the last armour page show none.
  const Case cases[] = {
      {"buhenkou1", 0, "ebuki", "kougeki", "kou", "木刀", "16", true},  // already worn: said again
      {"buhenkou2", 3, "ebuki", "kougeki", "kou", "名刀　正国", "155", true},
      {"buhenkou3", 6, "ebuki", "kougeki", "kou", "神天剣　龍玉", "384", true},
      {"buhenkou4", 7, "ebuki", "kougeki", "kou", "終末剣　絶望の黒", "1000", true},
      {"bohenkou2", 4, "ebougu", "bougyo", "bou", "魔術合金の篭手", "102", true},
      {"bohenkou3", 0, "ebougu", "bougyo", "bou", "聖騎士の篭手", "157", true},
      {"bohenkou4", 7, "ebougu", "bougyo", "bou", "ブルーリボン", "1000", false},
      {"bohenkou4", 0, "ebougu", "bougyo", "bou", "妖魔の篭手", "284", false},
  };
  for (const Case& c : cases) {
    Play play;
    play.newGame();
    const std::string item = std::string(c.page) + ".buki(" + std::to_string(c.slot) + ")";
    play.field(item).setVisible(true);
    openPage(play, c.page);
    play.ok("click " + item);
    EXPECT_EQ(play.text(std::string("sutetasu.") + c.nameField), c.name) << item;
    EXPECT_EQ(play.text(std::string("sutetasu.") + c.valueField), c.value) << item;
    EXPECT_EQ(play.text(std::string("sento.") + c.battleField), c.value) << item;
    EXPECT_EQ(play.msgbox(), c.message ? "information|変更完了|装備を変更しました" : "none") << item;
  }
}

// An unowned item's buki control stays hidden, yet its bu and bukou labels, numbered 1 to 8 where
// the slots run 0 to 7, still show its kind and value.
TEST(ChangePages, UnownedItemsShowTheirValuesButCannotBeTouched) {
  Play play;
  play.newGame();
  openPage(play, "bohenkou3");
  for (int slot = 0; slot < 8; ++slot) {
    const std::string n = std::to_string(slot + 1);
    EXPECT_EQ(play("visible bohenkou3.buki(" + std::to_string(slot) + ")"), "false");
    EXPECT_EQ(play("visible bohenkou3.bu" + n), "true");
    EXPECT_EQ(play("visible bohenkou3.bukou" + n), "true");
    EXPECT_EQ(play("caption bohenkou3.bu" + n), "防");
  }
  EXPECT_EQ(play("caption bohenkou3.bukou8"), "345");
  // The click returns an error instead of acting, and the armour worn from the start stays.
  EXPECT_EQ(play("click bohenkou3.buki(7)"), "error: control hidden: bohenkou3.buki(7)");
  EXPECT_EQ(play.text("sutetasu.ebougu"), "普通の服");
}

TEST(ChangePages, NextTakesTheMainScreensPlaceAndPreviousKeepsThePagesOwn) {
  Play play;
  play.newGame();
  play.ok("drag メイン 300 400");
  openPage(play, "buhenkou1");
  play.ok("drag buhenkou1 1000 1100");
  // The next page opens where the main screen stood (300 400), not where the dragged page 1 stood
  // (1000 1100).
  play.ok("click buhenkou1.butugi1");
  EXPECT_EQ(play("geometry buhenkou2"), "300 400 9705 6585");
  play.ok("click buhenkou2.butugi1");
  play.ok("click buhenkou3.butugi1");
  EXPECT_EQ(play("shown"), "buhenkou4");
  // The last page has no next button and the first has no previous button; asking for either names
  // an unknown control.
  EXPECT_EQ(play("visible buhenkou4.butugi1"), "error: unknown control: buhenkou4.butugi1");
  play.ok("click buhenkou4.bumae1");
  play.ok("click buhenkou3.bumae1");
  play.ok("click buhenkou2.bumae1");
  EXPECT_EQ(play("shown"), "buhenkou1");
  // Going back through the previous buttons returns page 1 to its own dragged place.
  EXPECT_EQ(play("geometry buhenkou1"), "1000 1100 9705 6585");
  EXPECT_EQ(play("visible buhenkou1.bumae1"), "error: unknown control: buhenkou1.bumae1");
  play.ok("click buhenkou1.kyanseru");
  EXPECT_EQ(play("shown"), "bukiya");
  play.ok("click bukiya.kyanseru");
  EXPECT_EQ(play("shown"), "メイン");
  // Leaving both shops puts the main screen back where it was dragged.
  EXPECT_EQ(play("geometry メイン"), "300 400 9705 6585");
}

TEST(ChangePages, HoverExplainsTheItemsAndTheBackgroundKeepsTheText) {
  struct Case {
    const char* control;
    const char* help;
  };
  const Case cases[] = {
      {"buhenkou2.buki(7)",
       "どんなに腕の未熟な者でも敵の首を跳ねられるとさえ言われる剣。\\r\\n非常に軽く、敵に反撃の隙を与えないほどの連撃が可能である。"},
      {"buhenkou2.butugi1", "次のリストに進みます。"},
      {"buhenkou2.bumae1", "前のリストに戻ります。"},
      {"buhenkou2.kyanseru", "武器屋に戻ります。"},
      {"bohenkou2.buki(6)", "魔術合金で作られた胸当て。"},
      {"bohenkou2.kyanseru", "防具屋に戻ります。"},
      {"bukiya.bukikaihatu", "手に入れた素材とお金を使って新たな武器を開発します。"},
      {"bukiya.bukihenkou", "現在装備している武器を変更します。"},
      {"boguya.bukikaihatu", "手に入れた素材とお金を使って新たな防具を開発します。"},
      {"boguya.bukihenkou", "現在装備している防具を変更します。"},
      {"boguya.kyanseru", "メイン画面に戻ります。"},
  };
  for (const Case& c : cases) {
    Play play;
    play.newGame();
    const std::string control = c.control;
    // The window is the control's prefix; change pages are reached through openPage, the shops
    // from the main screen.
    const std::string window = control.substr(0, control.find('.'));
    // Making the control visible lets it be hovered whether or not the item is owned.
    play.field(control).setVisible(true);
    if (window.find("henkou") != std::string::npos)
      openPage(play, window);
    else
      play.ok(window == "bukiya" ? "click メイン.buki" : "click メイン.bougu");
    EXPECT_EQ(play("caption " + window + ".help"), "") << control;  // nothing until the first hover
    play.ok("move " + control);
    // Hover greys the control and sets the help; moving onto the window background restores black
    // but leaves the help text as it was.
    EXPECT_EQ(play("color " + control), "#BEBEBE") << control;
    EXPECT_EQ(play("caption " + window + ".help"), c.help) << control;
    play.ok("move " + window);
    EXPECT_EQ(play("color " + control), "#000000") << control;
    EXPECT_EQ(play("caption " + window + ".help"), c.help) << control;
  }
}

}  // namespace
}  // namespace volna::testing
