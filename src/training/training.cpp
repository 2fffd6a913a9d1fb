// The training ground sukiru: battle technique points buy technique levels, which raise an
// ability and earn titles. Titles (the button captions), levels and the points the next
// training needs are saved fields; the bands and titles are in ladder.cpp.

#include <algorithm>
#include <array>

#include "core/app.h"
#include "training/ladder.h"
#include "training/training.h"

namespace volna::training {

using namespace ui;

namespace {

struct Row {
  const char* button;   // its caption is the technique's title
  const char* ability;  // on メイン
  const char* needed;
  const char* level;
  const char* help;
};

constexpr std::array<Row, kTechniques> kRows = {{
    {"kinsukiru", "kin", "kinhitugi", "kinreberu", "筋力を上げます。"},
    {"wazasukiru", "waza", "wazahitugi", "wazareberu", "技を上げます。"},
    {"masukiru", "maryoku", "mahitugi", "mareberu", "魔力を上げます。"},
    {"kansukiru", "kansei", "kanhitugi", "kanreberu", "感性を上げます。"},
}};

void refreshPoints(App& app, Window& w) { w.control("ruigi").text = app.field("sutetasu.ruigi").text(); }

// One level more for the points it needs; each level makes the next one dearer by 5 × the
// level, and the band of the level trained from decides the increase and the title.
void train(App& app, Window& w, Control& button) {
  const auto it = std::find_if(kRows.begin(), kRows.end(), [&](const Row& r) { return button.is(r.button); });
  if (it == kRows.end()) return;
  const Row& row = *it;
  const auto technique = static_cast<std::size_t>(it - kRows.begin());

  const Field needed = app.field("sukiru", row.needed);
  const Field points = app.field("sutetasu.ruigi");
  const double c = needed.number();
  const double p = points.number();
  if (c > p) {
    app.setHelp(w, "戦闘技術が足りません。");
    return;
  }
  points.setNumber(p - c);

  const Field level = app.field("sukiru", row.level);
  const double l = level.number();
  const std::size_t b = bandOf(l);
  const Field ability = app.field("メイン", row.ability);
  ability.setNumber(ability.number() + band(b).increase);
  // Below level 10 the title stays whatever it is.
  if (b > 0) app.field("sukiru", row.button).setText(band(b).title[technique]);

  const Field shown = app.field("sukiru.ruigi");
  shown.setNumber(shown.number() - c);
  needed.setNumber(c + 5 * l);
  level.setNumber(l + 1);
}

}  // namespace

const WindowDef& trainingWindow() {
  static const WindowDef def = [] {
    std::vector<ControlDef> rows = {
        Label("label1", "必要な技術", 4320, 240, 1935, 375),
        Label("Label2", "技術レベル", 6600, 240, 1935, 375),
    };
    int top = 720;
    for (std::size_t t = 0; t < kRows.size(); ++t) {
      const Row& r = kRows[t];
      rows.push_back(Button(r.button, band(0).title[t], 480, top, 3495, 375).centred().hover(r.help).click(train));
      rows.push_back(Label(r.needed, "100", 4320, top, 1935, 375));
      rows.push_back(Label(r.level, "1", 6600, top, 1935, 375));
      top += 600;
    }
    rows.push_back(Label("Label10", "残り戦闘技術", 4320, 3480, 2175, 375));
    rows.push_back(Label("ruigi", "0", 6600, 3480, 2655, 375));
    rows.push_back(
        Button("kyanseru", "戻る", 480, 3480, 2055, 375).centred().hover("メイン画面に戻ります。").backTo("メイン"));
    return WindowDef("sukiru", "訓練場")
        .activated(refreshPoints)
        .add(std::move(rows))
        .frame("Line", 1, 240, 600, 4080, 3120);
  }();
  return def;
}

}  // namespace volna::training
