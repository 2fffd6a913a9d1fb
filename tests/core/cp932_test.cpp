// One pair of converters serves a whole save or continue: each text must come out as if it
// had been converted alone, whatever the texts before it were, failures included.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/cp932.h"

namespace volna {
namespace {

TEST(Cp932, OneConverterConvertsEachTextAsIfAlone) {
  const struct {
    const char* utf8;
    std::optional<std::string> bytes;  // nullopt: CP932 cannot hold it
  } texts[] = {
      {"勇者", std::string("\x97\x45\x8e\xd2")},
      {"\xf0\x9f\x98\x80", std::nullopt},  // an emoji
      {"ｱ1", std::string("\xb1\x31")},      // half-width katakana right after the failure
      {"\xe3\x81", std::nullopt},            // UTF-8 cut off in the middle of a character
      {"～", std::string("\x81\x60")},
      {"", std::string()},
  };
  Cp932 cp932;
  for (const auto& t : texts) {
    EXPECT_EQ(cp932.encode(t.utf8), t.bytes) << t.utf8;
    EXPECT_EQ(cp932.roundTrips(t.utf8), t.bytes.has_value()) << t.utf8;
  }
  const struct {
    std::string bytes;
    std::optional<std::string> utf8;
  } files[] = {
      {"\x97\x45\x8e\xd2", "勇者"},
      {"\x81", std::nullopt},  // a lead byte with nothing after it
      {"\xb1\x31", "ｱ1"},
      {"\x85\x40", std::nullopt},  // a gap in the code page
      {"abc", "abc"},
  };
  for (const auto& f : files) EXPECT_EQ(cp932.decode(f.bytes), f.utf8);
}

}  // namespace
}  // namespace volna
