// volna-script: plays the game without a display, one command a line on standard input.

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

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
  // Answers are written in blocks and flushed only before the program would wait for more
  // input, so a script runs at the speed of its input while a person (or a program) that waits
  // for each answer before sending the next command still gets it at once.
  std::ios::sync_with_stdio(false);
  std::string input;
  std::size_t start = 0;  // of the first line not yet run
  char block[1 << 16];
  for (;;) {
    const std::size_t end = input.find('\n', start);
    if (end != std::string::npos) {
      if (auto out = driver.run(std::string_view(input).substr(start, end - start)))
        std::cout << *out << '\n';
      start = end + 1;
      continue;
    }
    input.erase(0, start);
    start = 0;
    std::cout.flush();
    const ssize_t n = ::read(0, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    input.append(block, static_cast<std::size_t>(n));
  }
  // A last line without a line end is a command too.
  if (!input.empty())
    if (auto out = driver.run(input)) std::cout << *out << '\n';
  std::cout.flush();
  return 0;
}
