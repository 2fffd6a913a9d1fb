#include "core/cp932.h"

#include <cerrno>
#include <iconv.h>

namespace volna {

namespace {

const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

std::optional<std::string> convert(iconv_t cd, std::string_view in) {
  if (cd == kNone) return std::nullopt;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh start for every text
  std::string out;
  std::string input(in);
  char* src = input.data();
  std::size_t srcLeft = input.size();
  char buf[256];
  while (srcLeft > 0) {
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, dst);
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return std::nullopt;
  }
  return out;
}

}  // namespace

Cp932::Cp932()
    : toCp932_(iconv_open("CP932", "UTF-8")), fromCp932_(iconv_open("UTF-8", "CP932")) {}

Cp932::~Cp932() {
  for (void* cd : {toCp932_, fromCp932_})
    if (static_cast<iconv_t>(cd) != kNone) iconv_close(static_cast<iconv_t>(cd));
}

std::optional<std::string> Cp932::encode(std::string_view utf8) {
  return convert(static_cast<iconv_t>(toCp932_), utf8);
}

std::optional<std::string> Cp932::decode(std::string_view bytes) {
  return convert(static_cast<iconv_t>(fromCp932_), bytes);
}

bool Cp932::roundTrips(std::string_view utf8) {
  auto encoded = encode(utf8);
  if (!encoded) return false;
  auto back = decode(*encoded);
  return back && *back == utf8;
}

std::optional<std::string> toCp932(std::string_view utf8) { return Cp932().encode(utf8); }
std::optional<std::string> fromCp932(std::string_view bytes) { return Cp932().decode(bytes); }
bool cp932RoundTrips(std::string_view utf8) { return Cp932().roundTrips(utf8); }

}  // namespace volna
