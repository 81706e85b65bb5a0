#include "plotdevice/platform/strokecache.hpp"

#include <algorithm>
#include <cstring>

#include "plotdevice/platform/quad.hpp"

namespace canvas {

namespace {
// Bounds on what is kept of repeated strokes: runs of pixels (8 bytes
// each), their pixels (2) and points (16, a part counting as one), a stroke
// taking at most a quarter of each; strokes kept (half the slots of their
// table), and strokes remembered as seen.
constexpr std::size_t maxkeptruns = std::size_t{1} << 19, maxkeptpixels = std::size_t{1} << 21,
                      maxkeptpoints = std::size_t{1} << 18;
constexpr std::size_t keptslots = 4096, seenslots = 8192, seenways = 8;

std::size_t points(const Stroke& s) {
  return s.points.size() + s.parts.size();
}
}  // namespace

bool Stroke::same(const Stroke& o) const {
  return fill == o.fill && (fill || width == o.width) && parts == o.parts &&
         points.size() == o.points.size() &&
         std::memcmp(points.data(), o.points.data(), points.size() * sizeof(Pt)) == 0;
}

// Two independent lanes, x and y, mixed at the end. A point on the grid has
// the low half of its bits zero: each is folded onto the low half first,
// and the end mixed down again, since the slot of a stroke is taken from
// the low bits of its hash.
std::uint64_t Stroke::hash() const {
  std::uint64_t hx = 0, hy = 0;
  auto add = [&](std::uint64_t u0, std::uint64_t u1) {
    hx = (hx ^ u0 ^ (u0 >> 32)) * 0x9E3779B97F4A7C15u;
    hy = (hy ^ u1 ^ (u1 >> 32)) * 0xBF58476D1CE4E5B9u;
  };
  auto bits = [](double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
  };
  add(bits(fill ? 0.0 : width), bits(fill ? 1.0 : 0.0));
  for (const Part& part : parts) add(std::uint64_t{part.kind} << 32 | part.count, bits(part.side));
  for (const Pt& q : points) add(bits(q.x), bits(q.y));
  std::uint64_t h = hx ^ (hy >> 31) ^ (hy << 33);
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9u;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBu;
  return h ^ (h >> 31);
}

StrokeCache::StrokeCache() : keptslots_(keptslots), seen_(seenslots) {}

const StrokeCache::Kept* StrokeCache::find(std::uint64_t h, const Stroke& s) const {
  const auto tag = static_cast<std::uint32_t>(h >> 32);
  for (std::size_t i = h % keptslots;; i = (i + 1) % keptslots) {
    const Slot& slot = keptslots_[i];
    if (slot.value == 0) return nullptr;
    if (slot.tag != tag) continue;
    const Kept& k = kept_[slot.value - 1];
    if (k.stroke.same(s)) return &k;
  }
}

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
  return true;
}

void StrokeCache::keep(std::uint64_t h, Kept&& k) {
  if (k.runs.size() > maxkeptruns / 4 || k.alpha.size() > maxkeptpixels / 4) return;
  if (kept_.size() >= keptslots / 2 || keptruns_ + k.runs.size() > maxkeptruns ||
      keptpixels_ + k.alpha.size() > maxkeptpixels || keptpoints_ + points(k.stroke) > maxkeptpoints) {
    kept_.clear();
    std::fill(keptslots_.begin(), keptslots_.end(), Slot{});
    keptruns_ = keptpixels_ = keptpoints_ = 0;
  }
  std::size_t i = h % keptslots;
  while (keptslots_[i].value != 0) i = (i + 1) % keptslots;
  keptruns_ += k.runs.size();
  keptpixels_ += k.alpha.size();
  keptpoints_ += points(k.stroke);
  kept_.push_back(std::move(k));
  keptslots_[i] = {static_cast<std::uint32_t>(h >> 32), static_cast<std::uint32_t>(kept_.size())};
}

void StrokeCache::replay(const Kept& k, unsigned char* data, std::uint32_t rgb) {
  ++replayed_;
  auto* page = reinterpret_cast<std::uint32_t*>(data);
  const Quad quad(rgb);
  const std::uint16_t* a = k.alpha.data();
  for (const Run& r : k.runs) {
    quad.replay(page + r.at, a, r.count);
    a += r.count;
  }
}

}  // namespace canvas
