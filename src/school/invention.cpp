// The invention screen mahatu. Holds the six magic material counts. Whatever is typed is
// spent at once; then the first spell of the spell book whose recipe the amounts meet and
// which is not yet learned is learned. A failed attempt gives nothing back.

#include <cmath>
#include <string>

#include "battle/spellbook.h"
#include "core/app.h"
#include "school/school.h"

namespace volna::school {

using namespace ui;

namespace {

std::string entryOf(std::string_view material) { return "tukau" + std::string(material); }

double entry(Window& mahatu, std::string_view box) { return typedNumber(mahatu.control(box).text); }

void refreshKnowledge(App& app, Window& w) { w.control("tisiki").text = app.field("sutetasu.ruiti").text(); }

// Every amount typed is at least what the recipe asks (equal is enough).
bool meets(Window& mahatu, const battle::Spell& s) {
  for (const battle::Ingredient& i : s.recipe)
    if (entry(mahatu, entryOf(i.material)) < i.amount) return false;
  return entry(mahatu, "tukautisiki") >= s.knowledge;
}

void invent(App& app, Window& mahatu, Control&) {
  // What is left of each count once the entries are taken from it. A minus sign in an entry
  // raises the count. Amounts so large that a count would leave the numbers are refused like
  // amounts beyond what is held.
  struct Spend {
    Field field;
    double left;
  };
  std::vector<Spend> spend;
  for (const battle::MagicMaterial& m : battle::magicMaterials()) {
    const Field held = app.field("mahatu", m.field);
    spend.push_back({held, held.number() - entry(mahatu, entryOf(m.field))});
  }
  const double knowledge = entry(mahatu, "tukautisiki");
  const Field shown = app.field("mahatu.tisiki");
  const Field banked = app.field("sutetasu.ruiti");
  spend.push_back({shown, shown.number() - knowledge});
  bool refused = false;
  for (const Spend& s : spend) refused = refused || !(s.left >= 0) || !std::isfinite(s.left);
  if (refused) {
    app.setHelp(mahatu, "材料や知識が持っている範囲を越えています。");
    return;
  }
  for (const Spend& s : spend) s.field.setNumber(s.left);
  banked.setNumber(banked.number() - knowledge);

  for (const battle::Spell& s : battle::spells()) {
    const Field learned = app.field("syutoku", s.button);
    if (learned.visible() || !meets(mahatu, s)) continue;
    app.message(Icon::Information, "発明成功！", s.invented);
    learned.setVisible(true);
    app.field("masiyou", s.button).setVisible(true);
    return;
  }
  app.message(Icon::Information, "発明失敗・・・", "発明に失敗しました・・・");
}

// One material row: its name, the count held and the amount to use.
std::vector<ControlDef> row(std::string_view nameLabel, std::string_view material, int left, int top) {
  return {
      Label(nameLabel, battle::magicMaterial(material).name, left, top, 1815, 375),
      Label(material, "0", left + 1920, top, 975, 375),
      TextBox(entryOf(material), left + 3000, top, 1095, 375),
  };
}

std::vector<ControlDef> materialRows() {
  std::vector<ControlDef> rows;
  for (auto&& part : {
           row("Label14", "ao", 480, 1080),
           row("Label12", "doku", 480, 1680),
           row("Label1", "inseki", 480, 2280),
           row("kabek16", "mizu", 5040, 1080),
           row("label", "ha", 5040, 1680),
           row("Label7", "bi", 5040, 2280),
       })
    rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

}  // namespace

const WindowDef& inventionWindow() {
  static const WindowDef def =
      WindowDef("mahatu", "魔術発明")
          .activated(refreshKnowledge)
          .add({
              Label("jyuken", "使う材料と知識の量を決めてください。", 480, 120, 8655, 375).size(14.25),
              Label("Label4", "材料名", 480, 600, 1815, 375),
              Label("Label5", "所持数", 2400, 600, 975, 375),
              Label("Label6", "使う数", 3480, 600, 1095, 375),
              Label("Label8", "材料名", 5040, 600, 1815, 375),
              Label("Label9", "所持数", 6960, 600, 975, 375),
              Label("Label10", "使う数", 8040, 600, 1095, 375),
          })
          .add(materialRows())
          .add({
              Label("Label3", "現在の知識量", 480, 3000, 2175, 375),
              Label("tisiki", "0", 480, 3480, 2175, 375),
              Label("Label2", "使う知識量", 3000, 3000, 2175, 375),
              TextBox("tukautisiki", 3000, 3480, 2175, 375),
              Button("kettei", "決定", 6720, 3000, 2175, 375)
                  .centred()
                  .hover("指定した材料と知識量で魔術発明に挑みます。")
                  .click(invent),
              Button("kyanseru", "戻る", 6720, 3600, 2175, 375).centred().hover("魔術学校に戻ります。").backTo("gakko"),
          })
          .frame("Line", 5, 6480, 2880, 9135, 4140);
  return def;
}

}  // namespace volna::school
