// volna-monkey: random play through volna-script's own commands, with what must hold whatever
// the player does checked after every command.
//
//   volna-monkey [--events N] [--seed S] [--dir DIR]
//
// It plays game after game in one program directory: clicks on the labels of the window that
// is shown and on its background, pointer moves, text typed into entry boxes, list choices,
// scripted draws, window drags, close boxes, keys, queries and malformed commands. A game starts
// from the title, so it may continue the save an earlier game left. It only knows the window
// tables, so every screen that is added is played as soon as it is declared.
//
// After every command: exactly one line was answered, and "ok" where the command was one the
// player could give; at most one window is shown; no number field, and no other caption that
// was not typed, holds "inf" or "nan"; the two copies of every smithing material and spell flag
// are equal; no save failed and no handler stopped on a caption that is not a number. After every
// save the file is continued in a second game and must give back the same 149 fields.
//
// The game being played is kept in DIR/replay: the save.dat it started from, its commands and
// their answers, so a failure (or a crash) can be replayed with volna-script; a failure prints
// the seed, the reason and the last commands.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/save.h"
#include "driver.h"
#include "screens.h"

namespace volna::monkey {

namespace fs = std::filesystem;

// A rule that random play broke.
struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Value {
  std::string text;
  bool visible = false;
};

const ui::WindowDef& tableOf(std::string_view window) {
  for (const ui::WindowDef* def : allWindows())
    if (def->name == window) return *def;
  throw std::logic_error("no window is declared as " + std::string(window));
}

// A field as the game holds it, without creating its window (which would make the checks
// change what a replay of the same commands does): a window not yet created holds its
// table's initial values.
Value peek(App& app, const std::string& path) {
  const auto dot = path.find('.');
  const std::string window = path.substr(0, dot);
  std::string control = path.substr(dot + 1);
  int index = -1;
  if (const auto open = control.find('('); open != std::string::npos) {
    index = std::stoi(control.substr(open + 1));
    control.resize(open);
  }
  if (ui::Window* w = app.existing(window)) {
    const ui::Control& c = w->control(control, index);
    return {c.text, c.visible};
  }
  const ui::ControlDef* c = tableOf(window).find(control, index);
  if (!c) throw std::logic_error("no control " + path);
  return {c->caption, c->visible};
}

// "inf", "infinity" or "nan" as a word of its own, as a number written without care shows.
bool holdsNonFinite(std::string_view text) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (std::size_t i = 0; i < text.size();) {
    if (!letter(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    std::string word;
    while (j < text.size() && letter(text[j])) word += static_cast<char>(text[j++] | 0x20);
    if (word == "inf" || word == "infinity" || word == "nan") return true;
    i = j;
  }
  return false;
}

bool numeric(std::string_view caption) { return strictNumber(caption).has_value(); }

class Monkey {
 public:
  Monkey(fs::path dir, std::uint64_t seed) : dir_(std::move(dir)), seed_(seed), rng_(seed) {
    fs::create_directories(dir_ / "game");
    fs::create_directories(dir_ / "replay");
    fs::remove(dir_ / "game" / "save.dat");  // the same seed plays the same games
  }

  void run(std::uint64_t events) {
    while (events_ < events) {
      if (!driver_ || !driver_->app().running()) startGame();
      step();
    }
  }

  void reportFailure(const std::string& why) const {
    std::cerr << "volna-monkey: seed " << seed_ << ": broken after " << events_ << " events, in game "
              << games_ << ":\n  " << script::escape(why) << "\nlast commands of that game:\n";
    for (const auto& line : recent_) std::cerr << "  " << line << "\n";
    const fs::path replay = dir_ / "replay";
    std::cerr << "replay that game (it starts from the save.dat beside its commands and answers):\n"
              << "  cp -r " << replay << " /tmp/volna-replay && volna-script --dir /tmp/volna-replay --seed "
              << gameSeed_ << " < /tmp/volna-replay/commands.txt | diff /tmp/volna-replay/answers.txt -\n";
  }

  void summary(std::ostream& out) const {
    out << "volna-monkey: seed " << seed_ << ": " << events_ << " events in " << games_ << " games, "
        << continued_ << " games continued, " << verified_ << " saves continued to the same fields, "
        << seen_.size() << " of " << allWindows().size() << " windows shown";
    std::string never;
    for (const ui::WindowDef* def : allWindows())
      if (!seen_.count(def->name)) never += " " + def->name;
    if (!never.empty()) out << " (never:" << never << ")";
    out << "\n";
  }

 private:
  // --- random choices ---
  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[below(v.size())];
  }
  // Index into `weights`, drawn in proportion to them.
  std::size_t weighted(const std::vector<double>& weights) {
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(rng_);
  }

  void startGame() {
    ++games_;
    gameSeed_ = rng_() % 1000000000;
    const fs::path save = dir_ / "game" / "save.dat";
    const fs::path start = dir_ / "replay" / "save.dat";
    fs::remove(start);
    if (fs::exists(save)) fs::copy_file(save, start);
    transcript_ = std::ofstream(dir_ / "replay" / "commands.txt", std::ios::trunc);
    transcript_ << "# volna-monkey seed " << seed_ << ", game " << games_ << ": volna-script --seed "
                << gameSeed_ << "\n";
    answers_ = std::ofstream(dir_ / "replay" / "answers.txt", std::ios::trunc);
    recent_.clear();
    driver_ = std::make_unique<script::Driver>(dir_ / "game", gameSeed_);
    check();
  }

  // One command as the player (or a careless program) would give it; its answer must be one
  // line, and "ok" or a value where the command is one the player could give.
  std::string send(const std::string& command, bool mustSucceed) {
    ++events_;
    transcript_ << command << std::endl;
    const auto answer = driver_->run(command);
    answers_ << answer.value_or("") << std::endl;
    if (recent_.size() == 40) recent_.pop_front();
    recent_.push_back(command + "  ->  " + answer.value_or("(nothing)"));
    if (!answer) throw Broken("no answer to: " + command);
    if (answer->find_first_of("\r\n") != std::string::npos)
      throw Broken("more than one line answered to: " + command);
    if (mustSucceed && answer->rfind("error: ", 0) == 0) throw Broken(command + " answered " + *answer);
    return *answer;
  }

  void act(const std::string& command, bool mustSucceed = true) {
    const bool wasRunning = driver_->app().running();
    const std::string shownWindow = shown() ? shown()->name() : "";
    send(command, mustSucceed);
    check();
    if (wasRunning && !driver_->app().running() && command.rfind("click ", 0) == 0)
      ending_.insert(command.substr(6));  // played less from now on, so games last longer
    if (shownWindow == "title" && shown() && shown()->name() == "メイン" && command == "click title.continue")
      ++continued_;
    takeMessageBoxes();
  }

  void takeMessageBoxes() {
    for (;;) {
      const std::string box = send("msgbox", true);
      if (box == "none") return;
      const auto bar = box.find('|');  // ICON|TITLE|TEXT
      const std::string title = box.substr(bar + 1, box.find('|', bar + 1) - bar - 1);
      if (title == "封印失敗") throw Broken("a save failed: " + box);
      if (title == "エラー") throw Broken("a handler stopped on a caption that is not a number: " + box);
      if (title == "封印完了") verifySave();
    }
  }

  // The file just written, continued by a second game in the same directory, gives back every
  // saved field: the caption of a text line, the visibility of a flag line.
  void verifySave() {
    std::ifstream in(dir_ / "game" / "save.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(bytes.substr(start, end - start));
    const auto fields = save::savedFields();
    if (lines.size() != fields.size() || bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n")
      throw Broken("the save does not have " + std::to_string(fields.size()) + " lines ending in CR LF");

    script::Driver second(dir_ / "game", 1);
    if (second.run("click title.continue") != "ok" || second.platform().boxes().size() != 1 ||
        second.run("shown") != "メイン")
      throw Broken("a save just written could not be continued");
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const Value had = peek(driver_->app(), fields[i]);
      const Value got = peek(second.app(), fields[i]);
      const bool flag = lines[i].rfind('#', 0) == 0;
      if (flag ? had.visible != got.visible : had.text != got.text)
        throw Broken("line " + std::to_string(i + 1) + " (" + fields[i] + ") continues as \"" +
                     (flag ? (got.visible ? "shown" : "hidden") : got.text) + "\", was \"" +
                     (flag ? (had.visible ? "shown" : "hidden") : had.text) + "\"");
    }
    ++verified_;
  }

  ui::Window* shown() const { return shown_; }

  void check() {
    App& app = driver_->app();
    shown_ = nullptr;
    if (!app.running()) return;
    int showing = 0;
    for (ui::Window* w : app.windows()) {
      if (w->shown) {
        ++showing;
        shown_ = w;
        seen_.insert(w->name());
      }
      for (const ui::Control& c : w->controls()) {
        if (c.kind() != ui::Kind::Label || !holdsNonFinite(c.text)) continue;
        if (numeric(c.def->caption) || !typed_.count(c.text))
          throw Broken(w->name() + "." + c.path() + " holds \"" + c.text + "\"");
      }
    }
    if (showing > 1) throw Broken(std::to_string(showing) + " windows shown at once");
    sameCopies(app, "bukai", "bokai", {"tetu", "koutetu", "katai", "ayasii", "hikaru", "tenkai"}, false);
    sameCopies(app, "syutoku", "masiyou", {"raddo", "daren", "dare", "gio", "kathi", "pire", "bura", "fosyu"}, true);
  }

  // Each control of the list holds the same value on both windows: its caption, or for a flag
  // its visibility.
  static void sameCopies(App& app, const char* one, const char* other,
                         std::initializer_list<const char*> controls, bool flags) {
    ui::Window* a = app.existing(one);
    ui::Window* b = app.existing(other);
    const ui::WindowDef& aTable = tableOf(one);
    const ui::WindowDef& bTable = tableOf(other);
    auto value = [](ui::Window* w, const ui::WindowDef& table, const char* c) {
      if (w) {
        const ui::Control& live = w->control(c);
        return Value{live.text, live.visible};
      }
      const ui::ControlDef* initial = table.find(c);
      return Value{initial->caption, initial->visible};
    };
    for (const char* c : controls) {
      const auto [aText, aShown] = value(a, aTable, c);
      const auto [bText, bShown] = value(b, bTable, c);
      if (flags ? aShown != bShown : aText != bText)
        throw Broken(std::string(c) + " differs: " + one + " " + (flags ? (aShown ? "shown" : "hidden") : aText) +
                     ", " + other + " " + (flags ? (bShown ? "shown" : "hidden") : bText));
    }
  }

  // --- what to do next ---
  std::string randomText(ui::Window& w) {
    static const std::vector<std::string> numbers = {
        "0",   "1",     "-1",   "5",     "10",   "100",   "12.5", "-0",     " 7 ",    "1e3",  "1E+20",
        "1e308", "1e999", "-1e999", "inf", "-inf", "nan", "Infinity", "0x10", "3abc", "１０", "",
        "99999999999999999999", "0.000001", "+4", ".5", "5.",
        // as an input method types them in full-width mode
        "－５", "．５", "−２", "　３", "－１２３４５６７８９０１２３４５４３２１"};
    static const std::vector<std::string> pieces = {
        "a", "Z", "7", " ", "　", "テ", "ス", "ト", "勇", "者", "ｶﾀ", ",", "\"", "\\", "\r", "\n", "\t",
        "#TRUE#", "😀", "é", "～", "〜", "①", "髙", "\xc2\xa0"};
    switch (below(5)) {
      case 0:
      case 1:
        return pick(numbers);
      case 2: {  // a caption of this window, such as an amount to be spent or distributed
        std::vector<const ui::Control*> labels;
        for (const auto& c : w.controls())
          if (c.kind() == ui::Kind::Label) labels.push_back(&c);
        if (labels.empty()) return "1";
        const std::string caption = pick(labels)->text;
        if (chance(0.3)) return plainText(floorInt(leadingNumber(caption) / 2));
        return caption;
      }
      case 3:
        return std::to_string(static_cast<long long>(below(2000000)) - 1000000);
      default: {
        std::string s;
        const std::size_t n = chance(0.05) ? 200 + below(200) : 1 + below(12);
        for (std::size_t i = 0; i < n; ++i) s += pick(pieces);
        return s;
      }
    }
  }

  std::string randomDraws() {
    std::string s = "rng";
    for (std::size_t i = 0, n = 1 + below(3); i < n; ++i) {
      switch (below(4)) {
        case 0: s += " 0"; break;
        case 1: s += " 0.99999994"; break;
        default: s += " " + plainText(static_cast<double>(below(1000)) / 1000);
      }
    }
    return s;
  }

  std::string anyControlOf(const ui::WindowDef& def) {
    const ui::ControlDef& c = def.controls[below(def.controls.size())];
    return def.name + "." + c.name + (c.index >= 0 ? "(" + std::to_string(c.index) + ")" : "");
  }

  // Queries name only windows that exist: a query creates a window it names, as the game's own
  // code would, and a window the game itself has not created yet (or has closed, like the
  // title) would then keep the program running after its last shown window closes.
  void query() {
    const ui::Window& w = *pick(driver_->app().windows());
    const ui::WindowDef& def = w.def();
    const ui::ControlDef& c = def.controls[below(def.controls.size())];
    const std::string name = def.name + "." + c.name + (c.index >= 0 ? "(" + std::to_string(c.index) + ")" : "");
    std::vector<std::string> queries = {"visible " + name, "enabled " + name, "color " + name,
                                        "geometry " + def.name, "caption " + def.name,
                                        "exists " + pick(allWindows())->name, "shown", "active", "running", "file"};
    if (c.kind != ui::Kind::Line) queries.push_back("caption " + name);
    if (c.kind == ui::Kind::List) queries.push_back("items " + name);
    send(pick(queries), true);
    check();
  }

  // Commands that must be refused with one line and no change.
  void malformed(ui::Window& w) {
    const ui::WindowDef& other = *pick(allWindows());
    const std::vector<std::string> commands = {
        "click " + anyControlOf(other), "type " + anyControlOf(other) + " x", "jump " + w.name(),
        "click", "type", "rng", "rng 1", "rng -0.5", "drag " + w.name() + " x 1",
        "drag " + w.name() + " 1e300 0", "caption " + w.name() + ".kin(", "visible " + w.name() + ".(3)",
        "click " + w.name() + ".x(99999999999)", "choose " + anyControlOf(other) + " 存在しない",
        "msgbox extra", "exists", "geometry nowhere", "close " + anyControlOf(other)};
    send(pick(commands), false);
    check();
    takeMessageBoxes();
  }

  void step() {
    ui::Window* wp = shown();
    if (!wp) throw Broken("the program runs with no window shown");
    ui::Window& w = *wp;
    std::vector<const ui::Control*> labels, boxes, lists;
    std::vector<double> labelWeights;
    for (const auto& c : w.controls()) {
      if (!c.visible || !c.enabled) continue;
      if (c.kind() == ui::Kind::Label) {
        const bool acts = c.def->onClick || !c.def->switchTo.empty() || !c.def->returnTo.empty();
        labels.push_back(&c);
        labelWeights.push_back(!acts ? 1 : ending_.count(w.name() + "." + c.path()) ? 0.5 : 20);
      } else if (c.kind() == ui::Kind::TextBox && !c.def->readOnly) {
        boxes.push_back(&c);
      } else if (c.kind() == ui::Kind::List) {
        lists.push_back(&c);
      }
    }
    const std::string prefix = w.name() + ".";
    enum { ClickLabel, ClickBackground, Move, Type, Choose, Draws, Query, Drag, Close, Key, Malformed };
    const std::vector<double> weights = {
        labels.empty() ? 0.0 : 45, 12, 8, boxes.empty() ? 0.0 : 15, lists.empty() ? 0.0 : 4, 3, 4, 1, 0.2, 12, 1};
    switch (weighted(weights)) {
      case ClickLabel:
        act("click " + prefix + labels[weighted(labelWeights)]->path());
        break;
      case ClickBackground:
        act("click " + w.name());
        break;
      case Move: {
        std::vector<const ui::Control*> targets;
        for (const auto& c : w.controls())
          if (c.visible && c.enabled && c.kind() != ui::Kind::Line) targets.push_back(&c);
        if (targets.empty() || chance(0.2))
          act("move " + w.name());
        else
          act("move " + prefix + pick(targets)->path());
        break;
      }
      case Type: {
        const std::string text = randomText(w);
        if (holdsNonFinite(text)) typed_.insert(text);
        act("type " + prefix + pick(boxes)->path() + " " + script::escape(text));
        break;
      }
      case Choose: {
        const ui::Control& list = *pick(lists);
        if (list.items.empty() || chance(0.1))
          act("choose " + prefix + list.path() + " 存在しない", false);
        else
          act("choose " + prefix + list.path() + " " + pick(list.items));
        break;
      }
      case Draws:
        act(randomDraws());
        break;
      case Query:
        query();
        break;
      case Drag: {
        const bool far = chance(0.2);
        const long long left = far ? static_cast<long long>(rng_() % 4294967296ULL) - 2147483648LL
                                   : static_cast<long long>(below(30000)) - 2000;
        const long long top = static_cast<long long>(below(20000)) - 2000;
        act("drag " + w.name() + " " + std::to_string(left) + " " + std::to_string(top));
        break;
      }
      case Close:
        act("close " + w.name());
        break;
      case Key: {
        static const std::vector<std::string> keys = {"Tab",   "BackTab", "Up",    "Down",  "Left",
                                                      "Right", "Enter",   "Space", "Escape"};
        act("key " + w.name() + " " + pick(keys));
        break;
      }
      default:
        malformed(w);
    }
  }

  fs::path dir_;
  std::uint64_t seed_;
  std::mt19937_64 rng_;
  std::unique_ptr<script::Driver> driver_;
  ui::Window* shown_ = nullptr;  // as of the last command
  std::uint64_t gameSeed_ = 0;
  std::ofstream transcript_;
  std::ofstream answers_;
  std::deque<std::string> recent_;
  std::uint64_t events_ = 0;
  std::uint64_t games_ = 0;
  std::uint64_t continued_ = 0;
  std::uint64_t verified_ = 0;
  std::set<std::string> ending_;  // labels that ended the program when clicked
  std::set<std::string> typed_;   // typed texts that hold "inf" or "nan" themselves
  std::set<std::string> seen_;    // windows shown at least once
};

int usage() {
  std::cerr << "usage: volna-monkey [--events N] [--seed S] [--dir DIR]\n";
  return 2;
}

}  // namespace volna::monkey

int main(int argc, char** argv) {
  using namespace volna::monkey;
  std::uint64_t events = 100000;
  std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000;
  std::optional<fs::path> dir;
  for (int i = 1; i < argc; i += 2) {
    const std::string arg = argv[i];
    if (i + 1 == argc) return usage();
    const std::string value = argv[i + 1];
    if (arg == "--dir") {
      dir = value;
      continue;
    }
    char* end = nullptr;
    const unsigned long long n = std::strtoull(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || value[0] == '-') return usage();
    if (arg == "--events")
      events = n;
    else if (arg == "--seed")
      seed = n;
    else
      return usage();
  }
  const bool ownDir = !dir;
  if (ownDir) dir = fs::temp_directory_path() / ("volna-monkey-" + std::to_string(::getpid()));
  std::cout << "volna-monkey: seed " << seed << ", " << events << " events, in " << *dir << std::endl;

  Monkey monkey(*dir, seed);
  try {
    monkey.run(events);
  } catch (const std::exception& e) {
    monkey.reportFailure(e.what());
    return 1;
  }
  monkey.summary(std::cout);
  if (ownDir) fs::remove_all(*dir);
  return 0;
}
