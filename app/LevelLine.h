#pragma once

#include "engine/core/EnumNames.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <span>

namespace brawl {

enum class LevelResult { Won, Lost, Timeout };

std::span<const engine::EnumName<LevelResult>> EnumNames(LevelResult);
// The "result" of a level line ("won"); "timeout" for a value outside the enumeration.
const char* ToString(LevelResult i_Result);

// One finished level as `brawl sim` and `brawl play` print it: begun when the level starts (its
// counter, template, pass and fighters), finished when it ends (result, game seconds, kills, size),
// with the reward the screens paid.
class LevelLine {
public:
    // What the current level is, read now (before it starts).
    static LevelLine Begin();
    // The result, game seconds since Begin, kills and size, read now; a later call overwrites.
    void Finish(LevelResult i_Result);
    // What the completed screen paid.
    void SetReward(int i_Reward);
    // The reward the completed screen paid at its last showing; 0 when it paid nothing.
    static int PaidReward();
    // One JSON object, or one sentence, and a newline.
    void Write(std::ostream& out, bool i_Json) const;

private:
    nlohmann::ordered_json m_Fields;
    float m_StartedAt = 0.0f;
};

}  // namespace brawl
