// The game's own CP932 conversion against glibc's converter, which the desktop game used
// before and whose files players already have: every code and every character must agree,
// except where the game deliberately refuses what glibc would change silently.

#include <gtest/gtest.h>

#include <iconv.h>
#include <optional>
#include <string>

#include "core/cp932.h"

namespace volna {
namespace {

class Glibc {
 public:
  Glibc(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    EXPECT_NE(cd_, reinterpret_cast<iconv_t>(-1));
  }
  ~Glibc() { iconv_close(cd_); }
  std::optional<std::string> operator()(const std::string& in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buf[32];
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    return std::string(buf, dst);
  }

 private:
  iconv_t cd_;
};

std::string utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += {static_cast<char>(0xc0 | c >> 6), static_cast<char>(0x80 | (c & 0x3f))};
  } else if (c < 0x10000) {
    s += {static_cast<char>(0xe0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3f)),
          static_cast<char>(0x80 | (c & 0x3f))};
  } else {
    s += {static_cast<char>(0xf0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3f)),
          static_cast<char>(0x80 | (c >> 6 & 0x3f)), static_cast<char>(0x80 | (c & 0x3f))};
  }
  return s;
}

TEST(Cp932, EveryCodeReadsAsGlibcReadsIt) {
  Glibc glibc("UTF-8", "CP932");
  int codes = 0;
  for (int lead = 0; lead < 256; ++lead) {
    const std::string one(1, static_cast<char>(lead));
    EXPECT_EQ(fromCp932(one), glibc(one)) << std::hex << lead;
    for (int trail = 0; trail < 256; ++trail) {
      const std::string two = one + static_cast<char>(trail);
      const auto mine = fromCp932(two);
      ASSERT_EQ(mine, glibc(two)) << std::hex << lead << ' ' << trail;
      codes += mine.has_value() && (lead >= 0x81 && (lead <= 0x9f || lead >= 0xe0));
    }
  }
  EXPECT_EQ(codes, 9604);  // glibc's double-byte codes: a table cut short would fall below
}

TEST(Cp932, EveryCharacterIsWrittenAsGlibcWritesItOrRefused) {
  Glibc glibc("CP932", "UTF-8");
  for (char32_t c = 0; c <= 0x10ffff; ++c) {
    if (c >= 0xd800 && c <= 0xdfff) continue;
    const std::string text = utf8(c);
    const auto mine = toCp932(text);
    auto theirs = glibc(text);
    // glibc writes ¥ and ‾ as the ASCII backslash and tilde, and drops language tags
    // without a word: a name would change on the way to the file, so the game refuses them.
    if (c == U'\u00A5' || c == U'\u203E' || (c >= 0xe0000 && c <= 0xe007f)) {
      EXPECT_TRUE(theirs.has_value()) << std::hex << static_cast<unsigned>(c);
      theirs.reset();
    }
    ASSERT_EQ(mine, theirs) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(Cp932, InputMethodFormsAreWrittenAsTheCodePagesForm) {
  const struct {
    const char* typed;
    const char* bytes;
    const char* readBack;
  } forms[] = {
      {"〜", "\x81\x60", "～"}, {"−", "\x81\x7c", "－"}, {"‖", "\x81\x61", "∥"},
      {"—", "\x81\x5c", "―"},  {"¢", "\x81\x91", "￠"}, {"£", "\x81\x92", "￡"},
      {"¬", "\x81\xca", "￢"},
  };
  for (const auto& f : forms) {
    EXPECT_EQ(toCp932(f.typed), f.bytes) << f.typed;
    EXPECT_EQ(fromCp932(f.bytes), f.readBack) << f.typed;
    EXPECT_EQ(toCp932(f.readBack), f.bytes) << f.typed;
  }
}

TEST(Cp932, TextThatIsNotUtf8OrNotCp932IsRefusedWhole) {
  const struct {
    std::string utf8;
    std::optional<std::string> bytes;
  } texts[] = {
      {"勇者", std::string("\x97\x45\x8e\xd2")},
      {"ｱ1", std::string("\xb1\x31")},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", std::string()},
      {"ok\xf0\x9f\x98\x80", std::nullopt},  // an emoji after good text
      {"\xe3\x81", std::nullopt},            // cut off in the middle of a character
      {"\xc0\xaf", std::nullopt},            // overlong
      {"\xed\xa0\x80", std::nullopt},        // a surrogate
      {"\xf4\x90\x80\x80", std::nullopt},    // beyond U+10FFFF
      {"\x80", std::nullopt},                // a stray continuation byte
  };
  for (const auto& t : texts) EXPECT_EQ(toCp932(t.utf8), t.bytes) << t.utf8;
  const struct {
    std::string bytes;
    std::optional<std::string> utf8;
  } files[] = {
      {"\x97\x45\x8e\xd2", "勇者"},
      {"abc\x81", std::nullopt},    // a lead byte with nothing after it
      {"\x81\x20", std::nullopt},   // a lead byte before a byte that cannot follow it
      {"\x85\x40", std::nullopt},   // a gap in the code page
      {"\xfa\x40", "ⅰ"},            // the IBM rows
      {"\xed\x4c", "丨"},           // and NEC's copy of them, read alike
  };
  for (const auto& f : files) EXPECT_EQ(fromCp932(f.bytes), f.utf8);
  EXPECT_EQ(toCp932("丨"), "\xfa\x68");  // written in the IBM row
}

}  // namespace
}  // namespace volna
