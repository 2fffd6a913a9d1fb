// save.dat: what 記憶封印 writes and つづきから reads back, and what neither may damage.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>

#include "core/cp932.h"
#include "core/save.h"
#include "equipment/catalogue.h"
#include "play.h"

namespace volna::testing {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0, end;
  while ((end = bytes.find("\r\n", start)) != std::string::npos) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string out;
  for (const auto& l : lines) out += l + end;
  return out;
}

// Every saved field as the file keeps it: the caption, or the visibility of a flag.
std::vector<std::string> snapshot(Play& play) {
  std::vector<std::string> values;
  for (const auto& f : save::savedFields())
    values.push_back(play.text(f) + (play.field(f).visible() ? "|shown" : "|hidden"));
  return values;
}

void saveNewGame(const fs::path& dir) {
  Play play(dir);
  play.newGame();
  play.ok("click メイン.kioku");
  ASSERT_EQ(play.msgbox(), "information|封印完了|記録しました。");
}

// A continue that must be refused: the title stays and nothing was applied.
void expectRefused(const fs::path& dir, const std::string& reason) {
  Play play(dir);
  play.ok("drag title 111 222");
  play.ok("click title.continue");
  EXPECT_EQ(play.msgbox(), "information|確認|データを読み込みます。");
  EXPECT_EQ(play.msgbox(), "exclamation|読込失敗|データを読み込めませんでした。\\r\\n" + reason);
  EXPECT_EQ(play("shown"), "title");
  EXPECT_EQ(play("exists メイン"), "false");
  EXPECT_EQ(play("exists sutetasu"), "false");
  play.newGame();  // a new game remains possible
  EXPECT_EQ(play("caption メイン.kin"), "10");
}

TEST(Save, AGameWithProgressComesBackExactly) {
  TempDir dir;
  std::vector<std::string> before;
  {
    Play play(dir.path());
    play.newGame("　名前 with spaces, 日本語 ");
    const char* changes[][2] = {
        {"メイン.kin", "25.5"},      {"メイン.waza", "-3"},        {"メイン.kane", "123456"},
        {"kurasu.syouri(0)", "40000"}, {"kurasu.syouri(3)", "7"},   {"matihazure.syouri(4)", "20"},
        {"sikaku.siken(2)", "1"},    {"mahatu.bi", "0.25"},       {"bukai.tenkai", "9"},
        {"bokai.tenkai", "9"},       {"sukiru.kinreberu", "12"},  {"sukiru.kinsukiru", "普通の体"},
        {"sutetasu.ruigi", "1E+20"}, {"sutetasu.ebuki", "名刀　旋風"}, {"sutetasu.kougeki", "57"},
    };
    for (auto& [field, value] : changes) play.set(field, value);
    for (const char* flag : {"kurasu.nomaru", "kurasu.supesyaru", "matihazure.kobit", "buhenkou2.buki(0)",
                             "bohenkou4.buki(7)", "syutoku.dare", "masiyou.dare"})
      play.field(flag).setVisible(true);
    play.field("buhenkou1.buki(0)").setVisible(false);
    play.ok("click メイン.kioku");
    EXPECT_EQ(play.msgbox(), "information|封印完了|記録しました。");
    EXPECT_EQ(play("shown"), "メイン");
    before = snapshot(play);
  }
  ASSERT_EQ(before.size(), 149u);

  Play play(dir.path());
  play.ok("drag title 111 222");
  play.ok("click title.continue");
  EXPECT_EQ(play.msgbox(), "information|確認|データを読み込みます。");
  EXPECT_EQ(play.msgbox(), "none");
  EXPECT_EQ(play("shown"), "メイン");
  EXPECT_EQ(play("exists title"), "false");
  EXPECT_EQ(play("geometry メイン"), "111 222 9705 6585");
  EXPECT_EQ(play("running"), "true");
  EXPECT_EQ(snapshot(play), before);
}

// The save names the owned flags itself; they must be the catalogue's, on lines 10 to 73, page
// by page and slot by slot, the armour before the weapon.
TEST(Save, LinesTenToSeventyThreeAreTheOwnedFlagsOfTheCatalogue) {
  const auto fields = save::savedFields();
  ASSERT_EQ(fields.size(), 149u);
  std::vector<std::string> owned;
  for (int page = 1; page <= equipment::kPages; ++page)
    for (int slot = 0; slot < equipment::kSlots; ++slot)
      for (auto gear : {equipment::Gear::Armour, equipment::Gear::Weapon})
        owned.push_back(equipment::ownedFlag(gear, page, slot));
  EXPECT_EQ(std::vector<std::string>(fields.begin() + 9, fields.begin() + 73), owned);
  EXPECT_EQ(fields[9], "bohenkou1.buki(0)");
  EXPECT_EQ(fields[72], "buhenkou4.buki(7)");
}

