/*
 * Keeps and edits the stereonet frame settings in stefram2: six labels by position, each with a
 * draw flag, the number of points, and the axis and tick switches. srepstereo0 sets defaults by
 * mode and runs the frame menu. That menu hands label edits to srepstereolabel1 and the point
 * count to srepstereonp, each in mode 2. Each of those two loads or checks its arguments by mode,
 * may run its own dialogue, and always writes its result back into stefram2.
 */
#include <string>

#include "catalogue/listing.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "fmplot/stereo/netframe.hpp"

namespace {

constexpr routineid frameid{"srepstereo0", " 4.2", "08-10-2009"};
constexpr routineid labelid{"srepstereol", "1.00", "14-04-99  "};
constexpr routineid npid{"srepstereon", "1.00", "14-04-99  "};

const std::string dashes(43, '-');

// The text is fitted to framelabellen characters, so every stored label has the same width.
void setlabel(std::size_t slot, bool draw, std::string_view text) {
  stefram2.llabel[slot] = draw;
  stefram2.label[slot] = textfit(text, framelabellen);
}

// A text argument keeps its own length, as a fixed-length text would; an
// empty one takes the value whole.
void assign(std::string& text, std::string_view value) {
  // For example, a 10-character text takes the first 10 characters of value, or value padded to
  // 10.
  text = text.empty() ? std::string(value) : textfit(value, text.size());
}

void framemenu() {
  const auto& f = stefram2;
  submenuhead(frameid.name, frameid.version, frameid.date);
  sayline(dashes);
  sayline("STEREO FRAME PARAMETERS");
  sayline(dashes);
  sayline("position   :     label     :?:command");
  // Row k shows label k + 1, whose number is also its command.
  for (std::size_t k = 0; k < 6; ++k) {
    std::string row;
    fw::text(row, labelname[k], 11);
    row += ':';
    fw::text(row, f.label[k], framelabellen);
    row += ':';
    fw::logical(row, f.llabel[k], 1);
    row += ":..";
    fw::integer(row, static_cast<int>(k + 1), 1);
    sayline(row);
  }
  sayline("nb of points to draw ..........10", fw::i(f.npframe, 7));
  sayline("draw axis......................20", fw::l(f.ldiam, 1));
  sayline("draw tics......................30", fw::l(f.ltick, 1));
  sayline(dashes);
  sayline("EXIT ..........................99");
  menutail();
}

}  // namespace

void srepstereo0(int inter) {
  auto& f = stefram2;
  if (inter == 4 || inter == 5) {
    submenuhead(frameid.name, frameid.version, frameid.date);
    sayline("INITIALIZING STEREO FRAME");
    f.npframe = 200;
    f.ldiam = true;
    f.ltick = true;
    setlabel(0, true, "North");
    setlabel(1, true, "East");
  }
  // Modes 4 to 7 turn off labels 3 to 6 and set them to "None". Modes 6 and 7 keep labels 1 and 2
  // as they are.
  if (inter >= 4 && inter <= 7)
    for (std::size_t k = 2; k < 6; ++k) setlabel(k, false, "None");
  if (!showsdialog(inter)) return;
  for (;;) {
    framemenu();
    int choice = 0, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    if (choice == 99) return;
    if (choice >= 1 && choice <= 6) {
      // Mode 2 replaces this blank text and flag with the stored ones before the dialogue, and the
      // result is stored on return.
      std::string text(framelabellen, ' ');
      int iflag = 0, index = choice;
      srepstereolabel1(text, iflag, index, 2);
    } else if (choice == 10) {
      // Mode 2 loads the stored count, so the local copy only carries it through the call.
      int np = f.npframe;
      srepstereonp(np, 2);
    } else if (choice == 20) {
      inlogicdef(f.ldiam, "whether to draw axis", f.ldiam, ierr);
    } else if (choice == 30) {
      inlogicdef(f.ltick, "whether to draw ticks", f.ltick, ierr);
    }
  }
}

