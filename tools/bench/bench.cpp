// bench: what the game's events cost, each figure measured side by side with a bare baseline
// in the same run and printed as a median with its ratio. Run by hand through ./bench.sh; it
// is not a test and nothing in the test suite times anything.
//
//   bench --old-script PATH --script PATH [--runs N] [--commands N] [--only SECTION]
//
// Start-up and memory run in child processes (the same executable, `--child ...`), so that
// each starts cold; pointer moves, save and continue run in this process; the driver runs
// the old and the new volna-script on the same generated game.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/app.h"
#include "core/random.h"
#include "core/save.h"
#include "driver.h"
#include "frontend/qt/desktop.h"
#include "frontend/qt/fonts.h"
#include "frontend/qt/platform.h"
#include "screens.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using volna::App;
using volna::qt::Desktop;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

[[noreturn]] void fail(const std::string& why) {
  std::cerr << "bench: " << why << "\n";
  std::exit(1);
}

// --- the two start-up programs and the memory walk, each in a process of its own ---

// Reports the first time a top-level window has been painted and its pixels flushed: the
// expose (or update request) that painted it is run here to its end, then the child says so
// and leaves at once, so that tearing down is not counted.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      painted_ = true;
    if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) return false;
    watched->event(event);
    if (painted_) {
      const char line[] = "painted\n";
      (void)!::write(1, line, sizeof line - 1);
      ::_exit(0);
    }
    return true;
  }

 private:
  bool painted_ = false;
};

// The anchor of start-up: one window, one label drawing the title's word in the brush font
// and a button's caption in the gothic font, at the game's sizes.
void showBareWindow(QWidget& window) {
  window.setFixedSize(647, 439);
  auto* label = new QLabel(&window);
  const QString brush = volna::qt::fontFor({std::string(volna::ui::kBrush), 72}).family();
  const QString gothic = volna::qt::fontFor({std::string(volna::ui::kGothic), 18}).family();
  label->setText(QStringLiteral("<div style=\"font-family:'%1'; font-size:96px\">ヴォルナ</div>"
                                "<div style=\"font-family:'%2'; font-size:24px\">はじめから</div>")
                     .arg(brush, gothic));
  label->setGeometry(0, 0, 647, 300);
  window.show();
}

// Message boxes would wait for a player; here they are counted and dismissed.
class Unattended : public volna::qt::QtPlatform {
 public:
  void messageBox(volna::Icon, const std::string&, const std::string&) override { ++boxes; }
  int boxes = 0;
};

struct Game {
  Unattended platform;
  volna::ClockedRandom random{[] { return std::uint64_t{1}; }};
  App app{platform, random, volna::windowTables(), volna::shutdownOrder()};
  Desktop desktop{app, platform};
  Game() {
    desktop.onEnded([] {});
    app.start();
    desktop.sync();
  }
  volna::ui::Window& window(const char* name) { return app.window(name); }
  void click(const char* window, const char* control) {
    volna::ui::Window& w = app.window(window);
    desktop.forward([&] { app.clickOn(w, w.find(control)); });
  }
  void type(const char* window, const char* control, const char* text) {
    volna::ui::Window& w = app.window(window);
    desktop.forward([&] { app.editText(w, w.control(control), text); });
  }
  // New game, named, on the main screen.
  void begin() {
    click("title", "newgame");
    type("設定", "namae", "ベンチ");
    click("設定", "kanryo");
    if (!app.window("メイン").shown) fail("the new game did not reach the main screen");
  }
};

void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Resident and proportional set size of this process, in KiB.
std::pair<long, long> memory() {
  std::ifstream in("/proc/self/smaps_rollup");
  long rss = 0, pss = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Rss:", 0) == 0) rss = std::atol(line.c_str() + 4);
    if (line.rfind("Pss:", 0) == 0) pss = std::atol(line.c_str() + 4);
  }
  if (!rss || !pss) fail("no memory figures in /proc/self/smaps_rollup");
  return {rss, pss};
}

