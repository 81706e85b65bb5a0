#include "console/system/opef2.hpp"

#include <filesystem>
#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

namespace {

constexpr std::string_view kName = "opef2      ", kVersion = " 1.0", kDate = "01-06-2010";

// An existing regular file, opened for reading; a pipe or a device is
// refused without being opened (opening a pipe would wait for a writer).
bool openold(int unit, const std::string& path, std::string& why) {
  return units::openregular(unit, path, units::Mode::read, why);
}

// A file that does not exist yet, created for writing: an existing file of
// that name makes the opening fail, so nothing is overwritten by mistake.
bool opennew(int unit, const std::string& path, std::string& why) {
  return units::openregular(unit, path, units::Mode::create, why);
}

std::filesystem::file_type kind(const std::string& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type();
}

bool isnew(std::string_view status) {
  status = textpart(status);
  return status.size() == 3 && (status[0] | 0x20) == 'n' && (status[1] | 0x20) == 'e' &&
         (status[2] | 0x20) == 'w';
}

// The field as the caller keeps it: the name filled with blanks to its width.
std::string field(std::string_view name, std::size_t width) {
  if (width == 0) return std::string(name);
  std::string s(name);
  s.resize(width, ' ');
  return s;
}

std::string toolong(std::size_t width) {
  return "Name longer than " + std::to_string(width) + " characters";
}

// The console stand-in for the file-choice dialog: one line at the keyboard,
// empty to cancel. A new file over an existing one is made only when the user
// confirms replacing it. `tried` receives the name typed, whole; `why` the
// reason of a failure.
bool choose(std::string& fname, std::string& tried, std::string& why, std::string_view question, int unit,
            bool fornew) {
  sayline("Choose " + std::string(textpart(question)));
  auto answer = readanswer();
  if (answer) tried = std::string(textpart(*answer));
  if (tried.empty()) {
    why = "No name given";
    return false;
  }
  if (!fname.empty() && tried.size() > fname.size()) {
    why = toolong(fname.size());
    return false;
  }
  if (!fornew) {
    if (!openold(unit, tried, why)) return false;
  } else {
    const auto k = kind(tried);
    // Only a plain file is offered for replacing; a folder, a link or a
    // device of that name makes the choice fail.
    if (k == std::filesystem::file_type::directory) {
      why = "Is a directory";
      return false;
    }
    if (k != std::filesystem::file_type::not_found && k != std::filesystem::file_type::regular) {
      why = "Not a regular file";
      return false;
    }
    if (k == std::filesystem::file_type::regular) {
      // A file open on another unit (the Si-Sh file, the command file, by
      // whatever name) is never offered for replacing: that unit would go on
      // with a file no longer there.
      if (units::inuse(tried, why, unit)) return false;
      bool replace = false;
      int ier = 0;
      inlogicdef(replace, "replace existing file", false, ier);
      if (!replace) {
        why = "Not replaced";
        return false;
      }
      std::error_code ec;
      if (!std::filesystem::remove(tried, ec)) {
        why = ec.message();
        return false;
      }
    }
    if (!opennew(unit, tried, why)) return false;
  }
  fname = field(units::name(unit), fname.size());
  return true;
}

}  // namespace

void opef2(std::string& fname, std::string_view fexpl, int unit, std::string_view status, int inter) {
  const bool fornew = isnew(status);
  // A name typed at the prompt that does not fit the caller's field is kept
  // here whole: it is offered again, never cut into some other path.
  std::string typed(textpart(fname));
  for (;;) {
    submenuhead(kName, kVersion, kDate);
    sayline("OPENING " + std::string(textpart(fexpl)) + " FILE");
    menutail();

    std::string question;
    fw::text(question, std::string(textpart(fexpl)) + " file name", 40);

    std::string shown;  // the name as the failure report shows it
    std::string why;    // and the reason
    bool opened = false;
    const bool prompted = inter == 0 && iocom.isiunit != units::keyboard;
    if (inter == 0 && !prompted) {
      // A failed choice leaves the caller's name as it was; the report names
      // what was typed, if anything.
      std::string tried;
      opened = choose(fname, tried, why, question, unit, fornew);
      shown = tried.empty() ? fname : tried;
    } else {
      if (prompted) {
        std::string answer;
        int ier = 0;
        inchardef(answer, question, typed, ier);
        typed = std::string(textpart(answer));
      } else {
        typed = std::string(textpart(fname));
      }
      shown = typed;
      if (!fname.empty() && typed.size() > fname.size()) {
        why = toolong(fname.size());
      } else {
        fname = field(typed, fname.size());
        shown = fname;
        if (typed.empty())
          why = "No name given";
        else
          opened = fornew ? opennew(unit, typed, why) : openold(unit, typed, why);
      }
    }
    if (opened) return;

    // Only a name chosen anew can succeed where this one failed: any mode
    // but 0 ends the run rather than retry the same name for ever.
    if (inter != 0) {
      errorhead(kName, kVersion, kDate);
      sayline("COULD NOT OPEN FILE " + shown);
      sayline(why);
      sayline("for unit = " + fw::i(unit, 4));
      sayline("===> STOPPING EXECUTION");
      errortail00();
      endrun(1);
    }
    // The lines after a name that failed were written for a file that is not
    // there: the command file stops here, and the name is asked again at the
    // keyboard.
    if (prompted) endcommandfile();
    warninghead(kName, kVersion, kDate);
    sayline("COULD NOT OPEN FILE " + shown);
    sayline(why);
    sayline("===> RETRYING");
    sayline("(an empty name asks again; end of input, Ctrl-D, stops the program)");
    warningtail00();
  }
}
