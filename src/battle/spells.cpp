// The spell screen masiyou: a button for every learned spell, and casting. The buttons'
// visibility is the saved learned flags. Every cast, successful or not, ends the player's
// turn and returns to the battle; leaving by キャンセル keeps the turn. The help text stays
// when the pointer returns to the background.

#include <string>

#include "battle/battle.h"
#include "battle/spellbook.h"
#include "core/app.h"

namespace volna::battle {

using namespace ui;

namespace {

double ability(App& app, std::string_view name) { return app.field("メイン", name).number(); }
Field fight(App& app, std::string_view control) { return app.field("sento", control); }

// Magic power makes spells dear, sensitivity makes them cheap.
double breathCost(App& app, const Spell& s) {
  const double maryoku = ability(app, "maryoku");
  return floorInt(maryoku * s.costFactor / (ability(app, "kansei") / 10 + 5) + 10);
}

std::string costLine(double cost) { return "この魔術を使うには" + strForm(cost) + "の呼吸が必要です。"; }

// Sensitivity lifts the caster's score; the caster's own potential raises the bar.
bool succeeds(App& app, const Spell& s) {
  const double maryoku = ability(app, "maryoku");
  const double r1 = app.random().draw();
  const double kansei = ability(app, "kansei");
  const double r2 = app.random().draw();
  const double bar = ability(app, "maryoku") / 3 + s.c2 + ability(app, "senzai");
  const double r3 = app.random().draw();
  const double score = floorInt((maryoku / 3 + s.c1) / (5 * r1 + 1) + (5 * r2 + 1) * kansei);
  return bar / (5 * r3 + 1) <= score;
}

// The damage term ignores the opponent's defence; a small first draw makes it large.
double damage(App& app, const Spell& s) {
  const double maryoku = ability(app, "maryoku");
  const double r4 = divisorDraw(app.random().draw());
  const double senzai = ability(app, "senzai");
  const double r5 = app.random().draw();
  const double d = floorInt(maryoku / (5 * r4) + s.base - senzai / (10 * r5 + 1) / 2);
  return d <= 0 ? 0 : d;
}

// Lowers a value of the opponent by d, never below `least`.
void lower(const Field& f, double d, double least) {
  const double left = f.number() - d;
  if (left <= least)
    f.setNumber(least);
  else
    f.setNumber(left);
}

// A share of the equipment's own value, so that every cast adds the same amount.
double raise(App& app, std::string_view equipment) {
  return floorInt(app.field("メイン.maryoku").strict() / 300 + app.field("sutetasu", equipment).number() * 0.3);
}

void add(const Field& f, double amount) { f.setNumber(f.number() + amount); }

std::string replaced(std::string text, std::string_view mark, const std::string& by) {
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
  return text;
}

// The effect of a successful cast, paid for afterwards; returns the battle message.
std::string takeEffect(App& app, const Spell& s, double cost) {
  double d = 0;
  switch (s.effect) {
    case Effect::Damage:
      d = damage(app, s);
      lower(fight(app, "ehp"), d, 0);
      break;
    case Effect::Drain:
      d = damage(app, s);
      lower(fight(app, "ehp"), d, 0);
      add(fight(app, "hp"), d);
      break;
    case Effect::Disrupt:
      d = damage(app, s);
      lower(fight(app, "ekokyu"), d, 1);
      break;
    case Effect::RaiseAttack:
      add(fight(app, "kou"), raise(app, "kougeki"));
      break;
    case Effect::RaiseDefence:
      add(fight(app, "bou"), raise(app, "bougyo"));
      break;
    case Effect::Spirit:
      add(fight(app, "kiai"), floorInt(ability(app, "maryoku") / 2000 / 2) + 1);
      break;
  }
  add(fight(app, "kokyu"), -cost);
  if (s.effect != Effect::Spirit) add(fight(app, "kiai"), 1);
  std::string message = replaced(std::string(s.success), "{enemy}", fight(app, "enamae").text());
  return replaced(std::move(message), "{D}", strForm(d));
}

void cast(App& app, Window& masiyou, Control& button) {
  const Spell& s = spell(button.def->name);
  app.random().reseed();
  const double cost = breathCost(app, s);
  // A cost that is no number (only absurd abilities give one) is never affordable either.
  if (!(fight(app, "kokyu").number() > cost)) {
    app.message(Icon::Exclamation, "呼吸不足", "魔術を使うだけの呼吸が整っていません。\r\n" + costLine(cost));
    return;
  }
  if (succeeds(app, s)) {
    fight(app, "help").setText(takeEffect(app, s, cost));
  } else {
    fight(app, "help").setText("魔術に失敗してしまった。");
    add(fight(app, "kokyu"), -cost);
  }
  endTurn(app);
  app.screenReturn(masiyou, "sento");
}

// The description and the cost of the moment.
void explain(App& app, Window& masiyou, Control& button) {
  const Spell& s = spell(button.def->name);
  std::vector<std::string> lines = s.description;
  lines.push_back(costLine(breathCost(app, s)));
  app.setHelp(masiyou, joinLines(lines));
}

ControlDef spellButton(std::string_view button, int left, int top) {
  return Button(button, spell(button).name, left, top, 3135, 375).centred().hidden().click(cast).move(explain);
}

}  // namespace

const WindowDef& spellWindow() {
  static const WindowDef def =
      WindowDef("masiyou", "使用魔術選択")
          .add({
              Label("Label14", "習得魔術", 3840, 240, 2175, 375).size(14.25).centred(),
              spellButton("raddo", 1200, 840),
              spellButton("gio", 5280, 840),
              spellButton("daren", 1200, 1560),
              spellButton("dare", 5280, 1560),
              spellButton("bura", 1200, 2280),
              spellButton("kathi", 5280, 2280),
              spellButton("pire", 1200, 3000),
              spellButton("fosyu", 5280, 3000),
              Button("kyanseru", "キャンセル", 7440, 3720, 1695, 375)
                  .centred()
                  .hover("魔術を使うのをやめます。")
                  .backTo("sento"),
          })
          .frame("Line", 5, 960, 720, 8640, 3540);
  return def;
}

}  // namespace volna::battle
