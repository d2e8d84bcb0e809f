/*
 * Keeps the drawn lines in a part of the engine context, stamped with their frame number; drawing
 * and reading compare that stamp with the clock, so old lines drop out without a call at frame
 * end.
 */
#include "engine/core/Debug.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct LineList : EngineContext::Part {
    std::vector<Debug::Line> Lines;
    int Frame = -1;  // the frame the lines were drawn in
};

LineList& L() { return EngineContext::Current().Get<LineList>(); }

}  // namespace

void Debug::DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
    LineList& list = L();
    if (list.Frame != Time::FrameCount()) {
        list.Lines.clear();
        list.Frame = Time::FrameCount();
    }
    list.Lines.push_back(Line{from, to, color});
}

void Debug::DrawRay(const Vector3& start, const Vector3& direction, const Color& color) {
    DrawLine(start, start + direction, color);
}

const std::vector<Debug::Line>& Debug::Lines() {
    static const std::vector<Line> kNone;
    const LineList& list = L();
    const int frame = Time::FrameCount();
    // Lines stamped 7 are returned in frames 7 and 8, and from 9 on the result is empty. In frame
    // 0 the unset stamp -1 matches too, but its list is empty.
    return list.Frame == frame || list.Frame == frame - 1 ? list.Lines : kNone;
}

void Debug::Clear() {
    L().Lines.clear();
    L().Frame = -1;
}

}  // namespace engine
