#pragma once

// What a training brings, by the level the technique has before it: the ability increase and
// the title the technique earns.

#include <array>
#include <cstddef>
#include <string_view>

namespace volna::training {

// The four techniques, in the order of the screen's rows.
enum Technique : std::size_t { Strength, Skill, Magic, Sense, kTechniques };

struct Band {
  int increase;  // added to the technique's ability
  std::array<std::string_view, kTechniques> title;
};

// Band 0 (levels below 10) holds each technique's title at the start of a game; a training in
// it leaves the title as it is. Band b from 1 to 9 holds the levels from 10 × b to below
// 10 × (b + 1), band 10 every level from 100 on.
const Band& band(std::size_t b);
// The band of a level, tested from the lowest up: a level at a band's lower bound is in it.
std::size_t bandOf(double level);

}  // namespace volna::training
