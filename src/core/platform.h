#pragma once

// What only the outside world can give the game: modal message boxes, the screen, the
// folder that keeps save.dat and the clock used to reseed the random generator.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/ui/geometry.h"

namespace volna {

enum class Icon { Information, Exclamation };

class Platform {
 public:
  virtual ~Platform() = default;
  // Modal: returns once the player has dismissed the box. Lines of text are joined by CR LF.
  virtual void messageBox(Icon icon, const std::string& title, const std::string& text) = 0;
  // Width and height of the screen, in twips.
  virtual ui::Rect screen() const = 0;
  // Where the window system puts a window shown without a position (left, top).
  virtual ui::Point defaultPlacement(const ui::Rect& window) = 0;
  // Where save.dat lives. Each front-end answers for itself (beside the program, the player's
  // data folder, the browser's storage); the file's bytes are the same everywhere.
  virtual std::filesystem::path saveDirectory() const = 0;
  // Runs once save.dat has been replaced in saveDirectory(). Where that folder is not itself
  // what lasts (the page keeps it in the browser's storage), the platform makes the new save
  // last here; false, with the reason, when it could not, and the previous save is then still
  // the one kept. A folder on disk already lasts.
  virtual bool keepSave(std::string& why) {
    (void)why;
    return true;
  }
  virtual std::uint64_t clock() = 0;
};

}  // namespace volna
