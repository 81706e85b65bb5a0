// Pages of P, B and T stereonets: the menu, the paging and its captions, and
// the nets on dumped pages.
#include "fmplot/fpsbchbll.hpp"

#include <cstdlib>
#include <string>

#include "console/conversion/numtext.hpp"
#include "console/inoutlib/iocom.hpp"
#include "fmplot/stereo/netframe.hpp"
#include "fmplot/stereo/stereoproj.hpp"
#include "fpsfixture.hpp"
#include "plot/attributes.hpp"
#include "plot/plotblocks.hpp"
#include "plot/symbols.hpp"
#include "plotdevice/pagepixels.hpp"

namespace {

class Fpsbchbll : public FpsTest {
 protected:
  void module(int iangdeg = 1) { fpsbchbll(m.arrays(), nfpsmax, m.count(), 3, iangdeg, 0); }
  // Pages cleared during the run are dumped too, as page-001.png and on.
  void dumppages() {
    const std::string prefix = (workdir() / "page").string();
    ::setenv("TOLVEK_PAGE_DUMP", prefix.c_str(), 1);
  }
  std::string pagefile(int k) const {
    char name[32];
    std::snprintf(name, sizeof name, "page-%03d.png", k);
    return (workdir() / name).string();
  }
  // Ink of a dumped page within d pixels of a position in cm.
  int inkon(const PagePixels& p, float xcm, float ycm, int d = 1) const {
    return p.inked(px(xcm) - d, px(ycm) - d, px(xcm) + d, px(ycm) + d);
  }
  // The right-hand point of the frame of net k (1 to 20) of a page with the
  // default scaling.
  static float netx(int k) { return 4.0f + 4.5f * static_cast<float>((k - 1) / 5) + 1.5f; }
  static float nety(int k) { return 4.0f + 4.5f * static_cast<float>((k - 1) % 5); }
  static std::string caption(const std::string& text) { return textfit(text, 35); }
};

TEST_F(Fpsbchbll, MenuTranscript) {
  stefram2.ltick = false;
  EXPECT_EQ(golden("fmplot/golden/fpsbchbll_menu", [this] { module(); }), std::nullopt);
  EXPECT_EQ(sprojtype.iproj, 3);
  EXPECT_TRUE(stefram2.ltick);  // reset at entry
}

// The projection chosen in the stereonet plot is the one these pages
// offer; the axis symbols chosen there are the stereonet plot's own.
TEST_F(Fpsbchbll, ProjectionSharedAxisSymbolsPrivate) {
  EXPECT_EQ(golden("fmplot/golden/shared_projection_private_symbols",
                   [this] {
                     fpsseis3(m.arrays(), nfpsmax, 0, 2, 0);
                     module();
                   }),
            std::nullopt);
  EXPECT_EQ(sprojtype.iproj, 2);
}

TEST_F(Fpsbchbll, RadiansFlagShownForAnyOtherAngleUnit) {
  keyboard("\n");
  run([this] { module(2); });
  EXPECT_NE(output().find(" angles in radians  : T\n"), std::string::npos);
}

// Twenty nets to a page: the number of pages and the captions printed.
TEST_F(Fpsbchbll, PagesAndTheirCaptions) {
  struct Case {
    int ndata;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0, {}},
      {20, {"PLOTTING " + caption("Page 1/1"), caption("Data 1 -> 20")}},
      {21,
       {"PLOTTING " + caption("Page 1/2"), caption("Data 1 -> 20"), "PLOTTING " + caption("Page 2/2"),
        caption("Data 21 -> 21")}},
      {45,
       {"PLOTTING " + caption("Page 1/3"), caption("Data 1 -> 20"), "PLOTTING " + caption("Page 2/3"),
        caption("Data 21 -> 40"), "PLOTTING " + caption("Page 3/3"), caption("Data 41 -> 45")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ndata);
    fresh();
    for (int k = 0; k < c.ndata; ++k) m.add(static_cast<float>(7 * k), 60, -45);
    openplot();
    keyboard("1000\n\n\n\n99\n");
    run([this] { module(); });
    std::string out = output();
    std::vector<std::string> got;
    for (size_t at = out.find(" PLOTTING Page"); at != std::string::npos;
         at = out.find(" PLOTTING Page", at + 1)) {
      const size_t eol = out.find('\n', at), next = out.find('\n', eol + 1);
      got.push_back(out.substr(at + 1, eol - at - 1));
      got.push_back(out.substr(eol + 2, next - eol - 2));
    }
    EXPECT_EQ(got, c.lines);
    closeplot();
    if (c.ndata == 0) {
      EXPECT_TRUE(inkbox().empty());
    }
    m = Mechanisms{};
  }
}

// 45 mechanisms: three pages, the third with five nets up the first column.
TEST_F(Fpsbchbll, FortyFiveMechanismsOnThreeDumpedPages) {
  for (int k = 0; k < 45; ++k) m.add(static_cast<float>(8 * k), 30.0f + static_cast<float>(k), 90.0f - 4 * k);
  dumppages();
  keyboard("1000\n\n\n\n\n99\n");
  EXPECT_EQ(run([this] { module(); }), std::nullopt);
  output();
  closeplot();
  PagePixels p1(pagefile(1)), p2(pagefile(2));
  ASSERT_TRUE(p1.ok());
  ASSERT_TRUE(p2.ok());
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GT(inkon(p1, netx(k), nety(k)), 0);
    EXPECT_GT(inkon(p2, netx(k), nety(k)), 0);
    if (k <= 5)
      EXPECT_GT(inkcm(netx(k), nety(k)), 0);
    else
      EXPECT_EQ(inkcm(netx(k), nety(k), 3), 0);
  }
  // Run information and the two caption lines at the top of every page.
  for (const PagePixels* p : {&p1, &p2}) {
    EXPECT_GT(p->inked(px(2.0f), px(27.5f), px(5.0f), px(28.4f)), 0);
    EXPECT_GT(p->inked(px(8.0f), px(27.0f), px(13.0f), px(28.4f)), 0);
  }
  EXPECT_GT(inked(px(2.0f), px(27.5f), px(5.0f), px(28.4f)), 0);
}

