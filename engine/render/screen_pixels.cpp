#include "engine/render/screen_pixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

/// One pixel at a time: two channels in each half of a word. A channel times an alpha stays
/// below 2^16, and the two halves of a mix add up to at most 255, so no channel spills over.
void BlendEach(std::uint32_t* screen, const std::uint32_t* picture, int count) {
  constexpr std::uint32_t kEven = 0x00FF00FFu;  // blue and red
  for (int i = 0; i < count; ++i) {
    const std::uint32_t p = picture[i];
    const std::uint32_t a = p >> 24;
    if (a == 0) continue;
    if (a == 255) {
      screen[i] = p;
      continue;
    }
    const std::uint32_t s = screen[i], keep = 255 - a;
    const std::uint32_t even = ((p & kEven) * a >> 8 & kEven) + ((s & kEven) * keep >> 8 & kEven);
    // Green, and alpha, which SDL mixes with the picture's side weighed 255 instead of a.
    const std::uint32_t odd = ((p >> 8 & 0xFFu) * a >> 8 | (a * 255 >> 8) << 16) + ((s >> 8 & kEven) * keep >> 8 & kEven);
    screen[i] = even | odd << 8;
  }
}

}  // namespace

void BlendOver(std::uint32_t* screen, const std::uint32_t* picture, int count) {
  int done = 0;
#if defined(__SSE2__)
  // Four pixels at a time, each channel in 16 bits: the same sums as BlendEach, then the clear
  // and the opaque pixels picked from the screen and the picture as they are.
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i opaqueAlpha = _mm_set1_epi32(255);
  const auto mix = [&](__m128i p, __m128i s) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xFF), 0xFF);  // each pixel's alpha, in all its lanes
    const __m128i weight = _mm_or_si128(a, alphaLanes), keep = _mm_xor_si128(a, full);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(p, weight), 8), _mm_srli_epi16(_mm_mullo_epi16(s, keep), 8));
  };
  for (; done + 4 <= count; done += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + done));
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(screen + done));
    const __m128i alpha = _mm_srli_epi32(p, 24);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, opaqueAlpha);
    __m128i out = _mm_packus_epi16(mix(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(s, zero)),
                                   mix(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(s, zero)));
    out = _mm_or_si128(_mm_and_si128(opaque, p), _mm_andnot_si128(opaque, out));
    out = _mm_or_si128(_mm_and_si128(clear, s), _mm_andnot_si128(clear, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(screen + done), out);
  }
#endif
  BlendEach(screen + done, picture + done, count - done);
}

}  // namespace engine
