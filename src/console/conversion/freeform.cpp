/*
 * Reads values in order from a line source or from one text, one get() per variable: each get()
 * calls advance(), which skips blanks and one comma and pulls lines as needed, then parses the
 * token at pos_. started_ becomes true once a value is taken, and only then may a comma separate.
 * A Reader built on a text has no source, so running past the text gives Got::end.
 */
#include "console/conversion/freeform.hpp"

#include <charconv>
#include <cstdint>

#include "console/conversion/realtext.hpp"
#include "console/inoutlib/units.hpp"

namespace freeform {
namespace {

bool isblank(char c) {
  return c == ' ' || c == '\t';
}

bool isend(char c) {
  // A number ends at a blank, comma or slash; get(std::string) uses its own test, which keeps
  // slashes.
  return isblank(c) || c == ',' || c == '/';
}

}  // namespace

LineSource unitlines(int unit) {
  return [unit] { return units::read(unit); };
}

Reader::Reader(LineSource next) : next_(std::move(next)) {}

Reader::Reader(std::string_view text) : line_(text) {}

Got Reader::advance() {
  // Line ends count as blanks; blanks around one comma make one separator,
  // and a second comma (or a leading one) would be an empty value.
  bool comma = false;
  // comma lives for this call only: two commas with only blanks or line ends between them are an
  // empty value.
  for (;;) {
    while (pos_ < line_.size() && isblank(line_[pos_])) ++pos_;
    if (pos_ >= line_.size()) {
      std::optional<std::string> l;
      if (next_) l = next_();
      if (!l) {
        // Clearing the source makes every later call return end without calling it again.
        next_ = nullptr;
        return Got::end;
      }
      line_ = std::move(*l);
      pos_ = 0;
      continue;
    }
    char c = line_[pos_];
    if (c == ',') {
      if (comma || !started_) return Got::bad;
      comma = true;
      ++pos_;
      continue;
    }
    if (c == '/') return Got::bad;
    return Got::value;
  }
}

std::string_view Reader::token() {
  std::size_t b = pos_;
  while (pos_ < line_.size() && !isend(line_[pos_])) ++pos_;
  return std::string_view(line_).substr(b, pos_ - b);
}

Got Reader::get(std::int32_t& v) {
  if (Got g = advance(); g != Got::value) return g;
  std::string_view t = token();
  std::size_t i = 0;
  bool neg = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
  if (i >= t.size()) return Got::bad;
  std::int64_t a = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return Got::bad;
    a = a * 10 + (t[i] - '0');
    // Checked after each digit, so a never overflows; 2147483648 passes here for "-2147483648",
    // and the check after the sign rejects it without a minus.
    if (a > 2147483648LL) return Got::bad;
  }
  if (neg) a = -a;
  if (a > 2147483647LL) return Got::bad;
  v = static_cast<std::int32_t>(a);
  started_ = true;
  return Got::value;
}

Got Reader::get(float& v) {
  if (Got g = advance(); g != Got::value) return g;
  std::string_view t = token();
  char buf[96];
  // Longer tokens are refused before normalise writes into the 96-byte buffer.
  if (t.size() > 64) return Got::bad;
  int n = realtext::normalise(t, 0, false, buf);
  if (n < 0 || !realtext::tofloat(std::string_view(buf, static_cast<std::size_t>(n)), v)) return Got::bad;
  started_ = true;
  return Got::value;
}

Got Reader::get(std::string& v) {
  if (Got g = advance(); g != Got::value) return g;
  char q = line_[pos_];
  if (q == '\'' || q == '"') {
    std::string s;
    ++pos_;
    // A quoted text ends at its closing quote or at the end of the line, never on the next line;
    // in 'it''s' the doubled quote gives one, so the value is it's.
    while (pos_ < line_.size()) {
      char c = line_[pos_++];
      if (c == q) {
        if (pos_ < line_.size() && line_[pos_] == q) {
          s.push_back(q);
          ++pos_;
          continue;
        }
        break;
      }
      s.push_back(c);
    }
    v = std::move(s);
  } else {
    // A text may hold slashes (paths); only blanks and commas end it.
    std::size_t b = pos_;
    while (pos_ < line_.size() && !isblank(line_[pos_]) && line_[pos_] != ',') ++pos_;
    v.assign(line_, b, pos_ - b);
  }
  started_ = true;
  return Got::value;
}

}  // namespace freeform
