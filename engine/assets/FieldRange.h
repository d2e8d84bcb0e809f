#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    // While one lives, checks judge nothing and note their ranges instead: how a tool learns the
    // range each field of a record keeps to, from the record's own checks.
    class Collector {
    public:
        struct Range {
            std::string Field;
            double Min;
            double Max;
        };
        Collector();
        ~Collector();
        Collector(const Collector&) = delete;
        Collector& operator=(const Collector&) = delete;
        const std::vector<Range>& Ranges() const { return m_Ranges; }

    private:
        friend class FieldRange;
        std::vector<Range> m_Ranges;
        Collector* m_Outer;
    };

private:
    std::string m_Where;
    bool m_Passed = true;
};

}  // namespace engine
