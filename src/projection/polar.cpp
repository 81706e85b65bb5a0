/*
 * Polar azimuthal kernels about the north pole, each handing a per-point formula, its name and the
 * origin offsets to each. Three of them turn the latitude into a radius r and place the point at
 * (r sin lon, -r cos lon), so longitude 0 points down and 90 degrees to the right; the perspective
 * scales the point's unit vector instead.
 */
#include <array>
#include <cmath>

#include "math/anglelib/anglelib.hpp"
#include "math/coordchge/coordchge.hpp"
#include "projection/kernel.hpp"
#include "projection/projlln.hpp"

using projkernel::each;

namespace {

// The colatitude, capped at cmax; NaN stays NaN.
float capped(float lat, float cmax) {
  // NaN fails the comparison below and is returned as it came; for example lat -0.5 with cmax 1.9
  // gives a colatitude of 2.07, which is capped to 1.9.
  const float c = anglerad.rad90 - lat;
  return c > cmax ? cmax : c;
}

}  // namespace

void gnomopsll(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
               int n, float xoffset, float yoffset) {
  each("gnomopsll", x, y, lon, lat, n, xoffset, yoffset, [](float lo, float la, float& px, float& py) {
    const float s = std::sin(la);
    // On the equator cot(lat) has no finite value, so the radius is gnomonicrim there.
    const float r = s == 0 ? gnomonicrim : std::cos(la) / s;
    px = r * std::sin(lo);
    py = -(r * std::cos(lo));
  });
}

void perspvpsll2(std::span<float> x, std::span<float> y, std::span<const float> lon,
                 std::span<const float> lat, int n, float p, float q, float xoffset, float yoffset) {
  each("perspvpsll2", x, y, lon, lat, n, xoffset, yoffset, [&](float lo, float la, float& px, float& py) {
    std::array<float, 3> v{};
    ll2ccn(std::span(&v[0], 1), std::span(&v[1], 1), std::span(&v[2], 1), std::span(&lo, 1),
           std::span(&la, 1), 1);
    // The unit vector is scaled by p / (1 - z q), z being its third component; at q = 0 this is
    // the orthographic view times p.
    const float k = p / (1.0f - v[2] * q);
    px = k * v[1];
    py = -(k * v[0]);
  });
}

void inverspsll(std::span<float> x, std::span<float> y, std::span<const float> lon,
                std::span<const float> lat, int n, float cmax, float xoffset, float yoffset) {
  each("inverspsll", x, y, lon, lat, n, xoffset, yoffset, [&](float lo, float la, float& px, float& py) {
    const float r = std::tan(0.5f * capped(la, cmax));
    px = r * std::sin(lo);
    py = -(r * std::cos(lo));
  });
}

void orthogpsll(std::span<float> x, std::span<float> y, std::span<const float> lon,
                std::span<const float> lat, int n, float cmax, float xoffset, float yoffset) {
  each("orthogpsll", x, y, lon, lat, n, xoffset, yoffset, [&](float lo, float la, float& px, float& py) {
    const float r = std::sin(capped(la, cmax));
    px = r * std::sin(lo);
    py = -(r * std::cos(lo));
  });
}
