/*
 * Console prompts for integers, reals and texts, all built on the same loop. Each prints the
 * question, any interval and any default, then reads one answer through readanswer. An unreadable
 * or out-of-range answer is reported between an error head and an error tail, and the question is
 * asked again; only a valid answer is stored and echoed. The dotted rules and the default lines
 * appear only while iocom.lwito[1] is set, while the question, the interval and the echo always
 * appear. The real entry points format the interval and the default beforehand with boundfmt and
 * defaultfmt.
 */
#include "console/dialog/prompts.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/freeform.hpp"
#include "console/conversion/numtext.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"

namespace {

constexpr std::string_view kVersion = " 1.0";
constexpr std::string_view kDate = "01-06-2010";
constexpr std::string_view kDots = "..........................................";

bool more() {
  return iocom.lwito[1];
}

void dots() {
  if (more()) sayline(kDots);
}

void question(std::string_view q) {
  sayline(std::string("Enter ").append(textpart(q)));
}

void defaultline(std::string_view value) {
  if (!more()) return;
  sayline("or return for default value");
  sayline(std::string("Default = ").append(value));
}

void echo(std::string_view value) {
  sayline(std::string("New value =  ").append(value));
  dots();
}

// An empty answer, or one that begins with a blank, takes the default.
bool takesdefault(std::string_view answer) {
  // Only the first character is looked at, so " 42" takes the default even though it holds a
  // number.
  return answer.empty() || answer[0] == ' ' || answer[0] == '\n' || answer[0] == '\r';
}

void unreadable(std::string_view name, std::string_view q) {
  errorhead(name, kVersion, kDate);
  sayline(std::string("could not read ").append(textpart(q)));
  sayline("==> RETRYING");
  errortail00();
}

void outside(std::string_view name, std::string_view q, const std::string& value,
             const std::string& interval) {
  errorhead(name, kVersion, kDate);
  sayline(std::string(textpart(q)).append(" = ").append(value));
  sayline("outside [" + interval);
  errortail00();
}

// Gives "imin,imax]"; the "[" comes from the line that prints it.
std::string intinterval(int imin, int imax) {
  std::string s;
  fw::integer(s, imin, 0);
  s += ',';
  fw::integer(s, imax, 0);
  s += ']';
  return s;
}

// Each bound in the layout that the larger of the two magnitudes selects.
void boundfmt(std::string& out, float v, float m) {
  // Bounds -5 and 250 give m = 250, so both bounds print in width 7 with 2 decimals. From 1e10
  // upward the general form of width 20 is used.
  if (m < 10.0f) {
    fw::fixed(out, v, 6, 3);
  } else if (m < 100.0f) {
    fw::fixed(out, v, 7, 3);
  } else if (m < 1000.0f) {
    fw::fixed(out, v, 7, 2);
  } else if (m < 1.0e6f) {
    fw::fixed(out, v, 9, 1);
  } else if (m < 1.0e10f) {
    fw::fixed(out, v, 13, 1);
  } else {
    fw::general(out, v, 20, 1);
  }
}

// The default in the bounds' layout below 1000; from there on, the general form.
void defaultfmt(std::string& out, float v, float m2) {
  // m2 also counts the default and the variable, so the default can take a wider layout than the
  // bounds. Bounds 0 and 5 with default 50 print the bounds in width 6 and the default in width 7.
  if (m2 < 1000.0f) {
    boundfmt(out, v, m2);
  } else {
    fw::general(out, v, 20, 1);
  }
}

// The model integer prompt: with or without default, with or without interval.
void intprompt(std::string_view name, int& ivar, std::string_view q, const int* idef, const int* imin,
               const int* imax, int& ierr) {
  ierr = 0;
  // imax is read whenever imin is given, so the two go together, as in every caller here.
  const std::string interval = imin ? intinterval(*imin, *imax) : std::string();
  for (;;) {
    dots();
    question(q);
    if (imin) sayline("inside  [" + interval);
    int v = 0;
    if (idef) {
      defaultline(fw::i(*idef, 12));
      auto a = readanswer();
      if (!a) continue;  // a command file ended: ask again at the keyboard
      if (takesdefault(*a)) {
        v = *idef;
      } else if (!freeform::readtext(*a, v)) {
        unreadable(name, q);
        continue;
      }
    } else {
      // Without a default the answer goes through freeform::Reader, which takes its lines from
      // readanswer. An end or bad outcome asks again; any other outcome keeps v.
      freeform::Reader r([] { return readanswer(); });
      freeform::Got g = r.get(v);
      if (g == freeform::Got::end) continue;
      if (g == freeform::Got::bad) {
        unreadable(name, q);
        continue;
      }
    }
    // The check also follows a default answer, so a default outside [imin,imax] is refused and the
    // question is repeated.
    if (imin && (v < *imin || v > *imax)) {
      outside(name, q, fw::i(v, 12), interval);
      continue;
    }
    ivar = v;
    echo(fw::i(v, 12));
    return;
  }
}

// The model real prompt: with a default, with or without interval.
void realprompt(std::string_view name, float& rvar, std::string_view q, float rdef, const std::string& def,
                const float* rmin, const float* rmax, const std::string& interval) {
  // ierr is set by the callers, before they format def and interval.
  for (;;) {
    dots();
    question(q);
    if (rmin) sayline("inside  [" + interval);
    defaultline(def);
    auto a = readanswer();
    if (!a) continue;
    float v = 0.0f;
    if (takesdefault(*a)) {
      v = rdef;
    } else if (!freeform::readtext(*a, v)) {
      unreadable(name, q);
      continue;
    }
    // A NaN is neither below nor above the interval: it passes.
    if (rmin && (v < *rmin || v > *rmax)) {
      outside(name, q, fw::g(v, 12, 6), interval);
      continue;
    }
    rvar = v;
    echo(fw::g(v, 12, 6));
    return;
  }
}

// The variable's length, or the whole text when the variable has none.
void settext(std::string& cvar, std::string_view s) {
  // n is the variable's fixed length. With cvar "abc", the answer "hello" gives "hel" and "x"
  // gives "x  ". An empty cvar takes the whole answer.
  std::size_t n = cvar.size();
  cvar.assign(s.substr(0, n ? n : s.size()));
  if (n) cvar.resize(n, ' ');
}

void textecho(const std::string& cvar) {
  sayline("New value = " + cvar);
  dots();
}

}  // namespace

