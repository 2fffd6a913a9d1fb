// The acquired-techniques screen syutoku: the four technique levels and the learned spells.
// The spell labels are the saved learned flags (shown = learned).

#include "battle/spellbook.h"
#include "core/app.h"
#include "hub/hub.h"

namespace volna::hub {

using namespace ui;

namespace {

// Runs each time the window is activated. It copies the four level fields of sukiru into the
// labels of the same name, so the "1" that level() sets is only the caption before the first
// activation.
void activated(App& app, Window& w) {
  for (const char* level : {"kinreberu", "wazareberu", "mareberu", "kanreberu"})
    w.control(level).text = app.field("sukiru", level).text();
}

// A learned spell, named and explained as the spell book has it.
ControlDef spell(std::string_view button, int left, int top) {
  // The control name doubles as the spell-book key. The label starts hidden, and its help text is
  // the spell's description.
  const battle::Spell& s = battle::spell(button);
  ControlDef label = Label(button, s.name, left, top, 2175, 375).size(14.25).hidden();
  label.help = s.description;
  return label;
}

// Technique rows share one column at 6240 twips; their levels sit at 7920 on the same tops.
ControlDef row(std::string_view name, std::string_view caption, int top) {
  return Label(name, caption, 6240, top, 1335, 375);
}

ControlDef level(std::string_view name, int top) { return Label(name, "1", 7920, top, 1455, 375); }

}  // namespace

// Built once, on the first call, and kept for the program's life as a function-local static.
const WindowDef& techniquesWindow() {
  static const WindowDef def =
      WindowDef("syutoku", "習得魔術・特技")
          .activated(activated)
          .add({
              Label("Label14", "習得魔術", 1920, 120, 2175, 375).size(14.25),
              spell("raddo", 480, 840),
              spell("daren", 480, 1680),
              spell("bura", 480, 2520),
              spell("pire", 480, 3360),
              spell("gio", 3240, 840),
              spell("dare", 3240, 1680),
              spell("kathi", 3240, 2520),
              spell("fosyu", 3240, 3360),
              Label("Label9", "技術レベル", 7920, 240, 1575, 255),
              row("Label10", "筋力特技", 720),
              row("Label11", "技特技", 1200),
              row("Label12", "魔力特技", 1680),
              row("Label13", "感性特技", 2160),
              level("kinreberu", 720),
              level("wazareberu", 1200),
              level("mareberu", 1680),
              level("kanreberu", 2160),
              Button("kyanseru", "戻る", 7920, 3600, 1215, 375)
                  .centred()
                  .hover("詳細ステータス画面に戻ります。")
                  .backTo("sutetasu"),
          })
          .frame("Line", 5, 7680, 3480, 9360, 4080);
  return def;
}

}  // namespace volna::hub
