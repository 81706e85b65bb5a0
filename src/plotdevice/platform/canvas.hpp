#pragma once
// The drawing layer under the plot device: a cairo image page in device
// units (origin lower left, y upwards), shown in an X11 window when DISPLAY
// names a server, kept off screen on a virtual 1440 by 900 screen otherwise
// (with a console line, once, when DISPLAY names a server that cannot be
// reached).
// The only code that knows cairo or X11. Strokes up to 2 DE wide, fills
// that do not meet themselves (any fill without antialiasing) and texts in
// sizes up to 200 DE are drawn into the page's pixels by the page's own
// rasteriser (coverage.hpp) and glyph images cairo renders once per size;
// the rest goes to cairo.
//
// With TOLVEK_PAGE_DUMP=prefix in the environment the page is written to
// prefix-NNN.png before every clearing and before the window is disposed of.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plotdevice/platform/coverage.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace canvas {

// Screen rectangle in global pixels: origin at the top-left corner of the
// main screen, y downwards.
struct Rect {
  int top = 0, left = 0, bottom = 0, right = 0;
};

enum class Region { content, port, frame, titlebar };

// Bounds of the main screen.
Rect screenbounds();

class Window;

// A new page's cairo settings: white, butt caps, mitred joints, line width 1,
// DejaVu Sans unhinted, antialiasing as asked. Tests draw reference pages
// with cairo through it.
void pagesetup(cairo_t* cr, bool antialias);

// The drawing context of one window's page. Keeps its own stroke and fill
// colours, line width and font size; every coordinate is in DE.
class Context {
 public:
  Context(Window& w, int width, int height, bool antialias);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  void strokecolor(double r, double g, double b);
  void fillcolor(double r, double g, double b);
  // Widths beyond what the margin leaves room for (just under 10000) are
  // drawn that wide.
  void linewidth(double w);
  void fontsize(double size);

  // Paths: a non-finite point breaks the path; a line with no current point
  // starts a new subpath there.
  void newpath();
  void moveto(double x, double y);
  void lineto(double x, double y);
  // moveto the first of n points, lineto the others.
  void polyline(const float* x, const float* y, std::size_t n);
  void closepath();
  // Strokes (and clears) the path; a subpath all of whose points coincide
  // paints its point.
  void stroke();
  // Fills by the non-zero winding rule in the fill colour, then strokes.
  void fillstroke();

  // Texts are 8-bit Latin-1.
  double textwidth(std::string_view latin1);
  // Draws the text in the fill colour, its baseline starting at the point.
  void showtext(double x, double y, std::string_view latin1);

  // Dumps the page (when asked to), then paints it white. The colours kept
  // by the context are not changed.
  void clear();
  // Marks the page changed; it reaches the screen soon, not necessarily now.
  void synchronize();
  // Puts the page on the screen now.
  void flush();

  // Bytes held by the glyph images kept (and their tables), never more
  // than maxglyphbytes: more than the largest size with every glyph takes.
  std::size_t glyphbytes() const { return glyphbytes_; }
  static constexpr std::size_t maxglyphbytes = std::size_t{8} << 20;

  // Strokes and fills are cut to this margin round the page. cairo strokes
  // a segment through the page right when its ends lie within 80000 pixels
  // of a page up to 32767 wide, and misdraws pixels from about 95000 on a
  // small page (90000 on the widest); and a cut end this far out is beyond
  // the reach of the widest line's butt end or mitre.
  static constexpr double margin = 50000;

  int width() const { return w_; }
  int height() const { return h_; }
  // The page, up to date for cairo.
  cairo_surface_t* surface();

 private:
  struct Sub {
    size_t first;
    bool closed;
  };
  template <class Run>
  void eachrun(Run&& run);
  template <class Poly>
  void eachpolygon(Poly&& poly);
  bool clippolygon(const Pt* p, size_t n);
  void emitstroke();
  bool coverstroke();
  bool emitfill();
  bool coverfill();
  bool coverdraw(const double* colour);
  void dot(const Pt& p);
  void applycolor(const double* c);
  struct Glyph;
  struct Face;
  Face* face();
  void dropfaces(const Face* keep);
  Glyph& glyph(Face& f, unsigned char c);
  void image(Face& f, Glyph& g);
  void painttext(Face& f, double x, double y, std::string_view latin1);
  void touched(int x0, int y0, int x1, int y1);
  // The page's pixels are written here between cairo's drawing: cairo's is
  // flushed before they are written, cairo is told of them before it draws
  // on the page or reads it, each once for a run of the other's.
  void direct();
  void bycairo();

  Window& win_;
  int w_, h_;
  cairo_surface_t* surf_ = nullptr;
  cairo_t* cr_ = nullptr;
  unsigned char* data_ = nullptr;  // the page's pixels, null when cairo has none to give
  int stride_ = 0;
  bool cairodrew_ = false, written_ = false;
  double stroke_[3] = {0, 0, 0}, fill_[3] = {0, 0, 0};
  double size_ = 12;
  double width_ = 1;
  bool antialias_;
  std::unique_ptr<Coverage> cover_;  // made at the first thin stroke
  // The tiles of tile by tile pixels drawn on since the page was white, a
  // bit a tile, `words_` 64-bit words a row of tiles.
  static constexpr int tile = 32;
  std::vector<std::uint64_t> drawn_;
  int words_ = 0;
  std::vector<Pt> pts_, clip_, work_, run_, dots_;
  std::vector<Sub> subs_;
  bool broken_ = true;  // no current point: the next line starts a subpath
  std::string utf8_;
  std::vector<std::unique_ptr<Face>> faces_;  // glyphs kept per font size
  std::size_t glyphbytes_ = 0;
  std::vector<unsigned char> textmask_;
};

class Window {
 public:
  // Creates and shows a window whose content is the rectangle, titled with
  // the Latin-1 text.
  Window(const Rect& content, std::string_view title);
  ~Window();  // disposes of the window
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Rect bounds(Region r) const;
  bool onscreen() const;

  // The page's drawing context; ended (and the page dumped) by endcontext
  // or by the destructor.
  Context* begincontext(bool antialias);
  void endcontext();
  // Drops the context without showing or dumping its page.
  void discard();
  Context* context() const { return ctx_; }

  // Copies the page to the screen: now, or when `now` is false only if the
  // last copy is old enough.
  void show(bool now);
  // The page changed: shown at once unless the last showing is too recent.
  void changed();

 private:
  struct X;
  Rect rect_;
  X* x_ = nullptr;
  Context* ctx_ = nullptr;
  bool dirty_ = false;
  long long lastshow_ = 0;
};

// Writes the page of the context to the next dump file when TOLVEK_PAGE_DUMP
// is set; returns the file name, or "" when not dumped.
std::string dump(Context& c);
// Numbers the dump files from 1 again (a fresh run).
void resetdumps();
// Forgets that the user was told of a DISPLAY with no reachable server.
void resetnotices();

}  // namespace canvas
