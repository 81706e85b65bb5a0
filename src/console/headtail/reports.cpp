/*
 * Builds the error and warning frames on the error output unit, each 43 columns wide: a
 * four-character border, the 35-column name field, and another border. A tail closes each frame
 * after an optional pause for Return. The outdated tails first print an hourglass of at signs, 24
 * columns wide.
 */
#include "console/headtail/reports.hpp"

#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

namespace {

constexpr std::string_view kStars = "*******************************************";
constexpr std::string_view kSlashes = "///////////////////////////////////////////";

// "       subroutine <name>" cut or filled to the 35 columns between the rules.
std::string namefield(std::string_view name) {
  return textfit(std::string("       subroutine ").append(name), 35);
}

void hourglass(std::string_view label) {
  constexpr int kWidth = 24;
  auto bar = [](int n) {
    // The blanks on each side are half the difference: for n 20, 2 + 20 + 2 = 24 columns; for n 4,
    // 10 + 4 + 10.
    std::string l((kWidth - n) / 2, ' ');
    l.append(static_cast<std::size_t>(n), '@');
    l.append(static_cast<std::size_t>(kWidth - n) / 2, ' ');
    sayerrline(l);
  };
  bar(kWidth);
  for (int n = 20; n >= 4; n -= 4) bar(n);
  bar(kWidth);
  std::string t;
  // The label is centred by leading blanks: the 22-character "OUTDATED    errortail0" gets (24 -
  // 22) / 2 = 1.
  fw::text(t, std::string((kWidth - static_cast<int>(label.size())) / 2, ' ').append(label), kWidth);
  sayerrline(t);
  bar(kWidth);
  for (int n = 4; n <= 20; n += 4) bar(n);
  bar(kWidth);
}

}  // namespace

void errorhead(std::string_view name, std::string_view, std::string_view) {
  const std::string empty = "*** " + std::string(35, ' ') + " ***";
  sayerrline(kStars);
  sayerrline(kStars);
  sayerrline(empty);
  sayerrline("*** " + namefield(name) + " ***");
  sayerrline(empty);
  // 15 + 5 + 15 = 35 columns, so ERROR sits centred in the name field's width; WARNING uses 14 + 7
  // + 14.
  sayerrline("*** " + std::string(15, ' ') + "ERROR" + std::string(15, ' ') + " ***");
  sayerrline(empty);
  sayerrline(kStars);
  sayerrline(kStars);
}

void warninghead(std::string_view name, std::string_view, std::string_view) {
  sayerrline(kSlashes);
  sayerrline("/// " + namefield(name) + " ///");
  sayerrline("/// " + std::string(14, ' ') + "WARNING" + std::string(14, ' ') + " ///");
  sayerrline(kSlashes);
}

void returnpause() {
  // The prompt says which input takes over after the pause: the command file when one is open, the
  // keyboard otherwise.
  sayerrline(iocom.lcomfile ? "===> HIT RETURN TO RESUME COMMANDS" : "===> HIT RETURN TO CONTINUE");
  // At the end of the keyboard input the pause goes on as if Return was hit.
  units::read(iocom.ieiunit);
}

void errortail00() {
  // With lpause off, only the closing rule is printed and no input is read.
  if (iocom.lpause) returnpause();
  sayerrline(kStars);
}

void warningtail00() {
  if (iocom.lpause) returnpause();
  sayerrline(kSlashes);
}

void errortail0(int) {
  hourglass("OUTDATED    errortail0");
  errortail00();
}

void warningtail0(int) {
  hourglass("OUTDATED    warningtail0");
  warningtail00();
}
