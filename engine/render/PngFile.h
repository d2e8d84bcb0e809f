#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes RGBA8 pixels (rows from the top) as a PNG. False, with an error naming the file, when
// the pixels do not match the size or the file cannot be written.
bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& pixels);

}  // namespace engine
