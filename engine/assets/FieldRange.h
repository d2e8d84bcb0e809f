#pragma once

#include <string>
#include <string_view>

namespace engine {

// Ranges for authored numbers that the game cannot work outside of (a speed of 1e30, a step
// count of two billion). Used from a record's OnAfterDeserialize: each value outside is an asset
// error naming the file and the field, and the record reports that it failed.
class FieldRange {
public:
    explicit FieldRange(std::string_view where) : m_Where(where) {}

    void Check(std::string_view field, float value, float min, float max);
    void Check(std::string_view field, int value, int min, int max);
    bool Passed() const { return m_Passed; }

private:
    std::string m_Where;
    bool m_Passed = true;
};

}  // namespace engine
