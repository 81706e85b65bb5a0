/*
 * Fills the shared runinfocom record read by the captions: smaininfo stores the main program's
 * identity, fitted to the field widths, and takes the run's date, time, user and machine; ssubinfo
 * stores a plotting routine's identity.
 */
#include "console/runinfolib/runinfo.hpp"

#include "console/conversion/numtext.hpp"
#include "console/system/sysinfo.hpp"

void smaininfo(const std::string& name, const std::string& version, const std::string& date, int) {
  runinfocom.cmainnam = textfit(name, 11);
  runinfocom.cmainver = textfit(version, 4);
  runinfocom.cmaindat = textfit(date, 10);
  // The run's date and time are taken at this call, so a later smaininfo call replaces them.
  c10date(runinfocom.crundate);
  c8time(runinfocom.cruntime);
  username(runinfocom.cuser);
  hostname(runinfocom.csystem);
}

void ssubinfo(const std::string& name, const std::string& version, const std::string& date, int, int) {
  runinfocom.csubnam = textfit(name, 11);
  runinfocom.csubver = textfit(version, 4);
  runinfocom.csubdat = textfit(date, 10);
}
