#pragma once
// Pixels composited through a coverage in 256ths, one by one or four at a
// time where the processor has the instructions: the page's rasteriser
// paints with them, and the stroke cache paints again what it kept.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace canvas {

// Areas are summed in units of 1/65536 of a pixel.
constexpr std::int32_t one = 65536;

// The colour over the pixel by the coverage, in 256ths: 0 keeps the pixel,
// 256 gives the colour.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t rgb, std::uint32_t a) {
  const std::uint32_t na = 256 - a;
  const std::uint32_t rb = ((rgb & 0xFF00FF) * a + (dst & 0xFF00FF) * na + 0x800080) >> 8 & 0xFF00FF;
  const std::uint32_t g = ((rgb & 0xFF00) * a + (dst & 0xFF00) * na + 0x8000) >> 8 & 0xFF00;
  return 0xFF000000u | rb | g;
}

// Coverage, 0 to 1 or beyond where pieces overlap, in 256ths.
inline std::uint32_t alpha256(std::int32_t sum) {
  const auto a = static_cast<std::uint32_t>(std::min(std::abs(sum), one));
  return (a + 128) >> 8;
}

// Antialiased pixels painted four at a time, where the processor has the
// instructions, as alpha256 and over paint them one by one: the running
// sum of four cells, their coverage in 256ths, each channel
// (c a + d (256 - a) + 128) / 256.
class Quad {
 public:
  explicit Quad(std::uint32_t rgb) : rgb_(rgb) {
#ifdef __SSE2__
    colour_ = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(rgb)), _mm_setzero_si128());
#endif
  }
  // From x while x < end, four pixels at a time within the first limit;
  // returns where it stopped. Past the end the cells are zero and the sum
  // back to what leaves a pixel as it is. sum is carried on.
  int run(std::int32_t* row, std::uint32_t* px, int x, int end, int limit, std::int32_t& sum) const {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256), half = _mm_set1_epi32(128);
    const __m128i solid = _mm_set1_epi32(static_cast<int>(0xFF000000u | rgb_));
    __m128i carry = _mm_set1_epi32(sum);
    for (; x < end && x + 4 <= limit; x += 4) {
      __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(c, zero)) == 0xFFFF) {
        // Four pixels between edges: not covered, or wholly.
        const std::uint32_t a = alpha256(_mm_cvtsi128_si32(carry));
        if (a == 256)
          _mm_storeu_si128(reinterpret_cast<__m128i*>(px + x), solid);
        else if (a > 0)
          blend(px + x, _mm_set1_epi16(static_cast<short>(a)));
        continue;
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), zero);
      c = _mm_add_epi32(c, _mm_slli_si128(c, 4));
      c = _mm_add_epi32(c, _mm_slli_si128(c, 8));
      c = _mm_add_epi32(c, carry);
      carry = _mm_shuffle_epi32(c, 0xFF);
      // |sum| in 256ths, at most 256: rounded, then saturated to 16 bits
      // and cut at 256.
      const __m128i sign = _mm_srai_epi32(c, 31);
      const __m128i a = _mm_srli_epi32(_mm_add_epi32(_mm_sub_epi32(_mm_xor_si128(c, sign), sign), half), 8);
      const __m128i a16 = _mm_min_epi16(_mm_packs_epi32(a, a), full);
      blend(px + x, _mm_unpacklo_epi16(a16, a16));
    }
    sum = _mm_cvtsi128_si32(carry);
#else
    (void)row, (void)px, (void)end, (void)limit, (void)sum;
#endif
    return x;
  }
  // The n pixels from px through their coverages a (in 256ths).
  void replay(std::uint32_t* px, const std::uint16_t* a, std::uint32_t n) const {
    std::uint32_t i = 0;
#ifdef __SSE2__
    for (; i + 4 <= n; i += 4) {
      const __m128i a4 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + i));
      blend(px + i, _mm_unpacklo_epi16(a4, a4));
    }
#endif
    for (; i < n; ++i) px[i] = over(px[i], rgb_, a[i]);
  }

 private:
#ifdef __SSE2__
  // The colour over four pixels; the coverages of pixels 0 to 3 doubled in
  // the eight 16-bit lanes of a2.
  void blend(std::uint32_t* px, __m128i a2) const {
    const __m128i zero = _mm_setzero_si128(), w256 = _mm_set1_epi16(256), round = _mm_set1_epi16(128);
    // Each pixel's coverage in the four 16-bit lanes of its channels.
    const __m128i a01 = _mm_unpacklo_epi32(a2, a2), a23 = _mm_unpackhi_epi32(a2, a2);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
    const __m128i d01 = _mm_unpacklo_epi8(d, zero), d23 = _mm_unpackhi_epi8(d, zero);
    auto mix = [&](__m128i dst, __m128i cover) {
      const __m128i sum =
          _mm_add_epi16(_mm_mullo_epi16(colour_, cover), _mm_mullo_epi16(dst, _mm_sub_epi16(w256, cover)));
      return _mm_srli_epi16(_mm_add_epi16(sum, round), 8);
    };
    const __m128i out = _mm_packus_epi16(mix(d01, a01), mix(d23, a23));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(px),
                     _mm_or_si128(out, _mm_set1_epi32(static_cast<int>(0xFF000000u))));
  }
  __m128i colour_;  // the colour's channels in 16-bit lanes, twice
#endif
  std::uint32_t rgb_;
};

}  // namespace canvas
