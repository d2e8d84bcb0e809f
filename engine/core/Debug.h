#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

// Lines for development tools. They have no effect on play: the renderer draws them, a headless
// run only keeps them. Each frame starts a fresh list; once a frame has ended its lines stay
// readable until the next frame draws or ends.
class Debug {
public:
    struct Line {
        Vector3 from{0.0f};
        Vector3 to{0.0f};
        Color color{1.0f};
    };

    static void DrawLine(const Vector3& from, const Vector3& to, const Color& color = kWhite);
    static void DrawRay(const Vector3& start, const Vector3& direction, const Color& color = kWhite);
    // The lines of the frame under way, or of the frame just ended when this one has drawn none.
    static const std::vector<Line>& Lines();
    static void Clear();

    static constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
    static constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
};

}  // namespace engine
