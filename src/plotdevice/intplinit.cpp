#include <algorithm>
#include <optional>
#include <string>

#include "console/conversion/numtext.hpp"
#include "console/conversion/safeint.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "plot/plotblocks.hpp"
#include "plotdevice/boundstable.hpp"
#include "plotdevice/device.hpp"
#include "plotdevice/platform/canvas.hpp"
#include "plotdevice/windowrect.hpp"

namespace {

constexpr const char* settingsfile = "cgdev1_ini_u.txt";
constexpr int settingsunit = 71;
constexpr int namelen = 25;
constexpr int screenmargin = 44;  // menu bar and dock

struct settings {
  int pagesetup = 1;
  int alias = 1;
};

// Columns 2 and 4 of the first line, one digit each; a blank (or a line too
// short to reach the column) reads as 0.
std::optional<settings> readsettings() {
  if (!units::open(settingsunit, settingsfile, units::Mode::read)) return std::nullopt;
  std::optional<std::string> line = units::read(settingsunit);
  units::close(settingsunit);
  if (!line) return std::nullopt;
  auto digit = [&](std::size_t col) -> std::optional<int> {
    if (col >= line->size() || (*line)[col] == ' ') return 0;
    const char c = (*line)[col];
    if (c < '0' || c > '9') return std::nullopt;
    return c - '0';
  };
  const auto setup = digit(1), alias = digit(3);
  if (!setup || !alias) return std::nullopt;
  return settings{*setup, *alias};
}

bool writesettings(const settings& s) {
  if (!units::open(settingsunit, settingsfile, units::Mode::write)) return false;
  const std::string line1 =
      std::string(" ") + static_cast<char>('0' + s.pagesetup) + " " + static_cast<char>('0' + s.alias);
  units::write(settingsunit, line1);
  units::write(settingsunit, "    ");
  return units::close(settingsunit);
}

std::string setupname(int code) {
  switch (code) {
    case 0:
      return "Fit Portrait A4 + Full screen";
    case 1:
      return "Fit Portrait A4";
    case 2:
      return "Fit Landscape A4";
    case 3:
      return "100% Portrait A4";
    case 4:
      return "100% Landscape A4";
    default:
      return "ERROR: Unexpected set up";
  }
}

std::string windowname(int code) {
  switch (code) {
    case 0:
      return "QZ Fit A4P + Full width";
    case 1:
      return "QZ Fit A4P";
    case 2:
      return "QZ Fit A4L";
    case 3:
      return "QZ 100% A4P";
    case 4:
      return "QZ 100% A4L";
    default:
      return "ERROR: Unexpected set up";
  }
}

std::string padded(std::string s) {
  s.resize(namelen, ' ');
  return s;
}

int itrunc(float v) {
  return safeint::trunc(v).value_or(0);
}

std::array<int, 4> tblr(const canvas::Rect& r) {
  return {r.top, r.bottom, r.left, r.right};
}

}  // namespace

std::array<int, 4> windowrect(const canvas::Rect& screen, int pagesetup) {
  // The usable area: the screen less a margin at the top and at the bottom.
  std::array<int, 4> r{screen.top + screenmargin, screen.left, screen.bottom - screenmargin, screen.right};
  const int h = r[2] - r[0], w = r[3] - r[1];
  switch (pagesetup) {
    case 1:  // portrait as high as the area, at its right edge
      r[1] = std::max(r[1], r[3] - itrunc(0.70707f * static_cast<float>(h)));
      break;
    case 2:  // landscape as wide as fits
      if (r[0] + itrunc(0.70707f * static_cast<float>(w)) > r[2])
        r[1] = std::max(r[1], r[3] - itrunc(1.4143f * static_cast<float>(h)));
      break;
    case 3:  // 100%: at most 744 by 1052 at the lower right
      r[1] = std::max(r[1], r[3] - itrunc(21.0f * 35.43307f));
      r[0] = std::max(r[0], r[2] - itrunc(29.7f * 35.43307f));
      break;
    case 4:
      r[1] = std::max(r[1], r[3] - itrunc(29.7f * 35.43307f));
      r[0] = std::max(r[0], r[2] - itrunc(21.0f * 35.43307f));
      break;
    default:
      break;
  }
  return r;
}

