#include "opponents/encounter.h"

#include <algorithm>
#include <string>

namespace volna::opponents {

namespace {

// Only the counting screens and loading a save write a counter, so anything odd here was
// edited by hand: text that is no number counts as none so far, a number counts as its whole
// part. A fight is never refused over this bookkeeping.
double soFar(const Field& counter) {
  const std::optional<double> v = strictNumber(counter.text());
  return v ? floorInt(*v) : 0;
}

}  // namespace

int drawOpponent(App& app, int n) {
  app.random().reseed();
  return std::clamp(static_cast<int>(floorInt(app.random().draw() * n)), 0, n - 1);
}

void count(App& app, std::string_view window, int counter, int threshold, std::string_view reveals) {
  const Field field = app.field(window, "syouri", counter);
  const double now = soFar(field) + 1;
  field.setNumber(now);
  if (now >= threshold) app.field(window, reveals).setVisible(true);
}

void startFight(App& app, ui::Window& from, const Fighter& opponent) {
  app.field("sento.enamae").setText(opponent.name);
  app.field("sento.ehp").setNumber(opponent.stamina);
  app.field("sento.mehp").setNumber(opponent.stamina);
  app.field("sento.ekokyu").setNumber(opponent.breath);
  app.field("sento.mekokyu").setNumber(opponent.breath);
  app.field("sento.ekou").setNumber(opponent.attack);
  app.field("sento.ebou").setNumber(opponent.defence);

  // Copied as text, as they stand: the fight neither heals nor checks the player.
  app.field("sento.hp").setText(app.field("メイン.hp").text());
  app.field("sento.kokyu").setText(app.field("メイン.kokyu").text());
  app.field("sento.kou").setText(app.field("sutetasu.kougeki").text());
  app.field("sento.bou").setText(app.field("sutetasu.bougyo").text());

  app.screenSwitch(from, "sento");
}

}  // namespace volna::opponents
