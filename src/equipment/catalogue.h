#pragma once

// The 32 weapons and 32 armours: four pages of eight slots each. Page and slot are the
// order used everywhere (change pages, save file, development recipes).

#include <string>
#include <string_view>
#include <vector>

namespace volna::equipment {

struct Item {
  std::string_view name;
  std::string_view value;  // attack or defence, exactly as the change page shows it
  std::vector<std::string_view> hover;
};

enum class Gear { Weapon, Armour };

inline constexpr int kPages = 4;
inline constexpr int kSlots = 8;

// page 1..kPages, slot 0..kSlots-1
const Item& item(Gear gear, int page, int slot);
inline const Item& weapon(int page, int slot) { return item(Gear::Weapon, page, slot); }
inline const Item& armour(int page, int slot) { return item(Gear::Armour, page, slot); }

// The change page that lists the item: buhenkou1..4 for weapons, bohenkou1..4 for armour.
std::string pageWindow(Gear gear, int page);
// The item's owned flag: "buhenkou2.buki(5)".
std::string ownedFlag(Gear gear, int page, int slot);

}  // namespace volna::equipment
