#pragma once

// The eight spells: what they are called, which licence list shows them, what they cost and
// do in a fight, and what their invention takes. The licence lists, the invention screen, the
// spell screen of the battle and the acquired-techniques screen all read this one table.

#include <string>
#include <string_view>
#include <vector>

namespace volna::battle {

// The six magic materials, each held on the invention screen as mahatu.<field>.
struct MagicMaterial {
  std::string_view field;
  std::string_view name;
};

const std::vector<MagicMaterial>& magicMaterials();
const MagicMaterial& magicMaterial(std::string_view field);

// What a successful cast does.
enum class Effect {
  Damage,        // D to the opponent's stamina, which stops at 0
  Drain,         // as Damage, then D added to the player's stamina
  Disrupt,       // D to the opponent's breath, which stops at 1
  RaiseAttack,   // the player's attack grows by a share of the weapon's
  RaiseDefence,  // the player's defence grows by a share of the armour's
  Spirit,        // spirit points gathered at once
};

struct Ingredient {
  std::string_view material;  // MagicMaterial::field
  int amount;
};

struct Spell {
  std::string_view button;  // the learned flag and button: syutoku.<button>, masiyou.<button>
  std::string_view name;
  int licence;  // the list that shows the recipe: 0 second-class attack, 1 first-class attack,
                // 2 support, 3 special
  std::vector<std::string> description;
  // Breath cost Int(maryoku × costFactor ÷ (kansei ÷ 10 + 5) + 10); the success test's two
  // constants.
  int costFactor;
  int c1;
  int c2;
  Effect effect;
  int base;  // B of the damage term, for the spells that deal damage
  // The battle message of a success; "{enemy}" stands for the opponent's name and "{D}" for
  // the damage in Str form.
  std::string_view success;
  // The invention: every ingredient and the knowledge at least, in the order the list shows
  // them; and the message of the invention.
  std::vector<Ingredient> recipe;
  int knowledge;
  std::string_view invented;
};

// In the order the invention tries them.
const std::vector<Spell>& spells();
// By its button name; throws std::out_of_range for any other name.
const Spell& spell(std::string_view button);

}  // namespace volna::battle
