/*
 * Writes the program's opening and closing banners and the small pictures shown with the closing
 * one. picture frames its lines between two blank lines and indents every line by the same amount;
 * each picture function passes its own lines, indent and width. progheadau gathers the host name,
 * date and time, prints a frame of '@' 43 columns wide and waits for one answer. maintail prints
 * the end time and picks a picture from the character at index 7 of the time text that c8time
 * fills.
 */
#include "console/headtail/banner.hpp"

#include <initializer_list>
#include <string>

#include "console/conversion/numtext.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "console/system/sysinfo.hpp"

namespace {

// A picture `width` columns wide between two lines of blanks, each line
// after `indent` blanks.
void picture(int indent, int width, std::initializer_list<std::string_view> lines) {
  // tetrakis passes indent 1 and width 28, so each blank line is 29 blanks and every picture line
  // gets one leading blank.
  const std::string pad(static_cast<std::size_t>(indent), ' ');
  const std::string blank = pad + std::string(static_cast<std::size_t>(width), ' ');
  units::write(iocom.isounit, blank);
  // Picture lines are written as given; width only sizes the two blank lines.
  for (auto l : lines) units::write(iocom.isounit, pad + std::string(l));
  units::write(iocom.isounit, blank);
}

// Both rules are 43 characters wide: at43 is all '@', and atdash is one '@' followed by 42 dashes,
// so the frame lines match.
const std::string at43(43, '@');
const std::string atdash = "@" + std::string(42, '-');

}  // namespace

void progheadau(std::string_view name, std::string_view version, std::string_view date) {
  std::string system, today, now;
  hostname(system);
  c10date(today);
  c8time(now);
  sayline(at43);
  sayline("@");
  sayline("@       MAIN PROGRAM: " + std::string(textpart(name)));
  sayline("@            Version: " + std::string(version));
  sayline("@               Date: " + std::string(date));
  sayline("@");
  sayline(atdash);
  sayline("@ Running on: " + today + " at: " + now);
  sayline("@ On system: " + std::string(textpart(system)));
  sayline(atdash);
  sayline("@         HIT RETURN TO CONTINUE");
  sayline(at43);
  // Whatever is typed here is discarded, never taken as the first menu choice.
  readanswer();
}

// The third parameter is unnamed: the date is accepted but not shown.
void maintail(std::string_view name, std::string_view version, std::string_view) {
  std::string now;
  c8time(now);
  sayline(at43);
  sayline("@ PROGRAM " + std::string(textpart(name)));
  sayline("@ Version: " + std::string(version));
  sayline("@ EXECUTION TERMINATED AT: " + now);
  sayline(atdash);
  // When the character at index 7 is '7', offsetnf is drawn. '4' and '9' have no case of their own
  // and fall to tetrakis, and sorryface is not among the choices.
  switch (now[7]) {
    case '0':
      happyface();
      break;
    case '1':
      sator();
      break;
    case '2':
      carmag33();
      break;
    case '3':
      endfun1();
      break;
    case '5':
      tetratemple1();
      break;
    case '6':
      tetratemple2();
      break;
    case '7':
      offsetnf();
      break;
    case '8':
      offsetrf();
      break;
    default:
      tetrakis();
      break;
  }
  sayline(at43);
}

// The lowest layer of the two fault sections is filled with a shade, which
// no other layer uses.
void happyface() {
  // A face 18 lines tall and 36 columns wide with a smiling mouth. It shares every line with
  // sorryface except the four mouth rows.
  picture(4, 36,
          {
              "            &&&&&&&&&&&&            ",
              "        &&&&&          &&&&&        ",
              "     &&&                    &&&     ",
              "   &&&                        &&&   ",
              "  &&                            &&  ",
              " &&       /   \\      /   \\       && ",
              " &        | O |      | O |        & ",
              "&         \\___/      \\___/         &",
              "&                                  &",
              "&                <>                &",
              "&                                  &",
              " &      \\                  /      & ",
              " &&      \\                /      && ",
              "  &&      '-.__________.-'      &&  ",
              "   &&&                        &&&   ",
              "     &&&                    &&&     ",
              "        &&&&&          &&&&&        ",
              "            &&&&&&&&&&&&            ",
          });
}

void sorryface() {
  // The same outline and eyes as happyface, with the mouth turned down.
  picture(4, 36,
          {
              "            &&&&&&&&&&&&            ",
              "        &&&&&          &&&&&        ",
              "     &&&                    &&&     ",
              "   &&&                        &&&   ",
              "  &&                            &&  ",
              " &&       /   \\      /   \\       && ",
              " &        | O |      | O |        & ",
              "&         \\___/      \\___/         &",
              "&                                  &",
              "&                <>                &",
              "&                                  &",
              " &                                & ",
              " &&       .-''--------''-.       && ",
              "  &&     /                \\     &&  ",
              "   &&&  /                  \\  &&&   ",
              "     &&&                    &&&     ",
              "        &&&&&          &&&&&        ",
              "            &&&&&&&&&&&&            ",
          });
}

