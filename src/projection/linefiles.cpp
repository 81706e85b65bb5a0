#include "projection/linefiles.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/conversion/fixedcol.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/freeform.hpp"
#include "console/conversion/numtext.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "console/system/opef2.hpp"
#include "curve/ptblock.hpp"
#include "projection/contours1.hpp"
#include "projection/projtext.hpp"

namespace {

const projid me{"contours1  ", " 7.4", "13-05-2010"};
constexpr int fileunit = 2;
const std::string dashes(65, '-');

// The name of the last line file, offered again while a command file runs.
std::string filename(30, ' ');
const bool filename_reset = blocks::enrol([] { filename.assign(30, ' '); });

struct layout {
  std::string_view expl, clipped, unclipped;
  std::vector<std::string_view> columns;
};

const std::array<layout, 6> layouts{{
    {"UTIG coastline",
     "UTIG coastline with clipping",
     "UTIG coastline without clipping",
     {"line #", "# points"}},
    {"IGN line", "IGN line with clipping", "IGN line without clipping", {"line #"}},
    {"GEBCO line", "GEBCO line (no clipping)", "GEBCO line (no clipping)", {"line #", "code", "# points"}},
    {"USGS ASCII dump line",
     "USGS ASCII dump line (no clipping)",
     "USGS ASCII dump line (no clipping)",
     {"line #"}},
    {"Tesvar ASCII polygons",
     "Tesvar ASCII polygons with clipping",
     "Tesvar ASCII polygons without clipping",
     {"line #", "code", "# points", "type", "west", "east", "south", "north"}},
    {"Selection polygon", "Selection polygons (no clipping)", "Selection polygons (no clipping)", {}},
}};

std::string i6(std::int64_t v) {
  return fw::i(v, 6);
}

std::string columnline(const layout& l) {
  std::string s = "|";
  for (std::string_view c : l.columns) s += textright(c, 7) + "|";
  return s;
}

// A row: the first two integers in 6 columns, the third in 7, the fourth in
// 6, then reals in 7 columns with 1 decimal.
std::string row(std::initializer_list<std::int64_t> ints, std::initializer_list<float> reals = {}) {
  std::string s = "|";
  int k = 0;
  for (std::int64_t v : ints) {
    s += k == 2 ? fw::i(v, 7) + "|" : fw::i(v, 6) + " |";
    ++k;
  }
  for (float v : reals) s += fw::f(v, 7, 1) + "|";
  return s;
}

bool blankfield(std::string_view line, int first, int width) {
  if (static_cast<int>(line.size()) < first) return true;
  std::string_view f = line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(width));
  return f.find_first_not_of(' ') == std::string_view::npos;
}

std::string closedline() {
  return "input file " + filename + " closed";
}

// Why a file stops: its end, or a read error with the line and the reason.
struct stop {
  enum { end, error } how = end;
  int line = 0;
  std::string_view why;
};

stop readerror(int line, std::string_view why) {
  return {stop::error, line, why};
}

constexpr std::string_view unreadable = "==> VALUE NOT READABLE";
constexpr std::string_view endinside = "==> END OF FILE INSIDE A CURVE";
constexpr std::string_view negative = "==> NEGATIVE NUMBER OF POINTS";
constexpr std::string_view nocount = "==> NO NUMBER OF POINTS";

// One open line file: its lines counted, the curves counted, the table.
class linefile {
 public:
  linefile(int type, bool clip, linesink& sink) : type_(type), clip_(clip), sink_(sink) {}

  stop read();
  int count() const { return count_; }

 private:
  std::optional<std::string> line() {
    auto l = units::read(fileunit);
    if (l) ++lineno_;
    return l;
  }
  // One free-format read from the next line on.
  template <class... T>
  freeform::Got values(T&... v) {
    freeform::Reader r([this] { return line(); });
    return r.all(v...);
  }
  // A free-format point line inside a curve, where the end of the file is
  // an error: nothing when it is read.
  std::optional<stop> point(float& a, float& b) {
    switch (values(a, b)) {
      case freeform::Got::value:
        return std::nullopt;
      case freeform::Got::bad:
        return readerror(lineno_, unreadable);
      case freeform::Got::end:
        break;
    }
    return readerror(lineno_, endinside);
  }
  void counted(const std::string& tablerow) {
    ++count_;
    if (iocom.lwito[1]) sayline(tablerow);
  }