TEST(Save, ASecondSaveReplacesTheFirstCompletely) {
  TempDir dir;
  saveNewGame(dir.path());
  Play play(dir.path());
  play.newGame("別の名前");
  play.ok("click メイン.kioku");
  const auto lines = splitLines(readFile(dir.path() / "save.dat"));
  ASSERT_EQ(lines.size(), 149u);
  EXPECT_EQ(lines[0], "\"\x95\xca\x82\xcc\x96\xbc\x91\x4f\"");  // 別の名前 in CP932
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename(), "save.dat");  // no temporary file left behind
}

// Linux input methods type some characters in another form than the one the code page holds
// (〜 where it has ～). The name is kept as typed, written as the code page's bytes, and a
// continued game shows the code page's form and saves the same bytes again.
TEST(Save, NamesTypedInAnotherFormOfACodePageCharacterAreKeptInTheCodePagesForm) {
  const struct {
    const char* typed;
    const char* bytes;  // of the character, in the file
    const char* continued;
  } names[] = {
      {"勇者〜", "\x81\x60", "勇者～"}, {"勇者−", "\x81\x7c", "勇者－"}, {"勇者‖", "\x81\x61", "勇者∥"},
      {"勇者—", "\x81\x5c", "勇者―"}, {"勇者¢", "\x81\x91", "勇者￠"}, {"勇者£", "\x81\x92", "勇者￡"},
      {"勇者¬", "\x81\xca", "勇者￢"},
  };
  for (const auto& n : names) {
    TempDir dir;
    {
      Play play(dir.path());
      play.newGame(n.typed);
      EXPECT_EQ(play.msgbox(), "none") << n.typed;
      EXPECT_EQ(play.text("sutetasu.namae"), n.typed);
      play.ok("click メイン.kioku");
      EXPECT_EQ(play.msgbox(), "information|封印完了|記録しました。") << n.typed;
    }
    const std::string first = readFile(dir.path() / "save.dat");
    EXPECT_EQ(splitLines(first)[0], std::string("\"\x97\x45\x8e\xd2") + n.bytes + "\"") << n.typed;
    Play play(dir.path());
    play.ok("click title.continue");
    EXPECT_EQ(play.text("sutetasu.namae"), n.continued);
    play.ok("click メイン.kioku");
    EXPECT_EQ(readFile(dir.path() / "save.dat"), first) << n.typed;
  }
}

TEST(Save, EachCopyOfAMaterialOrSpellComesFromItsOwnLine) {
  TempDir dir;
  saveNewGame(dir.path());
  auto lines = splitLines(readFile(dir.path() / "save.dat"));
  lines[103] = "\"5\"";       // bukai.tetu
  lines[135] = "\"7\"";       // bokai.tetu
  lines[141] = "#TRUE#";      // masiyou.raddo, while syutoku.raddo stays hidden
  writeFile(dir.path() / "save.dat", joinLines(lines, "\n"));  // LF alone reads as well
  Play play(dir.path());
  play.ok("click title.continue");
  EXPECT_EQ(play("shown"), "メイン");
  EXPECT_EQ(play("caption bukai.tetu"), "5");
  EXPECT_EQ(play("caption bokai.tetu"), "7");
  EXPECT_EQ(play("visible masiyou.raddo"), "true");
  EXPECT_EQ(play("visible syutoku.raddo"), "false");
}

TEST(Save, CountersAreWholeNumbersOfAnySizeRestoredAsPlainText) {
  const struct {
    const char* line;
    const char* restored;
  } counters[] = {{"\"3\"", "3"}, {"\"40000\"", "40000"}, {"\" 007 \"", "7"}, {"\"-2\"", "-2"}};
  for (const auto& c : counters) {
    TempDir dir;
    saveNewGame(dir.path());
    auto lines = splitLines(readFile(dir.path() / "save.dat"));
    lines[73] = c.line;  // kurasu.syouri(0)
    writeFile(dir.path() / "save.dat", joinLines(lines));
    Play play(dir.path());
    play.ok("click title.continue");
    EXPECT_EQ(play("caption kurasu.syouri(0)"), c.restored) << c.line;
  }
}