void tetrakis() {
  // Four rows of 1, 2, 3 and 4 'O's, ten in all, between empty rows that belong to the picture
  // itself.
  picture(1, 28,
          {
              "                            ",
              "             O              ",
              "            O O             ",
              "           O O O            ",
              "          O O O O           ",
              "                            ",
          });
}

void tetratemple1() {
  // The ten 'O's of tetrakis set on a lintel, above three pairs of columns and a wider base.
  picture(1, 32,
          {
              "                                ",
              "               O                ",
              "              O O               ",
              "             O O O              ",
              "            O O O O             ",
              "      ====================      ",
              "       | |    | |    | |        ",
              "       | |    | |    | |        ",
              "       | |    | |    | |        ",
              "       | |    | |    | |        ",
              "       | |    | |    | |        ",
              "    ========================    ",
              "                                ",
          });
}

void tetratemple2() {
  // The temple of tetratemple1 drawn with depth: the stacked '=' rows and the '/' strokes on the
  // right form its side.
  picture(1, 36,
          {
              "                                    ",
              "                O                   ",
              "               O O                  ",
              "              O O O                 ",
              "             O O O O                ",
              "          ====================      ",
              "         ====================/      ",
              "        ====================//      ",
              "         | |   | |   | |  |//       ",
              "         | |   | |   | |  | /       ",
              "         | |   | |   | |  | /       ",
              "         | |   | |   | |  | /       ",
              "         | |   | |   | |  | /       ",
              "         | |   | |   | |  |/        ",
              "       ========================/    ",
              "      ========================//    ",
              "     ========================//     ",
              "                                    ",
          });
}

void endfun1() {
  // Three faces above a sign 44 columns wide. The sign's border lines are part of the picture, so
  // picture adds only the blank lines.
  picture(1, 44,
          {
              "       \\|/           \\|/           \\|/      ",
              "      .---.         .---.         .---.     ",
              "      (o o)         (o o)         (o o)     ",
              "---ooO-(_)-Ooo---ooO-(_)-Ooo---ooO-(_)-Ooo--",
              "|                                          |",
              "|            THAT'S ALL FOLKS !            |",
              "|                                          |",
              "--------------------------------------------",
          });
}

void carmag33() {
  // A 3 by 3 square whose rows, columns and diagonals each add up to 15, for example 8+1+6, 8+3+4
  // and 8+5+2.
  picture(1, 27,
          {
              "              -------------",
              "              | 8 | 1 | 6 |",
              "              -------------",
              "              | 3 | 5 | 7 |",
              "              -------------",
              "              | 4 | 9 | 2 |",
              "              -------------",
          });
}

void offsetnf() {
  // Bands of '&', '0', '=', '#' and a shade character, each broken along '\' strokes that lean
  // down to the right, with every band shifted at each break. The shade character takes more than
  // one byte in UTF-8, so these lines are longer in bytes than in columns.
  picture(1, 43,
          {
              "--------+                                  ",
              "&&&&&&&&&\\----------+                      ",
              "----------\\&&&&&&&&&&\\----------+          ",
              "00000000000\\----------\\&&&&&&&&&&\\---------",
              "============\\0000000000\\----------\\&&&&&&&&",
              "#############\\==========\\0000000000\\-------",
              "▒▒▒▒▒▒▒▒▒▒▒▒▒▒\\##########\\==========\\000000",
              "               \\▒▒▒▒▒▒▒▒▒▒\\##########\\=====",
              "                           \\▒▒▒▒▒▒▒▒▒▒\\####",
              "                                       \\▒▒▒",
          });
}

void offsetrf() {
  // The mirror of offsetnf: the breaks follow '/' strokes that lean down to the left, and the
  // bands step the other way.
  picture(1, 43,
          {
              "-------------+                             ",
              "&&&&&&&&&&&&/----------+                   ",
              "-----------/&&&&&&&&&&/----------+         ",
              "0000000000/----------/&&&&&&&&&&/----------",
              "=========/0000000000/----------/&&&&&&&&&&&",
              "########/==========/0000000000/------------",
              "▒▒▒▒▒▒▒/##########/==========/0000000000000",
              "      /▒▒▒▒▒▒▒▒▒▒/##########/==============",
              "                /▒▒▒▒▒▒▒▒▒▒/###############",
              "                          /▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
          });
}

void sator() {
  // Five five-letter words that read the same across and down, and the whole square reads the same
  // backwards.
  picture(1, 26,
          {
              "                 S A T O R",
              "                 A R E P O",
              "                 T E N E T",
              "                 O P E R A",
              "                 R O T A S",
          });
}
