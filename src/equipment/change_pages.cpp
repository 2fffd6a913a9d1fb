// The eight change pages: four of weapons (buhenkou1..4) and four of armour (bohenkou1..4).
// An item is owned exactly when its name label buki(i) is shown; clicking it equips it.

#include <array>
#include <string>

#include "core/app.h"
#include "equipment/catalogue.h"
#include "equipment/equipment.h"

namespace volna::equipment {

using namespace ui;

namespace {

// The item's name and the value its page shows go to the status screen, which the fights
// read, and to the battle screen's copy. Texts are copied as they stand: no arithmetic.
template <Gear gear, bool confirm>
void equip(App& app, Window& page, Control& item) {
  constexpr bool weapon = gear == Gear::Weapon;
  const std::string& value = page.control("bukou" + std::to_string(item.index() + 1)).text;
  app.field("sutetasu", weapon ? "ebuki" : "ebougu").setText(item.text);
  app.field("sutetasu", weapon ? "kougeki" : "bougyo").setText(value);
  app.field("sento", weapon ? "kou" : "bou").setText(value);
  if constexpr (confirm) app.message(Icon::Information, "変更完了", "装備を変更しました");
}

// Every page confirms the change, except the last armour page, which has always changed the
// armour without a word.
ControlHandler equipOn(Gear gear, int n) {
  if (gear == Gear::Weapon) return equip<Gear::Weapon, true>;
  return n == kPages ? equip<Gear::Armour, false> : equip<Gear::Armour, true>;
}

WindowDef page(Gear gear, int n) {
  const bool weapons = gear == Gear::Weapon;
  WindowDef def(pageWindow(gear, n), weapons ? "武器変更" : "防具変更");
  std::vector<ControlDef> rows;
  for (int slot = 0; slot < kSlots; ++slot) {
    const Item& it = item(gear, n, slot);
    const int left = slot < 4 ? 480 : 5040;
    const int top = 240 + 840 * (slot % 4);
    ControlDef name = Button("buki", it.name, left, top, 4095, 375)
                          .at(slot)
                          .size(14.25)
                          .click(equipOn(gear, n));
    for (auto line : it.hover) name.help.emplace_back(line);
    if (!(n == 1 && slot == 0)) name.visible = false;  // only the first item is owned at start
    rows.push_back(std::move(name));
    const std::string number = std::to_string(slot + 1);
    rows.push_back(Label("bu" + number, weapons ? "攻" : "防", left + 2640, top + 360, 375, 375));
    rows.push_back(Label("bukou" + number, it.value, left + 3120, top + 360, 975, 375));
  }
  rows.push_back(Button("kyanseru", "戻る", 480, 3720, 1815, 375)
                     .centred()
                     .hover(weapons ? "武器屋に戻ります。" : "防具屋に戻ります。")
                     .backTo(weapons ? "bukiya" : "boguya"));
  if (n > 1)
    rows.push_back(Button("bumae1", "前へ", 3960, 3720, 1815, 375)
                       .centred()
                       .hover("前のリストに戻ります。")
                       .backTo(pageWindow(gear, n - 1)));
  if (n < kPages)
    rows.push_back(Button("butugi1", "次へ", 7440, 3720, 1815, 375)
                       .centred()
                       .hover("次のリストに進みます。")
                       .opens(pageWindow(gear, n + 1)));
  return std::move(def).add(std::move(rows)).frame("Line", 1, 240, 120, 9480, 3600);
}

}  // namespace

const WindowDef& weaponPageWindow(int n) {
  static const std::array<WindowDef, kPages> pages = {page(Gear::Weapon, 1), page(Gear::Weapon, 2),
                                                      page(Gear::Weapon, 3), page(Gear::Weapon, 4)};
  return pages.at(n - 1);
}

const WindowDef& armourPageWindow(int n) {
  static const std::array<WindowDef, kPages> pages = {page(Gear::Armour, 1), page(Gear::Armour, 2),
                                                      page(Gear::Armour, 3), page(Gear::Armour, 4)};
  return pages.at(n - 1);
}

}  // namespace volna::equipment
