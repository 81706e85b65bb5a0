#include <sys/stat.h>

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

constexpr routineid intplinitid{"intplinit  ", " 6.0", "19-03-2009"};

constexpr const char* settingsfile = "cgdev1_ini_u.txt";
constexpr int settingsunit = 71;
constexpr int namelen = 25;
constexpr int screenmargin = 44;  // menu bar and dock

struct settings {
  int pagesetup = 1;
  int alias = 1;
};

// A name that stands for something other than a regular file (a pipe would
// wait for a writer for ever, a link to a device never end) is neither read
// nor written.
bool usablesettings() {
  struct stat st {};
  return ::stat(settingsfile, &st) != 0 || S_ISREG(st.st_mode);
}

// Columns 2 and 4 of the first line, one digit each; a blank (or a line too
// short to reach the column) reads as 0.
std::optional<settings> readsettings() {
  std::string why;
  if (!units::openregular(settingsunit, settingsfile, units::Mode::read, why)) return std::nullopt;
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

// The former file stays whole until the new one is: a full disk costs the
// settings of this run only. Settings not saved are output lost, for the
// run's exit status, as a refused write is; `why` says why they were not.
bool writesettings(const settings& s, std::string& why) {
  if (!units::openregular(settingsunit, settingsfile, units::Mode::replace, why)) {
    units::marklost();
    return false;
  }
  const std::string line1 =
      std::string(" ") + static_cast<char>('0' + s.pagesetup) + " " + static_cast<char>('0' + s.alias);
  units::write(settingsunit, line1);
  units::write(settingsunit, "    ");
  return units::close(settingsunit, why);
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
  const std::string rule(43, '-');
  int ierr = 0;

  // 1. The settings file.
  const bool usable = usablesettings();
  std::optional<settings> read;
  if (usable) {
    read = readsettings();
  } else {
    warninghead(intplinitid.name, intplinitid.version, intplinitid.date);
    sayline("cgdev1_ini_u.txt IS NOT A REGULAR FILE");
    sayline("===> SETTINGS KEPT FOR THIS RUN ONLY");
    warningtail00();
    // Settings that cannot be read are due for writing: not saved, they
    // are output lost.
    units::marklost();
  }
  settings s = read.value_or(settings{});
  bool rewrite = usable && !read;

  // 2. Listing.
  submenuhead(intplinitid.name, intplinitid.version, intplinitid.date);
  sayline("             Default Settings:");
  sayline(rule);
  sayline("Page setup = " + textfit(setupname(s.pagesetup), namelen));
  sayline(s.alias == 1 ? "Aliasing on" : "Aliasing off");
  sayline(rule);

  // 3. Keeping or changing.
  bool keep = true;
  inlogicdef(keep, "Use default settings", true, ierr);
  if (!keep) {
    sayline(rule);
    sayline("       Updating Default Settings:");
    sayline("         N.B. 100% scale is for");
    sayline("          90 dpi or 0.28 pitch");
    sayline(rule);
    sayline("Page set up .................Command");
    sayline("Fit  Portrait  A4 + Full screen...0");
    sayline("Fit  Portrait  A4 ................1");
    sayline("Fit  Landscape A4.................2");
    sayline("100% Portrait  A4.................3");
    sayline("100% Landscape A4.................4");
    sayline(rule);
    inintegvindef(s.pagesetup, "page setup command", s.pagesetup, 0, 4, ierr);
    sayline(rule);
    sayline("Aliasing set up .............Command");
    sayline("Off ..............................0");
    sayline("On ...............................1");
    sayline(rule);
    inintegvindef(s.alias, "aliasing set up", s.alias, 0, 1, ierr);
    rewrite = usable;
  }

  // 4. Rewriting.
  // A working folder that cannot take the file costs the saved settings,
  // not the run; the file is said to be written only once it is.
  if (rewrite) {
    std::string why;
    if (writesettings(s, why)) {
      sayline(rule);
      sayline("cgdev1_ini_u.txt updated or created");
      sayline(rule);
    } else {
      warninghead(intplinitid.name, intplinitid.version, intplinitid.date);
      sayline("COULD NOT WRITE cgdev1_ini_u.txt");
      if (!why.empty()) sayline(why);
      sayline("===> SETTINGS KEPT FOR THIS RUN ONLY");
      warningtail00();
    }
  }

  // 5. The window's rectangle.
  const canvas::Rect screen = canvas::screenbounds();
  windevsize.winrect = windowrect(screen, s.pagesetup);
  windevsize.pixpercm100 = 35.43307f;
  windevsize.ipagesetup = s.pagesetup;
  const auto& r = windevsize.winrect;
  std::string name = textfit(windowname(s.pagesetup), namelen);

  // 6. Opening.
  sayline(rule);
  sayline("OPENING QUARTZ WINDOW");
  if (itype % 2 == 0) {
    const std::string def = name;
    inchardef(name, "plot window name", def, ierr);
    name = textfit(name, namelen);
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
  const std::string rule51(51, '-');
  const std::string between = "|" + std::string(49, '-') + "|";
  sayline(rule51);
  sayline(textfit("|Bounds in pixels:", 50) + "|");
  sayline(between);
  sayline(boundstable::titles(namelen));
  const std::pair<const char*, std::array<int, 4>> rows[] = {
      {"Full screen", tblr(screen)},
      {"Requested Window content", tblr(want)},
      {"Obtained Window content", tblr(win->bounds(canvas::Region::content))},
      {"Obtained Window Port", tblr(win->bounds(canvas::Region::port))},
      {"Obtained Full Window", tblr(win->bounds(canvas::Region::frame))},
      {"Obtained Window Title Bar", tblr(win->bounds(canvas::Region::titlebar))},
  };
  for (const auto& [label, v] : rows) {
    sayline(between);
    sayline(boundstable::row(label, namelen, v));
  }
  sayline(rule51);
  sayline("Obtained Window Content: Collapsed => 0 ?    ");
  sayline("Obtained Window Port   : Collapsed => not 0 ?");
  sayline(rule);
  sayline("Starting QZ context");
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
