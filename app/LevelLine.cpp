/*
 * Gathers the facts of one level into a JSON object and prints them as JSON or as a sentence.
 * Begin stores what is known at the start and the game time; Finish adds the outcome from the
 * current level and the game manager, and SetReward the money. Write only reads the object, so the
 * caller must have gone through Begin and Finish before it. PaidReward stands apart and asks the
 * completed screen, so its answer has to be fetched while that showing still counts.
 */
#include "app/LevelLine.h"

#include "engine/core/Time.h"
#include "framework/core/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "engine/core/GameObject.h"
#include "framework/shop/eItemType.h"
#include "game/fighters/Character.h"
#include "game/fighters/Player.h"
#include "game/fighters/Skin.h"
#include "game/fighters/SkinSetter.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/screens/MenuManager.h"
#include "game/screens/Screen_LevelCompleted.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <ostream>

namespace brawl {

namespace {
// Keeps as many decimals as i_Scale has zeros: 12.34567 with 1000 becomes 12346 / 1000 = 12.346.
double Rounded(double i_Value, double i_Scale) { return std::round(i_Value * i_Scale) / i_Scale; }

// The index of the look of that type the player's rig shows; -1 when none shows.
int WornLook(const Player* i_Player, eItemType i_Type) {
    // The player, the rig and the setter may each be missing; a null is carried down to the single
    // check below, which gives -1.
    const ::Character* rig = i_Player ? i_Player->Character.Get() : nullptr;
    const SkinSetter* setter = rig ? (i_Type == eItemType::Outfit ? rig->m_BodySetter.Get() : rig->m_FistSetter.Get()) : nullptr;
    if (!setter) return -1;
    // The first skin whose object is active decides; empty entries are passed over.
    for (const auto& skin : setter->Skins()) {
        if (skin && skin->gameObject().ActiveSelf()) return skin->Index;
    }
    return -1;
}
}  // namespace

// The parameter has no name because only its type matters, to pick this overload. The table is
// static, so the returned span stays valid after the call.
std::span<const engine::EnumName<LevelResult>> EnumNames(LevelResult) {
    static constexpr std::array<engine::EnumName<LevelResult>, 3> k_Names{{
        {LevelResult::Won, "won"},
        {LevelResult::Lost, "lost"},
        {LevelResult::Timeout, "timeout"},
    }};
    return k_Names;
}

const char* ToString(LevelResult i_Result) { return engine::EnumToString(i_Result, "timeout"); }

LevelLine LevelLine::Begin() {
    using CopperleafSDK::GameConfig;
    using CopperleafSDK::StorageManager;
    LevelLine line;
    const GameConfig* config = GameConfig::Instance();
    const Level* level = Level::Current();
    // The JSON type is the ordered one, so this order is the order of the printed keys. Without a
    // config or a level the fields still exist, with "", 0 or -1, which lets Write read them
    // unchecked.
    line.m_Fields = {
        {"level", StorageManager::CurrentLevel()},
        {"template", config ? config->Levels.CurrentLevel().value_or("") : ""},
        {"loop", config ? config->Levels.LoopCount() : 0},
        {"fighters", level ? static_cast<int>(level->Characters.size()) : 0},
        // What the player wears in this level.
        {"outfit", WornLook(level ? level->Player.Get() : nullptr, eItemType::Outfit)},
        {"fist", WornLook(level ? level->Player.Get() : nullptr, eItemType::Fist)},
    };
    line.m_StartedAt = engine::Time::GameTime();
    return line;
}

void LevelLine::Finish(LevelResult i_Result) {
    const GameManager* flow = GameManager::Instance();
    const Level* level = Level::Current();
    const Player* player = level ? level->Player.Get() : nullptr;
    // Assigning by key replaces an earlier value in its place. A level lost, revived and then won
    // thus ends with one "result", "won", and with the later time and kills.
    m_Fields["result"] = ToString(i_Result);
    m_Fields["seconds"] = Rounded(engine::Time::GameTime() - m_StartedAt, 1000.0);
    m_Fields["kills"] = flow ? flow->PlayerKillCount : 0;
    m_Fields["kill_bonus"] = flow ? flow->KillBonusMoney() : 0;
    m_Fields["player_size"] = Rounded(player ? player->TotalScale() : 0.0, 1000.0);
}

void LevelLine::SetReward(int i_Reward) { m_Fields["reward"] = i_Reward; }

int LevelLine::PaidReward() {
    const MenuManager* menus = MenuManager::Existing();
    const Screen_LevelCompleted* screen = menus ? menus->GetMenuScreen<Screen_LevelCompleted>() : nullptr;
    return screen && screen->IsRewardPaid() ? screen->MoneyToReceive() : 0;
}

void LevelLine::Write(std::ostream& out, bool i_Json) const {
    // Both forms end in a newline, but only the JSON form is flushed here.
    if (i_Json) {
        // Flushed line by line, so a reader (or a run that is killed) sees every finished level.
        out << m_Fields.dump() << std::endl;
        return;
    }
    // Level and loop are stored from 0 and shown from 1, so level 0 in loop 0 reads "level 1" and
    // "pass 1". Reading a missing key with [] on a const object is not allowed, so Finish must
    // have run; only the reward has a fallback, 0.
    out << fmt::format("level {}: {}, pass {}, {} fighters, outfit {}, fist {}: {} after {:.1f} s, {} kills, size {:.2f}, "
                       "reward {}\n",
                       m_Fields["level"].get<int>() + 1, m_Fields["template"].get<std::string>(),
                       m_Fields["loop"].get<int>() + 1, m_Fields["fighters"].get<int>(), m_Fields["outfit"].get<int>(),
                       m_Fields["fist"].get<int>(),
                       m_Fields["result"].get<std::string>(), m_Fields["seconds"].get<double>(),
                       m_Fields["kills"].get<int>(), m_Fields["player_size"].get<double>(),
                       m_Fields.value("reward", 0));
}

}  // namespace brawl
