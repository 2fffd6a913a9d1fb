/*
 * Holds the game's two fixed lookup tables, the six magic materials and the eight spells, each
 * built once as a function-local static on first call and returned by reference for the rest of
 * the program. The lookups by name walk their table in order and throw std::out_of_range when
 * nothing matches.
 */
#include "battle/spellbook.h"

#include <stdexcept>
#include <string>

namespace volna::battle {

const std::vector<MagicMaterial>& magicMaterials() {
  // Initialised on the first call only; C++ makes that initialisation happen once even with
  // concurrent callers, and the returned reference stays valid until the program ends.
  static const std::vector<MagicMaterial> materials = {
      {"ao", "青い液体"},   {"mizu", "天然水"},         {"doku", "毒草"},
      {"ha", "大樹の葉"}, {"inseki", "隕石のかけら"}, {"bi", "謎の微生物"},
  };
  return materials;
}

const MagicMaterial& magicMaterial(std::string_view field) {
  // A linear scan over six entries; the first material whose field matches is returned.
  for (const auto& m : magicMaterials())
    if (m.field == field) return m;
  // An unknown field is a programming error rather than player input, so it throws instead of
  // returning a default.
  throw std::out_of_range("no magic material " + std::string(field));
}

const std::vector<Spell>& spells() {
  // The order of this list is the order in which the invention screen tries the spells, so
  // inserting or reordering entries changes which spell an invention produces.
  static const std::vector<Spell> book = {
      {"raddo", "ラッド", 0,
       {"敵にダメージを与える魔術です。", "防御力を無視してダメージを与えます。"},
       50, 150, 150, Effect::Damage, 50, "{enemy}に{D}のダメージを与えた。",
       {{"ao", 3}, {"mizu", 2}}, 200, "攻撃魔術ラッドを発明しました！"},
      {"daren", "ダレン", 0,
       {"敵の呼吸を乱れさせる魔術です。"},
       50, 250, 250, Effect::Disrupt, 100, "{enemy}の呼吸を{D}乱れさせた。",
       {{"ao", 5}, {"doku", 4}}, 600, "攻撃魔術ダレンを発明しました！"},
      {"gio", "ギオラッド", 1,
       {"敵に強力なダメージを与える魔術です。", "防御力を無視してダメージを与えます。"},
       100, 500, 500, Effect::Damage, 100, "{enemy}に{D}のダメージを与えた。",
       {{"ao", 21}, {"mizu", 14}, {"inseki", 4}}, 3000, "攻撃魔術ギオラッドを発明しました！"},
      // The invention's message spells the name differently from the label.
      {"dare", "ダレッティーラ", 1,
       {"敵の呼吸を激しく乱れさせる魔術です。"},
       100, 1000, 1000, Effect::Disrupt, 200, "{enemy}の呼吸を{D}乱れさせた。",
       {{"mizu", 30}, {"inseki", 10}, {"ha", 8}}, 4500, "攻撃魔術ダレティーラを発明しました！"},
      {"bura", "ブラス", 2,
       {"自分の攻撃力を上げる魔術です。", "攻撃力が上昇する分消費呼吸量が大きくなることに注意しましょう。"},
       200, 900, 1500, Effect::RaiseAttack, 0, "攻撃力が上がった。",
       {{"ha", 13}, {"inseki", 11}, {"bi", 3}}, 7000, "補助魔術をブラス発明しました！"},
      {"kathi", "カティール", 2,
       {"自分の防御力を上げる魔術です。"},
       250, 900, 1500, Effect::RaiseDefence, 0, "防御力が上がった。",
       {{"ao", 32}, {"doku", 28}, {"bi", 5}}, 9000, "補助魔術カティールを発明しました！"},
      {"pire", "ピレッド", 3,
       {"敵から体力を吸い取る魔術です。", "防御力を無視してダメージを与えます。"},
       300, 2000, 2000, Effect::Drain, 30, "{enemy}に{D}のダメージを与え、ダメージ分自分の体力を回復した。",
       {{"ao", 31}, {"inseki", 20}, {"bi", 16}}, 12000, "特殊魔術ピレッドを発明しました！"},
      {"fosyu", "フォッシュ", 3,
       {"一気に気合を溜める魔術です。"},
       400, 2500, 2500, Effect::Spirit, 0, "気合がたまった。",
       {{"mizu", 43}, {"doku", 39}, {"bi", 21}}, 20000, "特殊魔術フォッシュを発明しました！"},
  };
  return book;
}

const Spell& spell(std::string_view button) {
  // Matches on the button name, the same name that forms the syutoku.<button> and masiyou.<button>
  // controls.
  for (const auto& s : spells())
    if (s.button == button) return s;
  throw std::out_of_range("no spell " + std::string(button));
}

}  // namespace volna::battle
