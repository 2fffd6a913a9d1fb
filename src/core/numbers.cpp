#include "core/numbers.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace volna {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number that starts at text[0] (sign, digits, fraction, exponent), or 0.
std::size_t numberLength(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  }
  // A sign or point with no digit ("-", ".", "+.") is no number, and the exponent is read only
  // after at least one digit.
  if (digits == 0) return 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    // An "e" without a digit after it is left out: "3e" and "3e+" both measure 1, so the number is
    // just "3".
    if (j < t.size() && isDigit(t[j])) {
      while (j < t.size() && isDigit(t[j])) ++j;
      i = j;
    }
  }
  return i;
}

// Decimal conversion that ignores whatever locale the toolkit has set.
double toDouble(std::string_view number) {
  // Made on the first call and kept for the rest of the run.
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  // strtod_l needs a terminated string, which a view does not promise.
  std::string s(number);
  return strtod_l(s.c_str(), nullptr, c);
}

std::string_view trimBlanks(std::string_view t) {
  while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
  return t;
}

std::string format(double value) {
  if (value == 0) return "0";
  char buf[64];
  // One digit before the point and fourteen after; the sign is added separately from value.
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  // buf is "d.dddddddddddddde±XX": fifteen significant digits and a decimal exponent.
  std::string digits;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (isDigit(*p)) digits += *p;
  int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = value < 0 ? "-" : "";
  // 1e15 gives digits "1" and exponent 15, so "1E+15"; 123.45 gives "12345" with exponent 2, so
  // the plain branch below.
  if (exponent >= 15 || exponent < -15) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + e;
  }
  if (exponent < 0) {
    out += "0.";
    // 0.005: digits "5", exponent -3, so "0." plus two zeros plus "5".
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    return out + digits;
  }
  const auto intDigits = static_cast<std::size_t>(exponent) + 1;
  // 1200: digits "12", exponent 3, intDigits 4, so "12" padded with two zeros.
  if (digits.size() <= intDigits) return out + digits + std::string(intDigits - digits.size(), '0');
  return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}

}  // namespace

double leadingNumber(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  const std::size_t n = numberLength(text);
  return n ? toDouble(text.substr(0, n)) : 0.0;
}

std::string halfWidth(std::string_view typed) {
  std::string out;
  out.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(typed[i + k]); };
    // All three bytes must be present before byte(k) reads them.
    if (i + 2 < typed.size()) {
      // U+FF01..U+FF3F are EF BC 81..BF and U+FF40..U+FF5E are EF BD 80..9E in UTF-8.
      if (byte(0) == 0xEF && byte(1) == 0xBC && byte(2) >= 0x81 && byte(2) <= 0xBF) {
        // 0x81..0xBF minus 0x60 is 0x21..0x5F: "１" is EF BC 91, giving 0x31, '1'.
        out += static_cast<char>(byte(2) - 0x60);
        i += 2;
        continue;
      }
      if (byte(0) == 0xEF && byte(1) == 0xBD && byte(2) >= 0x80 && byte(2) <= 0x9E) {
        // 0x80..0x9E minus 0x20 is 0x60..0x7E, up to '~'.
        out += static_cast<char>(byte(2) - 0x20);
        i += 2;
        continue;
      }
      if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {  // U+3000
        out += ' ';
        i += 2;
        continue;
      }
      if (byte(0) == 0xE2 && byte(1) == 0x88 && byte(2) == 0x92) {  // U+2212
        out += '-';
        i += 2;
        continue;
      }
    }
    // Any other byte, including the rest of a multibyte character, is copied unchanged.
    out += typed[i];
  }
  return out;
}

double typedNumber(std::string_view typed) { return leadingNumber(halfWidth(typed)); }

std::optional<double> strictNumber(std::string_view text) {
  text = trimBlanks(text);
  const std::size_t n = numberLength(text);
  if (n == 0 || n != text.size()) return std::nullopt;
  const double v = toDouble(text);
  // A number too large for a double converts to an infinity; it is refused here.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::string plainText(double value) {
  if (std::isnan(value)) return "0";
  const double largest = std::numeric_limits<double>::max();
  if (std::isinf(value)) value = value < 0 ? -largest : largest;
  std::string s = format(value);
  // Rounding to fifteen digits can carry past the largest double; such text would read
  // back as an infinity, so the largest value is written rounded down instead.
  if (std::isinf(toDouble(s))) return value < 0 ? "-1.79769313486231E+308" : "1.79769313486231E+308";
  return s;
}

std::string strForm(double value) {
  const std::string s = plainText(value);
  // 5 becomes " 5" and -5 stays "-5".
  return s[0] == '-' ? s : " " + s;
}

double floorInt(double value) { return std::floor(value); }

}  // namespace volna
