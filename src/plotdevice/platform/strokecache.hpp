#pragma once
// Strokes drawn again on a later page (a net's frame) kept as the pixels
// they paint, and painted from that the next time: a table of strokes
// recently seen tells the repeated ones, whose pixels are kept as they are
// painted, within bounds that keep the memory flat however many pages. When
// they are reached, no more is kept on that page, and at the next page
// what the page did not draw gives way.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plotdevice/platform/stroke.hpp"

namespace canvas {

class StrokeCache {
 public:
  // Slots of the table of kept strokes.
  static constexpr std::size_t keptslots = 16384;

  // A run of painted pixels: where it starts (y * pitch + x) and how many;
  // their coverages (in 256ths) follow one another in `alpha`.
  struct Run {
    std::uint32_t at, count;
  };
  struct Kept {
    Stroke stroke;
    std::vector<Run> runs;
    std::vector<std::uint16_t> alpha;
    int box[4];              // what it may paint
    std::uint32_t page = 0;  // the last it was painted on
  };

  StrokeCache();

  // What is kept of the stroke (h its hash), or null.
  Kept* find(std::uint64_t h, const Stroke& s);
  // Whether the stroke, not found, is worth keeping as it is painted: seen
  // on an earlier page, not too large, and room left. It is remembered as
  // seen now.
  bool repeated(std::uint64_t h, const Stroke& s);
  // Keeps what the stroke painted, unless it takes too much.
  void keep(std::uint64_t h, Kept&& k);
  // Paints what was kept in the colour over the page's pixels (32 bits a
  // pixel, xRGB).
  void replay(Kept& k, unsigned char* data, std::uint32_t rgb);

  // The page was cleared.
  void newpage();
  // How many strokes were painted from what was kept of them.
  std::size_t replayed() const { return replayed_; }

 private:
  // A slot of the tables of kept and seen strokes: the high half of the
  // stroke's hash, and the index of what is kept (plus one; 0: free) or the
  // page it was seen on.
  struct Slot {
    std::uint32_t tag = 0, value = 0;
  };
  void slot(std::uint64_t h, std::size_t index);

  std::vector<Kept> kept_;
  std::vector<Slot> keptslots_, seen_;
  std::size_t keptruns_ = 0, keptpixels_ = 0, keptpoints_ = 0;
  std::uint32_t page_ = 1;
  bool full_ = false;  // something was not kept on this page for want of room
  std::size_t replayed_ = 0;
};

inline StrokeCache::Kept* StrokeCache::find(std::uint64_t h, const Stroke& s) {
  const auto tag = static_cast<std::uint32_t>(h >> 32);
  for (std::size_t i = h % keptslots;; i = (i + 1) % keptslots) {
    const Slot& slot = keptslots_[i];
    if (slot.value == 0) return nullptr;
    if (slot.tag != tag) continue;
    Kept& k = kept_[slot.value - 1];
    if (k.stroke.same(s)) return &k;
  }
}

}  // namespace canvas
