/*
 * Chooses the stereonet projection and applies it. sspro settles the number from the store, the
 * default 4 or the menu, and stores it. It then always sets up the chosen kernel. spron dispatches
 * each projection on the stored number; the retrograde orientations pass the output spans swapped.
 * A bad number makes spron call sspro and retry.
 */
#include <string>

#include "catalogue/listing.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "fmplot/stereo/stereoproj.hpp"

namespace {

// Name, version and date printed in the headers of sspro's and spron's messages.
constexpr routineid ssproid{"sspro      ", " 5.3", "07-10-2009"};
constexpr routineid spronid{"spron      ", " 2.4", "07-10-2009"};

const std::string dashes(43, '-');

void initnotice() {
  submenuhead(ssproid.name, ssproid.version, ssproid.date);
  sayline("INITIALIZING STEREOGRAPHIC PROJECTION");
  sayline("projection number =", fw::i(4, 4));
  sayline("projection = Schmidt, retrograde X,Y axis");
}

// Printed whatever the output level: the net seen from above, the lower
// hemisphere projected up onto the horizontal plane.
void menu(int iproj) {
  submenuhead(ssproid.name, ssproid.version, ssproid.date);
  sayline("STEREOGRAPHIC PROJECTION SET UP");
  sayline("(azimuth,plunge) ---> (x,y) in plane");
  sayline(dashes);
  sayline("          &&&&&&&&&&&&&             ");
  sayline("           &&&&&&&&&&&              ");
  sayline("             &&&&&#&                ");
  sayline("               &&& .                ");
  sayline("                    .               ");
  sayline("     /***************.*************/");
  sayline("    /                 .           / ");
  sayline("   /                  |          /  ");
  sayline("  /                   V         /   ");
  sayline(" /                    #        /    ");
  sayline("/*****************************/     ");
  sayline(dashes);
  sayline("current projection number =", fw::i(iproj, 4));
  sayline(dashes);
  sayline("Projection                   command");
  sayline("Wulff = conformal = Inversion");
  sayline("   direct     X,Y axis ............1");
  sayline("   retrograde X,Y axis ............2");
  sayline("Schmidt = Lambert Azimuthal equal area");
  sayline("   direct     X,Y axis ............3");
  sayline("   retrograde X,Y axis ............4");
  menutail();
}

void nosuchprojection(const routineid& id, int iproj, int width) {
  errorhead(id.name, id.version, id.date);
  sayline("iproj = ", fw::i(iproj, width));
  sayline("NO SUCH PROJECTION AVALAIBLE");
  errortail00();
}

}  // namespace

void sspro(int& iproj, int inter) {
  // Set after a bad number, so that the next pass shows the menu even in a mode that would
  // otherwise stay silent.
  bool retry = false;
  if (inter == 2 || inter == 3) {
    iproj = sprojtype.iproj;
  } else if (inter >= 4 && inter <= 7) {
    iproj = 4;
    initnotice();
  }
  for (;;) {
    if (showsdialog(inter) || retry) {
      menu(iproj);
      int ierr = 0;
      inintegvindef(iproj, "projection number", iproj, 1, 4, ierr);
    }
    // Stored before it is checked: a silent bad number stays until the user
    // types a good one.
    sprojtype.iproj = iproj;
    float cap = 0;
    if (iproj == 1 || iproj == 2) {
      // Mode 5 makes the set-up print its notice and reset the cap to 180 degrees, so every sspro
      // call re-initialises the chosen kernel; the local cap is then discarded.
      swulf(cap, 5);
      return;
    }
    if (iproj == 3 || iproj == 4) {
      sschmidt(cap, 5);
      return;
    }
    nosuchprojection(ssproid, sprojtype.iproj, 4);
    retry = true;
  }
}

void spron(std::span<float> xo, std::span<float> yo, std::span<const float> az, std::span<const float> pl,
           int n) {
  // The loop serves the default branch only: once sspro has stored a number, the switch runs again
  // on it.
  for (;;) {
    switch (sprojtype.iproj) {
      case 1:
        wulfn(xo, yo, az, pl, n);
        return;
      case 2:
        // The kernel's North coordinate goes to yo and its East one to xo. Azimuth pi/2 with
        // plunge 0 gives r = tan(pi/4) = 1, so xo = 1 and yo is about 0.
        wulfn(yo, xo, az, pl, n);
        return;
      case 3:
        schmidtn(xo, yo, az, pl, n);
        return;
      case 4:
        schmidtn(yo, xo, az, pl, n);
        return;
      default:
        nosuchprojection(spronid, sprojtype.iproj, 5);
        // sspro with mode 0 stores a new number and sets up its kernel; the loop then projects
        // with that number.
        int iproj = 4;
        sspro(iproj, 0);
    }
  }
}
