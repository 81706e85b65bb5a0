/*
 * Prints the "EXTRACTED DATA" console listing of the stored mechanisms: title and heading lines
 * framed by 45-character bars, then one row per mechanism from fpslistrow. The writer's copy and
 * the main copy share these pieces. They differ in the header, the last heading and where the
 * warning sits. Any data type other than 1 or 2 prints the warning in place of the rows.
 */
#include "catalogue/listing.hpp"

#include "catalogue/fpsblk.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"

namespace {

void frameline() {
  // 43 dashes between two bars make 45 characters, the width of each row.
  sayline("|" + std::string(43, '-') + "|");
}

void titlelines() {
  frameline();
  sayline("| " + std::string(14, ' ') + "EXTRACTED DATA" + std::string(14, ' ') + "|");
  frameline();
}

void headingline(std::string_view lastcolumn) {
  std::string s = "| ";
  s += "  date  ";
  s += " | ";
  s += " lat";
  s += " | ";
  s += " long";
  s += " | ";
  s += std::string(4, ' ');
  s += lastcolumn;
  s += " |";
  sayline(s);
}

void rows() {
  std::string row;
  for (int k = 1; k <= fpsblk.nfps; ++k) {
    fpslistrow(k, row);
    sayline(row);
  }
}

bool listable() {
  return fpsblk.idtype == 1 || fpsblk.idtype == 2;
}

void nolisting(const routineid& id) {
  warninghead(id.name, id.version, id.date);
  sayline("DATA TYPE ID = " + fw::i(fpsblk.idtype, 6));
  sayline("COMMAND      = " + fw::i(1100, 6));
  sayline("NO LISTING PROCEDURE FOR THIS");
  sayline("==> NO ACTION");
  warningtail00();
}

}  // namespace

void fpslistrow(int k, std::string& row) {
  const int i = k - 1;
  row.assign("| ");
  // Only the first 8 characters of the date text are taken. The cells add up to 2 + 8 + 3 + 4 + 3
  // + 5 + 3 + 15 + 2 = 45 characters.
  row.append(fpsblk.cdate1[i].data(), 8);
  row += " | ";
  fw::fixed(row, fpsblk.rlat1[i], 4, 0);
  row += " | ";
  fw::fixed(row, fpsblk.rlong1[i], 5, 0);
  row += " | ";
  fw::integer(row, fpsblk.id1[i], 15);
  row += " |";
}

void fpslistwriter(const routineid& id) {
  if (!listable()) {
    nolisting(id);
    return;
  }
  submenuhead(id.name, id.version, id.date);
  titlelines();
  headingline("ID         ");
  frameline();
  rows();
  frameline();
}

void fpslistmain(const routineid& id) {
  mainmenuhead(id.name, id.version, id.date);
  titlelines();
  if (listable()) {
    headingline("label      ");
    frameline();
    rows();
  } else {
    // Here the warning sits inside the title frame and is closed by the bar after it.
    nolisting(id);
  }
  frameline();
}

void formathelp(const routineid& id) {
  submenuhead(id.name, id.version, id.date);
  const std::string equals(43, '=');
  sayline(equals);
  sayline("                  HELP");
  sayline(equals);
  sayline("FPFIT FORMAT AS DESCRIBED AT:");
  sayline("https://pubs.usgs.gov/of/1985/0739/");
  sayline("HASH FORMAT AS DESCRIBED AT:");
  sayline("https://pubs.usgs.gov/of/2008/1121/");
  sayline("Other help:");
  sayline("    tolvek@example.org");
  sayline(equals);
}
