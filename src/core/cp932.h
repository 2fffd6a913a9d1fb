#pragma once

// The save file is CP932 text; the game's own strings are UTF-8. The conversion is the
// project's own (src/core/cp932_table.cpp), so every build writes the same bytes.

#include <optional>
#include <string>
#include <string_view>

namespace volna {

// nullopt when the text holds a character CP932 has no code for, or is not valid UTF-8.
// Characters that Linux input methods type where the code page has another form of the same
// character (〜 U+301C for ～ U+FF5E, − U+2212 for － U+FF0D, ‖ U+2016, — U+2014, ¢, £, ¬) are
// written as the code page's form.
std::optional<std::string> toCp932(std::string_view utf8);
// nullopt when the bytes are not CP932.
std::optional<std::string> fromCp932(std::string_view bytes);

}  // namespace volna
