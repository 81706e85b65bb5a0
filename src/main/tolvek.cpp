#include "main/tolvek.hpp"

#include <string>
#include <string_view>

#include "catalogue/fpsblk.hpp"
#include "catalogue/listing.hpp"
#include "catalogue/reader.hpp"
#include "catalogue/writer.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/headtail/banner.hpp"
#include "console/headtail/frames.hpp"
#include "console/inoutlib/comfile.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/initsio.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "console/runinfolib/runinfo.hpp"
#include "fmplot/fpsbchbll.hpp"
#include "fmplot/fpsseis.hpp"
#include "fmplot/mapseis.hpp"
#include "fmplot/stereo/stereoproj.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/attributes.hpp"
#include "plot/colortable.hpp"
#include "plot/plinit.hpp"
#include "plot/plotparam.hpp"
#include "plot/symbols.hpp"

namespace {

constexpr routineid me{"tolvek     ", " 2.0", "01-06-2010"};

// Fixed numbers handed to the modules.
constexpr int catalogue_in = 1;   // input file: the catalogue read
constexpr int catalogue_out = 1;  // output file: the catalogue written
constexpr int sish_out = 2;       // output file: the Si-Sh file
constexpr int comfile_unit = 15;
constexpr int map_subplot = 1;     // the seismotectonic map
constexpr int stereo_subplot = 2;  // the stereonet plot
constexpr int pages_subplot = 3;   // the pages of P, B and T stereonets
constexpr int angles_in_degrees = 1;

// Both nodal planes and the labels of the catalogue, handed by reference.
fpsarrays catalogue() {
  const auto& f = fpsblk;
  return {f.strike1[0], f.dip1[0], f.rake1[0], f.strike1[1], f.dip1[1], f.rake1[1], f.fpslabel};
}

// The catalogue as the map reads it, with nodal plane j (1 the plane read,
// 2 the auxiliary plane); the map writes the projected positions.
maparrays mapdata(int j) {
  auto& f = fpsblk;
  const auto c = static_cast<std::size_t>(j - 1);
  return {f.xproj1, f.yproj1, f.rlong1,     f.rlat1,   f.depth1,
          f.cdate1, f.ctime1, f.strike1[c], f.dip1[c], f.rake1[c]};
}

void menubody(const std::string& plotname, bool lwritesish) {
  const std::string dashes(43, '-');
  const std::string& sishname = fiocom.oufnam[sish_out - 1];
  sayline(dashes);
  sayline("DATA");
  sayline("  Can store at most: " + fw::i(nfpsmax, 6));
  sayline("  Currently stored : " + fw::i(fpsblk.nfps, 6));
  sayline("  Current data type: " + fw::i(fpsblk.idtype, 6));
  sayline("  READ + EXTRACT DATA.......1000");
  sayline("  LIST DATA TO SCREEN ......1100");
  sayline("  WRITE DATA TO FILE .......1200");
  sayline(dashes);
  sayline("PLOT");
  sayline("  plot parameters ...........330");
  sayline("  OPEN  PLOT FILE ............10 " + plotname);
  sayline("  CLOSE PLOT FILE ............20 " + plotname);
  sayline("  PLOT MAP 1st Nodal Plane .2001");
  sayline("  PLOT MAP 2nd Nodal Plane .2002");
  sayline("  PLOT FOCAL MECHANISMS ....3000");
  sayline("  PLOT FOCAL MECHANISMS ....3001");
  sayline(dashes);
  sayline("Sh OUTPUT FILE while mapping");
  sayline("  WRITE TO Si-Sh FILE .........7 " + fw::l(lwritesish, 1));
  sayline("  OPEN  Si-Sh OUTPUT FILE ....13 " + sishname);
  sayline("  CLOSE Si-Sh OUTPUT FILE ....23 " + sishname);
  sayline(dashes);
  sayline("Use command file............5000");
  sayline("FAST QUIT...................9999");
}

void help() {
  const std::string equals(43, '=');
  sayline(equals);
  sayline("                  HELP                     ");
  sayline(equals);
  sayline("       Did you REALLY expect help ?        ");
  sayline("              For more help                ");
  sayline(textfit("  call   tolvek@example.org", 43));
  sayline(equals);
}

// The output files of the table, closed so that a record lost on the way is
// reported rather than passed over.
void closeoutputs() {
  for (int i = 0; i < fiocom.nouf; ++i) {
    if (!fiocom.iopou[i]) continue;
    fiocom.iopou[i] = false;
    if (!units::close(fiocom.iouf[i]))
      sayline("OUTPUT FILE " + fiocom.oufnam[i] + " NOT FULLY WRITTEN: DATA LOST");
  }
}

}  // namespace

