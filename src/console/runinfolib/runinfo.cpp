#include "console/runinfolib/runinfo.hpp"

#include "console/system/sysinfo.hpp"

namespace {

std::string fixed(const std::string& s, std::size_t width) {
  std::string t = s.substr(0, width);
  t.resize(width, ' ');
  return t;
}

}  // namespace

void smaininfo(const std::string& name, const std::string& version, const std::string& date, int) {
  runinfocom.cmainnam = fixed(name, 11);
  runinfocom.cmainver = fixed(version, 4);
  runinfocom.cmaindat = fixed(date, 10);
  c10date(runinfocom.crundate);
  c8time(runinfocom.cruntime);
  username(runinfocom.cuser);
  hostname(runinfocom.csystem);
}

void ssubinfo(const std::string& name, const std::string& version, const std::string& date, int, int) {
  runinfocom.csubnam = fixed(name, 11);
  runinfocom.csubver = fixed(version, 4);
  runinfocom.csubdat = fixed(date, 10);
}
