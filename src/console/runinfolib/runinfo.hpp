#pragma once
// Run information: who drew a plot, on what machine, when.
#include <string>

#include "console/inoutlib/blocks.hpp"

// Written by smaininfo (start-up) and ssubinfo (each plotting routine); read
// by the run-information captions. Texts of fixed width, padded with blanks.
struct runinfocom_t {
  std::string cmainnam = std::string(11, ' ');  // main program name
  std::string csubnam = std::string(11, ' ');   // plotting routine name
  std::string cmainver = std::string(4, ' ');   // main program version
  std::string csubver = std::string(4, ' ');    // plotting routine version
  std::string cmaindat = std::string(10, ' ');  // main program date
  std::string csubdat = std::string(10, ' ');   // plotting routine date
  std::string cuser = std::string(10, ' ');     // user name
  std::string csystem = std::string(25, ' ');   // machine description
  std::string crundate = std::string(10, ' ');  // run date yyyy-mm-dd
  std::string cruntime = std::string(8, ' ');   // run time hh:mm:ss
};
inline runinfocom_t runinfocom;
inline const bool runinfocom_reset = blocks::enrol([] { runinfocom = runinfocom_t{}; });

// The main program's identity and the run's date, time, user and machine.
// `ier` is an error word, neither read nor written.
void smaininfo(const std::string& name, const std::string& version, const std::string& date, int ier = 0);
// A plotting routine's identity; `flag` and `ier` are not used.
void ssubinfo(const std::string& name, const std::string& version, const std::string& date, int flag = 0,
              int ier = 0);
