#include "plot/usbuffer.hpp"

#include <algorithm>
#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/blocks.hpp"
#include "console/inoutlib/iocom.hpp"
#include "plot/plotblocks.hpp"
#include "plotdevice/device.hpp"

namespace {

constexpr routineid buffer2id{"buffer2    ", " 1.0", "12-11-2005"};
constexpr routineid uspolygonid{"uspolygon  ", " 1.0", "12-11-2005"};

}  // namespace

void buffer2(std::span<float> xbuf, std::span<float> ybuf, int nbuf, int& ncopy, std::span<const float> x,
             std::span<const float> y, int nx, int& is) {
  if (nx < is || is < 1) {
    errorhead(buffer2id.name, buffer2id.version, buffer2id.date);
    sayline("is = " + fw::i(is, 6) + " > nx =" + fw::i(nx, 6));
    sayline("attempt to read past array");
    errortail00();
    ncopy = 0;
    return;
  }
  // Never past the ends of the arrays actually given.
  nbuf = std::clamp(nbuf, 1, static_cast<int>(std::min(xbuf.size(), ybuf.size())));
  nx = std::min({nx, static_cast<int>(x.size()), static_cast<int>(y.size())});
  int last = is + nbuf - 1;
  ncopy = nbuf;
  if (nx < last) {
    last = nx;
    ncopy = std::max(0, nx - is + 1);
  }
  std::copy_n(x.begin() + (is - 1), ncopy, xbuf.begin());
  std::copy_n(y.begin() + (is - 1), ncopy, ybuf.begin());
  is = std::max(last, is);
}

namespace {

// Runs the chunks of n points through the buffer; draw(count) sends one
// converted chunk to the device, between(done) comes after every chunk but
// the last. Stops when a chunk cannot be taken.
template <typename Draw, typename Between>
void chunks(std::span<const float> x, std::span<const float> y, int n, Draw draw, Between between) {
  auto& b = pltbuff1;
  int is = 1;
  for (;;) {
    int ncopy = 0;
    const int start = is;
    buffer2(b.xdevbuff, b.ydevbuff, npltbuff, ncopy, x, y, n, is);
    if (ncopy == 0) return;
    us2de(b.xdevbuff, b.ydevbuff, b.xdevbuff, b.ydevbuff, ncopy);
    draw(ncopy);
    if (n <= is || is <= start) return;
    between();
  }
}

// The pen is up after a point that could not be drawn, until the next
// point that can. Written and read by usplot only.
struct usplotpen_t {
  bool lifted = false;
};
usplotpen_t usplotpen;
const bool usplotpen_reset = blocks::enrol([] { usplotpen = usplotpen_t{}; });

// Draws the runs of drawable points of the chunk of k points as separate
// polylines. A lone point between two undrawable ones is a pen move only;
// a run cut by the end of a chunk goes on in the next, which starts with
// the same point.
void drawableruns(int k, bool single) {
  auto& b = pltbuff1;
  const std::span<const float> xb(b.xdevbuff), yb(b.ydevbuff);
  int start = 0;
  for (int i = 0; i <= k; ++i) {
    if (i < k && drawable(xb[i], yb[i])) continue;
    const int len = i - start;
    if (len >= 2 || (len == 1 && single)) deline(xb.subspan(start, len), yb.subspan(start, len), len);
    start = i + 1;
  }
}

// Moves the drawable points of the chunk of k points to its front; their number.
int keepdrawable(int k) {
  auto& b = pltbuff1;
  int m = 0;
  for (int i = 0; i < k; ++i) {
    if (!drawable(b.xdevbuff[i], b.ydevbuff[i])) continue;
    b.xdevbuff[m] = b.xdevbuff[i];
    b.ydevbuff[m] = b.ydevbuff[i];
    ++m;
  }
  return m;
}

}  // namespace

void usline(std::span<const float> x, std::span<const float> y, int n) {
  chunks(
      x, y, n, [n](int k) { drawableruns(k, n == 1); }, [] {});
}

void uspolygon(std::span<const float> x, std::span<const float> y, int n) {
  chunks(
      x, y, n,
      [](int k) {
        if (const int m = keepdrawable(k); m > 0) depolygon(pltbuff1.xdevbuff, pltbuff1.ydevbuff, m);
      },
      [n] {
        warninghead(uspolygonid.name, uspolygonid.version, uspolygonid.date);
        sayline("Polygone vertices =" + fw::i(n, 6));
        sayline("Plot buffer size  =" + fw::i(npltbuff, 6));
        sayline("==> Decomposing in smaller polygons");
        warningtail00();
      });
}

void usplot(float x, float y, int ipen) {
  float xd = x, yd = y;
  us2de({&xd, 1}, {&yd, 1}, {&xd, 1}, {&yd, 1}, 1);
  if (!drawable(xd, yd)) {
    endpath();
    usplotpen.lifted = true;
    return;
  }
  if (usplotpen.lifted && ipen == 1) ipen = 0;
  usplotpen.lifted = false;
  deplot(xd, yd, ipen);
}

void ustext2(float x, float y, std::string_view text) {
  float xd = x, yd = y;
  us2de({&xd, 1}, {&yd, 1}, {&xd, 1}, {&yd, 1}, 1);
  if (drawable(xd, yd)) detext2(xd, yd, text);
}

void cmtext2(float xcm, float ycm, std::string_view text) {
  float xd = xcm, yd = ycm;
  cm2de({&xd, 1}, {&yd, 1}, {&xd, 1}, {&yd, 1}, 1);
  if (drawable(xd, yd)) detext2(xd, yd, text);
}

void slinestyle(int /*istyle*/, int /*inter*/) {}