void srepstereolabel1(std::string& text, int& iflag, int& index, int inter) {
  // The index is clamped to 6 before it selects an array slot, so a bad index edits the last
  // label.
  if (index < 1 || index > 6) {
    errorhead(labelid.name, labelid.version, labelid.date);
    sayline("label number =", fw::i(index, 4));
    sayline("label number must be in [1,6]");
    index = 6;
    sayline("==> label number reset to =", fw::i(index, 4));
    errortail00();
  }
  // Modes 2 and 3 load the stored label, and modes 4 and 5 load the defaults for its position.
  // Other modes check the caller's flag, which must be 0 or 1.
  if (inter == 2 || inter == 3) {
    assign(text, stefram2.label[static_cast<std::size_t>(index - 1)]);
    iflag = stefram2.llabel[static_cast<std::size_t>(index - 1)] ? 1 : 0;
  } else if (inter == 4 || inter == 5) {
    submenuhead(labelid.name, labelid.version, labelid.date);
    sayline("INITIALIZING STEREO FRAME LABEL");
    iflag = index <= 2 ? 1 : 0;
    assign(text, index == 1 ? "North" : index == 2 ? "East" : "None");
  } else if (iflag < 0 || iflag > 1) {
    errorhead(labelid.name, labelid.version, labelid.date);
    sayline("draw or not (0/1) =", fw::i(iflag, 4));
    sayline("should be in [0,1]");
    iflag = 0;
    sayline("==>reset to =", fw::i(iflag, 4));
    errortail00();
  }
  if (showsdialog(inter)) {
    for (;;) {
      submenuhead(labelid.name, labelid.version, labelid.date);
      sayline(dashes);
      sayline("STEREO FRAME LABELS");
      sayline(dashes);
      sayline("label position        :", labelname[static_cast<std::size_t>(index - 1)]);
      sayline("label index...........1", fw::i(index, 4));
      sayline("label text............2", text);
      sayline("draw label (0/1)......3", fw::i(iflag, 4));
      sayline(dashes);
      sayline("EXIT ................99");
      menutail();
      int choice = 0, ierr = 0;
      inintegdef(choice, "your choice", 99, ierr);
      if (choice == 99) break;
      if (choice == 1) {
        inintegvindef(index, "label index", index, 1, 6, ierr);
      } else if (choice == 2) {
        // The default must be a copy, as text is also the value being read.
        const std::string old = text;
        inchardef(text, "text to draw", old, ierr);
      } else if (choice == 3) {
        inintegvindef(iflag, "whether to draw label (0=no/1=yes)", iflag, 0, 1, ierr);
      }
    }
  }
  // Reached in every mode, so each call stores a label and flag.
  setlabel(static_cast<std::size_t>(index - 1), iflag == 1, text);
}

// Mode 2 or 3 loads the stored count and mode 4 or 5 sets 200. The dialogue keeps it within
// 1..1000, and the result is stored in every mode.
void srepstereonp(int& np, int inter) {
  if (inter == 2 || inter == 3) {
    np = stefram2.npframe;
  } else if (inter == 4 || inter == 5) {
    submenuhead(npid.name, npid.version, npid.date);
    sayline("INITIALIZING STEREO FRAME: number of points");
    np = 200;
  }
  if (showsdialog(inter)) {
    for (;;) {
      submenuhead(npid.name, npid.version, npid.date);
      sayline(dashes);
      sayline("STEREO FRAME NUMBER OF POINT:              ");
      sayline(dashes);
      sayline("nb of points to draw ..........10", fw::i(np, 5));
      sayline(dashes);
      sayline("EXIT ..........................99");
      menutail();
      int choice = 0, ierr = 0;
      inintegdef(choice, "your choice", 99, ierr);
      if (choice == 99) break;
      if (choice == 10) inintegvindef(np, "nb of pts per curve", np, 1, 1000, ierr);
    }
  }
  stefram2.npframe = np;
}
