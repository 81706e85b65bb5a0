/*
 * Draws pages of small stereonets into the plot file, one net per focal mechanism, twenty to a
 * page in four columns of five. Modes 4 and 5 only set the kept state: the plot file name, the
 * symbol pair of each axis, the transform of the lower-left net and the symbol size. Any other
 * mode runs the menu: the settings commands go to fpsnets::settings, 10 opens the plot file, 1000
 * draws every page, 20 ends the plot and 99 leaves. The plot library's symbol size, text size and
 * alignment are saved once the plot is open and restored on leaving while a file is open.
 */
#include "fmplot/fpsbchbll.hpp"

#include <algorithm>
#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/inoutlib/blocks.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/runinfolib/captions.hpp"
#include "console/runinfolib/runinfo.hpp"
#include "fmplot/stereo/netframe.hpp"
#include "fmplot/stereo/netmarks.hpp"
#include "math/fault/fault.hpp"
#include "plot/attributes.hpp"
#include "plot/plinit.hpp"
#include "plot/subplot.hpp"
#include "plot/symbols.hpp"

namespace {

constexpr routineid me{"fpsbchbll  ", " 7.0", "01-05-2010"};
constexpr std::array<std::string_view, 3> vexpl{"choose symbols for P                ",
                                                "choose symbols for B                ",
                                                "choose symbols for T                "};
// With five nets to a column, a page of twenty holds four columns.
constexpr int netsperpage = 20, netspercolumn = 5;
constexpr std::size_t captionlen = 35;

// Kept between calls; all set by modes 4 and 5, the transform changed by
// command 11 and the symbols by 310.
struct fpsbchbllstate_t {
  std::string plotname = std::string(50, ' ');
  axissymbols ipbtsymb{};
  netscale lowerleft;     // transform of the lower-left net of a page
  float pbtsymbsize = 0;  // symbol size of every page, cm
};
fpsbchbllstate_t fpsbchbllstate;
// The lambda handed to enrol puts back the defaults of fpsbchbllstate_t.
const bool fpsbchbllstate_reset = blocks::enrol([] { fpsbchbllstate = fpsbchbllstate_t{}; });

// The plot library's attributes as found at entry (or at the module's own
// opening of the plot), put back on leaving.
struct savedattributes {
  float symbsize = 0.4f, txtheight = 0.5f;
  int justif = -1;
  // save fills the members from the library with mode 3, and restore hands them back with mode 1.
  void save() {
    ssymbolsize(symbsize, 3);
    stextsize(txtheight, 3);
    stextalign(justif, 3);
  }
  void restore() {
    ssymbolsize(symbsize, 1);
    stextsize(txtheight, 1);
    stextalign(justif, 1);
  }
};

void setalign(int just) {
  stextalign(just, 1);
}

void run(const fpsarrays& data, int ndata, int isub, bool radians) {
  auto& s = fpsbchbllstate;
  int istyle = 0, npgc = 40;
  sfillstyle(istyle, 5);
  sdspgc(npgc, 1);
  ssubplot(isub, 1);

  // The count is limited to the mechanisms that every array holds.
  ndata = std::min(ndata, data.size());
  // Pages are rounded up: 45 mechanisms give 45 / 20 = 2 full pages plus a third page for
  // mechanisms 41 to 45.
  const int npages = ndata <= 0 ? 0 : ndata / netsperpage + (ndata % netsperpage != 0 ? 1 : 0);
  for (int p = 1; p <= npages; ++p) {
    // The first page is already fresh, because the caller either opened the file or started a new
    // page.
    if (p > 1) newpage();
    // Each page starts from the kept symbol size, a text height of 0.4 and angle 0, whatever the
    // previous page's drawing left.
    float symb = s.pbtsymbsize, size = 0.4f, angle = 0.0f;
    ssymbolsize(symb, 1);
    stextsize(size, 1);
    stextangle(angle, 1);
    const int a = netsperpage * (p - 1) + 1;
    const int b = p == npages ? ndata : netsperpage * p;

    // The run information is placed with alignment -2 at (10.5, 28) and the two captions with -1
    // at x = 2; alignment -6 is then set for the mechanism labels.
    setalign(-2);
    cmplotruninfo0(10.5f, 28.0f);
    setalign(-1);
    const std::string page = textfit("Page " + fw::i(p, 0) + "/" + fw::i(npages, 0), captionlen);
    sayline("PLOTTING", page);
    cmplotcharinfo0(page, 1, 2.0f, 28.0f);
    const std::string range = textfit("Data " + fw::i(a, 0) + " -> " + fw::i(b, 0), captionlen);
    sayline(range);
    cmplotcharinfo0(range, 2, 2.0f, 28.0f);
    setalign(-6);

    for (int i = a; i <= b; ++i) {
      // Five nets up the first column from the lower left, then the next
      // column to the right.
      const int k = i - a + 1;
      // Example: the 7th net of a page has k = 7, so it sits in column 1, row 1, one step right of
      // and above the lower-left net.
      fpsnets::placenet(s.lowerleft, (k - 1) / netspercolumn, (k - 1) % netspercolumn);
      // A mechanism that is not drawn leaves its slot empty, and the page goes on.
      fpsnets::drawmechanism(me, data, i, radians, s.ipbtsymb, fsadr2steff);
    }
  }
}

}  // namespace

void fpsbchbll(const fpsarrays& data, int ndatamax, int ndata, int isub, int iangdeg, int inter) {
  auto& s = fpsbchbllstate;
  if (inter == 4 || inter == 5) {
    submenuhead(me.name, me.version, me.date);
    sayline("INITIALIZING FPS PLOT PARAMETERS");
    s = fpsbchbllstate_t{};
    s.plotname = textfit("fps_bb.ps", 50);
    s.ipbtsymb = defaultaxissymbols;
    // The lower-left net sits at (4, 4) cm with 1.5 cm per net unit, so neighbouring nets are 3 ×
    // 1.5 = 4.5 cm apart.
    s.lowerleft = {4.0f, 4.0f, 1.5f, 0.0f, 0.0f, 1.5f};
    s.pbtsymbsize = 0.3f;
    return;
  }

  ssubinfo(std::string(me.name), std::string(me.version), std::string(me.date));
  // Frame settings chosen elsewhere never reach these pages.
  srepstereo0(5);
  const bool radians = iangdeg != 1;
  savedattributes saved;
  // The attributes of a file already open are saved at entry; otherwise they are saved when this
  // routine opens the file.
  if (iocom.lplotfile) saved.save();

  for (;;) {
    fpsnets::menu(me, ndatamax, ndata, &radians, s.plotname);
    int choice = 0, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);

    if (fpsnets::settings(choice, isub, s.lowerleft, s.ipbtsymb, vexpl)) continue;
    if (choice == 20) {
      plend();
    } else if (choice == 1000 && iocom.lplotfile) {
      // With the file already open, a new page keeps the nets off what was drawn before.
      newpage();
      run(data, ndata, isub, radians);
    } else if (choice == 10 && iocom.lplotfile) {
      // Reopening a file that is already open saves nothing, so the attributes saved at entry are
      // the ones restored.
      plinit(s.plotname, 2);
    } else if (choice == 10 || choice == 1000) {
      plinit(s.plotname, 2);
      saved.save();
      if (choice == 1000) run(data, ndata, isub, radians);
    } else if (choice == 99) {
      // The attributes are restored only while a file is open.
      if (iocom.lplotfile) saved.restore();
      return;
    }
  }
}
