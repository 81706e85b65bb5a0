#include "console/headtail/stopresume.hpp"

#include "console/dialog/yesno.hpp"
#include "console/headtail/banner.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

namespace {

constexpr std::string_view kStars = " *******************************************";

void put(std::string_view s) {
  units::write(iocom.ieounit, s);
}

bool ask(std::string_view question, bool ldef) {
  bool answer = ldef;
  int ierr = 0;
  inlogicdef2(answer, question, ldef, iocom.ieiunit, iocom.ieounit, ierr);
  return answer;
}

[[noreturn]] void stop() {
  put(kStars);
  endrun(1);
}

void authorlines() {
  put(" Copying the above information");
  put(" and sending it to the program author");
  put(" might be helpful");
}

}  // namespace

void errortail01(int istop) {
  bool ldef = istop != 0;
  if (istop == 0) {
    put(" RECOVERABLE ERROR ====> CAN RESUME EXECUTION");
  } else {
    sorryface();
    put(" UNRECOVERABLE ERROR =====> QUITTING ADVISED");
  }
  if (ask("STOP", ldef)) {
    put(" EXECUTION STOPPED AFTER ERROR");
    stop();
  }
  if (istop == 1) {
    put(" ENTERING THE TWILIGHT ZONE OF COMPUTING !");
    put(" THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
  } else {
    put(" RESUMING EXECUTION");
  }
  returnpause();
  put(kStars);
}

void errorstop(int level) {
  switch (level) {
    case 0:
      put(" RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED");
      if (ask("RESUME", true)) {
        put(" RESUMING EXECUTION");
        return;
      }
      put(" EXECUTION STOPPED BY USER");
      put(" AFTER RECOVERABLE ERROR");
      stop();
    case 1:
      sorryface();
      put(" UNRECOVERABLE ERROR ==> QUITTING ADVISED");
      if (!ask("STOP", true)) {
        put(" ENTERING THE TWILIGHT ZONE OF COMPUTING !");
        put(" THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
        put(" RESUMING EXECUTION");
        return;
      }
      put(" EXECUTION STOPPED BY USER");
      put(" AFTER UNRECOVERABLE ERROR");
      authorlines();
      stop();
    case 2:
      sorryface();
      put(" UNRECOVERABLE ERROR");
      put(" EXECUTION STOPPED BY PROGRAM");
      authorlines();
      stop();
    default:
      return;
  }
}