  stop utig();
  stop ign();
  stop gebco();
  stop usgs();
  stop gshhs();
  stop selection();
  stop gshhspoints(int n, bool deliver);

  int type_;
  bool clip_;
  linesink& sink_;
  int lineno_ = 0;
  int count_ = 0;
};

stop linefile::read() {
  switch (type_) {
    case 1:
      return utig();
    case 2:
      return ign();
    case 3:
      return gebco();
    case 4:
      return usgs();
    case 5:
      return gshhs();
    default:
      return selection();
  }
}

// Twice the number of points, the first point, then a code pair for each
// further point: 16 on the header record, 20 on each continuation record.
// Three columns of count hold at most 499 points: a curve always fits the
// buffer.
static_assert(999 / 2 <= mp);
stop linefile::utig() {
  auto& b = cc2dbuff;
  for (;;) {
    auto head = line();
    if (!head) return {};
    // A blank line between curves (one left at the end of a file) holds none.
    if (blankline(*head)) continue;
    std::int32_t twice = 0;
    if (blankfield(*head, 1, 3)) return readerror(lineno_, nocount);
    if (!fixedcol::readint(*head, 1, 3, twice)) return readerror(lineno_, unreadable);
    if (twice < 0) return readerror(lineno_, negative);
    int n = twice / 2;
    std::array<float, 32> codes{};
    bool ok = fixedcol::readreal(*head, 4, 6, 1, b.yp[0]) && fixedcol::readreal(*head, 10, 7, 1, b.xp[0]);
    for (int k = 0; k < 32 && ok; ++k) ok = fixedcol::readreal(*head, 17 + 2 * k, 2, 1, codes[k]);
    if (!ok) return readerror(lineno_, unreadable);
    counted(row({count_ + 1, n}));

    std::string more;
    for (int k = 2; k <= n; ++k) {
      float latcode = 0, loncode = 0;
      if (k <= 17) {
        latcode = codes[2 * (k - 2)];
        loncode = codes[2 * (k - 2) + 1];
      } else {
        const int pair = (k - 18) % 20;
        if (pair == 0) {
          // The end of the file within a curve ends the file: the curve is
          // counted and not drawn.
          auto cont = line();
          if (!cont) return {};
          more = *cont;
        }
        if (!fixedcol::readreal(more, 1 + 4 * pair, 2, 1, latcode) ||
            !fixedcol::readreal(more, 3 + 4 * pair, 2, 1, loncode))
          return readerror(lineno_, unreadable);
      }
      const auto i = static_cast<std::size_t>(k - 1);
      b.yp[i] = b.yp[i - 1] + 5.0f - latcode;
      b.xp[i] = b.xp[i - 1] + 5.0f - loncode;
    }
    // A curve of no point (a count below 2) draws nothing.
    if (n >= 1) {
      if (clip_) {
        sink_.first(b.xp[0], b.yp[0]);
        for (std::size_t i = 1; i < static_cast<std::size_t>(n); ++i) sink_.next(b.xp[i], b.yp[i]);
      } else {
        sink_.polyline(n);
      }
    }
  }
}

// Two one-digit codes, the longitude in columns 4-12, the latitude in 14-22.
stop linefile::ign() {
  std::int32_t c1 = 0, c2 = 0, k1 = 0, k2 = 0;
  bool started = false;
  for (;;) {
    auto l = line();
    if (!l) return {};
    // Blank fields read as zeros: a blank line would be a point at (0, 0).
    if (blankline(*l)) continue;
    float lon = 0, lat = 0;
    if (!fixedcol::readint(*l, 1, 1, c1) || !fixedcol::readint(*l, 2, 1, c2) ||
        !fixedcol::readreal(*l, 4, 9, 4, lon) || !fixedcol::readreal(*l, 14, 9, 4, lat))
      return readerror(lineno_, unreadable);
    if (!started || c1 == 3 || c1 == 4 || c1 != k1 || c2 != k2) {
      started = true;
      k1 = c1;
      k2 = c2;
      counted(row({count_ + 1}));
      sink_.first(lon, lat);
    } else {
      sink_.next(lon, lat);
    }
  }
}

