// The weapon and armour development screens bukai and bokai. They share their layout and
// their one development procedure; each keeps one copy of the six smithing material counts,
// which are one quantity (every change to one copy changes the other in the same step).

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/app.h"
#include "equipment/catalogue.h"
#include "equipment/equipment.h"

namespace volna::equipment {

using namespace ui;

namespace {

constexpr int kMaterials = 6;

struct Material {
  const char* nameLabel;
  const char* name;
  const char* count;  // the held count, on both screens
  const char* entry;  // the amount to use
};

const std::array<Material, kMaterials> kMaterialRows = {{
    {"tetu1", "鉄", "tetu", "tukautetu"},
    {"koutetu1", "鋼鉄", "koutetu", "tukaukou"},
    {"katai1", "硬い金属", "katai", "tukaukatai"},
    {"ayasii1", "妖しい石", "ayasii", "tukauaya"},
    {"hikaru1", "光る石", "hikaru", "tukauhikaru"},
    {"tenkai1", "天界の石", "tenkai", "tukautenkai"},
}};

enum Mat { kTetu, kKoutetu, kKatai, kAyasii, kHikaru, kTenkai };

// A recipe: each named material's entry strictly above its number, the money entry at least
// the row's money. Row i makes catalogue item i + 1; item 0 of each kind is owned from the start.
struct Need {
  Mat material;
  double above;
};
struct Recipe {
  std::array<Need, 2> needs;
  int count;  // how many of `needs` the row names
  double money;
};
using RecipeTable = std::array<Recipe, kPages * kSlots - 1>;

constexpr Recipe one(Mat m, double above, double money) { return {{{{m, above}, {m, 0}}}, 1, money}; }
constexpr Recipe two(Mat m1, double above1, Mat m2, double above2, double money) {
  return {{{{m1, above1}, {m2, above2}}}, 2, money};
}

// Each material drives a ladder of rungs; the last page needs two materials at once.
constexpr RecipeTable kWeaponRecipes = {{
    one(kTetu, 0, 200),    one(kTetu, 3, 1000),    one(kTetu, 10, 3000),
    one(kKoutetu, 0, 800), one(kKoutetu, 5, 1600), one(kKoutetu, 14, 3300), one(kKoutetu, 24, 5500),
    one(kKatai, 0, 2300),  one(kKatai, 5, 3500),   one(kKatai, 12, 5000),   one(kKatai, 20, 6000),
    one(kAyasii, 0, 4000), one(kAyasii, 3, 5500),  one(kAyasii, 11, 6800),  one(kAyasii, 21, 8000),
    one(kHikaru, 0, 5000), one(kHikaru, 8, 7000),  one(kHikaru, 21, 8300),  one(kHikaru, 30, 9000),
    one(kTenkai, 0, 6000), one(kTenkai, 11, 7500), one(kTenkai, 23, 8700),  one(kTenkai, 38, 10000),
    two(kAyasii, 10, kKatai, 18, 8000),
    two(kAyasii, 20, kKatai, 30, 9000),
    two(kAyasii, 37, kKatai, 38, 10000),
    two(kAyasii, 45, kKatai, 50, 12000),
    two(kHikaru, 41, kTenkai, 50, 14000),
    two(kHikaru, 60, kTenkai, 70, 18000),
    one(kTenkai, 99, 20000),
    two(kTetu, 99, kKoutetu, 99, 25000),
}};

// Armour is made like the weapon of the same page and slot, except for these rows.
struct Difference {
  int order;  // counted from 1, as the rows are tried
  Recipe recipe;
};
constexpr std::array<Difference, 2> kArmourDifferences = {{
    {2, one(kTetu, 3, 500)},   // 鉄の胸当て
    {3, one(kTetu, 8, 2500)},  // 鉄鎧　キュレスト
}};

constexpr RecipeTable armourRecipes() {
  RecipeTable table = kWeaponRecipes;
  for (const Difference& d : kArmourDifferences) table[d.order - 1] = d.recipe;
  return table;
}
constexpr RecipeTable kArmourRecipes = armourRecipes();

// What tells the two screens apart.
struct Smithy {
  Gear gear;
  const char* own;    // this screen: its counts, its money copy, its entry boxes
  const char* other;  // the second copy of the counts
  const RecipeTable* recipes;
};
const Smithy kWeaponSmithy{Gear::Weapon, "bukai", "bokai", &kWeaponRecipes};
const Smithy kArmourSmithy{Gear::Armour, "bokai", "bukai", &kArmourRecipes};

constexpr const char* kOutOfRange = "材料や金額が持っている範囲を越えています。";

// The page and slot of the item a row makes.
struct Made {
  int page;
  int slot;
};
Made madeBy(int row) { return {(row + 1) / kSlots + 1, (row + 1) % kSlots}; }

// The row the entries make, or -1. An owned item's row is skipped, so generous amounts give
// the lowest rung not yet owned.
int match(App& app, const Smithy& s, const std::array<double, kMaterials>& use, double money) {
  for (int row = 0; row < static_cast<int>(s.recipes->size()); ++row) {
    const Recipe& r = (*s.recipes)[row];
    bool applies = money >= r.money;
    for (int i = 0; i < r.count; ++i) applies = applies && use[r.needs[i].material] > r.needs[i].above;
    const Made m = madeBy(row);
    if (applies && !app.field(ownedFlag(s.gear, m.page, m.slot)).visible()) return row;
  }
  return -1;
}

// One attempt: everything typed is taken first, then the first recipe that applies makes its
// item; when none does, everything is given back in the same order.
void develop(App& app, Window& w, const Smithy& s) {
  std::array<double, kMaterials> use{};
  for (int i = 0; i < kMaterials; ++i) use[i] = typedNumber(app.field(s.own, kMaterialRows[i].entry).text());
  const double money = typedNumber(app.field(s.own, "tukaukane").text());

  // Every field the attempt writes, in the order it writes them, with the amount it takes.
  // Only this screen's own counts and money limit what may be used.
  struct Change {
    Field field;
    double amount;
    bool limits;
  };
  std::vector<Change> changes;
  for (const char* screen : {s.own, s.other})
    for (int i = 0; i < kMaterials; ++i)
      changes.push_back({app.field(screen, kMaterialRows[i].count), use[i], screen == s.own});
  changes.push_back({app.field(s.own, "kane"), money, true});
  changes.push_back({app.field("メイン", "kane"), money, false});

  bool refused = false;
  for (const Change& c : changes) {
    const double taken = c.field.number() - c.amount;
    refused = refused || (c.limits && taken < 0);
    // Amounts so large that taking leaves the numbers behind are refused alike.
    refused = refused || !std::isfinite(c.amount) || !std::isfinite(taken);
  }
  if (refused) {
    app.setHelp(w, kOutOfRange);
    return;
  }

  // Giving back restores what each field held: adding the amount to a count written with
  // fifteen digits would not return a count that an amount of more digits was taken from.
  std::vector<std::string> before;
  for (const Change& c : changes) before.push_back(c.field.text());
  for (Change& c : changes) c.field.setNumber(c.field.number() - c.amount);
  const int row = match(app, s, use, money);
  if (row >= 0) {
    const Made m = madeBy(row);
    app.message(Icon::Information, "開発成功！", std::string(item(s.gear, m.page, m.slot).name) + "を開発しました！");
    app.field(ownedFlag(s.gear, m.page, m.slot)).setVisible(true);
    return;
  }
  app.message(Icon::Information, "開発失敗・・・", "開発に失敗しました・・・");
  for (std::size_t i = 0; i < changes.size(); ++i) changes[i].field.setText(before[i]);
}

void developWeapon(App& app, Window& w, Control&) { develop(app, w, kWeaponSmithy); }
void developArmour(App& app, Window& w, Control&) { develop(app, w, kArmourSmithy); }

void refreshMoney(App& app, Window& w) { w.control("kane").text = app.field("メイン.kane").text(); }

WindowDef development(std::string_view name, std::string_view caption, Gear gear) {
  const bool weapons = gear == Gear::Weapon;
  std::vector<ControlDef> controls = {
      Label("jyuken", "使う材料を決めてください。", 480, 120, 8655, 375).size(14.25),
      Label("Label4", "材料名", 480, 600, 1815, 375),
      Label("Label5", "所持数", 2400, 600, 975, 375),
      Label("Label6", "使う数", 3480, 600, 1095, 375),
      Label("Label8", "材料名", 5040, 600, 1815, 375),
      Label("Label9", "所持数", 6960, 600, 975, 375),
      Label("Label10", "使う数", 8040, 600, 1095, 375),
  };
  for (int i = 0; i < kMaterials; ++i) {
    const Material& m = kMaterialRows[i];
    const int left = i < 3 ? 480 : 5040;
    const int top = 1080 + 600 * (i % 3);
    controls.push_back(Label(m.nameLabel, m.name, left, top, 1815, 375));
    controls.push_back(Label(m.count, "0", left + 1920, top, 975, 375));
    controls.push_back(TextBox(m.entry, left + 3000, top, 1095, 375));
  }
  controls.push_back(Label("Label3", "現在の所持金", 480, 3000, 2175, 375));
  controls.push_back(Label("kane", "0", 480, 3480, 2175, 375));
  controls.push_back(Label("Label2", "使うお金", 3000, 3000, 2175, 375));
  controls.push_back(TextBox("tukaukane", 3000, 3480, 2175, 375));
  controls.push_back(Button("kettei", "決定", 6720, 3000, 2175, 375)
                         .centred()
                         .hover(weapons ? "指定した素材とお金で武器を開発します。" : "指定した素材とお金で防具を開発します。")
                         .click(weapons ? developWeapon : developArmour));
  controls.push_back(Button("kyanseru", "戻る", 6720, 3600, 2175, 375)
                         .centred()
                         .hover(weapons ? "武器屋に戻ります。" : "防具屋に戻ります。")
                         .backTo(weapons ? "bukiya" : "boguya"));
  return WindowDef(name, caption)
      .activated(refreshMoney)
      .add(std::move(controls))
      .frame("Line", 5, 6600, 2880, 9000, 4080);
}

}  // namespace

const WindowDef& weaponDevelopmentWindow() {
  static const WindowDef def = development("bukai", "武器開発", Gear::Weapon);
  return def;
}

const WindowDef& armourDevelopmentWindow() {
  static const WindowDef def = development("bokai", "防具開発", Gear::Armour);
  return def;
}

}  // namespace volna::equipment
