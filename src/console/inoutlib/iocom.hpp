#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/inoutlib/blocks.hpp"

// Console state: set by initsio, changed by the command-file routines
// (isiunit, lcomfile, lwito[1]) and the plot opening and closing (lplotfile);
// read by every routine that prints or prompts.
struct iocom_t {
  int isiunit = 5;                               // standard input: 5, or the command-file unit
  int isounit = 6;                               // standard output
  int ieiunit = 5;                               // error input: the pauses, always the keyboard
  int ieounit = 6;                               // error output: frame lines
  bool lplotfile = false;                        // the plot window is open
  bool lcomfile = false;                         // a command file is open
  bool lpause = true;                            // pause after each error or warning
  std::array<bool, 3> lwito{true, true, false};  // minimum, more, maximum output
};
inline iocom_t iocom;
inline const bool iocom_reset = blocks::enrol([] { iocom = iocom_t{}; });

// Called when the command file standing in for the keyboard ends or cannot be
// read: closes it as the closing command does, with its notices. Set by the
// command-file routines; until then the unit is closed quietly.
inline void (*commandfile_end)() = nullptr;
// Gives the standard input back to the keyboard, through commandfile_end.
void endcommandfile();

// The answer to a prompt or menu choice, read from the standard input unit.
// nullopt means a command file has just ended and handed back to the
// keyboard: the caller asks its question again. At the end of the keyboard
// the run ends (status 2) with " END OF STANDARD INPUT".
std::optional<std::string> readanswer();

// One console line: a blank, then the text, on the standard output unit.
void sayline(std::string_view text);
// A labelled one: a blank, the label, a blank, then the value.
void sayline(std::string_view label, std::string_view value);
// One line of an error or warning report: a blank, then the text, on the
// error output unit.
void sayerrline(std::string_view text);