// Plane 1 (0, 45, 90), plane 2 (180, 45, 90) on a net of radius 5 cm: two
// planes dipping East and West, each through the directions 45 degrees from
// its strike (azimuth 35.3 and 144.7 East, plunge 30: 0.7071 from the
// centre), and T at the centre. The same numbers taken as radians draw
// other planes.
TEST_F(Fpsbchbll, KnownMechanismInDegreesAndInRadians) {
  for (int iangdeg : {2, 1}) {
    SCOPED_TRACE(iangdeg);
    fresh();
    m.addboth(0, 45, 90, 180, 45, 90);
    run([] { subplotaffine(3, {10.5f, 14.0f, 5, 0, 0, 5}); });
    openplot();
    // Command 11 takes the stored transform as the lower-left net.
    keyboard("11\ny\n\n\n\n\n\n\n1000\n\n99\n");
    run([this, iangdeg] { module(iangdeg); });
    output();
    closeplot();
    int onplanes = 0;
    for (float x : {0.4082483f, -0.4082483f})
      for (float y : {0.5773503f, -0.5773503f}) onplanes += inkcm(10.5f + 5 * x, 14.0f + 5 * y) > 0;
    if (iangdeg == 1) {
      EXPECT_EQ(onplanes, 4);
      // The base of T's triangle 0.075 cm below the centre.
      EXPECT_GT(inked(px(10.56f), px(13.9f), px(10.6f), px(13.95f)), 0);
    } else {
      EXPECT_EQ(onplanes, 0);
    }
    m = Mechanisms{};
  }
}

// The symbol size, text size and alignment found at entry come back on
// leaving with the plot open; the RUN's text angle does not.
TEST_F(Fpsbchbll, LeavingRestoresTheAttributesFoundAtEntry) {
  m.add(20, 70, 10);
  openplot();
  run([] {
    float symb = 0.7f, text = 0.8f, angle = 20;
    int just = 3;
    ssymbolsize(symb, 1);
    stextsize(text, 1);
    stextalign(just, 1);
    stextangle(angle, 1);
  });
  keyboard("1000\n\n99\n");
  run([this] { module(); });
  output();
  EXPECT_FLOAT_EQ(plt2blk.symbsize, 0.7f);
  EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.8f);
  EXPECT_EQ(plt2blk.justif, 3);
  EXPECT_FLOAT_EQ(plt2blk.txtangle, 0.0f);
  closeplot();
}

// After a RUN the scaling dialog starts from the last net drawn; accepting
// it moves the lower-left net there.
TEST_F(Fpsbchbll, ScalingAfterARunStartsFromTheLastNet) {
  m.add(0, 45, 90);
  m.add(0, 60, -90);
  openplot();
  keyboard("1000\n\n11\ny\n\n\n\n\n\n\n1000\n\n99\n");
  run([this] { module(); });
  const std::string out = output();
  const size_t at = out.find("SCALING FOR LOWER LEFT STEREO");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(out.find("|ycm|   |  0.000   1.500|   |yu|   |  8.500|", at), std::string::npos);
  closeplot();
  // Net 1 now at (4, 8.5), net 2 at (4, 13).
  EXPECT_GT(inkcm(5.5f, 8.5f), 0);
  EXPECT_GT(inkcm(5.5f, 13.0f), 0);
  EXPECT_EQ(inkcm(5.5f, 4.0f, 3), 0);
}

// A new plot at a page break: the nets left go on through subplot 1, at the
// same places.
TEST_F(Fpsbchbll, NewPlotAtAPageBreak) {
  for (int k = 0; k < 21; ++k) m.add(static_cast<float>(5 * k), 50, 30);
  openplot();
  keyboard("1000\n\n1\n\n\n\n99\n");
  run([this] { module(); });
  const std::string out = output();
  EXPECT_NE(out.find(caption("Data 21 -> 21")), std::string::npos);
  EXPECT_EQ(plt1blk.isubplot, 1);
  EXPECT_EQ(plt1blk.us0tocm[1], (vec2f{4, 4}));
  closeplot();
  EXPECT_GT(inkcm(netx(1), nety(1)), 0);
  EXPECT_EQ(inkcm(netx(2), nety(2), 3), 0);
}

}  // namespace
