#include "core/cp932.h"

#include <cstdint>
#include <vector>

#include "core/cp932_table.h"

namespace volna {

namespace {

// Code points that input methods produce for a character the code page holds in another form.
// Only these: ¥ and ‾ also have codes in glibc's converter, but theirs are the ASCII backslash
// and tilde, another character on the player's screen.
constexpr struct {
  char32_t typed;
  char32_t codePage;
} kSameCharacter[] = {
    {U'\u301C', U'\uFF5E'},  // 〜 → ～
    {U'\u2212', U'\uFF0D'},  // − → －
    {U'\u2016', U'\u2225'},  // ‖ → ∥
    {U'\u2014', U'\u2015'},  // — → ―
    {U'\u00A2', U'\uFFE0'},  // ¢ → ￠
    {U'\u00A3', U'\uFFE1'},  // £ → ￡
    {U'\u00AC', U'\uFFE2'},  // ¬ → ￢
};

bool necSelectedIbm(std::uint16_t code) { return code >= 0xed40 && code <= 0xeefc; }

// The code each character of the Basic Multilingual Plane is written with, 0 for none. A
// character with several codes takes its lowest, except that the IBM extension rows (FA–FC)
// win over NEC's copy of them (ED–EE), as in the converters the file must agree with.
const std::vector<std::uint16_t>& encoder() {
  static const std::vector<std::uint16_t> codes = [] {
    std::vector<std::uint16_t> c(0x10000, 0);
    for (char32_t a = 0; a < 0x80; ++a) c[a] = static_cast<std::uint16_t>(a);
    for (char32_t k = 0xff61; k <= 0xff9f; ++k) c[k] = static_cast<std::uint16_t>(k - 0xff61 + 0xa1);
    for (int l = 0; l < cp932::kLeads; ++l)
      for (int t = 0; t < cp932::kTrails; ++t) {
        const std::uint16_t ch = cp932::kDoubleByte[l][t];
        if (ch == 0) continue;
        const auto code = static_cast<std::uint16_t>(cp932::leadByte(l) << 8 | cp932::trailByte(t));
        std::uint16_t& slot = c[ch];
        if (slot == 0 || (necSelectedIbm(slot) && !necSelectedIbm(code))) slot = code;
      }
    for (const auto& s : kSameCharacter) c[s.typed] = c[s.codePage];
    return c;
  }();
  return codes;
}

// The next character of UTF-8 text, or nullopt for bytes that are not UTF-8 (a cut-off
// sequence, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<char32_t> nextChar(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int more;
  char32_t c;
  if (b >= 0xc2 && b <= 0xdf) {
    more = 1, c = b & 0x1f;
  } else if (b >= 0xe0 && b <= 0xef) {
    more = 2, c = b & 0x0f;
  } else if (b >= 0xf0 && b <= 0xf4) {
    more = 3, c = b & 0x07;
  } else {
    return std::nullopt;
  }
  for (int k = 0; k < more; ++k) {
    if (i >= s.size()) return std::nullopt;
    const auto n = static_cast<unsigned char>(s[i++]);
    if ((n & 0xc0) != 0x80) return std::nullopt;
    c = c << 6 | (n & 0x3f);
  }
  const char32_t least = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
  if (c < least || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return std::nullopt;
  return c;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xe0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

}  // namespace

std::optional<std::string> toCp932(std::string_view utf8) {
  const auto& codes = encoder();
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = nextChar(utf8, i);
    if (!c) return std::nullopt;
    if (*c == 0) {  // the one character whose code is 0
      out += '\0';
      continue;
    }
    const std::uint16_t code = *c < codes.size() ? codes[*c] : 0;
    if (code == 0) return std::nullopt;
    if (code > 0xff) out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xff);
  }
  return out;
}

std::optional<std::string> fromCp932(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else if (b >= 0xa1 && b <= 0xdf) {
      appendUtf8(out, 0xff61 + (b - 0xa1));  // half-width katakana
    } else {
      const int lead = cp932::leadIndex(b);
      const int trail =
          i + 1 < bytes.size() ? cp932::trailIndex(static_cast<unsigned char>(bytes[i + 1])) : -1;
      if (lead < 0 || trail < 0 || cp932::kDoubleByte[lead][trail] == 0) return std::nullopt;
      appendUtf8(out, cp932::kDoubleByte[lead][trail]);
      ++i;
    }
  }
  return out;
}

}  // namespace volna
