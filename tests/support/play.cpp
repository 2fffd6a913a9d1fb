/*
 * Gives each test a scratch directory of its own and checks that the battle screen holds a given
 * opponent.
 */
#include "play.h"

#include <atomic>
#include <unistd.h>

namespace volna::testing {

TempDir::TempDir() {
  // With the process id, this shared counter gives every TempDir a distinct name.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("volna-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // Owner access comes back first, so a directory that a test locked is still removed; errors land
  // in ec, so the destructor does not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void expectOpponent(Play& play, const Opponent& o, const std::string& where) {
  EXPECT_EQ(play.text("sento.enamae"), o.name) << where;
  EXPECT_EQ(play.text("sento.ehp"), o.stamina) << where;
  EXPECT_EQ(play.text("sento.mehp"), o.stamina) << where;
  EXPECT_EQ(play.text("sento.ekokyu"), o.breath) << where;
  EXPECT_EQ(play.text("sento.mekokyu"), o.breath) << where;
  EXPECT_EQ(play.text("sento.ekou"), o.attack) << where;
  EXPECT_EQ(play.text("sento.ebou"), o.defence) << where;
}

}  // namespace volna::testing