long peakKiB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// Counts paint events per top-level widget.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count[watched];
    return false;
  }
  std::map<QObject*, int> count;
};

// Shows every screen in turn, as forward buttons do, and prints memory at the title and
// after the walk: "TITLE_RSS TITLE_PSS AFTER_RSS AFTER_PSS PEAK SCREENS".
int memoryChild() {
  PaintCounter paints;
  qApp->installEventFilter(&paints);
  Game game;
  settle();
  const auto [titleRss, titlePss] = memory();
  std::vector<std::string> seen = {"title"};
  game.begin();
  settle();
  seen.push_back("設定");
  seen.push_back("メイン");
  volna::ui::Window* current = &game.window("メイン");
  for (const volna::WindowTable& table : volna::windowTables().list) {
    const volna::ui::WindowDef* def = &table.build();
    if (def->name == "title" || def->name == "設定" || def->name == "メイン") continue;
    volna::ui::Window* from = current;
    game.desktop.forward([&] { game.app.screenSwitch(*from, def->name); });
    settle();
    current = game.app.existing(def->name);
    volna::qt::WindowWidget* widget = game.desktop.widget(def->name);
    if (!current || !current->shown || !widget || paints.count[widget] == 0)
      fail("screen not painted: " + def->name);
    seen.push_back(def->name);
  }
  volna::ui::Window* from = current;
  game.desktop.forward([&] { game.app.screenSwitch(*from, "メイン"); });
  settle();
  const auto [afterRss, afterPss] = memory();
  std::printf("%ld %ld %ld %ld %ld %zu\n", titleRss, titlePss, afterRss, afterPss, peakKiB(),
              seen.size());
  std::fflush(stdout);
  ::_exit(0);
}

int child(const std::string& what, int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  volna::qt::installFontSubstitutes();
  if (what == "memory") return memoryChild();
  FirstPaint first;
  qt.installEventFilter(&first);
  if (what == "startup-bare") {
    QWidget window;
    showBareWindow(window);
    return QApplication::exec();
  }
  if (what != "startup-game") fail("unknown child: " + what);
  volna::qt::QtPlatform platform;
  volna::ClockedRandom random([&platform] { return platform.clock(); });
  App app(platform, random, volna::windowTables(), volna::shutdownOrder());
  Desktop desktop(app, platform);
  app.start();
  desktop.sync();
  return QApplication::exec();
}

// A program started with its standard input from a file and its standard output to a file,
// or to a pipe whose read end is `out`.
struct Spawned {
  pid_t pid;
  int out;  // read end of its standard output, or -1
};

