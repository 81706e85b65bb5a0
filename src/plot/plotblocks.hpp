#pragma once
// The plot library's state and its coordinate conversions. Three systems:
// US, user units of the current subplot; CM, centimetres on the A4 page
// (origin lower left, y up); DE, pixels of the plot window (origin lower
// left, y up). A transform is an origin o and a matrix m:
//   (u, v) -> (o[0] + m[0][0] u + m[0][1] v, o[1] + m[1][0] u + m[1][1] v),
// m[i][j] being row i, column j.
#include <array>
#include <span>
#include <string>

#include "console/inoutlib/blocks.hpp"

inline constexpr int maxsubplot = 35;
inline constexpr int npltbuff = 501;
inline constexpr int maxcolorindex = 12;  // colour indexes run 0..12

using vec2f = std::array<float, 2>;
using mat22f = std::array<std::array<float, 2>, 2>;

// Arrays "per subplot" are indexed by the subplot number 1..35 itself;
// element 0 is never used.
template <typename T>
using persubplot = std::array<T, maxsubplot + 1>;

// Subplot transforms and the current subplot. CM to DE is written by scm2de
// at plot opening; US to CM and the limits form by the subplot setters;
// US to DE by sus2de; CM to US by scm2us; isubplot by ssubplot. Read by every
// conversion and by the device (cmtodelen).
struct plt1blk_t {
  persubplot<vec2f> cm0tode{};                // CM to DE origin, pixels; always zero
  mat22f cmtode{};                            // CM to DE matrix, pixels per cm
  float cmtodelen = 0;                        // pixels per cm of the page, for lengths
  persubplot<vec2f> us0tode{};                // US to DE origin, pixels
  persubplot<mat22f> ustode{};                // US to DE matrix, pixels per user unit
  persubplot<vec2f> us0tocm{};                // US to CM origin: (xcm0, ycm0)
  persubplot<mat22f> ustocm{};                // US to CM matrix: xx, xy / yx, yy
  persubplot<vec2f> cm0tous{};                // CM to US origin, user units
  persubplot<mat22f> cmtous{};                // CM to US matrix, user units per cm
  persubplot<vec2f> usmintocm{};              // limits form: page position of (xumin, yumin)
  persubplot<std::array<float, 4>> usextr{};  // limits form: xumin, xumax, yumin, yumax
  persubplot<vec2f> cmaxlength{};             // limits form: xlcm, ylcm
  persubplot<int> isoxy{};                    // limits form: 1 = equal scales
  int isubplot = 0;                           // current subplot; 0 before the first selection
};
inline plt1blk_t plt1blk;
inline const bool plt1blk_reset = blocks::enrol([] { plt1blk = plt1blk_t{}; });

// Colour table and drawing attributes. Written by the colour-table and
// attribute setters of the plot library (stextfont of the device writes
// textfont); read by the device at every drawing order.
struct plt2blk_t {
  std::array<float, maxcolorindex + 1> red{};    // percent, by colour index 0..12
  std::array<float, maxcolorindex + 1> green{};  // percent
  std::array<float, maxcolorindex + 1> blue{};   // percent
  float linewidth = 0;                           // cm
  float txtheight = 0;                           // cm
  float txtangle = 0;                            // degrees; never used for drawing
  float symbsize = 0;                            // full width, cm
  int ncolor = 0;                                // drawing colours 1..ncolor
  int icolorplot = 0;                            // 0 black and white: the device sets no colour
  int linecolor = 0;                             // colour index of lines and outlines
  int fillstyle = 0;                             // 0 outline only, other values filled
  int fillcolor = 0;                             // colour index of fills
  int justif = 0;                                // text alignment code -11..11
  int textfont = 0;                              // font number 1..15
  int textcolor = 0;                             // colour index of text
  int symbtype = 0;                              // symbol type; negative = filled
};
inline plt2blk_t plt2blk;
inline const bool plt2blk_reset = blocks::enrol([] { plt2blk = plt2blk_t{}; });

// Names: colornam written by the colour-table routines, read by their menus;
// subplotitle set by nothing (blank), shown by the subplot selector.
// Fixed-length texts, kept padded with blanks to their length.
struct pltcharblk_t {
  static constexpr size_t titlelen = 20;
  static constexpr size_t colornamlen = 8;
  persubplot<std::string> subplotitle = blanks<maxsubplot + 1>(titlelen);
  std::array<std::string, maxcolorindex + 1> colornam = blanks<maxcolorindex + 1>(colornamlen);

 private:
  template <size_t N>
  static std::array<std::string, N> blanks(size_t len) {
    std::array<std::string, N> a;
    a.fill(std::string(len, ' '));
    return a;
  }
};
inline pltcharblk_t pltcharblk;
inline const bool pltcharblk_reset = blocks::enrol([] { pltcharblk = pltcharblk_t{}; });

// One chunk of a polyline, polygon or symbol outline on its way to the
// device: filled by usline, uspolygon and ussymbol, converted in place to DE;
// holds nothing between calls.
struct pltbuff1_t {
  std::array<float, npltbuff> xdevbuff{};
  std::array<float, npltbuff> ydevbuff{};
};
inline pltbuff1_t pltbuff1;
inline const bool pltbuff1_reset = blocks::enrol([] { pltbuff1 = pltbuff1_t{}; });

// Point conversions of n points; each point's two results are computed before
// either is stored, so the outputs may be the input arrays. n <= 0 converts
// nothing; n is never taken beyond the arrays' lengths.
void us2de(std::span<float> xde, std::span<float> yde, std::span<const float> xu, std::span<const float> yu,
           int n);
void cm2de(std::span<float> xde, std::span<float> yde, std::span<const float> xcm, std::span<const float> ycm,
           int n);
void cm2us(std::span<float> xu, std::span<float> yu, std::span<const float> xcm, std::span<const float> ycm,
           int n);
// A length on the page in cm to pixels (no origin).
void lengthcm2de(float& lende, float lencm);
// A length on the page in cm, laid along the paper's x axis, to user units of
// the current subplot. Worked out from the subplot's kept user-to-centimetre
// form at each call, not from the conversion cm2us uses, which is derived
// only at certain times (a transform stored while the plot is open, a plot
// opening) and can be left from an earlier transform; 0 when the form has no
// inverse.
void lengthcm2us(float& lenus, float lencm);
// Derives US to DE (from CM to DE and US to CM) of the current subplot.
void sus2de();
// Derives CM to US (the inverse of US to CM) of the current subplot.
void scm2us();
// Whether scm2us can invert a US to CM matrix in floats: a determinant
// neither 0 nor beyond the floats, and every entry of the inverse finite.
bool invertible(const mat22f& m);
