// A real window on a private X server (Xvfb, 1440 by 900): the drawing
// reaches the screen, the title is the window name, and closing removes it.
// Skipped when Xvfb is not installed.
// gtest first: the X11 headers define macros (None, Bool...) that clash with it.
#include "console/inoutlib/units.hpp"
#include "plotdevice/devicetest.hpp"
#include "plotdevice/platform/canvas.hpp"
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

bool onpath(const std::string& prog) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  for (size_t a = 0; a <= p.size();) {
    size_t b = p.find(':', a);
    if (b == std::string::npos) b = p.size();
    if (b > a && ::access((p.substr(a, b - a) + "/" + prog).c_str(), X_OK) == 0) return true;
    a = b + 1;
  }
  return false;
}

// One Xvfb server for the length of a test; killed (by its process id) and
// reaped when the object goes.
class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      const std::string fd = std::to_string(fds[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1440x900x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    for (int waited = 0; waited < 10000 && pid_ > 0;) {
      pollfd p{fds[0], POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) {
        waited += 100;
        continue;
      }
      char c;
      if (::read(fds[0], &c, 1) != 1) break;
      if (c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 50; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      ::usleep(100000);
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

::Window findwindow(Display* d, const char* title) {
  ::Window root, parent, *kids = nullptr, found = 0;
  unsigned n = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &kids, &n)) return 0;
  for (unsigned i = 0; i < n && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(d, kids[i], &name) && name) {
      if (std::string(name) == title) found = kids[i];
      XFree(name);
    }
  }
  if (kids) XFree(kids);
  return found;
}

void line(float x0, float y0, float x1, float y1) {
  const float x[] = {x0, x1}, y[] = {y0, y1};
  deline(x, y, 2);
}

unsigned long screenpixel(Display* d, int x, int y) {
  XImage* im = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!im) return ~0ul;
  const unsigned long p = XGetPixel(im, 0, 0) & 0xFFFFFF;
  XDestroyImage(im);
  return p;
}

using WindowTest = DeviceTest;

TEST_F(WindowTest, DrawingReachesARealWindow) {
  if (!onpath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  Xvfb server;
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", server.display().c_str(), 1);
  Display* d = XOpenDisplay(server.display().c_str());
  ASSERT_NE(d, nullptr);

  openwindow();  // set-up 1: content 574 by 812 at (866, 44)
  ASSERT_NE(view.winref, nullptr);
  EXPECT_TRUE(view.winref->onscreen());
  EXPECT_EQ(windevsize.winrect, (std::array<int, 4>{44, 866, 856, 1440}));
  EXPECT_NE(findwindow(d, "QZ Fit A4P"), 0u);

  const float x[] = {100, 300, 300, 100}, y[] = {100, 100, 300, 300};
  depolygon(x, y, 4);  // blue inside a red outline
  // Orders in quick succession are not each put on the screen; what is
  // pending is shown before the program waits at the keyboard.
  const float x2[] = {400, 500, 500, 400};
  plt2blk.fillcolor = 3;
  depolygon(x2, y, 4);
  keyboard("\n");
  units::read(units::keyboard);  // waiting at the keyboard shows the page
  XSync(d, False);
  // DE (200, 200) is screen (866 + 200, 44 + 812 - 1 - 200).
  EXPECT_EQ(screenpixel(d, 1066, 655), 0x0000FFul);
  EXPECT_EQ(screenpixel(d, 866 + 450, 655), 0x00FF00ul);
  EXPECT_EQ(screenpixel(d, 866 + 50, 655), 0xFFFFFFul);

  // The window manager's close button only asks: the window stays.
  const ::Window w = findwindow(d, "QZ Fit A4P");
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  XSendEvent(d, w, False, NoEventMask, &ev);
  XSync(d, False);
  line(10, 10, 20, 20);
  keyboard("\n");
  units::read(units::keyboard);
  XSync(d, False);
  EXPECT_EQ(findwindow(d, "QZ Fit A4P"), w);
  EXPECT_EQ(screenpixel(d, 1066, 655), 0x0000FFul);

  keyboard("\n");
  run([] { intplend(); });
  XSync(d, False);
  EXPECT_EQ(findwindow(d, "QZ Fit A4P"), 0u);
  XCloseDisplay(d);
  unsetenv("DISPLAY");
}

// A DISPLAY that names no reachable server draws headless, as with none, and
// says so on the console once in the run, not at each opening.
TEST_F(WindowTest, UnreachableDisplayIsToldOnceThenDrawsHeadless) {
  const char* nowhere = ":9871";
  if (std::filesystem::exists("/tmp/.X11-unix/X9871")) GTEST_SKIP() << "a server answers at :9871";
  setenv("DISPLAY", nowhere, 1);
  write_file(workdir() / "cgdev1_ini_u.txt", " 1 0\n");
  keyboard("\n\n\n\n");
  EXPECT_EQ(run([] {
              intplinit("seis.ps", 2);
              intplinit("seis.ps", 2);
            }),
            std::nullopt);
  unsetenv("DISPLAY");
  const std::string out = output(),
                    told = " NO X SERVER REACHED AT DISPLAY=:9871: DRAWING WITHOUT A WINDOW\n";
  const auto first = out.find(told);
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_EQ(out.find(told, first + 1), std::string::npos);
  ASSERT_NE(view.winref, nullptr);
  EXPECT_FALSE(view.winref->onscreen());
  ASSERT_NE(view.cgctx, nullptr);
  line(10, 10, 200, 200);
  keyboard("\n");
  run([] { intplend(); });
  EXPECT_TRUE(std::filesystem::exists(dumped(1)));
}

}  // namespace
