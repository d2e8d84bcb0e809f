/*
 * Checks a record's numbers against closed ranges or, while a collector is active, notes the
 * ranges and judges nothing. The active collector is kept in the current engine context. A new one
 * remembers the one it displaces and puts it back when destroyed, so nested collectors must end in
 * reverse order of creation.
 */
#include "engine/assets/FieldRange.h"

#include "engine/assets/AssetReport.h"
#include "engine/core/EngineContext.h"

namespace engine {
namespace {
struct ListeningCollector : EngineContext::Part {
    FieldRange::Collector* Active = nullptr;
};

FieldRange::Collector*& ActiveCollector() { return EngineContext::Current().Get<ListeningCollector>().Active; }
}  // namespace

FieldRange::Collector::Collector() : m_Outer(ActiveCollector()) { ActiveCollector() = this; }

FieldRange::Collector::~Collector() { ActiveCollector() = m_Outer; }

void FieldRange::Check(std::string_view field, float value, float min, float max) {
    if (Collector* collector = ActiveCollector()) {
        collector->m_Ranges.push_back({std::string(field), min, max});
        return;
    }
    // NaN fails both comparisons, so it is reported; testing for value < min or value > max
    // instead would let it pass.
    if (value >= min && value <= max) return;
    m_Passed = false;
    AssetReport::Error("{}.{}: expected {} to {}, found {}", m_Where, field, min, max, value);
}

void FieldRange::Check(std::string_view field, int value, int min, int max) {
    if (Collector* collector = ActiveCollector()) {
        collector->m_Ranges.push_back({std::string(field), static_cast<double>(min), static_cast<double>(max)});
        return;
    }
    if (value >= min && value <= max) return;
    m_Passed = false;
    AssetReport::Error("{}.{}: expected {} to {}, found {}", m_Where, field, min, max, value);
}

}  // namespace engine
