/*
 * Maps a technique's level to a band, and the band gives the ability increase and the four titles.
 * bandOf finds the band, and band looks it up.
 */
#include "training/ladder.h"

namespace volna::training {

namespace {

constexpr std::size_t kBands = 11;

// Increase; titles of strength, technique, magic power, sensitivity.
constexpr std::array<Band, kBands> kLadder = {{
    {10, {"虚弱体質", "未熟な剣技", "無知の人", "鈍感"}},
    {50, {"普通の体", "剣士見習い", "幼稚な人", "人並みの感性"}},
    {100, {"健康な体", "平凡な剣技", "世間知らず", "鋭い直感"}},
    {200, {"筋肉質な体", "師範代", "常識人", "霊能力者"}},
    {300, {"強靭な肉体", "剣の達人", "物知り博士", "芸術家"}},
    {400, {"鋼の肉体", "さすらいの道場破り", "雑学帝王", "超能力者"}},
    {500, {"鋼鉄の肉体", "剣豪", "知識人", "哲学者"}},
    {600, {"戦車級の肉体", "剣を極めし者", "策略家", "占星術師"}},
    {700, {"人間核弾頭", "神速の太刀筋", "天才軍師", "予言者"}},
    {800, {"人間を超越した肉体", "神技空間飛翔転移", "天命を知る人", "第６感で生きる人"}},
    {1000, {"神に等しい存在", "時空を超越せし者", "無知を知る人", "考えず、感じる人"}},
}};

}  // namespace

// An index past the last band clamps to band 10, so band(15) gives increase 1000.
const Band& band(std::size_t b) { return kLadder.at(b < kBands ? b : kBands - 1); }

std::size_t bandOf(double level) {
  // Level 9.5 gives 0, level 10 gives 1 (10 < 10 fails at b = 0), and level 100 falls through to
  // 10.
  for (std::size_t b = 0; b + 1 < kBands; ++b)
    if (level < 10.0 * static_cast<double>(b + 1)) return b;
  return kBands - 1;
}

}  // namespace volna::training