Spawned spawn(const std::vector<std::string>& args, const char* input, const char* output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipeFds[2] = {-1, -1};
  if (input) posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
  if (output) {
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else {
    if (::pipe(pipeFds) != 0) fail("pipe");
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    fail("cannot start " + args[0]);
  posix_spawn_file_actions_destroy(&actions);
  if (pipeFds[1] >= 0) ::close(pipeFds[1]);
  return {pid, pipeFds[0]};
}

std::string readAll(int fd) {
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  return out;
}

// Waits for the program; its exit status, and the processor time it used in `cpuMs`.
int finish(Spawned s, double* cpuMs = nullptr) {
  if (s.out >= 0) ::close(s.out);
  int status = 0;
  struct rusage usage {};
  ::wait4(s.pid, &status, 0, &usage);
  if (cpuMs)
    *cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
             (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  return status;
}

std::string self;

// Milliseconds from spawn to the child's first painted window, and the processor time the
// child used to get there (it leaves at once): on a busy machine the latter varies less.
std::pair<double, double> startupOnce(const char* which) {
  const auto start = Clock::now();
  Spawned s = spawn({self, "--child", which}, "/dev/null", nullptr);
  std::string line;
  char c;
  while (::read(s.out, &c, 1) == 1 && c != '\n') line += c;
  const double ms = micros(Clock::now() - start) / 1000;
  double cpu = 0;
  finish(s, &cpu);
  if (line != "painted") fail(std::string("start-up child did not paint: ") + which);
  return {ms, cpu};
}

// --- the report ---

struct Row {
  std::string figure, unit;
  double value;
  std::string anchor;
  double anchorValue;
  std::string goal;
  bool met;
  std::string note;
};

void print(const std::vector<Row>& rows) {
  std::printf("\n%-44s %12s   %-38s %12s %8s   %s\n", "figure (median)", "value", "anchor (same run)",
              "anchor", "ratio", "goal");
  for (const Row& r : rows) {
    char value[32], anchor[32], ratio[16];
    std::snprintf(value, sizeof value, "%.2f %s", r.value, r.unit.c_str());
    std::snprintf(anchor, sizeof anchor, "%.2f %s", r.anchorValue, r.unit.c_str());
    std::snprintf(ratio, sizeof ratio, "%.2fx", r.anchorValue ? r.value / r.anchorValue : 0.0);
    std::printf("%-44s %12s   %-38s %12s %8s   %s %s\n", r.figure.c_str(), value, r.anchor.c_str(),
                anchor, ratio, r.goal.c_str(), r.goal.empty() ? "" : (r.met ? "(met)" : "(NOT met)"));
    if (!r.note.empty()) std::printf("    %s\n", r.note.c_str());
  }
}

// --- pointer moves, in this process ---

// The anchor of the hover: a bare window with one push button and a help box, where the
// game's are and in the game's fonts; the button's hover highlights it and writes its help,
// the window's background writes the default help.
class BareHover : public QWidget {
 public:
  BareHover() {
    setFixedSize(647, 439);
    setMouseTracking(true);
    const QFont font = volna::qt::fontFor({std::string(volna::ui::kGothic), 18});
    button = new QPushButton(QStringLiteral("闘技場"), this);
    button->setFont(font);
    button->setGeometry(32, 24, 137, 25);
    button->setAttribute(Qt::WA_Hover);
    help = new QPlainTextEdit(this);
    help->setFont(font);
    help->setReadOnly(true);
    help->setGeometry(24, 288, 601, 132);
    button->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == button && event->type() == QEvent::Enter)
      help->setPlainText(QStringLiteral("闘技場で戦闘し、相手に勝てば経験、戦闘技術、魔術知識、賞金が手に入ります。\n"
                                        "また、キャラクタの詳細ステータスを見ることも出来ます。"));
    return false;
  }
  void mouseMoveEvent(QMouseEvent*) override {
    if (help->toPlainText() != kDefault) help->setPlainText(kDefault);
  }
  QPushButton* button;
  QPlainTextEdit* help;
  const QString kDefault = QStringLiteral("行動を選択してください。");
};

int timestamp = 0;

// A real pointer move, through the window system's path to the widget under it, then
// everything it caused, painting included.
double moveTo(QWidget& window, QPoint at) {
  QWindow* handle = window.windowHandle();
  const auto start = Clock::now();
  qt_handleMouseEvent(handle, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      QEvent::MouseMove, Qt::NoModifier, ++timestamp);
  QCoreApplication::processEvents();
  return micros(Clock::now() - start);
}

struct Moves {
  double hover, hoverAnchor, still, stillAnchor;
  int hoverPaints, stillPaints, stillAnchorPaints;
};

Moves pointerMoves(int samples) {
  PaintCounter paints;
  qApp->installEventFilter(&paints);
  Game game;
  game.begin();
  volna::qt::WindowWidget& main = *game.desktop.widget("メイン");
  const volna::ui::Rect r = game.window("メイン").control("togijyo").def->rect;
  const QPoint onButton((r.left + r.width / 2) / 15, (r.top + r.height / 2) / 15);
  const QPoint empty(8, 250);
  BareHover bare;
  bare.move(main.pos() + QPoint(60, 60));
  bare.show();
  settle();
  const QPoint bareButton = bare.button->geometry().center();

  auto paintsOf = [&](std::initializer_list<QObject*> objects) {
    int n = 0;
    for (QObject* o : objects) n += paints.count[o];
    return n;
  };
  std::vector<double> hover, hoverAnchor, still, stillAnchor;
  int hoverPaints = 0, stillPaints = 0, stillAnchorPaints = 0;
  moveTo(main, onButton);  // the first help text makes the help box an editor
  moveTo(main, empty);
  QWidget* mainHelp = main.child("help");
  if (!mainHelp) fail("the main screen's help box shows no help");
  for (int i = 0; i < samples; ++i) {
    // Each window in turn, so that both see the same machine.

    moveTo(main, empty);
    moveTo(main, empty + QPoint(1, 0));
    int before = paintsOf({&main});
    hover.push_back(moveTo(main, onButton));
    hoverPaints += paintsOf({&main}) - before;
    if (game.window("メイン").control("togijyo").back != volna::ui::kHighlight)
      fail("the hover did not highlight the button");
    moveTo(main, empty);
    before = paintsOf({&main, mainHelp, static_cast<QPlainTextEdit*>(mainHelp)->viewport()});
    still.push_back(moveTo(main, empty + QPoint(i % 2, 1)));
    stillPaints += paintsOf({&main, mainHelp, static_cast<QPlainTextEdit*>(mainHelp)->viewport()}) - before;


    moveTo(bare, QPoint(8, 250));
    moveTo(bare, QPoint(9, 250));
    hoverAnchor.push_back(moveTo(bare, bareButton));
    moveTo(bare, QPoint(8, 250));
    before = paintsOf({&bare, bare.button, bare.help, bare.help->viewport()});
    stillAnchor.push_back(moveTo(bare, QPoint(8 + i % 2, 251)));
    stillAnchorPaints += paintsOf({&bare, bare.button, bare.help, bare.help->viewport()}) - before;
  }
  qApp->removeEventFilter(&paints);
  return {median(hover), median(hoverAnchor), median(still), median(stillAnchor), hoverPaints,
          stillPaints, stillAnchorPaints};
}

// --- save and continue, headless ---

struct Files {
  double save, saveAnchor, load, loadAnchor;
  std::size_t bytes;
};

Files saveAndContinue(const fs::path& dir, int samples) {
  std::vector<double> save, saveAnchor, load, loadAnchor;
  volna::script::Driver game(dir, 1);
  for (const char* c : {"click title.newgame", "type 設定.namae ベンチ", "click 設定.kanryo"})
    game.run(c);
  const fs::path file = dir / "save.dat";
  std::size_t bytes = 0;
  for (int i = 0; i < samples; ++i) {
    auto start = Clock::now();
    volna::save::saveGame(game.app());
    save.push_back(micros(Clock::now() - start));
    bytes = fs::file_size(file);
    if (game.platform().boxes().empty()) fail("the save reported nothing");
    game.platform().boxes().clear();

    // The anchor: the same number of bytes written to a temporary file, flushed to disk and
    // renamed over the target, then read back.
    const std::string payload(bytes, 'x');
    const fs::path target = dir / "anchor.dat";
    start = Clock::now();
    {
      std::string temp = (dir / "anchor.dat.XXXXXX").string();
      const int fd = ::mkstemp(temp.data());
      if (fd < 0 || ::write(fd, payload.data(), payload.size()) != static_cast<ssize_t>(bytes) ||
          ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0)
        fail("anchor write failed");
    }
    saveAnchor.push_back(micros(Clock::now() - start));

    volna::script::Driver fresh(dir, 1);
    volna::ui::Window& title = fresh.app().window("title");
    start = Clock::now();
    volna::save::continueGame(fresh.app(), title);
    load.push_back(micros(Clock::now() - start));
    if (!fresh.app().window("メイン").shown || fresh.app().field("sutetasu.namae").text() != "ベンチ")
      fail("continue did not restore the game");

    start = Clock::now();
    {
      std::ifstream in(target, std::ios::binary);
      const std::string back((std::istreambuf_iterator<char>(in)), {});
      if (back.size() != bytes) fail("anchor read failed");
    }
    loadAnchor.push_back(micros(Clock::now() - start));
  }
  return {median(save), median(saveAnchor), median(load), median(loadAnchor), bytes};
}

// --- the driver ---

// A long game, the same every time: a seeded walk over whatever the shown window offers
// (pointer moves, clicks with scripted draws, typing, queries), finishing each result screen
// so that the walk keeps fighting. The game is played here while it is written, so that every
// command is one a player could give at that moment. Saving is left to its own figure, and
// the walk never ends the program.
struct Walk {
  std::vector<std::string> script;
  std::string answers;  // as the game's own interpreter gave them, line by line
};

Walk longGame(const fs::path& dir, std::size_t commands) {
  std::vector<std::string> script;
  std::string answers;
  volna::script::Driver game(dir, 1);
  auto say = [&](const std::string& line) {
    script.push_back(line);
    const std::string answer = game.run(line).value_or("");
    answers += answer;
    answers += '\n';
    return answer;
  };
  say("click title.newgame");
  say("type 設定.namae ベンチ");
  say("click 設定.kanryo");
  std::mt19937 random(13);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  auto draw = [&] { return std::uniform_real_distribution<double>(0, 1)(random); };
  while (script.size() < commands) {
    volna::ui::Window* w = game.app().active();
    if (!w || !game.app().running()) fail("the walk ended the game");
    const std::string name = w->name();
    if (name == "kekka" && pick(3) == 0) {
      say("type kekka.puratai " + say("caption kekka.keiken"));
      say("click kekka.kanryo");
      continue;
    }
    std::vector<const volna::ui::Control*> movable, clickable, boxes;
    for (const volna::ui::Control& c : w->controls()) {
      if (!c.visible || !c.enabled || c.kind() == volna::ui::Kind::Line) continue;
      movable.push_back(&c);
      if (c.kind() == volna::ui::Kind::TextBox && !c.def->readOnly) boxes.push_back(&c);
      const bool acts = c.def->onClick || !c.def->switchTo.empty() || !c.def->returnTo.empty();
      if (c.kind() == volna::ui::Kind::Label && acts && c.name() != "syuryo" && c.name() != "kioku")
        clickable.push_back(&c);
    }
    const auto target = [&](const volna::ui::Control* c) { return name + "." + c->path(); };
    const std::size_t roll = pick(100);
    if (roll < 40 && !movable.empty()) {
      say("move " + target(movable[pick(movable.size())]));
    } else if (roll < 50) {
      say("move " + name);
    } else if (roll < 65 && !clickable.empty()) {
      std::ostringstream draws;
      draws << "rng";
      for (int i = 0; i < 4; ++i) draws << ' ' << static_cast<int>(draw() * 1000) / 1000.0;
      say(draws.str());
      say("click " + target(clickable[pick(clickable.size())]));
    } else if (roll < 72) {
      say("click " + name);
    } else if (roll < 76 && !boxes.empty()) {
      say("type " + target(boxes[pick(boxes.size())]) + " " + std::to_string(pick(50)));
    } else if (roll < 80) {
      say("msgbox");
    } else if (!movable.empty()) {
      const char* queries[] = {"caption", "visible", "enabled", "color"};
      const volna::ui::Control* c = movable[pick(movable.size())];
      const char* q = queries[pick(4)];
      say(std::string(q) + " " + target(c));
    }
  }
  say("running");
  return {script, answers};
}

struct Throughput {
  double oldRate, newRate;
  std::size_t lines;
  bool same;            // the new program's answers are the interpreter's, byte for byte
  std::size_t changed;  // lines the old program answers otherwise (the game has grown since)
};

Throughput driver(const std::string& oldScript, const std::string& newScript, const fs::path& dir,
                  std::size_t commands, int runs) {
  const Walk walk = longGame(dir / "walk", commands);
  const std::vector<std::string>& script = walk.script;
  const fs::path input = dir / "game.txt";
  {
    std::ofstream out(input, std::ios::binary);
    for (const std::string& line : script) out << line << '\n';
  }
  std::vector<double> oldTimes, newTimes;
  std::string oldOut, newOut;
  for (int i = 0; i < runs; ++i) {
    for (int which = 0; which < 2; ++which) {
      const std::string& program = which ? newScript : oldScript;
      const fs::path work = dir / (which ? "new" : "old");
      fs::remove_all(work);
      fs::create_directories(work);
      const fs::path output = work / "out.txt";
      const auto start = Clock::now();
      const int status = finish(spawn({program, "--seed", "1", "--dir", work.string()},
                                      input.c_str(), output.c_str()));
      const double seconds = micros(Clock::now() - start) / 1e6;
      if (status != 0) fail(program + " failed");
      (which ? newTimes : oldTimes).push_back(seconds);
      std::ifstream in(output, std::ios::binary);
      (which ? newOut : oldOut) = std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  std::size_t changed = 0;
  std::istringstream a(oldOut), b(newOut);
  for (std::string x, y; std::getline(b, y);) changed += !std::getline(a, x) || x != y;
  const double lines = static_cast<double>(script.size());
  return {lines / median(oldTimes), lines / median(newTimes), script.size(),
          newOut == walk.answers, changed};
}

// --- the sections of the report ---

void startUpSection(int runs, std::vector<Row>& rows) {
  std::cout << "start-up (" << runs << " cold starts of each, alternating)..." << std::endl;
  std::vector<double> game, bare, gameCpu, bareCpu;
  for (int i = 0; i < runs; ++i) {
    const auto [b, bCpu] = startupOnce("startup-bare");
    const auto [g, gCpu] = startupOnce("startup-game");
    bare.push_back(b);
    bareCpu.push_back(bCpu);
    game.push_back(g);
    gameCpu.push_back(gCpu);
  }
  rows.push_back({"start-up to the first painted title", "ms", median(game),
                  "bare window, one label in both fonts", median(bare), "<= 1.05x",
                  median(game) <= 1.05 * median(bare), ""});
  rows.push_back({"  the same, processor time (user+sys)", "ms", median(gameCpu),
                  "the bare window's", median(bareCpu), "", true, ""});
}

void memorySection(int walks, std::vector<Row>& rows) {
  std::cout << "memory (" << walks << " walks over every screen)..." << std::endl;
  std::vector<double> titleRss, afterRss, titlePss, afterPss, peak;
  std::size_t screens = 0;
  for (int i = 0; i < walks; ++i) {
    Spawned s = spawn({self, "--child", "memory"}, "/dev/null", nullptr);
    const std::string out = readAll(s.out);
    if (finish(s) != 0) fail("memory child failed");
    std::istringstream in(out);
    double a, b, c, d, e;
    if (!(in >> a >> b >> c >> d >> e >> screens)) fail("memory child said: " + out);
    titleRss.push_back(a / 1024);
    titlePss.push_back(b / 1024);
    afterRss.push_back(c / 1024);
    afterPss.push_back(d / 1024);
    peak.push_back(e / 1024);
  }
  rows.push_back({"memory (RSS) after all " + std::to_string(screens) + " screens", "MiB",
                  median(afterRss), "RSS at the title, same process", median(titleRss),
                  "<= 1.3x", median(afterRss) <= 1.3 * median(titleRss), ""});
  rows.push_back({"memory (PSS) after all screens", "MiB", median(afterPss),
                  "PSS at the title, same process", median(titlePss), "", true, ""});
  rows.push_back({"peak memory (VmHWM) over the walk", "MiB", median(peak),
                  "RSS at the title, same process", median(titleRss), "", true, ""});
}

void movesSection(int samples, char** argv, std::vector<Row>& rows) {
  int qtArgc = 1;
  QApplication qt(qtArgc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  volna::qt::installFontSubstitutes();
  std::cout << "pointer moves (" << samples << " of each)..." << std::endl;
  const Moves m = pointerMoves(samples);
  rows.push_back({"hover onto a button, repaint finished", "us", m.hover,
                  "bare QPushButton hover + help text", m.hoverAnchor, "<= 1.2x",
                  m.hover <= 1.2 * m.hoverAnchor,
                  "paint events in the game's window during the hovers: " +
                      std::to_string(m.hoverPaints)});
  rows.push_back({"a move that changes nothing", "us", m.still,
                  "the same move on the bare window", m.stillAnchor, "<= 10 us", m.still <= 10,
                  "paint events during these moves: game " + std::to_string(m.stillPaints) +
                      ", bare " + std::to_string(m.stillAnchorPaints)});
}

void filesSection(const fs::path& dir, int samples, std::vector<Row>& rows) {
  std::cout << "save and continue..." << std::endl;
  const Files f = saveAndContinue(dir, samples);
  rows.push_back({"save (記憶封印)", "us", f.save,
                  "bare write+fsync+rename, " + std::to_string(f.bytes) + " bytes", f.saveAnchor,
                  "", true, ""});
  rows.push_back({"continue (つづきから)", "us", f.load, "bare read of the same bytes",
                  f.loadAnchor, "", true, ""});
}

// False when the new driver's answers are not the interpreter's.
bool driverSection(const std::string& oldScript, const std::string& newScript,
                   const fs::path& dir, std::size_t commands, int runs, std::vector<Row>& rows) {
  std::cout << "driver (" << commands << " commands, " << runs << " runs of each)..."
            << std::endl;
  const Throughput t = driver(oldScript, newScript, dir, commands, runs);
  rows.push_back({"volna-script commands per second", "/s", t.newRate,
                  "volna-script before buffered output", t.oldRate, ">= 2x",
                  t.newRate >= 2 * t.oldRate,
                  std::to_string(t.lines) + " commands; answers " +
                      (t.same ? "identical byte for byte to the interpreter's"
                              : "DIFFER from the interpreter's") +
                      "; the old driver answers " + std::to_string(t.changed) +
                      " of them otherwise (screens built since)"});
  return t.same;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  self = fs::canonical("/proc/self/exe").string();
  if (argc == 3 && std::string(argv[1]) == "--child") return child(argv[2], 1, argv);

  std::string oldScript, newScript, only;
  int runs = 11;
  std::size_t commands = 50000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--old-script") oldScript = argv[i + 1];
    else if (arg == "--script") newScript = argv[i + 1];
    else if (arg == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    else if (arg == "--commands") commands = std::max(100, std::atoi(argv[i + 1]));
    else if (arg == "--only") only = argv[i + 1];  // one section, e.g. under a profiler
    else fail("unknown option " + arg);
  }
  if (oldScript.empty() || newScript.empty())
    fail("usage: bench --old-script PATH --script PATH [--runs N] [--commands N] [--only SECTION]");

  const fs::path dir = fs::temp_directory_path() / ("volna-bench." + std::to_string(::getpid()));
  fs::create_directories(dir);
  const auto section = [&](const char* name) { return only.empty() || only == name; };
  std::vector<Row> rows;
  bool same = true;
  if (section("start-up")) startUpSection(runs, rows);
  if (section("memory")) memorySection(std::max(3, runs / 2), rows);
  if (section("moves")) movesSection(300 * runs / 11 + 50, argv, rows);
  if (section("files")) filesSection(dir, 20 * runs / 11 + 5, rows);
  if (section("driver"))
    same = driverSection(oldScript, newScript, dir, commands, std::max(3, runs / 2), rows);
  print(rows);
  // Kept on request, to look at the generated game and the answers.
  if (qEnvironmentVariableIsEmpty("VOLNA_BENCH_KEEP"))
    fs::remove_all(dir);
  else
    std::cout << "kept " << dir << "\n";
  bool all = same;
  for (const Row& r : rows) all = all && r.met;
  return all ? 0 : 3;
}
