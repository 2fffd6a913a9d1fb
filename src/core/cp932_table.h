#pragma once

// The double-byte half of the CP932 code page as data, so that every build of the game (the
// desktop's glibc and the browser's C library alike) writes and reads the same bytes.
// src/core/cp932_table.cpp is generated from glibc's converter by tools/cp932_table.cpp.

#include <cstdint>

namespace volna::cp932 {

// Lead bytes 81–9F and E0–FC; trail bytes 40–7E and 80–FC.
inline constexpr int kLeads = 60;
inline constexpr int kTrails = 188;

constexpr int leadIndex(unsigned char lead) {
  if (lead >= 0x81 && lead <= 0x9f) return lead - 0x81;
  if (lead >= 0xe0 && lead <= 0xfc) return lead - 0xe0 + 31;
  return -1;
}
constexpr int trailIndex(unsigned char trail) {
  if (trail >= 0x40 && trail <= 0x7e) return trail - 0x40;
  if (trail >= 0x80 && trail <= 0xfc) return trail - 0x41;
  return -1;
}
constexpr unsigned char leadByte(int index) { return static_cast<unsigned char>(index < 31 ? 0x81 + index : 0xe0 + index - 31); }
constexpr unsigned char trailByte(int index) { return static_cast<unsigned char>(index < 63 ? 0x40 + index : 0x41 + index); }

// The character each double-byte code stands for; 0 where the code page has none.
extern const std::uint16_t kDoubleByte[kLeads][kTrails];

}  // namespace volna::cp932
