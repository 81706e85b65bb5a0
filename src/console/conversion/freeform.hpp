#pragma once
// The one free-format reader. Values are separated by blanks, commas or line
// ends and taken in order into the variables of one read; while values are
// missing the read goes on with the next line. A text is taken in quotes
// ('..' or "..", a doubled quote standing for one) or up to the next
// separator. What is left of the last line read is dropped: a read never
// leaves anything for the next one.
// Read errors: a value that is not of the variable's kind ("2.5" for an
// integer), an integer beyond 32 bits, a real beyond the float range, "nan",
// "inf", hexadecimal forms, an empty value between two commas, a slash.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace freeform {

enum class Got {
  value,  // every variable was read
  bad,    // read error; the variables not yet read keep their values
  end     // the line source ran out before every variable was read
};

// Gives the next line, or nullopt at the end of the input.
using LineSource = std::function<std::optional<std::string>()>;

// The lines of a unit (units::read): for files read free-format.
LineSource unitlines(int unit);

// One read: construct it on a line source (a unit through readanswer() or
// units::read) or on a single text, then take the values in order.
class Reader {
 public:
  explicit Reader(LineSource next);
  explicit Reader(std::string_view text);

  Got get(std::int32_t& v);
  Got get(float& v);
  Got get(std::string& v);

  // Reads every variable in order; stops at the first that fails.
  template <class... T>
  Got all(T&... v) {
    Got g = Got::value;
    ((g == Got::value ? (g = get(v)) : g), ...);
    return g;
  }

 private:
  // Moves to the start of the next value, reading lines as needed.
  Got advance();
  std::string_view token();

  LineSource next_;
  std::string line_;
  std::size_t pos_ = 0;
  bool started_ = false;     // a value has been taken (commas now separate)
  bool aftercomma_ = false;  // the last separator seen was a comma on this line
};

// One read from one text: true when every variable was read.
template <class... T>
bool readtext(std::string_view text, T&... v) {
  Reader r(text);
  return r.all(v...) == Got::value;
}

}  // namespace freeform
