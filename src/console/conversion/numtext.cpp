/*
 * Fills character variables with numbers and trims texts: integers go through fw::i, reals through
 * fw::fixed and fw::expo, and putstart() puts each result at the start of the text and blanks the
 * rest. real2charf1() and caream() pick a width and decimals from the value's size and pass them
 * to careafmpn() or careaempn(), which check the format. A value that cannot fit gives an error
 * report and a field of 9s or Xs.
 */
#include "console/conversion/numtext.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/safeint.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

namespace {

constexpr std::string_view kVersion = " 1.0";
constexpr std::string_view kDate = "01-06-2010";

// Writes s at the start of the text (lengthened to at least `width`) and
// blanks the rest of it.
void putstart(std::string& text, std::string_view s, std::size_t width) {
  // Example: text "abcdef", s "12", width 4 gives "12    ": every old character is blanked.
  if (text.size() < width) text.resize(width, ' ');
  if (text.size() < s.size()) text.resize(s.size(), ' ');
  text.replace(0, s.size(), s);
  for (std::size_t k = s.size(); k < text.size(); ++k) text[k] = ' ';
}

void fillnines(std::string& text, int nmax) {
  std::size_t n = nmax > 0 ? static_cast<std::size_t>(nmax) : 0;
  if (text.size() < n) text.resize(n, ' ');
  for (std::size_t k = 0; k < n; ++k) text[k] = '9';
}

void fillx(std::string& text, int m) {
  // Only an m from 1 to 99 lengthens the text; otherwise the X fill keeps the present length.
  if (m > 0 && m <= 99 && text.size() < static_cast<std::size_t>(m)) text.resize(static_cast<std::size_t>(m));
  text.assign(text.size(), 'X');
}

void cannotwrite(std::string_view what, const std::string& value, int nmax) {
  sayline(std::string(what).append(" ").append(value));
  sayline("with only  " + fw::i(nmax, 20) + " digits");
  sayline("==> NEED LONGER CHARACTER STRING");
  sayline("==> fill with 9 and set nchar = " + fw::i(nmax, 20));
  errortail00();
}

// The five-line box of caream, on the console.
void box(std::string_view errline, int m, std::string_view bound, int value) {
  constexpr std::string_view rule = " ***************************";
  units::write(units::console, rule);
  units::write(units::console, std::string(" ").append(errline));
  units::write(units::console,
               " *** m = " + std::to_string(m) + " " + std::string(bound) + " " + std::to_string(value));
  units::write(units::console, " *** => fill with X      ***");
  units::write(units::console, rule);
}

void badformat(std::string_view name, std::string_view what, int m, int n) {
  errorhead(name, kVersion, kDate);
  sayline("m = " + fw::i(m, 10) + " n = " + fw::i(n, 10));
  sayline(what);
  sayline(" ===> fill with X");
  errortail00();
}

}  // namespace

void textlen(int& first, int& last, std::string_view text) {
  int n = static_cast<int>(text.size());
  first = 1;
  // first and last count from 1. The loops stop at first == last, so an all-blank text of three
  // columns gives first = last = 3, one blank, and an empty text gives first 1, last 0.
  last = n;
  while (first < last && text[static_cast<std::size_t>(first - 1)] == ' ') ++first;
  while (first < last && text[static_cast<std::size_t>(last - 1)] == ' ') --last;
}

