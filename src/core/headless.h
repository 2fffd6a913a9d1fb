#pragma once

// The platform without a display: message boxes are recorded and dismissed at once, the
// screen is a fixed 1920 × 1080 pixels, windows without a position cascade, and the clock is
// either the real one or, for repeatable runs, a stream of values derived from a given seed.

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

#include "core/platform.h"

namespace volna {

struct RecordedBox {
  Icon icon;
  std::string title;
  std::string text;
};

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::filesystem::path directory = ".",
                            std::optional<std::uint64_t> seed = std::nullopt)
      : directory_(std::move(directory)), seed_(seed) {}

  void messageBox(Icon icon, const std::string& title, const std::string& text) override {
    boxes_.push_back({icon, title, text});
    if (whileShown_) whileShown_(boxes_.back());
  }
  // Runs while each box is shown, before it is dismissed: a look at what stands behind it.
  void whileShown(std::function<void(const RecordedBox&)> look) { whileShown_ = std::move(look); }
  ui::Rect screen() const override { return {0, 0, 1920 * 15, 1080 * 15}; }
  ui::Point defaultPlacement(const ui::Rect&) override {
    const int step = 360 * (cascade_++ % 8);
    return {360 + step, 360 + step};
  }
  std::filesystem::path saveDirectory() const override { return directory_; }
  std::uint64_t clock() override {
    if (seed_) return seeded(*seed_, ticks_++);
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }

  // Message boxes shown so far and not yet taken, oldest first.
  std::deque<RecordedBox>& boxes() { return boxes_; }

 private:
  // The clock of a seeded run at its n-th reading (the generator's first seeding is reading
  // 0): the n-th value of a splitmix64 stream that starts from the seed, itself mixed. Seeds
  // near each other thus give unrelated streams; a plain count from the seed would make seed
  // N + 1 replay seed N one reseed later.
  static std::uint64_t seeded(std::uint64_t seed, std::uint64_t n) {
    return splitmix64(splitmix64(seed) + n * kGolden);
  }
  static constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15;
  static std::uint64_t splitmix64(std::uint64_t z) {
    z += kGolden;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  std::filesystem::path directory_;
  std::optional<std::uint64_t> seed_;
  std::uint64_t ticks_ = 0;
  int cascade_ = 0;
  std::deque<RecordedBox> boxes_;
  std::function<void(const RecordedBox&)> whileShown_;
};

}  // namespace volna
