/*
 * Turns one line of a text script into a game action or a query answer, and keeps each answer to a
 * single line. Driver holds the platform, a clock wrapper, a random source that scripted draws are
 * pushed into, and the app, and it starts the app in its constructor. run drops blank and '#'
 * lines and dispatches on the first word to action or query. Those answer "ok", a value, or an
 * "error: " refusal that leaves the game unchanged. Exceptions from the game are caught in run.
 * Text in answers is escaped, and typed text is unescaped on the way in.
 */
#include "driver.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/save.h"
#include "screens.h"

namespace volna::script {

using ui::Control;
using ui::Kind;
using ui::Window;

namespace {

// A command that cannot be carried out is answered "error: " and the reason, with nothing
// changed. Refusals are ordinary answers, returned rather than thrown.
std::string refuse(std::string_view why) {
  std::string answer = "error: ";
  answer += why;
  return answer;
}

// Splits at the first space only, so "drag Main 10 20" gives "drag" and "Main 10 20". With no
// space, the rest is empty.
std::pair<std::string_view, std::string_view> firstWord(std::string_view s) {
  const auto space = s.find(' ');
  if (space == std::string_view::npos) return {s, {}};
  return {s.substr(0, space), s.substr(space + 1)};
}

// A parsed "Window.Control(n)" name. An index of -1 means no "(n)" suffix was given.
struct Name {
  std::string window;
  std::string control;  // empty: the window itself
  int index = -1;
};

// nullopt, with the reason in `why`, for a name that is not one.
std::optional<Name> parseName(std::string_view text, std::string& why) {
  // "Main.Start(2)" gives window "Main", control "Start" and index 2. "Main" alone names only the
  // window.
  Name n;
  const auto dot = text.find('.');
  n.window = std::string(text.substr(0, dot));
  if (dot == std::string_view::npos) return n;
  std::string_view c = text.substr(dot + 1);
  // An index is parsed only when the control part ends with ')'.
  if (!c.empty() && c.back() == ')') {
    const auto open = c.find('(');
    if (open == std::string_view::npos) {
      why = "bad name: " + std::string(text);
      return std::nullopt;
    }
    // Takes the text between '(' and the final ')'. For "Start(2)", open is 5 and the size is 8,
    // so this is substr(6, 1), which is "2".
    const std::string_view digits = c.substr(open + 1, c.size() - open - 2);
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n.index);
    // Rejects trailing junk such as "(2x)", a negative index such as "(-1)", and an empty "()".
    if (ec != std::errc() || p != digits.data() + digits.size() || n.index < 0 || digits.empty()) {
      why = "bad index: " + std::string(text);
      return std::nullopt;
    }
    c = c.substr(0, open);
  }
  // "Main." and "Main.(1)" leave no control name.
  if (c.empty()) {
    why = "bad name: " + std::string(text);
    return std::nullopt;
  }
  n.control = std::string(c);
  return n;
}

// Two lowercase hex digits per byte, so the byte 0xA3 becomes "a3".
std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Gives "#RRGGBB" in uppercase. The buffer holds its seven characters plus the terminator.
std::string colour(ui::Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
  return buf;
}

// The keys of `key`, by the names the driver's page gives them.
constexpr std::pair<std::string_view, Key> kKeys[] = {
    {"Tab", Key::Tab},     {"BackTab", Key::BackTab}, {"Up", Key::Up},
    {"Down", Key::Down},   {"Left", Key::Left},       {"Right", Key::Right},
    {"Enter", Key::Enter}, {"Space", Key::Space},     {"Escape", Key::Escape},
};

// Sets the reason and yields nullopt, so saveFile can refuse in a single return.
std::nullopt_t failed(std::string& why, std::string reason) {
  why = std::move(reason);
  return std::nullopt;
}

// The bytes of save.dat for `file`. Opened without blocking and checked first, and read no
// further than the largest save, so a pipe, a device or an endless file cannot stall the driver.
// nullopt when there is no such file, or (with the reason in `why`) when it cannot be read.
std::optional<std::string> saveFile(const std::filesystem::path& path, std::string& why) {
  // O_NONBLOCK keeps open from waiting on a named pipe that has no writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is not an error. `why` stays empty, and the caller answers "none".
    if (errno == ENOENT) return std::nullopt;
    return failed(why, std::string("cannot open save.dat: ") + std::strerror(errno));
  }
  // Closes the descriptor on every return path below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return failed(why, std::string("cannot examine save.dat: ") + std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return failed(why, "save.dat is a directory");
  if (S_ISFIFO(st.st_mode)) return failed(why, "save.dat is a named pipe");
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return failed(why, "save.dat is a device");
  if (!S_ISREG(st.st_mode)) return failed(why, "save.dat is not a regular file");
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    // A read interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failed(why, std::string("cannot read save.dat: ") + std::strerror(errno));
    if (n == 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(n));
    // Checked after each chunk, so reading stops at most one chunk past the limit.
    if (bytes.size() > save::kLargestFile) return failed(why, "save.dat is larger than 16 MiB");
  }
}

