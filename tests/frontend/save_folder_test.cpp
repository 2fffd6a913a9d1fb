// Where the desktop game keeps save.dat: beside the program in its build folder, in the
// player's data folder once installed.

#include <gtest/gtest.h>

#include <fstream>
#include <pwd.h>
#include <unistd.h>

#include "frontend/qt/platform.h"

namespace volna::qt {
namespace {

namespace fs = std::filesystem;

struct Folders : ::testing::Test {
  Folders() {
    fs::remove_all(root);
    fs::create_directories(program);
  }
  ~Folders() override {
    std::error_code ec;
    fs::permissions(root / "home", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  const fs::path root = fs::temp_directory_path() / ("volna-folders-" + std::to_string(::getpid()));
  const fs::path program = root / "games";
  const fs::path home = root / "home";
};

TEST_F(Folders, ABuildKeepsItsSaveBesideItselfWhateverTheEnvironmentSays) {
  std::ofstream(program / kBuildMarker) << "a build\n";
  EXPECT_EQ(saveFolder(program, "/data", home.c_str()), program);
  EXPECT_EQ(saveFolder(program, nullptr, nullptr), program);
}

TEST_F(Folders, AnInstalledGameSavesInThePlayersDataFolder) {
  const std::string data = (root / "data").string();
  const fs::path fallback = home / ".local/share/volna";
  const struct {
    const char* xdgDataHome;
    fs::path expected;
  } cases[] = {
      {data.c_str(), root / "data/volna"},
      {nullptr, fallback},
      {"", fallback},                // set but empty counts as unset
      {"relative/data", fallback},   // a relative value is ignored
      {"./data", fallback},
  };
  for (const auto& c : cases)
    EXPECT_EQ(saveFolder(program, c.xdgDataHome, home.c_str()), c.expected)
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
}

// The answer is where the save belongs, whether or not it can be written there yet: the first
// save makes the folder, and one that cannot be made is a failed save that says why, never a
// save somewhere つづきから would not look.
TEST_F(Folders, AMissingOrUnwritableFolderIsStillTheAnswer) {
  EXPECT_FALSE(fs::exists(home));
  EXPECT_EQ(saveFolder(program, nullptr, home.c_str()), home / ".local/share/volna");

  fs::create_directories(home / ".local/share");
  std::ofstream(home / ".local/share/volna") << "a file where the folder would be\n";
  EXPECT_EQ(saveFolder(program, nullptr, home.c_str()), home / ".local/share/volna");
  fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(saveFolder(program, nullptr, home.c_str()), home / ".local/share/volna");
  // Nor does a program folder the player cannot write turn it back into a build.
  fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(saveFolder(program, nullptr, home.c_str()), home / ".local/share/volna");
  fs::permissions(program, fs::perms::owner_all);
}

TEST_F(Folders, WithoutAnAbsoluteHomeThePasswordDatabaseSaysWhereHomeIs) {
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  const fs::path expected = fs::path(user->pw_dir) / ".local/share/volna";
  EXPECT_EQ(saveFolder(program, nullptr, nullptr), expected);
  EXPECT_EQ(saveFolder(program, nullptr, ""), expected);
  EXPECT_EQ(saveFolder(program, nullptr, "relative/home"), expected);
}

}  // namespace
}  // namespace volna::qt
