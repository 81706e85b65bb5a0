#pragma once
// Console lines of the data-file reader: items, each after one blank; a text
// item as it stands, an integer right-justified in its field (3 columns, 5
// for line counts), asterisks when it does not fit.
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/inoutlib/iocom.hpp"

namespace readfile {

inline std::string num(int v, int w = 3) {
  return fw::i(v, w);
}

inline void sayitems(std::initializer_list<std::string_view> items) {
  std::string s;
  bool first = true;
  for (std::string_view t : items) {
    if (!first) s += ' ';
    s += t;
    first = false;
  }
  sayline(s);
}

// A default name: the prefix, then the number with no leading blanks or
// zeros, cut or filled to the caller's length.
inline std::string defname(std::string_view prefix, int k, std::size_t len) {
  return textfit(std::string(prefix) + std::to_string(k), len);
}

inline const std::string dashes(43, '-');

}  // namespace readfile