TEST(Save, AFileThatCannotBeReadChangesNothing) {
  const struct {
    int line;  // 1-based line to replace; 0: the whole file is `bytes`
    std::string bytes;
    std::string reason;
  } damages[] = {
      {0, "", "行が足りません（0行しかありません）。"},
      {0, "\"テスト\"\r\n", "行が足りません（1行しかありません）。"},
      {1, "テスト", "1行目: \"\" で囲まれた文字列のはずです。"},
      {1, "\"a\"b\"", "1行目: \"\" で囲まれた文字列のはずです。"},
      {1, "\"\x82\x20\"", "1行目: 文字コードが正しくありません。"},
      {2, "\"abc\"", "2行目: 数値のはずです。"},
      {10, "#true#", "10行目: #TRUE# か #FALSE# のはずです。"},
      {11, "\"#TRUE#\"", "11行目: #TRUE# か #FALSE# のはずです。"},
      {74, "\"3.5\"", "74行目: 整数のはずです。"},
      {97, "\"x\"", "97行目: 整数のはずです。"},
      // A lone CR passes as a blank around a number but could never be saved again.
      {1, "\"a\rb\"", "1行目: 記録できない文字（改行など）があります。"},
      {3, "\"100\r\"", "3行目: 記録できない文字（改行など）があります。"},
      {74, "\"\r3\"", "74行目: 記録できない文字（改行など）があります。"},
  };
  for (const auto& d : damages) {
    TempDir dir;
    saveNewGame(dir.path());
    auto lines = splitLines(readFile(dir.path() / "save.dat"));
    if (d.line == 0) {
      writeFile(dir.path() / "save.dat", d.bytes);
    } else {
      lines[d.line - 1] = d.bytes;
      writeFile(dir.path() / "save.dat", joinLines(lines));
    }
    SCOPED_TRACE(d.reason);
    expectRefused(dir.path(), d.reason);
  }
  TempDir empty;
  expectRefused(empty.path(), "save.dat が見つかりません。");
}

// A save that fails leaves the previous file exactly as it was and no temporary file.
void expectSaveFails(Play& play, const fs::path& dir, const std::string& before) {
  play.ok("click メイン.kioku");
  const std::string box = play.msgbox();
  EXPECT_EQ(box.rfind("exclamation|封印失敗|記録できませんでした。\\r\\n", 0), 0u) << box;
  EXPECT_EQ(play.msgbox(), "none");
  EXPECT_EQ(readFile(dir / "save.dat"), before);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1);
  EXPECT_EQ(play("shown"), "メイン");
}

TEST(Save, AFailedWriteLeavesTheOldFileIntact) {
  TempDir dir;
  saveNewGame(dir.path());
  const std::string before = readFile(dir.path() / "save.dat");
  Play play(dir.path());
  play.newGame("新しい");

  // The disk refuses the bytes: a file size limit below the size of a save.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  expectSaveFails(play, dir.path(), before);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  // A text the file could not hold is refused before anything is written.
  play.set("sutetasu.ebuki", "\"quoted\"");
  expectSaveFails(play, dir.path(), before);
}

// An installed game saves into the player's data folder, which may not exist yet: the first
// save makes it (with its parents) and つづきから reads from there. Where a file stands in the
// way the folder cannot be made, and the message names the folder and why.
TEST(Save, TheFirstSaveMakesItsFolderOrSaysWhyItCannot) {
  TempDir dir;
  const fs::path folder = dir.path() / "share" / "volna";
  saveNewGame(folder);
  EXPECT_EQ(splitLines(readFile(folder / "save.dat")).size(), save::savedFields().size());
  {
    Play play(folder);
    play.ok("click title.continue");
    EXPECT_EQ(play.msgbox(), "information|確認|データを読み込みます。");
    EXPECT_EQ(play.msgbox(), "none");
    EXPECT_EQ(play("shown"), "メイン");
  }

  writeFile(dir.path() / "blocked", "not a folder");
  const fs::path blocked = dir.path() / "blocked" / "volna";
  Play play(blocked);
  play.newGame();
  play.ok("click メイン.kioku");
  EXPECT_EQ(play.msgbox(), "exclamation|封印失敗|記録できませんでした。\\r\\nフォルダ " +
                               blocked.string() + " を作成できません（Not a directory）");
  EXPECT_EQ(readFile(dir.path() / "blocked"), "not a folder");
}

