/*
 * Builds the fixed-width texts of the run banners from the current host. hostname asks the host
 * three machine-description queries and joins the texts of sysvpart, cputpart and pclkpart with
 * hyphens. username, c8time and c10date format the host's user name and clock. The three part
 * functions take only an error code and a response, so they can be checked without any host; each
 * gives a text with a question mark when its query failed.
 */
#include "console/system/sysinfo.hpp"

#include <cstdio>
#include <string_view>

#include "console/conversion/numtext.hpp"
#include "console/conversion/safeint.hpp"
#include "console/system/host.hpp"

namespace {

// A right-aligned field of 4 columns, or 4 asterisks when the text is wider.
std::string field4(const std::string& digits) {
  // Example: "12345" gives "****", and "800" gives " 800".
  if (digits.size() > 4) return "****";
  return std::string(4 - digits.size(), ' ') + digits;
}

}  // namespace

std::string sysvpart(int err, std::int32_t response) {
  if (err != 0) return "MacOS?";
  char hex[16];
  // The version prints in hexadecimal, so 0x1045 gives "1045"; a value with more than four hex
  // digits, a negative one included, shows as asterisks.
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(response));
  return "MacOS" + std::string(textpart(field4(hex)));
}

std::string cputpart(int err, std::int32_t response) {
  if (err != 0) return "CPU?";
  switch (response) {
    case 0:
      return "M68000";
    case 2:
      return "M68020";
    case 3:
      return "M68030";
    case 4:
      return "M68040";
    case 257:
      return "PPC601";
    case 259:
      return "PPC603";
    case 260:
      return "PPC604";
    case 262:
      return "PPC603e";
    case 263:
      return "PPC603ev";
    case 264:
      return "PPC750";
    case 265:
      return "PPC604e";
    case 266:
      return "PPC604ev";
    case 268:
      return "PPC7400";
    case 272:
      return "PPC7450";
    case 273:
      return "PPC7455";
    case host::cpu_i586:
      return "i86";
    default:
      return "CPU????";
  }
}

std::string pclkpart(int err, std::int32_t response) {
  if (err != 0) return "?MHz";
  // The divisions are single precision: 999 999 999 Hz rounds to 1000 MHz.
  const float rate = static_cast<float>(response);
  char text[32];
  // Below 10^9 Hz the clock shows whole megahertz, truncated: 800 000 000 Hz gives "800". From
  // 10^9 Hz up it shows gigahertz with one decimal: 1 400 000 000 Hz gives "1.4".
  if (response < 1000000000) {
    float mhz = rate / 1.0e6f;
    // When the truncation gives no value, the field shows asterisks in place of a number.
    auto n = safeint::trunc(mhz);
    std::snprintf(text, sizeof text, "%d", n ? *n : 0);
    return std::string(textpart(n ? field4(text) : "****")) + "MHz";
  }
  float ghz = rate / 1.0e9f;
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(ghz));
  return std::string(textpart(field4(text))) + "GHz";
}

void hostname(std::string& text) {
  host::Host& h = host::current();
  std::int32_t r = 0;
  int e = h.gestalt(host::sysv, r);
  std::string desc = sysvpart(e, r);
  // Each query starts from 0, so a query that reports success without writing its response gives 0
  // rather than the previous query's answer.
  r = 0;
  e = h.gestalt(host::cput, r);
  desc += "-" + cputpart(e, r);
  r = 0;
  e = h.gestalt(host::pclk, r);
  desc += "-" + pclkpart(e, r);
  text = textfit(desc, 25);
}

void username(std::string& text) {
  text = textfit(host::current().user(), 10);
}

void c8time(std::string& text) {
  std::tm t = host::current().now();
  char s[32];
  // The % 100 bounds each non-negative field to two digits, so hh:mm:ss stays within 8 characters.
  std::snprintf(s, sizeof s, "%02d:%02d:%02d", t.tm_hour % 100, t.tm_min % 100, t.tm_sec % 100);
  text = textfit(s, 8);
}

void c10date(std::string& text) {
  std::tm t = host::current().now();
  char s[32];
  // tm_year counts from 1900 and tm_mon from 0: 2010-06-01 is tm_year 110 and tm_mon 5.
  std::snprintf(s, sizeof s, "%04d-%02d-%02d", (t.tm_year + 1900) % 10000, (t.tm_mon + 1) % 100,
                t.tm_mday % 100);
  text = textfit(s, 10);
}
