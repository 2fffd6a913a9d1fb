/*
 * Gives each window name the function that builds its definition. windowTables is the single list
 * of windows, allWindows builds every one of them, and shutdownOrder names the windows in closing
 * order. The licence lists and equipment pages reuse one builder each, with the index fixed in a
 * template argument.
 */
#include "screens.h"

#include "battle/battle.h"
#include "equipment/equipment.h"
#include "hub/hub.h"
#include "opponents/opponents.h"
#include "school/school.h"
#include "training/training.h"

namespace volna {

namespace {

// Each instantiation fixes a licence or page index at compile time, so the table can hold a
// builder that takes no argument (build() is called bare). For example, licenceList<2> always
// yields the 補助魔術 list.
template <int Licence>
const ui::WindowDef& licenceList() {
  return school::licenceListWindow(Licence);
}
template <int Page>
const ui::WindowDef& weaponPage() {
  return equipment::weaponPageWindow(Page);
}
template <int Page>
const ui::WindowDef& armourPage() {
  return equipment::armourPageWindow(Page);
}

}  // namespace

const WindowTables& windowTables() {
  static const WindowTables tables{{
      {"title", hub::titleWindow},
      {"設定", hub::setupWindow},
      {"メイン", hub::mainWindow},
      {"sutetasu", hub::statusWindow},
      {"syutoku", hub::techniquesWindow},
      {"sento", battle::battleWindow},
      {"tukau", battle::spiritWindow},
      {"masiyou", battle::spellWindow},
      {"kekka", battle::resultWindow},
      {"kurasu", opponents::arenaWindow},
      {"matihazure", opponents::outskirtsWindow},
      {"sukiru", training::trainingWindow},
      {"gakko", school::schoolWindow},
      {"sikaku", school::examWindow},
      {"mahatu", school::inventionWindow},
      {"bukiya", equipment::weaponShopWindow},
      {"boguya", equipment::armourShopWindow},
      {"bukai", equipment::weaponDevelopmentWindow},
      {"bokai", equipment::armourDevelopmentWindow},
      {"nikourisuto", licenceList<0>},
      {"itikourisuto", licenceList<1>},
      {"hojyorisuto", licenceList<2>},
      {"tokusyurisuto", licenceList<3>},
      {"buhenkou1", weaponPage<1>},
      {"bohenkou1", armourPage<1>},
      {"buhenkou2", weaponPage<2>},
      {"bohenkou2", armourPage<2>},
      {"buhenkou3", weaponPage<3>},
      {"bohenkou3", armourPage<3>},
      {"buhenkou4", weaponPage<4>},
      {"bohenkou4", armourPage<4>},
  }};
  return tables;
}

const std::vector<const ui::WindowDef*>& allWindows() {
  // The lambda runs once, on the first call, and builds every window in table order. Later calls
  // return the same cached pointers.
  static const std::vector<const ui::WindowDef*> windows = [] {
    std::vector<const ui::WindowDef*> w;
    // The builders return references, so the vector keeps the addresses of the definitions they
    // return.
    for (const WindowTable& t : windowTables().list) w.push_back(&t.build());
    return w;
  }();
  return windows;
}

std::vector<std::string> shutdownOrder() {
  // Thirty names: every table entry except "title".
  return {"メイン",       "設定",      "tukau",     "tokusyurisuto", "syutoku",     "sutetasu",
          "sukiru",       "sikaku",    "sento",     "nikourisuto",   "matihazure",  "masiyou",
          "mahatu",       "kurasu",    "kekka",     "itikourisuto",  "hojyorisuto", "gakko",
          "bukiya",       "bukai",     "buhenkou4", "buhenkou3",     "buhenkou2",   "buhenkou1",
          "bokai",        "bohenkou4", "bohenkou3", "bohenkou2",     "bohenkou1",   "boguya"};
}

}  // namespace volna
