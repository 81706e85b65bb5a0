/*
 * Tests the host layer's Linux helpers, which turn a kernel release string, a machine name with
 * cpuinfo text, or cpuinfo clock lines into a 32-bit response and return 0 or unknown_selector; it
 * also tests the answers of FixedHost::gestalt.
 */
#include "console/system/host.hpp"

#include <gtest/gtest.h>

namespace {

TEST(LinuxSystemVersion, MajorAndMinorAsTwoDecimalDigitsEach) {
  const struct {
    const char* release;
    int err;
    std::int32_t response;
  } cases[] = {{"6.18.44-fc-v1607", 0, 0x0618},
               {"5.15.0-91-generic", 0, 0x0515},
               {"10.4.5", 0, 0x1004},
               {"2.6", 0, 0x0206},
               {"100.1", host::unknown_selector, 0},
               {"6.100", host::unknown_selector, 0},
               {"weird", host::unknown_selector, 0}};
  // Each part of the release is written as two decimal digits, one per hex nibble: "5.15" gives
  // 0x0515 and "10.4" gives 0x1004. A three-digit part, as in "100.1" or "6.100", does not fit and
  // is refused.
  for (const auto& c : cases) {
    std::int32_t r = 0;
    EXPECT_EQ(host::linux_sysv(c.release, r), c.err) << c.release;
    // The response is compared only on success; nothing is expected of it after a refusal.
    if (c.err == 0) {
      EXPECT_EQ(r, c.response) << c.release;
    }
  }
}

TEST(LinuxProcessor, X86FamilyIsI586AndPowerPcModelsByName) {
  std::int32_t r = 0;
  EXPECT_EQ(host::linux_cput("x86_64", "", r), 0);
  EXPECT_EQ(r, host::cpu_i586);
  EXPECT_EQ(host::linux_cput("i686", "", r), 0);
  EXPECT_EQ(r, host::cpu_i586);
  EXPECT_EQ(host::linux_cput(
                "ppc", "processor\t: 0\ncpu\t\t: 7450, altivec supported\nclock\t\t: 1420.000000MHz\n", r),
            0);
  EXPECT_EQ(r, 272);
  EXPECT_EQ(host::linux_cput("ppc", "cpu\t\t: 740/750\n", r), 0);
  EXPECT_EQ(r, 264);
  EXPECT_EQ(host::linux_cput("ppc64", "cpu\t\t: POWER9\n", r), host::unknown_selector);
  EXPECT_EQ(host::linux_cput("aarch64", "", r), host::unknown_selector);
}

TEST(LinuxClock, RateInHertzOnlyWhenItFitsThirtyTwoBits) {
  const struct {
    const char* cpuinfo;
    int err;
    std::int32_t hz;
  } cases[] = {
      {"model name\t: X\ncpu MHz\t\t: 1995.312\n", 0, 1995312000},
      {"cpu MHz\t\t: 2147.483647\n", 0, 2147483647},
      {"cpu MHz\t\t: 2147.483648\n", host::unknown_selector, 0},
      {"cpu MHz\t\t: 3400.000\n", host::unknown_selector, 0},
      {"cpu\t\t: 7450\nclock\t\t: 1420.000000MHz\n", 0, 1420000000},
      {"cpu MHz\t\t: 0.000\n", host::unknown_selector, 0},
      {"cpu MHz\t\t: nan\n", host::unknown_selector, 0},
      {"processor\t: 0\n", host::unknown_selector, 0},
  };
  // A "cpu MHz" value is scaled to hertz, so 1995.312 gives 1995312000, and 2147.483647 gives
  // 2147483647, the int32 maximum, so 2147.483648 is refused. A "clock" line with an MHz suffix is
  // read too, while zero, nan or no rate fail.
  for (const auto& c : cases) {
    std::int32_t r = 0;
    EXPECT_EQ(host::linux_pclk(c.cpuinfo, r), c.err) << c.cpuinfo;
    if (c.err == 0) {
      EXPECT_EQ(r, c.hz) << c.cpuinfo;
    }
  }
}

TEST(FixedHost, UnknownSelectorFailsAndLeavesTheResponse) {
  host::FixedHost h;
  std::int32_t r = 77;
  EXPECT_EQ(h.gestalt(host::selector("abcd"), r), host::unknown_selector);
  EXPECT_EQ(r, 77);
  // The value matches what linux_cput gives for a "7450" cpu line.
  EXPECT_EQ(h.gestalt(host::cput, r), 0);
  EXPECT_EQ(r, 272);
}

}  // namespace
