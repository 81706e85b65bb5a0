/*
 * Edits the fixed parameters of a curve family kept in pfixblock: scparfixnb sets how many slots
 * are in use, and scparfix1 edits one slot. Each parameter has a type (0 name only, 1 real, 2
 * integer, 3 text). derive makes the other fields follow the value of that type and then rebuilds
 * the summary text. scparfix1 loads the slot or the defaults by mode, checks the type and the slot
 * index, derives, runs the menu when the mode shows dialog, and writes every field back to the
 * slot. It stores nothing until scparfixnb has set a count of at least 1.
 */
#include <string>
#include <string_view>

#include "console/check/checks.hpp"
#include "console/conversion/numtext.hpp"
#include "console/conversion/safeint.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "curve/curvelines.hpp"
#include "curve/pfixblock.hpp"

namespace {

constexpr std::string_view version = " 6.0";
constexpr std::string_view date = "21-05-2008";
constexpr std::string_view name = "scparfix   ";

// Integer fields in this routine are 6 characters wide.
void puti(std::string_view label, int v) {
  curvelines::puti(label, v, 6);
}

// rname and vers let scparfixnb head the frame with its own name and version.
void title(std::string_view rname, std::string_view vers) {
  submenuhead(rname, vers, date);
  sayline(curvelines::hyphens);
  sayline("          CURVES FIXED PARAMETERS");
  sayline(curvelines::hyphens);
}

// The working values of one parameter: the caller's arguments and the
// summary text, built in 20 characters.
struct param {
  std::string& name;
  int& type;
  float& real;
  int& integer;
  std::string& value;
  // Filled by summarise; scparfix1 stores its first 17 characters as the slot's info.
  std::string summary;
};

// Example: name alpha of type 1 with value text v gives "alpha = v", fitted to 20 characters; a
// type 0 parameter shows only its name.
void summarise(param& p) {
  p.summary = p.type == 0
                  ? textfit(textspan(p.name), 20)
                  : textfit(std::string(textspan(p.name)).append(" = ").append(textspan(p.value)), 20);
}

// The type's value is primary; the others and both texts follow from it.
void derive(param& p) {
  switch (p.type) {
    case 0:
      p.real = 0;
      p.integer = 0;
      // value keeps the caller's string length, and "---" marks a parameter with no value.
      p.value = textfit("---", p.value.size());
      break;
    case 1: {
      // A real beyond the integers has no integer form: 0 stands for it.
      p.integer = safeint::trunc(p.real).value_or(0);
      std::string t(9, ' ');
      caream(t, 9, p.real);
      p.value = textfit(t, p.value.size());
      break;
    }
    case 2: {
      // An integer has an exact real form, so the real value follows it.
      p.real = static_cast<float>(p.integer);
      std::string t(9, ' ');
      int nchar = 0;
      carinm2(t, nchar, 9, p.integer);
      p.value = textfit(t, p.value.size());
      break;
    }
    // Type 3, and any other: the typed text is the value, so it is kept and both numbers are set
    // to zero.
    default:
      p.real = 0;
      p.integer = 0;
      break;
  }
  summarise(p);
}

// withvalue chooses between a line carrying an integer and a plain line.
void refuse(std::string_view line1, std::string_view line2, int value, bool withvalue) {
  warninghead(name, version, date);
  if (withvalue) {
    puti(line1, value);
  } else {
    sayline(line1);
  }
  sayline(line2);
  warningtail0(0);
}

void menu(param& p, int ifix1) {
  for (;;) {
    title(name, version);
    puti("max nb of fixed params .........", mpfix);
    puti("current nb of fixed params .....", pfixblock.nparfix);
    sayline(curvelines::hyphens);
    sayline("Parameter to modify");
    sayline(curvelines::hyphens);
    puti("index  ..........................", ifix1);
    sayline("name ..........................10", p.name);
    puti("type ..........................20", p.type);
    curvelines::putf(p.type == 1 ? "real      value ...............30" : "real      value .................",
                     p.real);
    puti(p.type == 2 ? "integer   value ...............40" : "integer   value .................", p.integer);
    sayline(p.type == 3 ? "character value ...............50" : "character value .................", p.value);
    sayline("info:", p.summary);
    sayline(curvelines::hyphens);
    sayline("EXIT ..........................99");
    menutail();

    int ichoice = 99, ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);
    if (ichoice == 99) return;
    // Commands 30, 40 and 50 edit the real, integer and text value. Each is refused unless it
    // matches the current type; the menu shows the command number only on that matching line.
    const int wanted = ichoice == 30 ? 1 : ichoice == 40 ? 2 : ichoice == 50 ? 3 : -1;
    if (wanted > 0 && wanted != p.type) {
      refuse("Wrong type of parameter", "=====> NO ACTION", 0, false);
      continue;
    }
    switch (ichoice) {
      case 10: {
        const std::string current = p.name;
        inchardef(p.name, "parameter name", current, ierr);
        // The name is all a type 0 parameter holds, so it is derived fully. For the other types
        // only the summary depends on the name.
        if (p.type == 0) {
          derive(p);
        } else {
          summarise(p);
        }
        break;
      }
      case 20: {
        const std::string rule(28, '-');
        sayline(rule);
        sayline("Parameter type:");
        sayline(rule);
        sayline("name only - no value ......0");
        sayline("real.......................1");
        sayline("integer....................2");
        sayline("character..................3");
        sayline(rule);
        // A new type derives nothing here; the values and the summary follow it at the next value
        // command.
        inintegvindef(p.type, "your choice", p.type, 0, 3, ierr);
        break;
      }
      case 30:
        inrealdef(p.real, p.name, p.real, ierr);
        derive(p);
        break;
      case 40:
        inintegdef(p.integer, p.name, p.integer, ierr);
        derive(p);
        break;
      case 50: {
        // The current text is copied first, because p.value is both the target and the source of
        // the default.
        const std::string current = p.value;
        inchardef(p.value, p.name, current, ierr);
        derive(p);
        break;
      }
    }
  }
}

}  // namespace