// A header of a code and a count, then at least one point line.
stop linefile::gebco() {
  for (;;) {
    std::int32_t code = 0, n = 0;
    switch (values(code, n)) {
      case freeform::Got::end:
        return {};
      case freeform::Got::bad:
        return readerror(lineno_, unreadable);
      case freeform::Got::value:
        break;
    }
    if (n < 0) return readerror(lineno_, negative);
    counted(row({count_ + 1, code, n}));
    for (std::int64_t k = 1; k == 1 || k <= n; ++k) {
      float lat = 0, lon = 0;
      if (auto s = point(lat, lon)) return *s;
      if (k == 1)
        sink_.first(lon, lat);
      else
        sink_.next(lon, lat);
    }
  }
}

// Latitude in columns 1-10, longitude in 16-25; blank lines and end lines
// (latitude -998 or less) separate the curves.
stop linefile::usgs() {
  bool incurve = false;
  for (;;) {
    auto l = line();
    if (!l) return {};
    const std::string_view head = std::string_view(*l).substr(0, 25);
    if (head.find_first_not_of(' ') == std::string_view::npos) {
      incurve = false;
      continue;
    }
    float lat = 0, lon = 0;
    if (!fixedcol::readreal(head, 1, 10, 5, lat) || !fixedcol::readreal(head, 16, 10, 5, lon))
      return readerror(lineno_, unreadable);
    const bool endline = lat <= -998.0f;
    if (!incurve) {
      counted(row({count_ + 1}));
      if (endline) continue;
      sink_.first(lon, lat);
      incurve = true;
    } else if (endline) {
      incurve = false;
    } else {
      sink_.next(lon, lat);
    }
  }
}

// The n point lines of a GSHHS polygon, handed over one by one or skipped.
stop linefile::gshhspoints(int n, bool deliver) {
  for (int k = 1; k <= n; ++k) {
    float lon = 0, lat = 0;
    if (auto s = point(lon, lat)) return *s;
    if (!deliver) continue;
    if (k == 1)
      sink_.first(lon, lat);
    else
      sink_.next(lon, lat);
  }
  return {};
}

stop linefile::gshhs() {
  auto& b = cc2dbuff;
  for (;;) {
    auto head = line();
    if (!head) return {};
    if (blankline(*head)) continue;
    std::int32_t code = 0, n = 0, level = 0;
    float area = 0, west = 0, east = 0, south = 0, north = 0;
    if (blankfield(*head, 9, 8)) return readerror(lineno_, nocount);
    if (!fixedcol::readint(*head, 3, 6, code) || !fixedcol::readint(*head, 9, 8, n) ||
        !fixedcol::readint(*head, 17, 2, level) || !fixedcol::readreal(*head, 21, 13, 3, area) ||
        !fixedcol::readreal(*head, 34, 10, 5, west) || !fixedcol::readreal(*head, 44, 10, 5, east) ||
        !fixedcol::readreal(*head, 54, 10, 5, south) || !fixedcol::readreal(*head, 64, 10, 5, north))
      return readerror(lineno_, unreadable);
    if (n < 0) return readerror(lineno_, negative);
    const std::string first = row({count_ + 1, code, n, level}, {west, east, south, north});

    if (clip_) {
      const polybox box = sink_.box(west, east, south, north);
      if (box.inverted) {
        me.warnhead();
        sayline(dashes);
        sayline(columnline(layouts[4]));
        sayline(row({count_, code, n, level}, {west, east, south, north}));
        sayline(dashes);
        sayline("longitude mini > maxi");
        sayline("=> No global longitude clipping for this polygon");
        warningtail00();
      }
      if (box.outside) {
        if (stop s = gshhspoints(n, false); s.how != stop::end) return s;
        continue;
      }
      counted(first);
      if (iocom.lwito[1]) {
        const std::string empty(7, ' ');
        sayline("|" + empty + "|" + empty + "|" + empty + "|" + empty + "|" + fw::f(box.wr, 7, 1) + "|" +
                fw::f(box.er, 7, 1) + "|" + empty + "|" + empty + "|");
      }
      if (stop s = gshhspoints(n, true); s.how != stop::end) return s;
      continue;
    }

    // Pieces of at most mp points, each drawn before the next is read; the
    // last point of a piece is carried over as the first of the next.
    counted(first);
    if (n == 0) continue;
    if (auto s = point(b.xp[0], b.yp[0])) return *s;
    int filled = 1;
    for (int k = 2; k <= n; ++k) {
      float lon = 0, lat = 0;
      if (auto s = point(lon, lat)) return *s;
      const auto i = static_cast<std::size_t>(filled++);
      b.xp[i] = lon;
      b.yp[i] = lat;
      if (filled == mp || k == n) {
        sink_.polyline(filled);
        b.xp[0] = lon;
        b.yp[0] = lat;
        filled = 1;
      }
    }
  }
}

