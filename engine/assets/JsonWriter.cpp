/*
 * Supplies the writers that need no template: floats go through text so that their JSON numbers
 * stay short, and quaternions and curves become arrays.
 */
#include "engine/assets/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace engine {

double JsonWriter::ShortestDouble(float value) {
    // Infinities and NaN have no shortest digits to look for, so they pass through unchanged.
    if (!std::isfinite(value)) return static_cast<double>(value);
    const std::string text = fmt::format("{}", value);
    return std::strtod(text.c_str(), nullptr);
}

Json JsonWriter::WriteValue(const glm::quat& value) {
    return Json::array({ShortestDouble(value.x), ShortestDouble(value.y), ShortestDouble(value.z),
                        ShortestDouble(value.w)});
}

Json JsonWriter::WriteValue(const AnimationCurve& value) {
    std::vector<Keyframe> keys = value.Keys();
    return WriteValue(keys);
}

}  // namespace engine
