#pragma once
// Runs of the map projections: the angle constants as at start-up, the
// parameters set silently in degrees, and the comparison of a projected
// value with a value printed to a given number of decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "math/anglelib/anglelib.hpp"
#include "projection/conic.hpp"
#include "projection/ellipsoid.hpp"
#include "projection/params.hpp"
#include "projection/polyconic.hpp"
#include "projection/projlln.hpp"
#include "support/trigtest.hpp"

using projkernelfn = void (*)(std::span<float>, std::span<float>, std::span<const float>,
                              std::span<const float>, int);

class ProjTest : public TrigTest {
 public:
  // Static helpers, also for tests that run on another fixture.
  // The parameters of the projections, degrees, stored without a dialog.
  static void params(float long1, float lat1 = 30, float lat2 = 60, float angle1 = 180, float long2 = 0) {
    slong1(long1, 1);
    slong2(long2, 1);
    slat1(lat1, 1);
    slat2(lat2, 1);
    sangle1(angle1, 1);
  }
  // The ellipsoid by number; its summary is dropped.
  void ellipse(int num) {
    sellipsoid(num, 1);
    output();
  }
  static void oblique(float clong, float clat) { soblique(clong, clat, 1); }

  // Projection ip set up silently as the projection menu does it: the
  // parameters already stored, the projection's own set-up, then the origin
  // (degrees) with its offsets.
  static void use(int ip, float olong = 0, float olat = 45) {
    projtype.iproj = ip;
    setupkernel(ip);
    sllorig(olong, olat, 1);
  }
  static void setupkernel(int ip);
  // One point (degrees) through a kernel against the values as printed.
  static void expect(projkernelfn k, float lon, float lat, const char* x, const char* y);

  // One point (degrees) through a kernel.
  static std::pair<float, float> at(projkernelfn k, float lon, float lat) {
    float lo = rad(lon), la = rad(lat), x = 0, y = 0;
    k(std::span(&x, 1), std::span(&y, 1), std::span(&lo, 1), std::span(&la, 1), 1);
    return {x, y};
  }
  // One point (degrees) through projlln.
  static std::pair<float, float> projected(float lon, float lat) {
    float lo = rad(lon), la = rad(lat), x = 0, y = 0;
    projlln(std::span(&x, 1), std::span(&y, 1), std::span(&lo, 1), std::span(&la, 1), 1);
    return {x, y};
  }
};

inline void ProjTest::setupkernel(int ip) {
  switch (ip) {
    case 3:
      slcc2();
      break;
    case 4:
      slcce2();
      break;
    case 11:
    case 12:
      spers2();
      break;
    case 14:
      simwpoly2();
      break;
    case 19:
      salbesph2();
      break;
    case 20:
      sbonnesph2();
      break;
    default:
      break;
  }
}

// A value as printed with its decimals: the computed one may differ by one
// unit of the last decimal (and by the float's own rounding).
inline ::testing::AssertionResult asprinted(float got, std::string_view printed) {
  const std::string s(printed);
  const size_t dot = s.find('.');
  const size_t e = s.find_first_of("eE");
  int decimals =
      dot == std::string::npos ? 0 : static_cast<int>((e == std::string::npos ? s.size() : e) - dot - 1);
  if (e != std::string::npos) decimals -= std::stoi(s.substr(e + 1));
  const double want = std::stod(s);
  const double tol = std::pow(10.0, -decimals) * 1.01 + 4.0 * std::fabs(want) * 6e-8;
  if (std::fabs(got - want) <= tol) return ::testing::AssertionSuccess();
  std::ostringstream m;
  m << std::setprecision(9) << "got " << got << ", printed " << printed << ", tolerance " << tol;
  return ::testing::AssertionFailure() << m.str();
}

inline void ProjTest::expect(projkernelfn k, float lon, float lat, const char* x, const char* y) {
  SCOPED_TRACE(std::to_string(lon) + ", " + std::to_string(lat));
  auto [px, py] = at(k, lon, lat);
  EXPECT_TRUE(asprinted(px, x));
  EXPECT_TRUE(asprinted(py, y));
}
