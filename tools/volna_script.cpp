// volna-script: plays the game without a display, one command a line on standard input.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "driver.h"

namespace {

int usage() {
  std::cerr << "usage: volna-script [--dir DIR] [--seed N] < commands.txt\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path dir = ".";
  std::optional<std::uint64_t> seed;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--dir" || arg == "--seed") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--dir") {
        dir = value;
      } else {
        char* end = nullptr;
        const unsigned long long n = std::strtoull(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || value[0] == '-') return usage();
        seed = n;
      }
    } else {
      return usage();
    }
  }
  // A file size limit then makes a save fail with a message, as on any full disk, instead of
  // killing the program halfway through writing.
  std::signal(SIGXFSZ, SIG_IGN);
  volna::script::Driver driver(dir, seed);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (auto out = driver.run(line)) std::cout << *out << std::endl;
  }
  return 0;
}
