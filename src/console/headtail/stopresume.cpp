/*
 * Closes an error frame with a stop-or-resume question, asked on the error input unit. ask hands
 * its default to inlogicdef2 and returns the resulting answer. stop() prints the star rule and
 * calls endrun(1), which throws RunEnd, so nothing after it runs.
 */
#include "console/headtail/stopresume.hpp"

#include "console/dialog/yesno.hpp"
#include "console/headtail/banner.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

namespace {

constexpr std::string_view kStars = "*******************************************";

bool ask(std::string_view question, bool ldef) {
  bool answer = ldef;
  int ierr = 0;
  // The error word from the prompt is not looked at.
  inlogicdef2(answer, question, ldef, iocom.ieiunit, iocom.ieounit, ierr);
  return answer;
}

[[noreturn]] void stop() {
  sayerrline(kStars);
  endrun(1);
}

void authorlines() {
  sayerrline("Copying the above information");
  sayerrline("and sending it to the program author");
  sayerrline("might be helpful");
}

}  // namespace

void errortail01(int istop) {
  // The suggested answer to STOP is yes for any unrecoverable istop and no for 0.
  bool ldef = istop != 0;
  if (istop == 0) {
    sayerrline("RECOVERABLE ERROR ====> CAN RESUME EXECUTION");
  } else {
    sorryface();
    sayerrline("UNRECOVERABLE ERROR =====> QUITTING ADVISED");
  }
  if (ask("STOP", ldef)) {
    sayerrline("EXECUTION STOPPED AFTER ERROR");
    stop();
  }
  // Only istop 1 gets the warning about questionable results; 0 and values such as 2 just print
  // RESUMING EXECUTION.
  if (istop == 1) {
    sayerrline("ENTERING THE TWILIGHT ZONE OF COMPUTING !");
    sayerrline("THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
  } else {
    sayerrline("RESUMING EXECUTION");
  }
  returnpause();
  sayerrline(kStars);
}

void errorstop(int level) {
  // Cases 0 to 2 end in stop(), which never returns, so no case falls through into the next.
  switch (level) {
    case 0:
      sayerrline("RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED");
      // The recoverable case asks RESUME rather than STOP, with yes as its default.
      if (ask("RESUME", true)) {
        sayerrline("RESUMING EXECUTION");
        return;
      }
      sayerrline("EXECUTION STOPPED BY USER");
      sayerrline("AFTER RECOVERABLE ERROR");
      stop();
    case 1:
      sorryface();
      sayerrline("UNRECOVERABLE ERROR ==> QUITTING ADVISED");
      if (!ask("STOP", true)) {
        sayerrline("ENTERING THE TWILIGHT ZONE OF COMPUTING !");
        sayerrline("THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
        sayerrline("RESUMING EXECUTION");
        return;
      }
      sayerrline("EXECUTION STOPPED BY USER");
      sayerrline("AFTER UNRECOVERABLE ERROR");
      authorlines();
      stop();
    case 2:
      sorryface();
      sayerrline("UNRECOVERABLE ERROR");
      sayerrline("EXECUTION STOPPED BY PROGRAM");
      authorlines();
      stop();
    default:
      return;
  }
}
