// The driver's contract (docs/driver.md): one line out for every command, errors change nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/save.h"
#include "play.h"

namespace volna::testing {
namespace {

// Runs the example session line by line; rows whose answer is nullptr are comments of the script
// and are never sent.
TEST(Driver, AnswersTheExampleOfItsPage) {
  Play play;
  // The help caption holds a line break, which the answer shows escaped as backslash-r
  // backslash-n, hence the doubled backslashes in the source.
  const char* script[][2] = {
      {"# a new game", nullptr},
      {"click title.newgame", "ok"},
      {"type 設定.namae テスト", "ok"},
      {"click 設定.kanryo", "ok"},
      {"shown", "メイン"},
      {"caption メイン.hp", "100"},
      {"move メイン.togijyo", "ok"},
      {"color メイン.togijyo", "#BEBEBE"},
      {"caption メイン.help",
       "闘技場で戦闘し、相手に勝てば経験、戦闘技術、魔術知識、賞金が手に入ります。\\r\\n"
       "また、キャラクタの詳細ステータスを見ることも出来ます。"},
  };
  for (auto& [command, answer] : script) {
    if (!answer) continue;
    EXPECT_EQ(play(command), answer) << command;
  }
}

// Each refusal answers with its own error line; the checks after the loop show that none of them
// left a trace.
TEST(Driver, RefusesWhatCannotBeDoneAndChangesNothing) {
  Play play;
  const char* refusals[][2] = {
      {"jump title", "error: unknown command: jump"},
      {"click nowhere.x", "error: unknown window: nowhere"},
      {"click title.nothing", "error: unknown control: title.nothing"},
      {"click メイン.togijyo", "error: window not shown: メイン"},
      {"click title.help", "error: title.help is a text box, not a label"},
      {"type title.newgame x", "error: title.newgame is a label, not a text box"},
      {"choose title.help x", "error: title.help is a text box, not a list"},
      {"items title.help", "error: title.help is a text box, not a list"},
      {"rng 1", "error: not a draw in [0, 1): 1"},
      {"rng 0.5 x", "error: not a draw in [0, 1): x"},
      {"drag title 1.5 2", "error: drag needs LEFT and TOP in whole twips"},
      {"drag title 2147483648 0", "error: drag needs LEFT and TOP from -2147483648 to 2147483647"},
      {"drag title 0 -1e300", "error: drag needs LEFT and TOP from -2147483648 to 2147483647"},
      {"geometry title.help", "error: geometry takes a window"},
      {"key title Jump", "error: unknown key: Jump"},
      {"key title", "error: key needs a key"},
      {"key title.newgame Enter", "error: key takes a window, not a control"},
      {"key メイン Tab", "error: window not shown: メイン"},
      {"focus title.newgame", "error: focus takes a window"},
  };
  for (auto& [command, answer] : refusals) EXPECT_EQ(play(command), answer) << command;
  // The refused click on メイン did not create that window.
  EXPECT_EQ(play("exists メイン"), "false");
  // The refused "rng 0.5 x" queued nothing, not even its valid first draw 0.5.
  EXPECT_EQ(play.random().pending(), 0u);
  // An accepted focus gives an empty answer here, where the refused ones above gave an error.
  EXPECT_EQ(play("focus title"), "");
  // Kept to show below that the drag changed the position; the first two numbers of geometry
  // follow the drag's LEFT and TOP.
  const std::string placed = play("geometry title");
  play.ok("drag title 2147483647 -2147483648");  // the ends of the range are whole twips
  EXPECT_EQ(play("geometry title"), "2147483647 -2147483648 9705 6585");
  EXPECT_NE(placed, play("geometry title"));

  // Hidden and disabled controls of a shown window are refused too, and the refusals leave kurasu
  // on screen.
  play.newGame();
  play.ok("click メイン.togijyo");
  EXPECT_EQ(play("click kurasu.nomaru"), "error: control hidden: kurasu.nomaru");
  play.set("sento.tan", "0");
  play.field("kurasu.syosai").setEnabled(false);
  EXPECT_EQ(play("click kurasu.syosai"), "error: control disabled: kurasu.syosai");
  EXPECT_EQ(play("shown"), "kurasu");
}

// A query on a control builds its window when needed, which exists then reports, but nothing
// becomes shown; exists and shown themselves build nothing.
TEST(Driver, QueriesTouchWindowsButExistsAndShownDoNot) {
  Play play;
  EXPECT_EQ(play("exists sento"), "false");
  EXPECT_EQ(play("shown"), "title");
  EXPECT_EQ(play("visible sento.tan"), "false");
  EXPECT_EQ(play("exists sento"), "true");
  EXPECT_EQ(play("shown"), "title");
  EXPECT_EQ(play("caption sento"), "戦闘");
  // A number in parentheses picks one member of a control array.
  EXPECT_EQ(play("caption kurasu.syouri(2)"), "0");
  EXPECT_EQ(play("visible buhenkou1.buki(0)"), "true");
  EXPECT_EQ(play("visible buhenkou3.buki(5)"), "false");
  EXPECT_EQ(play("enabled sento.kougeki"), "true");
  EXPECT_EQ(play("items tukau.tukaukazu"), "");
  EXPECT_EQ(play("active"), "title");
  EXPECT_EQ(play("running"), "true");
  // With no save.dat in the play's own fresh directory, file answers none.
  EXPECT_EQ(play("file"), "none");
}

TEST(Driver, TextArgumentsUnescapeAndAnswersEscape) {
  Play play;
  play.ok("click title.newgame");
  // The C++ literal hands the driver a\\b\r\nc d; it turns the doubled backslash and the \r and \n
  // escapes into their characters and keeps the inner space.
  play.ok("type 設定.namae a\\\\b\\r\\nc d");
  EXPECT_EQ(play.text("設定.namae"), "a\\b\r\nc d");
  // caption escapes the same characters back, giving the driver's input form again.
  EXPECT_EQ(play("caption 設定.namae"), "a\\\\b\\r\\nc d");
  // A lone space after the control sets empty text, so finishing below raises a message box
  // instead of starting the game.
  play.ok("type 設定.namae ");
  EXPECT_EQ(play.text("設定.namae"), "");
  play.ok("click 設定.kanryo");
  EXPECT_EQ(play.msgbox(), "exclamation|設定不足|名前が入力されていません。");
  // Each msgbox call takes one box off the queue; once the only box is taken, the answer is none.
  EXPECT_EQ(play.msgbox(), "none");
}

TEST(Driver, ScriptedDrawsComeFirstThenTheSeededGenerator) {
  Play play;
  // Queued draws are served first and in order; the reseed below does not discard the two still
  // queued.
  play.ok("rng 0.25 0 0.999");
  EXPECT_EQ(play.random().draw(), 0.25);
  play.random().reseed();
  EXPECT_EQ(play.random().draw(), 0);
  EXPECT_EQ(play.random().draw(), 0.999);
  // With the queue empty, draws come from the seeded generator.
  const double r = play.random().draw();
  EXPECT_GE(r, 0);
  EXPECT_LT(r, 1);
  // Multiplying by 16777216, which is 2^24, leaves a whole number, so every generated draw is a
  // multiple of 2^-24.
  EXPECT_EQ(r * 16777216, static_cast<double>(static_cast<long long>(r * 16777216)));
}

TEST(Driver, TheSameSeedRepeatsTheSameDraws) {
  TempDir dir;
  // Both drivers share one directory; only the generator's sequence is compared, five reseeds
  // deep.
  script::Driver a(dir.path(), 42), b(dir.path(), 42);
  for (int i = 0; i < 5; ++i) {
    a.random().reseed();
    b.random().reseed();
    EXPECT_EQ(a.random().draw(), b.random().draw());
  }
}

// Every reseed of a seeded run takes a value mixed from the seed and the number of reseeds so
// far, so no seed replays another's draws at any shift (with a count from the seed, seed 2
// would play seed 1 one reseed later), and a seed still repeats itself exactly.
TEST(Driver, DifferentSeedsShareNoStretchOfDraws) {
  TempDir dir;
  // The first three draws after each of the first reseeds.
  const auto stream = [&](std::uint64_t seed) {
    // A fresh driver per call, so calling stream twice for one seed checks a full replay from the
    // start.
    script::Driver d(dir.path(), seed);
    std::vector<std::vector<double>> out;
    for (int reseeds = 0; reseeds < 8; ++reseeds) {
      // The first block is drawn before any reseed, giving eight blocks per seed.
      if (reseeds > 0) d.random().reseed();
      out.push_back({d.random().draw(), d.random().draw(), d.random().draw()});
    }
    return out;
  };
  const std::uint64_t seeds[] = {0, 1, 2, 4, 7, 1000};
  // Keyed by each block of three draws; emplace reports false when that exact block was already
  // seen under any seed or reseed count, and at->second names where.
  std::map<std::vector<double>, std::string> seen;
  for (std::uint64_t seed : seeds) {
    const auto draws = stream(seed);
    EXPECT_EQ(stream(seed), draws) << "seed " << seed;
    for (std::size_t i = 0; i < draws.size(); ++i) {
      const std::string where = "seed " + std::to_string(seed) + " after " + std::to_string(i) + " reseeds";
      const auto [at, fresh] = seen.emplace(draws[i], where);
      EXPECT_TRUE(fresh) << where << " replays " << at->second;
    }
  }
}

TEST(Driver, FileShowsTheSaveBytesAsHex) {
  TempDir dir;
  // Seven bytes, including CR LF and two bytes above 0x7f; the answer shows each byte as two
  // lowercase hex digits with no separators: 22 41 22 0d 0a 82 a0.
  std::ofstream(dir.path() / "save.dat", std::ios::binary) << std::string("\"A\"\r\n\x82\xa0", 7);
  Play play(dir.path());
  EXPECT_EQ(play("file"), "2241220d0a82a0");
  // A file exactly at the limit is still dumped whole, two hex digits for each byte.
  std::filesystem::resize_file(dir.path() / "save.dat", save::kLargestFile);
  EXPECT_EQ(play("file").size(), 2 * save::kLargestFile);
}

// Whatever bears the name, `file` answers at once and within bounds.
TEST(Driver, FileRefusesWhatIsNotASave) {
  namespace fs = std::filesystem;
  // Each case builds something named save.dat that is not a plain file within bounds, together
  // with the exact refusal expected.
  const struct {
    void (*make)(const fs::path&);
    const char* answer;
  } cases[] = {
      {[](const fs::path& p) { fs::create_directory(p); }, "error: save.dat is a directory"},
      {[](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "error: save.dat is a named pipe"},
      {[](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "error: save.dat is a device"},
      {[](const fs::path& p) {
         std::ofstream(p, std::ios::binary) << "x";
         // One byte past the largest accepted size.
         fs::resize_file(p, save::kLargestFile + 1);
       },
       "error: save.dat is larger than 16 MiB"},
  };
  for (const auto& c : cases) {
    // A fresh directory per case, and the play is built only after save.dat exists there.
    TempDir dir;
    c.make(dir.path() / "save.dat");
    Play play(dir.path());
    EXPECT_EQ(play("file"), c.answer);
  }
}

}  // namespace
}  // namespace volna::testing
