#pragma once
// A small PNG writer with no library behind it (stored, uncompressed deflate blocks): enough for
// placeholder images. The file appears complete or not at all (written aside, then renamed).
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::headless {

// `pixels`: rows top to bottom, `channels` bytes a pixel (1 grey, 3 RGB, 4 RGBA).
bool WritePng(const std::filesystem::path& path, int width, int height, int channels,
              const std::vector<std::uint8_t>& pixels);

}  // namespace platform::headless
