#pragma once
// The catalogue of focal mechanisms: parallel arrays of nfpsmax entries, one
// array per field, so that a plot module receives one field of every
// mechanism as a plain contiguous array. Mechanism k (1 <= k <= nfps) is
// element k - 1 of every array; the angle arrays hold two columns, [0] the
// plane read and [1] the auxiliary plane, each column contiguous.
#include <array>
#include <new>

#include "console/inoutlib/blocks.hpp"

inline constexpr int nfpsmax = 60000;

template <typename T>
using fpsarray = std::array<T, nfpsmax>;

// A fixed-length text field of the catalogue (no terminating zero).
template <int N>
using fpstext = std::array<char, N>;

// Written by the catalogue reader (counts, type, read and derived fields) and
// the map module (xproj1, yproj1); read by the main menu, the writer, the
// listing and the plot modules, always within nfps and by idtype.
struct fpsblk_t {
  int nfps = 0;    // stored mechanisms, 0 to nfpsmax
  int idtype = 0;  // data type: 0 none, 1 FPFIT, 2 HASH

  fpsarray<int> iyear1{}, imonth1{}, iday1{}, ihour1{}, imn1{};
  fpsarray<int> isp1{};    // FPFIT "#PS"
  fpsarray<int> ipick1{};  // polarity picks: FPFIT "#picks", HASH "#_P"
  fpsarray<int> ipick2{};  // HASH "#_S/P"
  fpsarray<int> id1{};     // event ID

  fpsarray<float> sec1{};
  fpsarray<float> ratio1{};  // FPFIT "ratio_p", HASH "misfit_S/P"
  fpsarray<float> rlat1{};   // degrees, north positive
  fpsarray<float> rlong1{};  // degrees, east positive
  fpsarray<float> depth1{};
  fpsarray<float> rmag1{};
  fpsarray<float> azgap1{}, dnst1{}, rmstt{};  // FPFIT "azgap", "dist", "RMStt"

  // Degrees; strike by the right-hand rule, rake Aki-Richards.
  std::array<fpsarray<float>, 2> strike1{}, dip1{}, rake1{};

  fpsarray<float> estrike1{}, edip1{}, erake1{};  // FPFIT angle uncertainties
  fpsarray<float> exy1{}, ez1{};                  // FPFIT location errors "Eh", "Ev"
  fpsarray<float> qual1{};                        // FPFIT "misfit1", HASH "RMS_p1"
  fpsarray<float> qual2{};                        // FPFIT "misfit2", HASH "RMS_p2"
  fpsarray<float> qual3{};                        // FPFIT "stndist", HASH "misfit_P"
  fpsarray<float> xproj1{}, yproj1{};             // map position of the last map run

  fpsarray<char> cmtyp1{};           // FPFIT "Magtype"
  fpsarray<char> cflag1{};           // FPFIT "Cvgc", HASH "qual"
  fpsarray<char> cflag2{};           // FPFIT "mult"
  fpsarray<fpstext<10>> cdate1{};    // yyyy-mm-dd
  fpsarray<fpstext<5>> ctime1{};     // hh:mm
  fpsarray<fpstext<16>> fpslabel{};  // cdate1, blank, ctime1
};

// One instance for the whole run, allocated once at full capacity. The reset
// rebuilds it in place: a temporary of this size would not fit on the stack.
inline fpsblk_t fpsblk;
inline const bool fpsblk_reset = blocks::enrol([] { ::new (&fpsblk) fpsblk_t(); });
