#pragma once
// A plot device on the virtual 1440 by 900 screen, its pages dumped into the
// test's working folder as page-NNN.png.
#include <cstdlib>
#include <string>

#include "plot/plotblocks.hpp"
#include "plotdevice/device.hpp"
#include "support/harness.hpp"

class DeviceTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    unsetenv("DISPLAY");
    setenv("TOLVEK_PAGE_DUMP", (workdir() / "page").c_str(), 1);
  }
  void TearDown() override {
    devicereset();
    unsetenv("TOLVEK_PAGE_DUMP");
    ConsoleTest::TearDown();
  }
  std::string dumped(int n) const {
    char num[16];
    std::snprintf(num, sizeof num, "-%03d.png", n);
    return (workdir() / "page").string() + num;
  }
  // Opens a window with page set-up 1 (574 by 812 pixels, 27.34 pixels per
  // cm) and colours: 1 red, 2 blue, 3 green, 4 black; lines red, fills blue,
  // text green, all at full strength.
  void openwindow(bool smooth = false) {
    write_file(workdir() / "cgdev1_ini_u.txt", smooth ? " 1 1\n" : " 1 0\n");
    keyboard("\n\n");
    run([] { intplinit("seis.ps", 2); });
    scm2de();
    auto& p = plt2blk;
    p.red = {100, 100, 0, 0, 0};
    p.green = {100, 0, 0, 100, 0};
    p.blue = {100, 0, 100, 0, 0};
    p.icolorplot = 1;
    p.ncolor = 4;
    p.linecolor = 1;
    p.fillstyle = 1;
    p.fillcolor = 2;
    p.textcolor = 3;
    p.justif = -1;
    p.txtheight = 0.5;
    intstextsize(p.txtheight);
    output();
  }
};
