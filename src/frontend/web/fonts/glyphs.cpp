// glyphs: the text of every window table (window captions, captions, help lines, default help),
// for cutting the page's fonts down to what the game shows. Run at build time under node.
//
//   glyphs all FILE     every table's text
//   glyphs brush FILE   the captions of the labels drawn in the brush font (the title's word)

#include <cstdio>
#include <string>
#include <string_view>

#include "core/ui/table.h"
#include "screens.h"

int main(int argc, char** argv) {
  const std::string_view mode = argc > 2 ? argv[1] : "";
  if (mode != "all" && mode != "brush") {
    std::fputs("usage: glyphs all|brush FILE\n", stderr);
    return 2;
  }
  std::string out;
  for (const volna::ui::WindowDef* w : volna::allWindows()) {
    if (mode == "all") {
      out += w->caption + '\n';
      if (w->backgroundHelp)
        for (const std::string& line : *w->backgroundHelp) out += line + '\n';
    }
    for (const volna::ui::ControlDef& c : w->controls) {
      if (mode == "brush") {
        if (c.font.family == volna::ui::kBrush) out += c.caption + '\n';
        continue;
      }
      out += c.caption + '\n';
      for (const std::string& line : c.help) out += line + '\n';
    }
  }
  std::FILE* file = std::fopen(argv[2], "wb");
  if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
