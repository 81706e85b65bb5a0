#pragma once
// The Si-Sh file checked against what the geometry gives: the P, B and T
// axes of a plane worked out here in double precision from its slip and
// normal vectors, the steepest axis and SHmax derived from them, and the
// fields of a record read back; and a Si-Sh file that refuses lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/fpsblk.hpp"
#include "console/inoutlib/units.hpp"

namespace sishcheck {

constexpr double pi = 3.14159265358979323846;
constexpr double todeg = 180.0 / pi;

// ---- The independent construction ----

using vec = std::array<double, 3>;  // North, East, Down

inline vec cross(const vec& a, const vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// P, B, T of a plane (degrees), as vectors: with the slip d of the hanging
// wall and the normal n pointing down (Aki and Richards 1980, box 4.4, whose
// normal points up), P = (d + n)/sqrt 2, T = (n - d)/sqrt 2, B = T x P.
inline std::array<vec, 3> pbt(double strike, double dip, double rake) {
  const double f = strike / todeg, t = dip / todeg, l = rake / todeg;
  const vec d{std::cos(l) * std::cos(f) + std::cos(t) * std::sin(l) * std::sin(f),
              std::cos(l) * std::sin(f) - std::cos(t) * std::sin(l) * std::cos(f),
              -std::sin(l) * std::sin(t)};
  const vec n{std::sin(t) * std::sin(f), -std::sin(t) * std::cos(f), std::cos(t)};
  const double r = 1.0 / std::sqrt(2.0);
  const vec p{(d[0] + n[0]) * r, (d[1] + n[1]) * r, (d[2] + n[2]) * r};
  const vec tt{(n[0] - d[0]) * r, (n[1] - d[1]) * r, (n[2] - d[2]) * r};
  return {p, cross(tt, p), tt};
}

// What a record must hold for a plane, in degrees. Where two plunges are
// too close for single precision to order, each order is allowed.
struct expected {
  std::array<double, 3> az, pl;
  std::vector<std::pair<int, double>> svshmax;  // steepest axis 1 to 3, SHmax in [0, 180)
};

inline expected independent(double strike, double dip, double rake) {
  expected e;
  const auto v = pbt(strike, dip, rake);
  double steepest = 0, flattest = 90;
  for (int k = 0; k < 3; ++k) {
    e.az[k] = std::atan2(v[k][1], v[k][0]) * todeg;
    e.pl[k] = std::asin(std::fmax(-1.0, std::fmin(1.0, v[k][2]))) * todeg;
    steepest = std::fmax(steepest, std::fabs(e.pl[k]));
    flattest = std::fmin(flattest, std::fabs(e.pl[k]));
  }
  constexpr double close = 2e-3;
  for (int steep = 0; steep < 3; ++steep)
    for (int flat = 0; flat < 3; ++flat) {
      if (steep == flat || std::fabs(e.pl[steep]) < steepest - close ||
          std::fabs(e.pl[flat]) > flattest + close)
        continue;
      // The horizontal stress from the flattest axis: P itself, B when P
      // is the steepest, else the horizontal perpendicular of B or of T.
      double sh = flat == 0 ? e.az[0] : flat == 1 && steep == 0 ? e.az[1] : e.az[flat] + 90;
      e.svshmax.push_back({steep + 1, std::fmod(std::fmod(sh, 180.0) + 180.0, 180.0)});
    }
  return e;
}

// The gap between two directions modulo `period` degrees.
inline double apart(double a, double b, double period) {
  const double d = std::fmod(std::fabs(a - b), period);
  return std::fmin(d, period - d);
}

// ---- The file read back ----

struct column {
  int first, width;  // from 1
};
constexpr column fdate{2, 10}, ftime{13, 10}, flat{24, 6}, flong{31, 7}, fdepth{39, 5}, fstrike{45, 5},
    fdip{51, 4}, frake{56, 5}, fsv{101, 1}, fsh{104, 6};
constexpr std::array<column, 3> faz{{{62, 6}, {75, 6}, {88, 6}}}, fpl{{{69, 5}, {82, 5}, {95, 5}}};

inline std::string field(const std::string& line, column c) {
  return line.substr(static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.width));
}
// A number field; NaN for asterisks.
inline double number(const std::string& line, column c) {
  const std::string s = field(line, c);
  if (s.find('*') != std::string::npos) return std::numeric_limits<double>::quiet_NaN();
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  EXPECT_EQ(std::string(end).find_first_not_of(' '), std::string::npos) << "'" << s << "'";
  return v;
}

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t a = 0;
  for (std::size_t b; (b = text.find('\n', a)) != std::string::npos; a = b + 1)
    out.push_back(text.substr(a, b - a));
  EXPECT_EQ(a, text.size()) << "a last line without its end";
  return out;
}

template <int N>
inline fpstext<N> text(std::string_view s) {
  fpstext<N> t;
  t.fill(' ');
  std::memcpy(t.data(), s.data(), std::min<std::size_t>(s.size(), N));
  return t;
}

// One mechanism of a catalogue, plane 1 as read; plane 2 its auxiliary.
struct mech {
  const char* date;
  const char* time;
  float lat, lon, depth;
  float strike, dip, rake;
};

// The printed axes, steepest axis and SHmax against the plane's own.
inline void checkstress(const std::string& line, float strike, float dip, float rake) {
  const expected e = independent(strike, dip, rake);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("axis S" + std::to_string(k + 1));
    // Rounding to 0.1 degree, and single precision, which spreads the
    // azimuth of a near-vertical axis.
    const double cospl = std::cos(e.pl[k] / todeg);
    EXPECT_NEAR(number(line, fpl[k]), e.pl[k], 0.051);
    if (cospl > 1e-3) {
      EXPECT_LE(apart(number(line, faz[k]), e.az[k], 360), 0.051 + 1e-3 / cospl);
    }
  }
  const double sv = number(line, fsv), sh = number(line, fsh);
  EXPECT_TRUE(sh >= 0 && sh < 180) << sh;
  bool found = false;
  for (const auto& [k, want] : e.svshmax) found = found || (sv == k && apart(sh, want, 180) <= 0.051);
  EXPECT_TRUE(found) << "Sv " << sv << " SHmax " << sh << ", expected Sv " << e.svshmax.at(0).first
                     << " SHmax " << e.svshmax.at(0).second;
}

// A channel that refuses every write after the first `room` ones, or only
// its flush.
class Refusing : public units::Channel {
 public:
  Refusing(int room, bool flushfails) : room_(room), flushfails_(flushfails) {}
  std::optional<std::string> readline() override { return std::nullopt; }
  bool write(std::string_view text) override {
    if (room_-- <= 0) return false;
    written += text;
    return true;
  }
  bool flush() override { return !flushfails_; }
  bool close() override { return room_ >= 0 && !flushfails_; }
  std::string written;

 private:
  int room_;
  bool flushfails_;
};

}  // namespace sishcheck
