#pragma once

// The one save slot: save.dat in the folder the platform keeps it in.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace volna {
class App;
namespace ui {
class Window;
}
}  // namespace volna

namespace volna::save {

// The saved fields in file order, one a line.
std::vector<std::string> savedFields();

// Whether a caption can be kept between the quotes of one line: it holds no double quote
// (nothing is escaped), no CR or LF, and only characters CP932 has a code for. A character
// typed in another form of one the code page holds (〜 for ～) is written as the code page's
// form, which a continued game shows. The writer refuses, and the reader rejects, every other
// text, so a game that was continued can always be saved again.
bool storable(std::string_view text);

// No save is larger: the writer refuses to write more and the reader to read more (up to the
// end of the last saved line), whatever is named save.dat.
inline constexpr std::size_t kLargestFile = 16 * 1024 * 1024;

// 記憶封印: writes every saved field and reports with a message box.
void saveGame(App& app);
// つづきから: reads every saved field, applies them and opens the main screen in the title
// window's place.
void continueGame(App& app, ui::Window& title);

// A save.dat the player brings from elsewhere: read as つづきから would read it and, only when
// it can be, put in place of the save as 記憶封印 puts one (only the saved lines are kept).
// Refusals and failures are reported with the game's own message boxes; returns whether the
// save was replaced. The game being played is not touched.
bool importSave(App& app, std::string_view bytes);

}  // namespace volna::save