void tolvek() {
  initsio();
  progheadau(me.name, me.version, me.date);
  smaininfo(std::string(me.name), std::string(me.version), std::string(me.date), 0);
  trigoset();
  initfio(1, 2, 0);
  const std::string plotname = textfit("seis.ps", 35);
  std::string textbuf = textfit("", 35);
  bool lwritesish = false;
  scolortable(5);
  {
    float size = 0;
    ssymbolsize(size, 5);
  }
  {
    int ifile = catalogue_in, inter = 5;
    fpsreadex1(ifile, inter);
  }
  mapseis4(mapdata(1), fpsblk.nfps, nfpsmax, sish_out, lwritesish, map_subplot, 5);
  fpsseis3(catalogue(), nfpsmax, fpsblk.nfps, stereo_subplot, 5);
  {
    int iproj = 1;
    sspro(iproj, 5);
  }
  fpsbchbll(catalogue(), nfpsmax, fpsblk.nfps, pages_subplot, angles_in_degrees, 5);

  // A run that ends inside the loop (end of input at any prompt, a stop)
  // still keeps the page drawn and closes its output files, and says so
  // when data were lost.
  try {
    for (;;) {
      mainmenuhead(me.name, me.version, me.date);
      if (iocom.lwito[1]) {
        menubody(plotname, lwritesish);
        menutail();
      }
      int choice = 0, ierr = 0;
      ininteg1(choice, "your choice", ierr);

      if (choice == 900) {
        help();
      } else if (choice == 7) {
        inlogicdef(lwritesish, "write extracted data to si-sh file", lwritesish, ierr);
      } else if (choice == 330) {
        splotparam2(0);
      } else if (choice == 5000) {
        altsio(comfile_unit, textbuf, choice, 0);
      }

      if ((choice == 13 || (lwritesish && (choice == 2001 || choice == 2002))) && !fiocom.iopou[sish_out - 1])
        opefou(sish_out, "extracted si-sh output", 0);
      else if ((choice == 23 || choice == 9999) && fiocom.iopou[sish_out - 1])
        clofou(sish_out, 0);

      if (choice == 20) {
        plend();
      } else if (iocom.lplotfile && choice == 9999) {
        plend();
      } else if (choice == 10) {
        const bool wasopen = iocom.lplotfile;
        plinit(plotname, 2);
        if (!wasopen) {
          int istyle = 1;
          sfillstyle(istyle, 5);
        }
      }

      if (choice == 9999) break;

      if (choice == 1000) {
        int ifile = catalogue_in, mode = 0;
        fpsreadex1(ifile, mode);
      } else if (choice == 1100) {
        fpslistmain(me);
      } else if (choice == 1200) {
        int ofile = catalogue_out, mode = 0;
        fpswrite1(ofile, mode);
      } else if (choice == 2001 || choice == 2002) {
        mapseis4(mapdata(choice - 2000), fpsblk.nfps, nfpsmax, sish_out, lwritesish, map_subplot, 0);
      } else if (choice == 3000) {
        fpsseis3(catalogue(), nfpsmax, fpsblk.nfps, stereo_subplot, 0);
      } else if (choice == 3001) {
        fpsbchbll(catalogue(), nfpsmax, fpsblk.nfps, pages_subplot, angles_in_degrees, 0);
      }
    }
  } catch (const RunEnd& e) {
    if (e.status >= 0) {
      plendrun();
      closeoutputs();
    }
    throw;
  }
  maintail(me.name, me.version, me.date);
}

int tolvekrun() {
  int status = 0;
  try {
    tolvek();
  } catch (const RunEnd& e) {
    status = e.status;
  }
  // An output file left open at quit is closed here, its loss reported while
  // the console is still there.
  if (status >= 0) closeoutputs();
  units::closeall();
  return units::lostdata() && status >= 0 ? 3 : status;
}
