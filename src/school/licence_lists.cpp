// The four licence lists: each shows the recipes of the two spells of its licence, as the
// spell book has them. Nothing on them changes.

#include <array>
#include <string>

#include "battle/spellbook.h"
#include "core/app.h"
#include "school/school.h"

namespace volna::school {

using namespace ui;

namespace {

struct List {
  const char* window;
  const char* caption;
  bool helpOnBackground;  // the first-class list writes its back text on the background
};

constexpr std::array<List, 4> kLists = {{
    {"nikourisuto", "第二種攻撃魔術リスト", false},
    {"itikourisuto", "第一種攻撃魔術リスト", true},
    {"hojyorisuto", "補助魔術リスト", false},
    {"tokusyurisuto", "特殊魔術リスト", false},
}};

WindowDef list(int licence) {
  const List& l = kLists.at(static_cast<std::size_t>(licence));
  std::vector<ControlDef> rows = {
      Label("nikou", l.caption, 360, 360, 3975, 375).size(14.25),
      Label("Label2", "必要な材料", 4560, 360, 1815, 375),
      Label("Label5", "必要な知識", 7440, 360, 1815, 375),
  };
  // Each spell: its name (explained on hover), its knowledge, and its materials as name and
  // count pairs in a column beside it.
  struct Place {
    const char* name;
    const char* knowledge;
    int top;
    int firstMaterialLabel;
  };
  constexpr std::array<Place, 2> places = {{{"Label1", "Label6", 1200, 8}, {"Label7", "Label15", 2520, 16}}};
  std::size_t placed = 0;
  for (const battle::Spell& s : battle::spells()) {
    if (s.licence != licence) continue;
    const Place& p = places.at(placed++);
    ControlDef name = Label(p.name, s.name, 360, p.top, 3495, 375).size(14.25);
    name.help = s.description;
    rows.push_back(std::move(name));
    rows.push_back(Label(p.knowledge, std::to_string(s.knowledge), 7440, p.top, 1815, 375));
    int number = p.firstMaterialLabel;
    int top = p.top;
    for (const battle::Ingredient& i : s.recipe) {
      rows.push_back(Label("Label" + std::to_string(number++), battle::magicMaterial(i.material).name, 4080, top,
                           2055, 375));
      rows.push_back(Label("Label" + std::to_string(number++), std::to_string(i.amount), 6240, top, 855, 375));
      top += 360;
    }
  }
  ControlDef back = Button("kyanseru", "戻る", 3480, 3600, 2775, 375).centred().backTo("sikaku");
  if (!l.helpOnBackground) back.help = {"魔術資格試験に戻ります。"};
  rows.push_back(std::move(back));
  WindowDef def = WindowDef(l.window, l.caption).add(std::move(rows));
  if (l.helpOnBackground) def.backgroundHelp = std::vector<std::string>{"魔術資格試験に戻ります。"};
  return def;
}

}  // namespace

const WindowDef& licenceListWindow(int licence) {
  static const std::array<WindowDef, 4> lists = {list(0), list(1), list(2), list(3)};
  return lists.at(static_cast<std::size_t>(licence));
}

}  // namespace volna::school