// The header error: its own frame, then the read error.
stop headerror(int line, std::string_view why) {
  me.errhead();
  sayline("WHILE READING 1st LINE OF FILE " + filename);
  errortail00();
  return readerror(line, why);
}

stop linefile::selection() {
  auto& b = cc2dbuff;
  std::int32_t n = 0, sidemode = 0, closing = 0;
  float ptsperdeg = 0;
  switch (values(n, sidemode, closing, ptsperdeg)) {
    case freeform::Got::value:
      break;
    case freeform::Got::bad:
      return headerror(lineno_, unreadable);
    case freeform::Got::end:
      return headerror(lineno_, "==> END OF FILE");
  }
  // The points per degree read with the count is the setting from here on,
  // also when the polygon is skipped for want of vertices: its header was
  // read, so the skip is told in the one report that closes the file.
  contourset.ptsperdeg = ptsperdeg;
  if (n < 2) return readerror(lineno_, "==> FEWER THAN 2 VERTICES");

  std::int64_t m = closing == 1 ? std::int64_t{n} + 1 : n;
  if (m > mp) {
    me.warnhead();
    sayline("Number of vertices to read     =", i6(n));
    sayline("Number of vertices to plot     =", i6(m));
    sayline("Max number of vertices to plot =", i6(mp));
    sayline("=> RESETTING TO:");
    m = mp;
    n = closing == 1 ? mp - 1 : mp;
    sayline("Number of vertices to read     =", i6(n));
    sayline("Number of vertices to plot     =", i6(m));
    warningtail00();
  }
  for (int k = 1; k <= n; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const freeform::Got g = values(b.xp[i], b.yp[i]);
    if (g == freeform::Got::value) continue;
    me.errhead();
    sayline("WHILE READING DATA LINE #", i6(k));
    sayline("IN FILE " + filename);
    errortail00();
    return readerror(lineno_, g == freeform::Got::end ? endinside : unreadable);
  }
  if (closing == 1) {
    b.xp[static_cast<std::size_t>(m - 1)] = b.xp[0];
    b.yp[static_cast<std::size_t>(m - 1)] = b.yp[0];
  }
  sink_.polygon(static_cast<int>(m), sidemode);
  count_ = 1;
  return {};
}

void heading(int type, bool clip) {
  if (!iocom.lwito[1]) return;
  const layout& l = layouts[static_cast<std::size_t>(type - 1)];
  sayline(dashes);
  sayline(textfit(clip ? l.clipped : l.unclipped, 35));
  if (type >= 2) sayline(dashes);
  if (type <= 5) sayline(columnline(l));
  sayline(dashes);
}

}  // namespace

void readlinefile(int type, bool clip, linesink& sink) {
  type = std::clamp(type, 1, 6);
  opef2(filename, layouts[static_cast<std::size_t>(type - 1)].expl, fileunit, "old", 0);
  heading(type, clip);
  linefile file(type, clip, sink);
  const stop s = file.read();
  units::close(fileunit);
  switch (s.how) {
    case stop::end:
      sayline(std::string(43, '-'));
      sayline("total nb of plotted curves = ", i6(file.count()));
      sayline(closedline());
      menutail();
      return;
    case stop::error:
      me.errhead();
      sayline("WHILE READING FILE " + filename);
      sayline("line #", i6(s.line));
      sayline(s.why);
      sayline(closedline());
      errortail00();
      return;
  }
}