// A pipe would block the reader for ever and a device would be read without end; neither is
// read, none is replaced, and the message says what stands there.
TEST(Save, WhatIsNotAFileIsNamedAndLeftAlone) {
  const struct {
    void (*make)(const fs::path&);
    fs::file_type type;
    std::string reason;
  } things[] = {
      {[](const fs::path& p) {
         fs::create_directory(p);
         writeFile(p / "keep", "x");
       },
       fs::file_type::directory, "save.dat はファイルではなくフォルダです。"},
      {[](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, fs::file_type::fifo,
       "save.dat はファイルではなく名前付きパイプです。"},
      {[](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, fs::file_type::character,
       "save.dat はファイルではなくデバイスです。"},
  };
  for (const auto& t : things) {
    SCOPED_TRACE(t.reason);
    TempDir dir;
    const fs::path save = dir.path() / "save.dat";
    t.make(save);
    expectRefused(dir.path(), t.reason);

    Play play(dir.path());
    play.newGame();
    play.ok("click メイン.kioku");
    EXPECT_EQ(play.msgbox(), "exclamation|封印失敗|記録できませんでした。\\r\\n" + t.reason);
    EXPECT_EQ(fs::status(save).type(), t.type);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
  }
}

TEST(Save, OnlyTheSavedLinesCountTowardsTheSizeLimit) {
  const std::size_t beyond = save::kLargestFile + 1;
  {
    TempDir dir;  // one endless line
    writeFile(dir.path() / "save.dat", "\"");
    fs::resize_file(dir.path() / "save.dat", beyond);
    expectRefused(dir.path(), "save.dat が大きすぎます（16MB まで）。");
  }
  TempDir dir;  // a good save followed by more than the limit of anything
  saveNewGame(dir.path());
  const auto good = fs::file_size(dir.path() / "save.dat");
  fs::resize_file(dir.path() / "save.dat", good + beyond);
  Play play(dir.path());
  play.ok("click title.continue");
  EXPECT_EQ(play("shown"), "メイン");
  EXPECT_EQ(play("caption sutetasu.namae"), "テスト");

  // The writer keeps to the same limit.
  play.set("sutetasu.ebuki", std::string(save::kLargestFile, 'a'));
  play.ok("click メイン.kioku");
  play.msgbox();
  EXPECT_EQ(play.msgbox(), "exclamation|封印失敗|記録できませんでした。\\r\\nsave.dat が大きすぎます（16MB まで）。");
  EXPECT_EQ(fs::file_size(dir.path() / "save.dat"), good + beyond);
}

// A save.dat brought from elsewhere (the page's "Load save.dat…") goes through the reader before
// it replaces anything: a damaged one is refused as つづきから refuses it and the save stays as it
// was; a readable one replaces the save, kept up to its last saved line, and continues exactly.
TEST(Save, ABroughtFileIsReadBeforeItReplacesTheSave) {
  TempDir dir;
  saveNewGame(dir.path());
  const std::string before = readFile(dir.path() / "save.dat");

  auto lines = splitLines(before);
  lines[1] = "\"abc\"";
  const struct {
    std::string bytes;
    std::string reason;
  } refused[] = {
      {joinLines(lines), "2行目: 数値のはずです。"},
      {"\"テスト\"\r\n", "行が足りません（1行しかありません）。"},
      {std::string(save::kLargestFile + 1, '"'), "save.dat が大きすぎます（16MB まで）。"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.reason);
    Play play(dir.path());
    EXPECT_FALSE(save::importSave(play.app(), r.bytes));
    EXPECT_EQ(play.msgbox(), "exclamation|読込失敗|データを読み込めませんでした。\\r\\n" + r.reason);
    EXPECT_EQ(play.msgbox(), "none");
    EXPECT_EQ(play("shown"), "title");
    EXPECT_EQ(readFile(dir.path() / "save.dat"), before);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
  }

  lines = splitLines(before);
  lines[0] = "\"" + *toCp932("持ち込み") + "\"";
  lines[8] = "\"777\"";
  const std::string brought = joinLines(lines);
  {
    Play play(dir.path());
    EXPECT_TRUE(save::importSave(play.app(), brought + "anything after the last saved line"));
    EXPECT_EQ(play.msgbox(), "none");
    EXPECT_EQ(play("shown"), "title");  // the game in play is not touched
  }
  EXPECT_EQ(readFile(dir.path() / "save.dat"), brought);
  Play play(dir.path());
  play.ok("click title.continue");
  EXPECT_EQ(play("caption sutetasu.namae"), "持ち込み");
  EXPECT_EQ(play("caption メイン.kane"), "777");
}

}  // namespace
}  // namespace volna::testing
