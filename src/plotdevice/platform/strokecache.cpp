#include "plotdevice/platform/strokecache.hpp"

#include <algorithm>
#include <cstring>

#include "plotdevice/platform/quad.hpp"

namespace canvas {

namespace {
// Bounds on what is kept of repeated strokes: runs of pixels (8 bytes
// each), their pixels (2) and points (16, a part counting as one, and a
// stroke's own record with the heads of the four blocks it holds as
// `record` more), a stroke taking at most a quarter of each; strokes kept
// (half the slots of their table), and strokes remembered as seen.
constexpr std::size_t maxkeptruns = std::size_t{1} << 19, maxkeptpixels = std::size_t{1} << 21,
                      maxkeptpoints = std::size_t{1} << 18;
constexpr std::size_t maxkept = StrokeCache::keptslots / 2;
constexpr std::size_t record = (sizeof(StrokeCache::Kept) + 4 * 16 + 15) / 16;
constexpr std::size_t seenslots = 32768, seenways = 8;

std::size_t points(const Stroke& s) {
  return s.points.size() + s.parts.size() + record;
}
}  // namespace

StrokeCache::StrokeCache() : keptslots_(keptslots), seen_(seenslots) {}

// The table of strokes seen holds eight to a set, so that two strokes drawn
// on every page meeting in one slot do not push each other out for good; a
// stroke not found takes the place of the one seen longest ago.
bool StrokeCache::repeated(std::uint64_t h, const Stroke& s) {
  const auto tag = static_cast<std::uint32_t>(h >> 32);
  Slot* set = &seen_[h % seenslots & ~std::size_t{seenways - 1}];
  Slot* found = set;
  for (Slot* slot = set; slot < set + seenways; ++slot) {
    if (slot->tag == tag) {
      found = slot;
      break;
    }
    if (slot->value < found->value) found = slot;
  }
  Slot& seen = *found;
  if (seen.tag != tag || seen.value == page_ || points(s) > maxkeptpoints / 4) {
    seen = {tag, page_};
    return false;
  }
  if (!full_ && kept_.size() < maxkept) return true;
  // No room: it stays seen before, to be kept once what the page does not
  // draw has given way.
  full_ = true;
  return false;
}

void StrokeCache::keep(std::uint64_t h, Kept&& k) {
  if (k.runs.size() > maxkeptruns / 4 || k.alpha.size() > maxkeptpixels / 4) return;
  if (kept_.size() >= maxkept || keptruns_ + k.runs.size() > maxkeptruns ||
      keptpixels_ + k.alpha.size() > maxkeptpixels || keptpoints_ + points(k.stroke) > maxkeptpoints) {
    full_ = true;
    return;
  }
  k.runs.shrink_to_fit();
  k.alpha.shrink_to_fit();
  k.page = page_;
  keptruns_ += k.runs.size();
  keptpixels_ += k.alpha.size();
  keptpoints_ += points(k.stroke);
  kept_.push_back(std::move(k));
  slot(h, kept_.size() - 1);
}

void StrokeCache::slot(std::uint64_t h, std::size_t index) {
  std::size_t i = h % keptslots;
  while (keptslots_[i].value != 0) i = (i + 1) % keptslots;
  keptslots_[i] = {static_cast<std::uint32_t>(h >> 32), static_cast<std::uint32_t>(index + 1)};
}

// What the page just ended drew stays, the rest gives way: a page drawing
// more repeated strokes than fit paints those kept from what was kept on
// every page, rather than keeping them anew each time.
void StrokeCache::newpage() {
  if (full_) {
    const std::uint32_t last = page_;
    std::erase_if(kept_, [last](const Kept& k) { return k.page != last; });
    std::fill(keptslots_.begin(), keptslots_.end(), Slot{});
    keptruns_ = keptpixels_ = keptpoints_ = 0;
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      const Kept& k = kept_[i];
      slot(k.stroke.hash(), i);
      keptruns_ += k.runs.size();
      keptpixels_ += k.alpha.size();
      keptpoints_ += points(k.stroke);
    }
    full_ = false;
  }
  ++page_;
}

void StrokeCache::replay(Kept& k, unsigned char* data, std::uint32_t rgb) {
  ++replayed_;
  k.page = page_;
  auto* page = reinterpret_cast<std::uint32_t*>(data);
  const Quad quad(rgb);
  const std::uint16_t* a = k.alpha.data();
  for (const Run& r : k.runs) {
    quad.replay(page + r.at, a, r.count);
    a += r.count;
  }
}

}  // namespace canvas