std::string_view textspan(std::string_view text) {
  int first = 0, last = 0;
  textlen(first, last, text);
  if (last < first) return {};
  return text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

std::string_view textpart(std::string_view text) {
  const std::string_view s = textspan(text);
  // textspan() returns one blank for an all-blank text; this maps it to empty.
  return s == " " ? std::string_view{} : s;
}

std::string textfit(std::string_view text, std::size_t n) {
  std::string t;
  fw::text(t, text, static_cast<int>(n));
  return t;
}

std::string textright(std::string_view text, std::size_t n) {
  // A text too long is cut from its start, as textfit() does; a short one is padded on the left.
  if (text.size() >= n) return std::string(text.substr(0, n));
  return std::string(n - text.size(), ' ').append(text);
}

void integlen(int& n, int value) {
  // long long keeps the negation of the smallest int from overflowing. Example: -120 counts 1 for
  // the sign and 3 digits, n = 4.
  long long a = value;
  n = a < 0 ? 2 : 1;
  if (a < 0) a = -a;
  while (a >= 10) {
    a /= 10;
    ++n;
  }
}

void intg2char(std::string& text, int& nchar, int nmax, int value) {
  integlen(nchar, value);
  if (nchar > nmax) {
    errorhead("intg2char  ", kVersion, kDate);
    cannotwrite("Cannot write integer =", fw::i(value, 20), nmax);
    fillnines(text, nmax);
    nchar = nmax;
    return;
  }
  putstart(text, fw::i(value, 0), static_cast<std::size_t>(nmax));
}

void carinm2(std::string& text, int& nchar, int nmax, int value) {
  intg2char(text, nchar, nmax, value);
}

void real2charf1(std::string& text, int& nchar, int ndec, int nmax, float value) {
  // u is one unit of the last decimal plus a margin, so lo and hi catch values that round to
  // another digit count. Example: 9.996 with ndec 2 gives hi near 10.006, b = 2 and nchar = 5 for
  // "10.00".
  float u = std::pow(10.0f, static_cast<float>(-ndec)) + 0.0000001f;
  float lo = value - u;
  float hi = value + u;
  int b = 1;
  auto digits = [](float x) { return 1 + safeint::trunc(std::log10(x)).value_or(0); };
  // A NaN or infinity gets a nominal width; fw::fixed then fills that field with asterisks.
  if (!std::isfinite(value)) {
    b = 4;
    nchar = ndec + 5;
    errorhead("real2charf1", kVersion, kDate);
    sayline("Cannot get size of real = " + fw::f(value, 30, 5));
    sayline("set n before = " + fw::i(4, 20));
    sayline("set nchar = " + fw::i(nchar, 20));
    sayline("Watch for NaN or +/-Inf in output ?");
    errortail00();
  } else if (hi <= -1.0f) {
    b = digits(std::fabs(lo));
    nchar = ndec + b + 2;
  } else if (value < 0.0f) {
    b = 1;
    nchar = ndec + 3;
  } else if (lo < 1.0f) {
    b = 1;
    nchar = ndec + 2;
  } else {
    b = digits(hi);
    nchar = ndec + b + 1;
  }
  int dec = ndec;
  if (nchar > nmax) {
    nchar = nmax;
    // Too wide: the decimals are cut to what nmax leaves after b digits and two columns; fewer
    // than none is an error.
    dec = nmax - b - 2;
  }
  if (dec < 0) {
    errorhead("real2charf1", kVersion, kDate);
    cannotwrite("Cannot write real =", fw::f(value, 30, 5), nmax);
    fillnines(text, nmax);
    return;
  }
  careafmpn(text, nchar, dec, value);
}

void caream(std::string& text, int m, float value) {
  if (m <= 2) {
    box("*** ERROR in caream     ***", m, "need m >", 2);
    text.assign(text.size(), 'X');
    return;
  }
  if (value == 0.0f) {
    careafmpn(text, m, m - 3, value);
    return;
  }
  // A NaN or an infinity counts as far below 10^-4: the exponent form, whose
  // field then holds asterisks.
  int e = -5;
  // trunc goes toward zero, so 0.5 gives e = 0 and 0.05 gives e = -1: the branch below with m - 3
  // decimals covers about 1e-5 < |v| <= 0.1.
  if (std::isfinite(value)) e = safeint::trunc(std::log10(std::fabs(value))).value_or(-5);
  if (e >= -4 && e < 0) {
    careafmpn(text, m, m - 3, value);
  } else if (e < -4) {
    if (m >= 7) {
      careaempn(text, m, m - 7, value);
    } else {
      box("*** ERROR in carem      ***", m, "log10(x) <", e);
      text.assign(std::max(text.size(), static_cast<std::size_t>(m)), 'X');
    }
  } else {
    // d integer digits, two more columns for sign and point. Example: m = 10 and 123.4 give d = 3
    // and 5 decimals; m = 5 and 1234 give d = 4 and "1234." with none.
    int d = e + 1;
    if (d < m - 2) {
      careafmpn(text, m, m - d - 2, value);
    } else if (d <= m - 1) {
      careafmpn(text, m, 0, value);
    } else if (m >= 7) {
      careaempn(text, m, m - 7, value);
    } else {
      box("*** ERROR in carem      ***", m, "1+log10(x) >", d);
      text.assign(std::max(text.size(), static_cast<std::size_t>(m)), 'X');
    }
  }
}

void careafmpn(std::string& text, int m, int n, float value) {
  // A negative n passes this check; fw::fixed treats it as 0 decimals.
  if (m > 99 || m <= 0 || n >= m) {
    badformat("careafmpn  ", "fm.n is not a valid format", m, n);
    fillx(text, m);
    return;
  }
  std::string s;
  fw::fixed(s, value, m, n);
  putstart(text, s, static_cast<std::size_t>(m));
}

void careaempn(std::string& text, int m, int n, float value) {
  // m - 7 leaves room for the sign, "0." and the exponent "E+ee"; with n below 1 fw::expo still
  // writes one digit.
  if (n > m - 7 || m > 99 || m <= 6) {
    badformat("careaempn  ", "em.n is not a valid format", m, n);
    fillx(text, m);
    return;
  }
  std::string s;
  fw::expo(s, value, m, n);
  putstart(text, s, static_cast<std::size_t>(m));
}
