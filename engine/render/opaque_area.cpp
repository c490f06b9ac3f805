#include "engine/render/opaque_area.h"

#include <vector>

namespace engine {

Rect LargestOpaqueRect(const Image& image) {
  // Row by row, the height of the opaque column ending at each pixel; the largest rectangle under
  // that skyline (kept on a stack of rising heights) is the best ending on this row.
  const int width = image.width(), height = image.height();
  std::vector<int> columns(static_cast<std::size_t>(width) + 1, 0);  // a zero past the end closes the skyline
  std::vector<int> rising;
  Rect best;
  long long bestArea = 0;
  const std::uint8_t* pixels = image.data();
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * image.pitch();
    for (int x = 0; x < width; ++x) columns[x] = row[x * 4 + 3] == 255 ? columns[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      while (!rising.empty() && columns[rising.back()] >= columns[x]) {
        const int h = columns[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const long long area = static_cast<long long>(h) * (x - left);
        if (area > bestArea) {
          bestArea = area;
          best = {static_cast<float>(left), static_cast<float>(y - h + 1), static_cast<float>(x - left), static_cast<float>(h)};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

}  // namespace engine
