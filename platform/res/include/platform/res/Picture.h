#pragma once
// A decoded picture: 32-bit pixels 0xAARRGGBB, not premultiplied, row after row, no padding.
#include <cstdint>
#include <vector>

namespace res {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool IsNull() const { return width <= 0 || height <= 0; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace res
