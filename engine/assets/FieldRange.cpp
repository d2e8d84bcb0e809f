/*
 * Checks numbers against inclusive bounds and reports each one outside through AssetReport. A
 * failure clears m_Passed for good, so one Passed() call after several checks covers them all.
 */
#include "engine/assets/FieldRange.h"

#include "engine/assets/AssetReport.h"

namespace engine {

void FieldRange::Check(std::string_view field, float value, float min, float max) {
    // Written as a positive test so that NaN, which fails every comparison, is reported too.
    if (value >= min && value <= max) return;
    m_Passed = false;
    AssetReport::Error("{}.{}: expected {} to {}, found {}", m_Where, field, min, max, value);
}

void FieldRange::Check(std::string_view field, int value, int min, int max) {
    if (value >= min && value <= max) return;
    m_Passed = false;
    AssetReport::Error("{}.{}: expected {} to {}, found {}", m_Where, field, min, max, value);
}

}  // namespace engine
