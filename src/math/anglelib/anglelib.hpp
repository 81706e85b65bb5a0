#pragma once
// The shared single-precision angle constants and the small angle operations.
// Angles are radians everywhere except on the degree side of the conversions.
#include <cstdint>
#include <span>

#include "console/inoutlib/blocks.hpp"

// Written by trigoset only; read by the geometry, the catalogue, the plot
// library, the map projections and the focal-mechanism plots.
struct trig_t {
  float pi = 0;
  float pio2 = 0;
  float pio4 = 0;
  float pio180 = 0;
  float pio2i = 0;  // pio2 - 1e-5
  float pio2s = 0;  // pio2 + 1e-5
};
inline trig_t trig;
inline const bool trig_reset = blocks::enrol([] { trig = trig_t{}; });

// Written by trigoset only; read by every subsystem that works with angles.
struct anglerad_t {
  float rad45 = 0;
  float rad60 = 0;
  float rad90 = 0;
  float rad135 = 0;
  float rad180 = 0;
  float rad270 = 0;
  float rad360 = 0;
  float dtor = 0;  // degrees to radians
  float rtod = 0;  // radians to degrees
};
inline anglerad_t anglerad;
inline const bool anglerad_reset = blocks::enrol([] { anglerad = anglerad_t{}; });

// The angles of anglerad minus 1e-5: bounds just inside. Written by trigoset;
// read by the map projections.
struct angleradi_t {
  float rad45i = 0;
  float rad60i = 0;
  float rad90i = 0;
  float rad135i = 0;
  float rad180i = 0;
  float rad270i = 0;
  float rad360i = 0;
};
inline angleradi_t angleradi;
inline const bool angleradi_reset = blocks::enrol([] { angleradi = angleradi_t{}; });

// The angles of anglerad plus 1e-5: bounds just outside. Written by trigoset;
// read by siap2sv and the map projections.
struct anglerads_t {
  float rad45s = 0;
  float rad60s = 0;
  float rad90s = 0;
  float rad135s = 0;
  float rad180s = 0;
  float rad270s = 0;
  float rad360s = 0;
};
inline anglerads_t anglerads;
inline const bool anglerads_reset = blocks::enrol([] { anglerads = anglerads_t{}; });

// Fills the four blocks from the single value pi/2, with its menu header and
// two notice lines on the standard output unit.
void trigoset();

// Angle of the vector (x, y) in [-pi, pi]; with x North and y East, the
// azimuth clockwise from North. (0, 0) gives +pi/2; NaN x, or x <= 0 with a
// NaN y, gives NaN.
float panglerad(float x, float y);

float rad(float d);  // dtor * d
float deg(float r);  // rtod * r
// The same meridian as d (degrees) within (-180, 180], exactly: 370 and
// -350 give 10, -180 gives 180. NaN and infinities give NaN.
float withinturn(float d);

// Array routines: elements 1..n, nothing for n <= 0; element i of every input
// is read before element i of the output is written, so dst may be src.
void rad2deg(std::span<float> dst, std::span<const float> src, int n);
void deg2rad(std::span<float> dst, std::span<const float> src, int n);
// src(i) brought into [0, 2 pi); values already inside (NaN, -0) unchanged.
void na2pin(std::span<float> dst, std::span<const float> src, int n);
// t(i) := panglerad(x(i), y(i)), except where no case applies (NaN): t(i) kept.
void xy2t(std::span<float> t, std::span<const float> x, std::span<const float> y, int n);
// x(i) reduced into [0, m) by the truncating remainder. With m <= 0 (no
// period) res(i) := x(i).
void modulr(std::span<float> res, std::span<const float> x, float m, int n);
// x(i) reduced into [x0, x0 + m). With m <= 0, res(i) := x(i).
void modulro(std::span<float> res, std::span<const float> x, float m, float x0, int n);
// k(i) wrapped into 1..m. With m <= 0, res(i) := k(i).
void moduri(std::span<std::int32_t> res, std::span<const std::int32_t> k, std::int32_t m, int n);
