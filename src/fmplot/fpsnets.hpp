#pragma once
// What the two stereonet modules share: the catalogue arrays they are
// handed, the body of their menus, the scaling and symbol commands, and the
// drawing of one mechanism on its net.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/fpsblk.hpp"
#include "catalogue/listing.hpp"

// The mechanisms as the main program hands them: both nodal planes (strike,
// dip, rake) and the label of each, element k - 1 for mechanism k.
struct fpsarrays {
  std::span<const float> azd1, dipd1, rakd1;
  std::span<const float> azd2, dipd2, rakd2;
  std::span<const fpstext<16>> label0;
  // Mechanisms that every array holds.
  int size() const;
};

// Per axis P, B, T (s1, s2, s3): the standard and the alternate symbol.
using axissymbols = std::array<std::array<int, 2>, 3>;
inline constexpr axissymbols defaultaxissymbols{{{1, -1}, {4, -4}, {3, -3}}};

// A user-to-centimetre transform of the plot library: origin (cm) and the
// cm per net unit of each axis.
struct netscale {
  float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
};

// The stress axes of a plane: seffapfadrrad or fsadr2steff.
using axesroutine = void (*)(std::span<float, 3>, std::span<float, 3>, float, float, float, float);

namespace fpsnets {

// The menu body and closing line, at the second output level only. The
// radians line is shown when radians is given.
void menu(const routineid& id, int ndatamax, int ndata, const bool* radians, std::string_view plotname);
// The settings commands: 11 the lower-left net's transform in subplot isub
// (from the transform stored there, or from lowerleft while the one stored
// has no inverse; returned in lowerleft), 12 the plot
// attributes, 300 the projection shared by every stereonet, 310 the pair of
// each axis (edited without storing it in the library). False for any other
// choice.
bool settings(int choice, int isub, netscale& lowerleft, axissymbols& ipbtsymb,
              const std::array<std::string_view, 3>& vexpl);
// Sets the current subplot's transform to that of the net in column c and
// row r (from 0) of nets 3 net units apart, the first at lowerleft.
void placenet(const netscale& lowerleft, int c, int r);
// Mechanism i (1-based) on the net of the current transform: frame, label,
// both planes, and the axes of each plane. A mechanism whose angles or axes
// are not finite numbers is reported and not drawn; false then.
bool drawmechanism(const routineid& id, const fpsarrays& d, int i, bool radians, const axissymbols& ipbtsymb,
                   axesroutine axes);

}  // namespace fpsnets
