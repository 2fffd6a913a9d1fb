// The arena kurasu: five classes of fighters; bout counters open the next class.

#include <algorithm>

#include "core/app.h"
#include "opponents/encounter.h"
#include "opponents/opponents.h"
#include "opponents/rosters.h"

namespace volna::opponents {

using namespace ui;

namespace {

// Matches the button's control name against each class's button. A name that matches no class
// falls back to the first class, the beginner class.
const ArenaClass& classOf(const Control& button) {
  const auto& classes = arenaClasses();
  const auto it = std::find_if(classes.begin(), classes.end(),
                               [&](const ArenaClass& k) { return k.button == button.def->name; });
  return it != classes.end() ? *it : classes.front();
}

// One fighter of the class at random, the bout counted (the special class counts none), and
// on to the battle.
void enterClass(App& app, Window& arena, Control& button) {
  const ArenaClass& klass = classOf(button);
  // The draw is clamped to 0..size−1, so it indexes the roster directly.
  const int d = drawOpponent(app, static_cast<int>(klass.roster.size()));
  const Fighter& fighter = klass.roster[static_cast<std::size_t>(d)];
  // Only the special class has counter −1. Example: the beginner class has counter 0, threshold 10
  // and reveals nomaru, so its tenth bout shows the normal class's button.
  if (klass.counter >= 0) count(app, "kurasu", klass.counter, klass.threshold, klass.reveals);
  startFight(app, arena, fighter);
}

// Rows are 720 twips apart, starting at top 360. Row 4 starts at 3240 and ends at 3615, inside the
// frame that reaches 3855.
ControlDef classButton(std::string_view name, std::string_view caption, int row) {
  return Button(name, caption, 4800, 360 + 720 * row, 4215, 375).centred().click(enterClass);
}

}  // namespace

// The four syouri labels, indexed 0 to 3 with at(), are the counters that ArenaClass::counter
// names. Every class button after the first starts hidden, and count() reveals it.
const WindowDef& arenaWindow() {
  static const WindowDef def =
      WindowDef("kurasu", "闘技場")
          .background("闘技場で闘います。", "闘いたいクラスを右から選んでください。",
                      "ステータスの確認も出来ます。")
          .add({
              classButton("bigina", "ビギナークラス", 0)
                  .hover("ザルグ入門者用のクラスです。", "ザルグのイロハを学びましょう。"),
              classButton("nomaru", "ノーマルクラス", 1)
                  .hidden()
                  .hover("ある程度戦闘になれたザルグン達のクラスです。", "ザルグする楽しさを教えてくれるでしょう。"),
              classButton("ekisupato", "エキスパートクラス", 2)
                  .hidden()
                  .hover("戦闘を知り尽くしたザルグン達のクラスです。", "ザルグの極意を叩きこまれることでしょう。"),
              classButton("ekusutora", "エクストラクラス", 3)
                  .hidden()
                  .hover("もはや戦うことなしでは生きられないザルグン達のクラスです。",
                         "狂気ともいえる強さを見せつけてくれるでしょう。"),
              classButton("supesyaru", "スペシャルクラス", 4)
                  .hidden()
                  .hover("いまだ謎に包まれたクラスです。",
                         "異形と化した者や、異世界の者もいるという噂が流れています。"),
              // Bout counters of the first four classes; never shown.
              Label("syouri", "0", 120, 120, 255, 255).at(0).hidden(),
              Label("syouri", "0", 420, 120, 255, 255).at(1).hidden(),
              Label("syouri", "0", 720, 120, 255, 255).at(2).hidden(),
              Label("syouri", "0", 1020, 120, 255, 255).at(3).hidden(),
              Button("syosai", "ステータス確認", 600, 1440, 3255, 375)
                  .centred()
                  .hover("キャラクタの詳細ステータスを見ることが出来ます。")
                  .opens("sutetasu"),
              Button("modoru", "戻る", 600, 2520, 3255, 375)
                  .centred()
                  .hover("メイン画面に戻ります。")
                  .backTo("メイン"),
          })
          .frame("Line", 1, 360, 1200, 4095, 3135)
          .frame("Line", 5, 4560, 120, 9255, 3855);
  // The definition is built once and returned by reference for the program's life.
  return def;
}

}  // namespace volna::opponents
