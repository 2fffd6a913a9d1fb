// The licence exam screen sikaku. siken(i) holds "1" once licence i is passed; a passed
// licence opens its list again at no charge. There is no chance involved: a player with the
// money and the knowledge passes.

#include <array>
#include <string>

#include "core/app.h"
#include "school/school.h"

namespace volna::school {

using namespace ui;

namespace {

struct Exam {
  const char* button;
  const char* caption;
  int top;
  const char* knowledgeLabel;
  const char* feeLabel;
  int fee;
  int knowledge;
};

// Licence i opens licence list i.
constexpr std::array<Exam, 4> kExams = {{
    {"nikou", "第二種攻撃魔術資格試験", 600, "nikotisiki", "Label3", 1000, 500},
    {"itikou", "第一種攻撃魔術資格試験", 1320, "itikotisiki", "Label4", 5000, 2000},
    {"hojyo", "補助魔術資格試験", 2040, "itihotisiki", "Label6", 20000, 5000},
    {"tokusyu", "特殊魔術資格試験", 2760, "tokutisiki", "Label7", 60000, 10000},
}};

int licenceOf(const Control& button) {
  for (std::size_t i = 0; i < kExams.size(); ++i)
    if (button.def->name == kExams[i].button) return static_cast<int>(i);
  return 0;
}

// The money is checked before the knowledge, so a player short of both hears about the fee.
void takeExam(App& app, Window& sikaku, Control& button) {
  const int i = licenceOf(button);
  const Exam& exam = kExams.at(static_cast<std::size_t>(i));
  if (app.field("sikaku", "siken", i).strict() != 1) {
    const Field money = app.field("メイン.kane");
    const Field knowledge = app.field("sutetasu.ruiti");
    if (money.number() < exam.fee) {
      app.setHelp(sikaku, "受験料が足りません。");
      return;
    }
    if (knowledge.number() < exam.knowledge) {
      app.setHelp(sikaku, "知識が足りません。");
      return;
    }
    money.setNumber(money.number() - exam.fee);
    knowledge.setNumber(knowledge.number() - exam.knowledge);
    app.field("sikaku", "siken", i).setText("1");
  }
  app.screenSwitch(sikaku, licenceListWindow(i).name);
}

std::vector<ControlDef> examRows() {
  std::vector<ControlDef> rows;
  for (const Exam& e : kExams) {
    rows.push_back(Button(e.button, e.caption, 720, e.top, 4095, 375).centred().click(takeExam));
    rows.push_back(Label(e.knowledgeLabel, std::to_string(e.knowledge), 5520, e.top, 1815, 375));
    rows.push_back(Label(e.feeLabel, std::to_string(e.fee), 7920, e.top, 1455, 375));
  }
  return rows;
}

}  // namespace

const WindowDef& examWindow() {
  static const WindowDef def =
      WindowDef("sikaku", "魔術資格試験")
          .add(examRows())
          .add({
              Label("label1", "合格に必要な知識", 5160, 120, 2535, 375),
              Label("Label2", "受験料", 7800, 120, 1455, 375),
              Label("siken", "0", 6120, 3600, 255, 255).at(0).hidden(),
              Label("siken", "0", 6840, 3600, 255, 255).at(1).hidden(),
              Label("siken", "0", 7560, 3600, 255, 255).at(2).hidden(),
              Label("siken", "0", 8280, 3600, 255, 255).at(3).hidden(),
              Button("kyanseru", "戻る", 720, 3480, 4095, 375).centred().backTo("gakko"),
          })
          .frame("Line", 1, 480, 360, 5040, 4080);
  return def;
}

}  // namespace volna::school
