#pragma once
// Runs of the two stereonet modules on a headless page: the start-up
// initialisations done, a small set of mechanisms handed as the main program
// hands the catalogue, and page positions in cm turned into pixels.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fmplot/fpsbchbll.hpp"
#include "fmplot/fpsseis.hpp"
#include "fmplot/stereo/stereoproj.hpp"
#include "math/fault/fault.hpp"
#include "plot/library/plotfixture.hpp"

// Mechanisms given by plane 1 in degrees; plane 2 is its auxiliary plane.
struct Mechanisms {
  std::vector<float> s1, d1, r1, s2, d2, r2;
  std::vector<fpstext<16>> labels;

  void add(float strike, float dip, float rake) {
    float a = 0, b = 0, c = 0;
    nodalpladrdeg(a, b, c, strike, dip, rake);
    addboth(strike, dip, rake, a, b, c);
  }
  void addboth(float sa, float da, float ra, float sb, float db, float rb) {
    s1.push_back(sa), d1.push_back(da), r1.push_back(ra);
    s2.push_back(sb), d2.push_back(db), r2.push_back(rb);
    char text[32];
    const unsigned k = static_cast<unsigned>(labels.size()) + 1;
    std::snprintf(text, sizeof text, "2010-06-%02u %02u:%02u", 1 + k % 28, k / 60 % 24, k % 60);
    fpstext<16> l{};
    std::memcpy(l.data(), text, 16);
    labels.push_back(l);
  }
  fpsarrays arrays() const { return {s1, d1, r1, s2, d2, r2, labels}; }
  int count() const { return static_cast<int>(labels.size()); }
};

class FpsTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    run([this] {
      trigoset();
      const fpsarrays none = m.arrays();
      fpsseis3(none, nfpsmax, 0, 2, 5);
      int iproj = 1;
      sspro(iproj, 5);
      fpsbchbll(none, nfpsmax, 0, 3, 1, 5);
    });
    output();
  }
  int px(float cm) const { return static_cast<int>(std::floor(cm * plt1blk.cmtodelen)); }
  // Ink within d pixels of a page position in cm.
  int inkcm(float xcm, float ycm, int d = 1) const {
    return inked(px(xcm) - d, px(ycm) - d, px(xcm) + d, px(ycm) + d);
  }

  Mechanisms m;
};
