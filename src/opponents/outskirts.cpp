// The outskirts matihazure: five places with three monsters each, and こびっとの館 with its one
// opponent. Visit counters open the next place.

#include <algorithm>

#include "core/app.h"
#include "opponents/encounter.h"
#include "opponents/opponents.h"
#include "opponents/rosters.h"

namespace volna::opponents {

using namespace ui;

namespace {

const Place& placeOf(const Control& button) {
  const auto& all = places();
  const auto it =
      std::find_if(all.begin(), all.end(), [&](const Place& p) { return p.button == button.def->name; });
  return it != all.end() ? *it : all.front();
}

// One of the place's monsters, drawn with its unequal chances; the visit counted; on to the
// battle.
void visit(App& app, Window& outskirts, Control& button) {
  const Place& place = placeOf(button);
  const Fighter& monster = monsterFor(place, drawOpponent(app, kPlaceDraws));
  count(app, "matihazure", place.counter, place.threshold, place.reveals);
  startFight(app, outskirts, monster);
}

// Always the same opponent: no draw, and no counter.
void visitKobit(App& app, Window& outskirts, Control&) { startFight(app, outskirts, kobit()); }

ControlDef placeButton(std::string_view name, std::string_view caption, int row) {
  return Button(name, caption, 4560, 360 + 720 * row, 3615, 375).centred().click(visit);
}

}  // namespace

const WindowDef& outskirtsWindow() {
  static const WindowDef def =
      WindowDef("matihazure", "街外れ")
          .background("町の外で闘います。", "闘いたい場所を右から選んでください。", "ステータスの確認も出来ます。")
          .add({
              placeButton("doukutu", "暗い洞窟", 0)
                  .hover("街からさほど離れていないところにある洞窟です。",
                         "豊かな自然に囲まれた美しい景色が広がっており、街の人もよく訪れるようです。",
                         "しかし最近、盗賊団がアジトにしているという噂があります。"),
              placeButton("kouzan", "閉ざされた鉱山", 1)
                  .hidden()
                  .hover("少し前まで発掘が進んでいた鉱山です。",
                         "現在は凶暴な魔物が出没するようになったため、腕に覚えのある者しか立ち入ることは出来ません。"),
              placeButton("jikken", "狂気の実験室", 2)
                  .hidden()
                  .hover("国外追放を命じられた学者が住んでいた謎の大型施設です。",
                         "学者がいなくなってからは使われておらず、時折妙な声が聞こえてくるという怪談話が話題になっています。"),
              placeButton("tika", "地下大空洞", 3)
                  .hidden()
                  .hover("最近発見された地下に広がる巨大な空洞です。",
                         "地獄につながっているなどと言われていますが、最深部にたどり着いた者は誰もいません。"),
              placeButton("tenkai", "天界への扉", 4)
                  .hidden()
                  .hover("地下大空洞の奥にある、空の上の天界に続く扉です。", "人間の立ち入る場所ではないかもしれません・・・。"),
              // A narrow, tall label: its caption runs down the right edge.
              Button("kobit", "こびっとの館", 8520, 360, 615, 3255)
                  .centred()
                  .hidden()
                  .hover("・・・・・・！？")
                  .click(visitKobit),
              // Visit counters of the first five places; never shown.
              Label("syouri", "0", 120, 120, 255, 255).at(0).hidden(),
              Label("syouri", "0", 420, 120, 255, 255).at(1).hidden(),
              Label("syouri", "0", 720, 120, 255, 255).at(2).hidden(),
              Label("syouri", "0", 1020, 120, 255, 255).at(3).hidden(),
              Label("syouri", "0", 1320, 120, 255, 255).at(4).hidden(),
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
          .frame("Line", 5, 4320, 120, 9375, 3855);
  return def;
}

}  // namespace volna::opponents