// Loads the count from pfixblock (modes 2, 3) or sets it to 0 (modes 4, 5), checks it, lets the
// menu change it, and stores it back.
void scparfixnb(int& nparfixa, int inter) {
  constexpr std::string_view nbname = "scparfixnb ";
  constexpr std::string_view nbversion = " 2.0";
  if (inter == 2 || inter == 3) {
    nparfixa = pfixblock.nparfix;
  } else if (inter == 4 || inter == 5) {
    nparfixa = 0;
  }

  int ierr = 0;
  // A count outside 0 to mpfix is reported and replaced by mpfix.
  cinvin(nparfixa, 0, mpfix, nbname, "nparfixa", ierr);
  if (ierr != 0) {
    nparfixa = mpfix;
    puti("  ===> reset nparfixa =", nparfixa);
  }

  while (showsdialog(inter)) {
    title(nbname, nbversion);
    puti("max nb of fixed params ..........", mpfix);
    puti("current nb of fixed params ....10", nparfixa);
    sayline(curvelines::hyphens);
    sayline("EXIT ..........................99");
    menutail();
    int ichoice = 99;
    inintegdefnp(ichoice, "your choice", 99, ierr);
    if (ichoice == 99) break;
    // From the menu, the count is kept within 1 to mpfix.
    if (ichoice == 10) inintegvindef(nparfixa, "nb of fixed parameters", nparfixa, 1, mpfix, ierr);
  }
  pfixblock.nparfix = nparfixa;
}

void scparfix1(std::string& pfixnamea, int& ipfixtypea, float& pfixa, int& ipfixa, std::string& pfixvaluea,
               int& ifix1, int inter) {
  if (inter == 2 || inter == 3) {
    // A slot number outside the block starts from the caller's values; the
    // range check below reports it.
    if (ifix1 >= 1 && ifix1 <= mpfix) {
      const size_t k = static_cast<size_t>(ifix1 - 1);
      pfixnamea = textfit(pfixblock.pfixname[k], pfixnamea.size());
      ipfixtypea = pfixblock.ipfixtype[k];
      pfixa = pfixblock.pfix[k];
      ipfixa = pfixblock.ipfix[k];
      pfixvaluea = textfit(pfixblock.pfixvalue[k], pfixvaluea.size());
    }
  } else if (inter == 4 || inter == 5) {
    // ipfixa and pfixvaluea keep the caller's values here; derive then sets them from the type 1
    // real value 0.
    pfixnamea = textfit("parameter", pfixnamea.size());
    ipfixtypea = 1;
    pfixa = 0;
  }

  int ierr = 0;
  // An unknown type becomes 0, name only.
  cinvin(ipfixtypea, 0, 3, name, "ipfixtypea", ierr);
  if (ierr != 0) {
    ipfixtypea = 0;
    puti("  ===> reset ipfixtypea =", ipfixtypea);
  }

  // With no slot in use, nothing is checked or stored.
  if (pfixblock.nparfix < 1) {
    refuse("nparfix =", "=====> NO ACTION", pfixblock.nparfix, true);
    return;
  }

  // A slot outside 1 to nparfix is reported and replaced by the last slot in use.
  cinvin(ifix1, 1, pfixblock.nparfix, name, "ifix1", ierr);
  if (ierr != 0) {
    ifix1 = pfixblock.nparfix;
    puti("  ===> reset ifix1 =", ifix1);
  }

  param p{pfixnamea, ipfixtypea, pfixa, ipfixa, pfixvaluea, {}};
  // derive runs in every mode, so the values that were loaded or given match the type even when no
  // menu is shown.
  derive(p);
  if (showsdialog(inter)) menu(p, ifix1);

  const size_t k = static_cast<size_t>(ifix1 - 1);
  // The slot keeps 5 characters of the name, 12 of the value text and 17 of the 20-character
  // summary.
  pfixblock.pfixname[k] = textfit(pfixnamea, 5);
  pfixblock.ipfixtype[k] = ipfixtypea;
  pfixblock.pfix[k] = pfixa;
  pfixblock.ipfix[k] = ipfixa;
  pfixblock.pfixvalue[k] = textfit(pfixvaluea, 12);
  pfixblock.pfixinfo[k] = textfit(p.summary, 17);
}