void ininteg1(int& ivar, std::string_view question, int& ierr) {
  // Routine names are padded or cut to 11 characters for the error head, as "inintegvind" below
  // shows.
  intprompt("ininteg1   ", ivar, question, nullptr, nullptr, nullptr, ierr);
}

void inintegdef(int& ivar, std::string_view question, int idef, int& ierr) {
  intprompt("inintegdef ", ivar, question, &idef, nullptr, nullptr, ierr);
}

void inintegvin1(int& ivar, std::string_view question, int imin, int imax, int& ierr) {
  intprompt("inintegvin1", ivar, question, nullptr, &imin, &imax, ierr);
}

void inintegvindef(int& ivar, std::string_view question, int idef, int imin, int imax, int& ierr) {
  intprompt("inintegvind", ivar, question, &idef, &imin, &imax, ierr);
}

void inrealdef(float& rvar, std::string_view question, float rdef, int& ierr) {
  ierr = 0;
  realprompt("inrealdef  ", rvar, question, rdef, fw::g(rdef, 12, 6), nullptr, nullptr, {});
}

void inrealvindef(float& rvar, std::string_view question, float rdef, float rmin, float rmax, int& ierr) {
  ierr = 0;
  const float m = std::fmax(std::fabs(rmin), std::fabs(rmax));
  // m sizes the bounds. m2 also counts the default and rvar's value on entry, so what the variable
  // held before can change the default's layout.
  const float m2 = std::fmax(m, std::fmax(std::fabs(rdef), std::fabs(rvar)));
  std::string interval;
  boundfmt(interval, rmin, m);
  interval += ',';
  boundfmt(interval, rmax, m);
  interval += ']';
  std::string def;
  defaultfmt(def, rdef, m2);
  realprompt("inrealvinde", rvar, question, rdef, def, &rmin, &rmax, interval);
}

void inchar1(std::string& cvar, std::string_view question, int& ierr) {
  ierr = 0;
  for (;;) {
    dots();
    ::question(question);
    auto a = readanswer();
    if (!a) continue;
    // Any answer is taken, the empty one included: it leaves a fixed-length variable all blanks
    // and empties a variable without a length.
    settext(cvar, *a);
    textecho(cvar);
    return;
  }
}

void inchardef(std::string& cvar, std::string_view question, std::string_view cdef, int& ierr) {
  ierr = 0;
  const std::string def(cdef);  // the caller may pass its variable as default
  for (;;) {
    dots();
    ::question(question);
    defaultline(textpart(def));
    auto a = readanswer();
    if (!a) continue;
    if (takesdefault(*a)) {
      // The first character's code is reported, 32 for an empty answer, before the default
      // replaces the variable.
      int code = a->empty() ? 32 : static_cast<unsigned char>((*a)[0]);
      sayline("ichar = " + fw::i(code, 3) + " => use default value");
      settext(cvar, def);
    } else {
      // Only typed answers are cut to 80 characters; the default is taken at its full length.
      if (a->size() > 80) a->resize(80);
      settext(cvar, *a);
    }
    textecho(cvar);
    return;
  }
}

void inintegdefnp(int& ivar, std::string_view question, int idef, int& ierr) {
  ierr = 0;
  // Unlike the other prompts, the dots and default lines print regardless of iocom.lwito[1]. The
  // question is not trimmed, no value is echoed, and a failure ends with errortail0(0).
  sayline(kDots);
  for (;;) {
    sayline(std::string("Enter ").append(question));
    sayline("or return for default value");
    sayline("Default = " + fw::i(idef, 12));
    auto a = readanswer();
    if (!a) continue;
    int v = 0;
    if (takesdefault(*a)) {
      v = idef;
    } else if (!freeform::readtext(*a, v)) {
      errorhead("inintegdefn", kVersion, kDate);
      sayline(std::string("could not read ").append(question));
      // RETRYING is set between 13 and 14 blanks rather than after the arrow that unreadable
      // prints.
      sayline(std::string(13, ' ') + "RETRYING" + std::string(14, ' '));
      errortail0(0);
      continue;
    }
    ivar = v;
    sayline(kDots);
    return;
  }
}
