#pragma once
// The host: the few things the program asks of the machine it runs on (the
// clock, the user, the machine description). One object answers them, so
// that tests can put a fixed clock and a fixed machine in its place.
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace host {

// Four-character selector codes of the machine-description queries.
constexpr std::uint32_t selector(const char (&code)[5]) {
  return (std::uint32_t(std::uint8_t(code[0])) << 24) | (std::uint32_t(std::uint8_t(code[1])) << 16) |
         (std::uint32_t(std::uint8_t(code[2])) << 8) | std::uint32_t(std::uint8_t(code[3]));
}
inline constexpr std::uint32_t sysv = selector("sysv");  // system version
inline constexpr std::uint32_t cput = selector("cput");  // processor type
inline constexpr std::uint32_t pclk = selector("pclk");  // processor clock in hertz
// The processor-type answer for the x86 family.
inline constexpr std::int32_t cpu_i586 = std::int32_t(selector("i586"));

// Error code of a query the machine cannot answer.
inline constexpr int unknown_selector = -5551;

class Host {
 public:
  virtual ~Host() = default;
  // Local date and time now.
  virtual std::tm now() = 0;
  virtual std::string user() = 0;
  // A machine-description query: 0 and the response, or an error code.
  virtual int gestalt(std::uint32_t selector, std::int32_t& response) = 0;
};

// The machine the program runs on: the local clock, the fixed user text, and
// the machine description from uname(2) and /proc/cpuinfo.
class LinuxHost : public Host {
 public:
  std::tm now() override;
  std::string user() override;
  int gestalt(std::uint32_t selector, std::int32_t& response) override;
};

// A host whose answers are set by hand: repeatable runs for tests.
class FixedHost : public Host {
 public:
  struct Answer {
    int err = unknown_selector;
    std::int32_t response = 0;
  };
  std::tm clock{};
  std::string username = "Mac user";
  Answer system, processor, rate;

  // 2010-06-01 12:34:56, system 0x1045, PPC7450, 1.4 GHz.
  FixedHost();
  // The same day at hh:mm:ss.
  void settime(int hh, int mm, int ss);
  std::tm now() override { return clock; }
  std::string user() override { return username; }
  int gestalt(std::uint32_t selector, std::int32_t& response) override;
};

// The host in use (a LinuxHost until replaced).
Host& current();
// Puts a host in place of the current one; nullptr brings back the machine.
void install(std::shared_ptr<Host> h);

// The answers of a Linux machine, split out so that they can be tested with
// recorded texts: `release` and `machine` as uname(2) gives them, `cpuinfo`
// the text of /proc/cpuinfo.
int linux_sysv(const std::string& release, std::int32_t& response);
int linux_cput(const std::string& machine, const std::string& cpuinfo, std::int32_t& response);
int linux_pclk(const std::string& cpuinfo, std::int32_t& response);

}  // namespace host
