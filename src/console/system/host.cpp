#include "console/system/host.hpp"

#include <sys/utsname.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "console/conversion/safeint.hpp"
#include "console/inoutlib/blocks.hpp"
#include "console/inoutlib/units.hpp"

namespace host {
namespace {

std::shared_ptr<Host>& slot() {
  static std::shared_ptr<Host> h;
  return h;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The value of the first "key : value" line of /proc/cpuinfo with that key.
std::string cpuinfo_value(const std::string& cpuinfo, std::string_view key) {
  std::string_view rest = cpuinfo;
  while (!rest.empty()) {
    auto nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    if (trim(line.substr(0, colon)) == key) return std::string(trim(line.substr(colon + 1)));
  }
  return {};
}

// The leading decimal number of a text, if it has one.
bool leading_number(const std::string& text, double& v) {
  if (text.empty()) return false;
  char* end = nullptr;
  v = std::strtod(text.c_str(), &end);
  return end != text.c_str() && std::isfinite(v);
}

std::string read_cpuinfo() {
  std::string text;
  units::FileChannel ch(std::fopen("/proc/cpuinfo", "r"), true);
  while (auto line = ch.readline()) {
    text += *line;
    text += '\n';
  }
  return text;
}

}  // namespace

std::tm LinuxHost::now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

// The machine has no user text of its own to give here: the program's text stands.
std::string LinuxHost::user() {
  return "Mac user";
}

int LinuxHost::gestalt(std::uint32_t sel, std::int32_t& response) {
  struct utsname u {};
  if (sel == sysv) return ::uname(&u) == 0 ? linux_sysv(u.release, response) : unknown_selector;
  if (sel == cput)
    return ::uname(&u) == 0 ? linux_cput(u.machine, read_cpuinfo(), response) : unknown_selector;
  if (sel == pclk) return linux_pclk(read_cpuinfo(), response);
  return unknown_selector;
}

// The system version in the layout of the description: the major release in
// the high byte and the minor release in the low byte, each as two decimal
// digits read as hexadecimal ("6.18.4" gives 0x0618). A part beyond two
// digits has no place in it.
int linux_sysv(const std::string& release, std::int32_t& response) {
  unsigned major = 0, minor = 0;
  if (std::sscanf(release.c_str(), "%u.%u", &major, &minor) != 2 || major > 99 || minor > 99)
    return unknown_selector;
  response = std::int32_t(((major / 10) << 12) | ((major % 10) << 8) | ((minor / 10) << 4) | (minor % 10));
  return 0;
}

int linux_cput(const std::string& machine, const std::string& cpuinfo, std::int32_t& response) {
  std::string_view m = machine;
  if (m == "i386" || m == "i486" || m == "i586" || m == "i686" || m == "x86_64") {
    response = cpu_i586;
    return 0;
  }
  if (m.starts_with("ppc")) {
    // The PowerPC kernels name the processor model: "7450, altivec supported".
    std::string cpu = cpuinfo_value(cpuinfo, "cpu");
    std::string_view model = std::string_view(cpu).substr(0, cpu.find_first_of(", "));
    static constexpr struct {
      std::string_view name;
      std::int32_t code;
    } models[] = {{"601", 257},   {"603", 259},  {"604", 260},     {"603e", 262},
                  {"603ev", 263}, {"750", 264},  {"740/750", 264}, {"604e", 265},
                  {"604ev", 266}, {"7400", 268}, {"7450", 272},    {"7455", 273}};
    for (const auto& e : models)
      if (model == e.name) {
        response = e.code;
        return 0;
      }
  }
  return unknown_selector;
}

// The clock in hertz as a signed 32-bit response: a rate above 2^31 - 1 Hz
// has no such response, and the query fails rather than wrap.
int linux_pclk(const std::string& cpuinfo, std::int32_t& response) {
  double mhz = 0;
  if (!leading_number(cpuinfo_value(cpuinfo, "cpu MHz"), mhz) &&
      !leading_number(cpuinfo_value(cpuinfo, "clock"), mhz))
    return unknown_selector;
  auto hz = safeint::nint(mhz * 1e6);
  if (!hz || *hz <= 0) return unknown_selector;
  response = *hz;
  return 0;
}

FixedHost::FixedHost() {
  clock.tm_year = 2010 - 1900;
  clock.tm_mon = 5;
  clock.tm_mday = 1;
  settime(12, 34, 56);
  system = {0, 0x1045};
  processor = {0, 272};
  rate = {0, 1400000000};
}

void FixedHost::settime(int hh, int mm, int ss) {
  clock.tm_hour = hh;
  clock.tm_min = mm;
  clock.tm_sec = ss;
}

int FixedHost::gestalt(std::uint32_t sel, std::int32_t& response) {
  const Answer* a = sel == sysv ? &system : sel == cput ? &processor : sel == pclk ? &rate : nullptr;
  if (!a) return unknown_selector;
  if (a->err == 0) response = a->response;
  return a->err;
}

Host& current() {
  if (!slot()) slot() = std::make_shared<LinuxHost>();
  return *slot();
}

void install(std::shared_ptr<Host> h) {
  slot() = std::move(h);
}

// A fresh run asks the machine again.
const bool host_reset = blocks::enrol([] { install(nullptr); });

}  // namespace host