void intplinit(const std::string& /*plotname*/, int itype) {
  const int o = iocom.isounit;
  const std::string rule = " " + std::string(43, '-');
  int ierr = 0;

  // 1. The settings file.
  std::optional<settings> read = readsettings();
  settings s = read.value_or(settings{});
  bool rewrite = !read;

  // 2. Listing.
  submenuhead("intplinit", " 6.0", "19-03-2009");
  units::write(o, "              Default Settings:");
  units::write(o, rule);
  units::write(o, " Page setup = " + padded(setupname(s.pagesetup)));
  units::write(o, s.alias == 1 ? " Aliasing on" : " Aliasing off");
  units::write(o, rule);

  // 3. Keeping or changing.
  bool keep = true;
  inlogicdef(keep, "Use default settings", true, ierr);
  if (!keep) {
    units::write(o, rule);
    units::write(o, "        Updating Default Settings:");
    units::write(o, "          N.B. 100% scale is for");
    units::write(o, "           90 dpi or 0.28 pitch");
    units::write(o, rule);
    units::write(o, " Page set up .................Command");
    units::write(o, " Fit  Portrait  A4 + Full screen...0");
    units::write(o, " Fit  Portrait  A4 ................1");
    units::write(o, " Fit  Landscape A4.................2");
    units::write(o, " 100% Portrait  A4.................3");
    units::write(o, " 100% Landscape A4.................4");
    units::write(o, rule);
    inintegvindef(s.pagesetup, "page setup command", s.pagesetup, 0, 4, ierr);
    units::write(o, rule);
    units::write(o, " Aliasing set up .............Command");
    units::write(o, " Off ..............................0");
    units::write(o, " On ...............................1");
    units::write(o, rule);
    inintegvindef(s.alias, "aliasing set up", s.alias, 0, 1, ierr);
    rewrite = true;
  }

  // 4. Rewriting.
  if (rewrite) {
    units::write(o, rule);
    units::write(o, " cgdev1_ini_u.txt updated or created");
    units::write(o, rule);
    // A working folder that cannot take the file costs the saved settings,
    // not the run.
    if (!writesettings(s)) {
      warninghead("intplinit", " 6.0", "19-03-2009");
      units::write(o, " COULD NOT WRITE cgdev1_ini_u.txt");
      units::write(o, " ===> SETTINGS KEPT FOR THIS RUN ONLY");
      warningtail00();
    }
  }

  // 5. The window's rectangle.
  const canvas::Rect screen = canvas::screenbounds();
  windevsize.winrect = windowrect(screen, s.pagesetup);
  windevsize.pixpercm100 = 35.43307f;
  windevsize.ipagesetup = s.pagesetup;
  const auto& r = windevsize.winrect;
  std::string name = padded(windowname(s.pagesetup));

  // 6. Opening.
  units::write(o, rule);
  units::write(o, " OPENING QUARTZ WINDOW");
  if (itype % 2 == 0) {
    const std::string def = name;
    inchardef(name, "plot window name", def, ierr);
    name = padded(name);
  }
  if (view.winref) {
    view.winref->discard();
    delete view.winref;
    view = view_t{};
  }
  const canvas::Rect want{r[0], r[1], r[2], r[3]};
  auto* win = new canvas::Window(want, textpart(name));
  view.winref = win;
  view.winport = win;

  // 7. Bounds listing.
  const std::string rule51 = " " + std::string(51, '-');
  const std::string between = " |" + std::string(49, '-') + "|";
  units::write(o, rule51);
  std::string head = " |Bounds in pixels:";
  head.resize(51, ' ');
  units::write(o, head + "|");
  units::write(o, between);
  units::write(o, boundstable::titles(namelen));
  const std::pair<const char*, std::array<int, 4>> rows[] = {
      {"Full screen", tblr(screen)},
      {"Requested Window content", tblr(want)},
      {"Obtained Window content", tblr(win->bounds(canvas::Region::content))},
      {"Obtained Window Port", tblr(win->bounds(canvas::Region::port))},
      {"Obtained Full Window", tblr(win->bounds(canvas::Region::frame))},
      {"Obtained Window Title Bar", tblr(win->bounds(canvas::Region::titlebar))},
  };
  for (const auto& [label, v] : rows) {
    units::write(o, between);
    units::write(o, boundstable::row(label, namelen, v));
  }
  units::write(o, rule51);
  units::write(o, " Obtained Window Content: Collapsed => 0 ?    ");
  units::write(o, " Obtained Window Port   : Collapsed => not 0 ?");
  units::write(o, rule);
  units::write(o, " Starting QZ context");
  menutail();

  // 8. Drawing context.
  view.cgctx = win->begincontext(s.alias == 1);
  view.pathopen = 0;
}

void scm2de() {
  for (auto& c : plt1blk.cm0tode) c = {0, 0};
  const auto& r = windevsize.winrect;
  float len = 1.0f;
  switch (windevsize.ipagesetup) {
    case 0:
    case 1:
      len = static_cast<float>(r[2] - r[0]) / 29.7f;
      break;
    case 2:
      len = static_cast<float>(r[3] - r[1]) / 29.7f;
      break;
    case 3:
    case 4:
      len = windevsize.pixpercm100;
      break;
    default:
      break;
  }
  plt1blk.cmtodelen = len;
  plt1blk.cmtode = {{{len, 0.0f}, {0.0f, len}}};
}
