#pragma once
// Lines on the sphere against the horizon of a gnomonic map, in doubles and
// degrees: where a great-circle arc comes within a given distance of the
// horizon about the map's centre, and lines cut there, as a map drawn
// faithfully would show them.
#include <array>
#include <cmath>
#include <vector>

namespace horizonarc {

using point = std::array<double, 2>;  // longitude, latitude, degrees
using line = std::vector<point>;
using vec = std::array<double, 3>;

inline constexpr double degree = 3.14159265358979323846 / 180;

inline vec unit(const point& p) {
  const double lo = p[0] * degree, la = p[1] * degree;
  return {std::cos(la) * std::cos(lo), std::cos(la) * std::sin(lo), std::sin(la)};
}

inline double dot(const vec& a, const vec& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline point lonlat(const vec& v) {
  return {std::atan2(v[1], v[0]) / degree, std::atan2(v[2], std::hypot(v[0], v[1])) / degree};
}

// The point of the short arc from a to b at fraction t of its angle.
inline vec along(const vec& a, const vec& b, double t) {
  const double theta = std::acos(std::fmin(1.0, dot(a, b)));
  const double wa = std::sin((1 - t) * theta) / std::sin(theta), wb = std::sin(t * theta) / std::sin(theta);
  return {wa * a[0] + wb * b[0], wa * a[1] + wb * b[1], wa * a[2] + wb * b[2]};
}

// Whether the point lies before the horizon about the centre c.
inline bool before(const point& p, const point& c) {
  return dot(unit(p), unit(c)) > 0;
}

// The point of the short arc from a (before the horizon about c) to b (on
// or beyond it) that lies `gap` degrees before the horizon: found by
// halving, the distance from the horizon falling all the way from a to b.
inline point nearhorizon(const point& a, const point& b, const point& c, double gap) {
  const vec va = unit(a), vb = unit(b), vc = unit(c);
  const double target = std::sin(gap * degree);
  double lo = 0, hi = 1;
  for (int k = 0; k < 80; ++k) {
    const double mid = (lo + hi) / 2;
    (dot(along(va, vb, mid), vc) > target ? lo : hi) = mid;
  }
  return lonlat(along(va, vb, lo));
}

// The lines as far as they lie before the horizon about c: each run of
// points before it, ended or started on a segment across it by the point
// `gap` degrees before the horizon.
inline std::vector<line> cut(const std::vector<line>& lines, const point& c, double gap) {
  std::vector<line> pieces;
  for (const line& l : lines) {
    line piece;
    for (std::size_t i = 0; i < l.size(); ++i) {
      const bool in = before(l[i], c);
      if (i > 0) {
        const bool was = before(l[i - 1], c);
        if (was && !in) {
          piece.push_back(nearhorizon(l[i - 1], l[i], c, gap));
          pieces.push_back(piece);
          piece.clear();
        } else if (!was && in) {
          piece.push_back(nearhorizon(l[i], l[i - 1], c, gap));
        }
      }
      if (in) piece.push_back(l[i]);
    }
    if (piece.size() >= 2) pieces.push_back(piece);
  }
  return pieces;
}

inline line reversed(line l) {
  return line(l.rbegin(), l.rend());
}

}  // namespace horizonarc