// The article is included so that refusals read "X is a list, not a label".
const char* kindName(Kind k) {
  switch (k) {
    case Kind::Label: return "a label";
    case Kind::TextBox: return "a text box";
    case Kind::List: return "a list";
    case Kind::Line: return "a line";
  }
  return "a control";
}

}  // namespace

// Backslashes are doubled so that text which already contains a backslash followed by 'n' is not
// turned into a line end by unescape.
std::string escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

// Any other escape is kept as is, and so is a lone trailing backslash, so "\t" stays two
// characters.
std::string unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next == 'r' || next == 'n' || next == '\\') {
        out += next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The app is started here, so the first command already sees a running game.
Driver::Driver(std::filesystem::path directory, std::optional<std::uint64_t> seed)
    : platform_(std::move(directory), seed),
      clocked_([this] { return platform_.clock(); }),
      random_(clocked_),
      app_(platform_, random_, windowTables(), shutdownOrder()) {
  app_.start();
}

// Returns nullopt for blank and comment lines so that the caller prints nothing for them.
std::optional<std::string> Driver::run(std::string_view line) {
  // Tolerates CRLF input.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return std::nullopt;
  const auto [command, rest] = firstWord(line);
  static const std::vector<std::string_view> actions = {"click", "move", "type", "choose",
                                                        "close", "drag", "key",  "rng"};
  static const std::vector<std::string_view> queries = {
      "caption", "visible", "enabled",  "color",  "items",   "shown",
      "exists",  "active",  "geometry", "msgbox", "running", "file", "focus"};
  try {
    for (auto a : actions)
      if (command == a) return action(command, rest);
    for (auto q : queries)
      if (command == q) return query(command, rest);
    return "error: unknown command: " + std::string(command);
  } catch (const std::exception& e) {
    // Only a fault in the game itself (or memory running out) gets here.
    return std::string("error: ") + e.what();
  }
}

// Every check comes before the first call into the app, so a refused action changes nothing.
std::string Driver::action(std::string_view command, std::string_view rest) {
  if (!app_.running()) return refuse("the program has ended");

  if (command == "rng") {
    std::vector<double> draws;
    std::string_view r = rest;
    while (!r.empty()) {
      auto [word, tail] = firstWord(r);
      r = tail;
      const auto v = strictNumber(word);
      // All draws are checked before any is pushed, so "rng 0.5 2" pushes none.
      if (!v || *v < 0 || *v >= 1) return refuse("not a draw in [0, 1): " + std::string(word));
      draws.push_back(*v);
    }
    if (draws.empty()) return refuse("rng needs at least one draw");
    for (double d : draws) random_.push(d);
    return "ok";
  }

  auto [target, argument] = firstWord(rest);
  if (target.empty()) return refuse(std::string(command) + " needs a window");
  std::string why;
  const std::optional<Name> parsed = parseName(target, why);
  if (!parsed) return refuse(why);
  const Name& name = *parsed;
  if (!app_.knows(name.window)) return refuse("unknown window: " + name.window);
  Window* w = app_.existing(name.window);
  // A window that exists but is hidden cannot be acted on.
  if (!w || !w->shown) return refuse("window not shown: " + name.window);

  if (command == "close" || command == "drag") {
    if (!name.control.empty()) return refuse(std::string(command) + " takes a window, not a control");
    if (command == "close") {
      if (!argument.empty()) return refuse("close takes only a window");
      app_.closeBox(*w);
      return "ok";
    }
    auto [leftText, topText] = firstWord(argument);
    const auto left = strictNumber(leftText);
    const auto top = strictNumber(topText);
    // The numbers must be whole, so "10.5" is refused.
    if (!left || !top || *left != std::floor(*left) || *top != std::floor(*top))
      return refuse("drag needs LEFT and TOP in whole twips");
    // The range is checked before the cast, because converting an out-of-range double to int is
    // undefined.
    constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    if (*left < lowest || *left > highest || *top < lowest || *top > highest)
      return refuse("drag needs LEFT and TOP from -2147483648 to 2147483647");
    app_.moveWindow(*w, static_cast<int>(*left), static_cast<int>(*top));
    return "ok";
  }

  if (command == "key") {
    if (!name.control.empty()) return refuse("key takes a window, not a control");
    if (argument.empty()) return refuse("key needs a key");
    for (const auto& [keyName, key] : kKeys)
      if (argument == keyName) {
        app_.key(*w, key);
        return "ok";
      }
    return refuse("unknown key: " + std::string(argument));
  }

  // With no control named, click and move go to the window itself, which is passed as nullptr.
  if ((command == "click" || command == "move") && name.control.empty()) {
    if (!argument.empty()) return refuse(std::string(command) + " takes only a name");
    if (command == "click")
      app_.clickOn(*w, nullptr);
    else
      app_.moveOver(*w, nullptr);
    return "ok";
  }
  if (name.control.empty()) return refuse(std::string(command) + " needs a control");
  // Without a "(n)" suffix, the index passed is -1.
  Control* c = w->find(name.control, name.index);
  if (!c) return refuse("unknown control: " + std::string(target));
  if (!c->visible) return refuse("control hidden: " + std::string(target));
  if (!c->enabled) return refuse("control disabled: " + std::string(target));

  if (command == "click") {
    if (!argument.empty()) return refuse("click takes only a name");
    // Only labels take clicks.
    if (c->kind() != Kind::Label) return refuse(std::string(target) + " is " + kindName(c->kind()) + ", not a label");
    app_.clickOn(*w, c);
  } else if (command == "move") {
    if (!argument.empty()) return refuse("move takes only a name");
    if (c->kind() == Kind::Line) return refuse(std::string(target) + " is a line");
    app_.moveOver(*w, c);
  } else if (command == "type") {
    if (c->kind() != Kind::TextBox) return refuse(std::string(target) + " is " + kindName(c->kind()) + ", not a text box");
    // Unescaping lets a script type line ends as \n.
    app_.editText(*w, *c, unescape(argument));
  } else {  // choose
    if (c->kind() != Kind::List) return refuse(std::string(target) + " is " + kindName(c->kind()) + ", not a list");
    // Exact match, first hit wins, so with duplicate items the earliest is chosen.
    std::size_t i = 0;
    while (i < c->items.size() && c->items[i] != argument) ++i;
    if (i == c->items.size()) return refuse("no such item: " + std::string(argument));
    app_.chooseItem(*w, *c, i);
  }
  return "ok";
}

// The queries that take no argument are answered before any check that the game is running, so
// they still work after it ends.
std::string Driver::query(std::string_view command, std::string_view rest) {
  if (command == "shown" || command == "active" || command == "msgbox" || command == "running" ||
      command == "file") {
    if (!rest.empty()) return refuse(std::string(command) + " takes no argument");
    if (command == "running") return app_.running() ? "true" : "false";
    if (command == "active") return app_.active() ? app_.active()->name() : "";
    if (command == "shown") {
      std::string out;
      for (Window* w : app_.windows())
        if (w->shown) {
          if (!out.empty()) out += ' ';
          out += w->name();
        }
      return out;
    }
    if (command == "msgbox") {
      auto& boxes = platform_.boxes();
      if (boxes.empty()) return "none";
      // Each recorded box is taken off the queue, so it is reported once, oldest first. Any icon
      // other than Information is reported as "exclamation".
      const RecordedBox b = boxes.front();
      boxes.pop_front();
      return std::string(b.icon == Icon::Information ? "information" : "exclamation") + "|" +
             escape(b.title) + "|" + escape(b.text);
    }
    std::string why;
    const auto bytes = saveFile(platform_.saveDirectory() / "save.dat", why);
    // `why` is set only when the file exists but cannot be read. A missing file answers "none".
    if (!why.empty()) return refuse(why);
    return bytes ? hex(*bytes) : "none";
  }

  // Exactly one name, with no extra words.
  if (rest.empty() || rest.find(' ') != std::string_view::npos)
    return refuse(std::string(command) + " takes one name");
  std::string why;
  const std::optional<Name> parsed = parseName(rest, why);
  if (!parsed) return refuse(why);
  const Name& name = *parsed;
  if (!app_.knows(name.window)) return refuse("unknown window: " + name.window);
  // This is answered before the running check, so it still works after the game has ended.
  if (command == "exists") {
    if (!name.control.empty()) return refuse("exists takes a window");
    return app_.existing(name.window) ? "true" : "false";
  }
  // Every other query touches the window, which only a running game can do.
  if (!app_.running()) return refuse("the program has ended");
  if (name.control.empty()) {
    Window& w = app_.window(name.window);
    if (command == "caption") return escape(w.caption());
    if (command == "focus") {
      const Control* c = keyboard::focused(w);
      // Answers "window.controlpath", or empty when nothing has focus.
      return c ? w.name() + "." + c->path() : "";
    }
    if (command == "geometry") {
      const ui::Rect& g = w.geometry;
      return std::to_string(g.left) + " " + std::to_string(g.top) + " " + std::to_string(g.width) +
             " " + std::to_string(g.height);
    }
    return refuse(std::string(command) + " needs a control");
  }
  // geometry and focus describe windows only.
  if (command == "geometry" || command == "focus")
    return refuse(std::string(command) + " takes a window");
  Window& w = app_.window(name.window);
  Control* c = w.find(name.control, name.index);
  if (!c) return refuse("unknown control: " + std::string(rest));
  if (command == "caption") {
    if (c->kind() == Kind::Line) return refuse(std::string(rest) + " is a line");
    return escape(c->text);
  }
  if (command == "visible") return c->visible ? "true" : "false";
  if (command == "enabled") return c->enabled ? "true" : "false";
  // Reports the control's background colour.
  if (command == "color") return colour(c->back);
  // items
  if (c->kind() != Kind::List) return refuse(std::string(rest) + " is " + kindName(c->kind()) + ", not a list");
  std::string out;
  for (std::size_t i = 0; i < c->items.size(); ++i) {
    // Items are joined by '|', and each item's text is escaped.
    if (i) out += '|';
    out += escape(c->items[i]);
  }
  return out;
}

}  // namespace volna::script
