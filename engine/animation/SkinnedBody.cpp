/*
 * Holds a list of named blend shapes with their weights, reached by index or by name. Weight
 * access goes through CheckIndex or IndexOf, which log a bad lookup; a read then gives 0 and a
 * write does nothing. Both share m_Reported, so the same message is logged only once per body.
 */
#include "engine/animation/SkinnedBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

SkinnedBody::SkinnedBody(std::vector<std::string> blendShapeNames) {
    for (std::string& name : blendShapeNames) AddBlendShape(std::move(name));
}

// A name that already exists returns its index and keeps its weight. New shapes go to the end, so
// earlier indexes stay valid.
int SkinnedBody::AddBlendShape(std::string name) {
    const int existing = GetBlendShapeIndex(name);
    if (existing >= 0) return existing;
    m_Shapes.push_back({std::move(name), 0.0f});
    return BlendShapeCount() - 1;
}

int SkinnedBody::GetBlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        if (m_Shapes[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

std::string SkinnedBody::GetBlendShapeName(int index) const {
    return index >= 0 && index < BlendShapeCount() ? m_Shapes[index].Name : std::string();
}

// The message text itself is the key for repeats. It contains the shape count, so the same bad
// index is logged again once shapes have been added.
bool SkinnedBody::CheckIndex(int index) const {
    if (index >= 0 && index < BlendShapeCount()) return true;
    std::string text = fmt::format("SkinnedBody on '{}': there is no blend shape {} (it has {})", gameObject().Name(),
                                   index, BlendShapeCount());
    if (std::find(m_Reported.begin(), m_Reported.end(), text) == m_Reported.end()) {
        Log::Error(text);
        m_Reported.push_back(std::move(text));
    }
    return false;
}

// The reporting form of GetBlendShapeIndex, which returns -1 silently and so suits a mere test for
// a shape.
int SkinnedBody::IndexOf(std::string_view name) const {
    const int index = GetBlendShapeIndex(name);
    if (index >= 0) return index;
    std::string text = fmt::format("SkinnedBody on '{}': there is no blend shape named '{}'", gameObject().Name(), name);
    if (std::find(m_Reported.begin(), m_Reported.end(), text) == m_Reported.end()) {
        Log::Error(text);
        m_Reported.push_back(std::move(text));
    }
    return -1;
}

float SkinnedBody::GetBlendShapeWeight(int index) const { return CheckIndex(index) ? m_Shapes[index].Weight : 0.0f; }

float SkinnedBody::GetBlendShapeWeight(std::string_view name) const {
    const int index = IndexOf(name);
    return index >= 0 ? m_Shapes[index].Weight : 0.0f;
}

// The weight is stored as given, without clamping.
void SkinnedBody::SetBlendShapeWeight(int index, float weight) {
    if (CheckIndex(index)) m_Shapes[index].Weight = weight;
}

void SkinnedBody::SetBlendShapeWeight(std::string_view name, float weight) {
    const int index = IndexOf(name);
    if (index >= 0) m_Shapes[index].Weight = weight;
}

}  // namespace engine
