// Fuzz target for つづきから: any bytes as save.dat. The game either refuses them with 読込失敗
// and changes nothing (the title is still the only window, no saved field was touched, the
// file is as it was), or accepts them; then 記憶封印 writes a file that continues to the same
// fields, and saving that game again writes the same bytes.
//
// Built with libFuzzer (clang's -fsanitize=fuzzer). Run it on the corpus beside it:
//   volna-save-fuzz -dict=tests/fuzz/save.dict WORK_DIR tests/fuzz/corpus

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/save.h"
#include "driver.h"

namespace {

namespace fs = std::filesystem;
using volna::script::Driver;

[[noreturn]] void broken(const std::string& why) {
  std::fprintf(stderr, "save fuzz: %s\n", why.c_str());
  std::abort();  // libFuzzer keeps the input that led here
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One program directory for the whole run, on a memory file system where there is one: every
// accepted input is saved twice, and a flush to a real disk would dominate the run.
// Never destroyed, so that it is still there for its removal at exit.
const fs::path& directory() {
  static const fs::path* dir = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string name = (base / "volna-save-fuzz-XXXXXX").string();
    if (!::mkdtemp(name.data())) broken("cannot make a directory under " + base.string());
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(directory(), ec);
    });
    return new fs::path(name);
  }();
  return *dir;
}

// Every saved field as the file keeps it: the caption of a text line, the visibility of a flag.
std::vector<std::string> fields(Driver& game) {
  std::vector<std::string> out;
  for (const std::string& f : volna::save::savedFields()) {
    const volna::Field field = game.app().field(f);
    out.push_back(field.text() + (field.visible() ? "|shown" : "|hidden"));
  }
  return out;
}

std::string answer(Driver& game, const char* command) { return game.run(command).value_or(""); }

// Continues the save.dat in the directory; the fields, or nothing when it was refused.
bool continueGame(Driver& game) {
  if (answer(game, "click title.continue") != "ok") broken("つづきから could not be clicked");
  if (answer(game, "msgbox") != "information|確認|データを読み込みます。") broken("no 確認 before reading");
  const std::string box = answer(game, "msgbox");
  if (box == "none") {
    if (answer(game, "shown") != "メイン" || answer(game, "exists title") != "false")
      broken("an accepted save did not open the main screen alone");
    return true;
  }
  if (box.rfind("exclamation|読込失敗|データを読み込めませんでした。\\r\\n", 0) != 0) broken("unexpected box " + box);
  if (answer(game, "shown") != "title" || answer(game, "msgbox") != "none")
    broken("a refused save left the title: " + box);
  // A refusal applies nothing: no window that holds a saved field has even been created.
  for (const std::string& f : volna::save::savedFields())
    if (game.app().existing(f.substr(0, f.find('.')))) broken("a refused save touched " + f + ": " + box);
  return false;
}

std::string saveGame(Driver& game) {
  if (answer(game, "click メイン.kioku") != "ok") broken("記憶封印 could not be clicked");
  const std::string box = answer(game, "msgbox");
  if (box != "information|封印完了|記録しました。") broken("a continued game could not be saved: " + box);
  return readFile(directory() / "save.dat");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path save = directory() / "save.dat";
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(save, std::ios::binary | std::ios::trunc) << input;

  Driver first(directory(), 1);
  if (!continueGame(first)) {
    if (readFile(save) != input) broken("a refused save.dat was changed");
    return 0;
  }
  const auto accepted = fields(first);
  const std::string written = saveGame(first);

  Driver second(directory(), 1);
  if (!continueGame(second)) broken("the game's own save was refused");
  if (fields(second) != accepted) broken("a saved game continued to other fields");
  if (saveGame(second) != written) broken("saving a continued game again wrote other bytes");
  return 0;
}
