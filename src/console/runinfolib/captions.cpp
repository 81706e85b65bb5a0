#include "console/runinfolib/captions.hpp"

#include <initializer_list>
#include <string>

#include "console/conversion/numtext.hpp"
#include "console/runinfolib/runinfo.hpp"
#include "plot/attributes.hpp"
#include "plot/usbuffer.hpp"

namespace {

constexpr size_t captionlen = 60;

// Draws caption lines numbered from `first` at half the text height in force,
// which is set back afterwards.
void captionlines(std::initializer_list<std::string> lines, int first, float x, float y) {
  float height = 0;
  stextsize(height, 3);
  float half = height / 2;
  // A half height out of range comes back repaired, and the lines are spaced
  // by what is drawn.
  stextsize(half, 1);
  int k = first;
  for (const std::string& text : lines) {
    float step = static_cast<float>(k - 1) * 1.5f * half;
    cmtext2(x, y - step, text);
    ++k;
  }
  stextsize(height, 1);
}

std::string captionline(std::initializer_list<std::string_view> pieces) {
  std::string s;
  for (std::string_view p : pieces) s += p;
  s.resize(captionlen, ' ');
  return s;
}

}  // namespace

void cmplotruninfo0(float x, float y, int) {
  const runinfocom_t& r = runinfocom;
  captionlines({captionline({"Main program ", textpart(r.cmainnam), " v", r.cmainver, " on ", r.cmaindat}),
                captionline({"Subroutine ", textpart(r.csubnam), " v", r.csubver, " on ", r.csubdat}),
                captionline({"Run on ", textpart(r.csystem), " on ", r.crundate, " at ", r.cruntime})},
               1, x, y);
}

void cmplotcharinfo0(const std::string& text, int line, float x, float y, int) {
  captionlines({text}, line, x, y);
}
