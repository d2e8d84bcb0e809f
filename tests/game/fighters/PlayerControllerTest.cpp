/*
 * Exercises the player from input to outcome: the button and joystick, punches in several input
 * modes, steering, the effects of hits and kills, the final duel and the credit for falls. The
 * fixture sets up a floor, a running game and a recording effects manager, and its tests then make
 * their own player and the opponents they need. Tests about kills or duels also install a level
 * object whose list of living fighters decides whether the fight goes on. Where recorded moments
 * are checked, the list is cleared just before the action under test.
 */
#include "CombatWorld.h"

#include "engine/physics/Collision.h"
#include "framework/input/InputManager.h"
#include "framework/ui/HUDManager.h"
#include "framework/services/JuiceManager.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/Player.h"
#include "game/level/Level.h"
#include "game/scene/Layers.h"
#include "platform/joystick/Joystick.h"

#include <optional>

namespace fighter_tests {
namespace {

using CopperleafSDK::eInputMode;
using CopperleafSDK::eJuice;
using engine::Vector2;

// Notes every moment played instead of playing it.
class RecordingJuice : public CopperleafSDK::JuiceManager {
public:
    // In order and with repeats, so comparing the whole list also catches an extra or doubled
    // moment.
    std::vector<eJuice> Played;
    void JuiceIt(eJuice i_Juice) override { Played.push_back(i_Juice); }
};

using PlayerFighter = Combatant<Player>;
using EnemyFighter = Combatant<Enemy>;

// The player on a floor in Playing, steered by the input manager through its joystick, with
// punches that play as the fighter's animations do.
class PlayerControllerTest : public CombatWorld {
protected:
    PlayerControllerTest() {
        Ground();
        flow = StartPlaying();
        input = scene().CreateGameObject("InputManager")->AddComponent<CopperleafSDK::InputManager>();
        joystick = scene().CreateGameObject("Joystick")->AddComponent<platform::Joystick>();
        // Tests steer this joystick, and the assignment makes it the one the HUD manager holds.
        // That manager must already exist here, as its instance is used unchecked.
        CopperleafSDK::HUDManager::Instance()->Joystick = joystick;
        juice = scene().CreateGameObject("JuiceManager")->AddComponent<RecordingJuice>();
    }

    PlayerFighter* MakePlayer(const Vector3& i_Position = Vector3(0.0f)) {
        PlayerFighter* player = Make<PlayerFighter>("Player", i_Position);
        GivePunchAnimations(*player);
        AddKnockOutEffects(*player);
        // One frame passes so that the player has been through an update before a test sends it
        // input.
        Frames(1);
        return player;
    }

    // A level object that only keeps the list of the living: inactive, so it takes no fighters
    // from the pools.
    Level& LevelOf(std::vector<CharacterBase*> i_Alive) {
        GameObject* object = scene().CreateGameObject("Level");
        object->SetActive(false);
        auto* level = object->AddComponent<Level>();
        // The list decides what a kill means: with a single bot beside the player, that bot's
        // death ends the level.
        for (CharacterBase* fighter : i_Alive) level->AliveCharacters.emplace_back(fighter);
        flow->CurrentLevel = level;
        return *level;
    }

    GameManager* flow = nullptr;
    CopperleafSDK::InputManager* input = nullptr;
    platform::Joystick* joystick = nullptr;
    RecordingJuice* juice = nullptr;
};

TEST_F(PlayerControllerTest, ActionButtonChargesWhileHeldAndStrikesOnRelease) {
    config().GamePlay.PlayerAttacks.PunchChargeSpeed = 2.0f;  // full in half a second
    PlayerFighter* player = MakePlayer();

    input->ActionButtonDown();
    EXPECT_TRUE(player->IsChargingPunch());
    Seconds(0.25f);
    EXPECT_NEAR(player->PunchCharge(), 0.5f, 0.05f);
    // 0.75 seconds at speed 2 would give 1.5, so the reading can only be 1 if the charge is
    // capped.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(player->PunchCharge(), 1.0f) << "the charge stops at full";
    EXPECT_TRUE(player->IsPunching()) << "held at the start of the punch";

    input->ActionButtonUp();
    EXPECT_FALSE(player->IsChargingPunch());
    EXPECT_FALSE(player->IsActionButtonDown());
    Seconds(0.6f);
    EXPECT_FALSE(player->IsPunching()) << "the released punch played out";
    EXPECT_FLOAT_EQ(player->PunchCharge(), 0.0f);
}

TEST_F(PlayerControllerTest, WithoutChargingThePressStrikesOnceAndTheReleaseDoesNothing) {
    config().GamePlay.ChargePunch = false;
    PlayerFighter* player = MakePlayer();

    input->ActionButtonDown();
    EXPECT_TRUE(player->IsPunching());
    EXPECT_FALSE(player->IsChargingPunch());
    EXPECT_FALSE(player->IsActionButtonDown());
    Seconds(1.0f);  // still held, long after the punch ended
    EXPECT_FALSE(player->IsPunching()) << "holding does not repeat";
    input->ActionButtonUp();
    Frames(2);
    EXPECT_FALSE(player->IsPunching());
}

TEST_F(PlayerControllerTest, AChargeCancelledByAHitStartsAgainOnceThePlayerIsUp) {
    config().GamePlay.PlayerAttacks.BaseKnockdownTime = 0.5f;
    PlayerFighter* player = MakePlayer();
    // The last argument makes the bully the bigger fighter, on which the knock-out below depends.
    auto* bully = Make<Fighter>("Bully", Vector3(0.0f, 0.0f, 1.5f), 1.0f);
    input->ActionButtonDown();
    Seconds(0.2f);

    player->RecieveDamage(1, 0.0f, bully, 0.0f);  // bigger puncher: a knock-out
    ASSERT_TRUE(player->IsKnockedOut());
    EXPECT_FALSE(player->IsChargingPunch()) << "the hit took the punch";
    Frames(3);
    EXPECT_FALSE(player->IsChargingPunch()) << "no charge while knocked out";

    Seconds(1.5f);
    ASSERT_FALSE(player->IsKnockedOut());
    EXPECT_TRUE(player->IsChargingPunch()) << "the button is still down: a new charge without a new press";
}

TEST_F(PlayerControllerTest, ReleaseToPunchStrikesAtEveryEndOfAPressEvenMidPunch) {
    config().Input.InputType = eInputMode::ReleaseToPunch;
    PlayerFighter* player = MakePlayer();
    const bool firstArm = player->m_UseRightArm;

    input->ActionButtonDown();
    EXPECT_FALSE(player->IsPunching()) << "the action button is not this mode's";
    joystick->HoldDirection(Vector2(0.0f, 1.0f));
    Frames(1);
    joystick->PointerUp();
    EXPECT_TRUE(player->IsPunching());
    // The arm changes with each strike. The test needs this to see the second one, because
    // IsPunching is already true by then: two changes bring m_UseRightArm back to its first value.
    EXPECT_NE(player->m_UseRightArm, firstArm);
    Frames(3);
    joystick->HoldDirection(Vector2(0.0f, 1.0f));
    // Pressed and released with no frame between, so the strike has to come from the release
    // itself.
    joystick->PointerUp();
    EXPECT_EQ(player->m_UseRightArm, firstArm) << "a second strike, with the other arm, while the first was under way";
}

TEST_F(PlayerControllerTest, AlwaysPunchStrikesBackToBackWhileMoving) {
    config().Input.InputType = eInputMode::AlwaysPunch;
    PlayerFighter* player = MakePlayer();
    joystick->HoldDirection(Vector2(0.0f, 1.0f));

    // Seen after the player's own step: a punch that ended in a frame is replaced in the next
    // physics step, with the other arm.
    int strikes = 0;
    int idleSteps = 0;
    bool arm = player->m_UseRightArm;
    // The punches follow without a gap, so strikes are counted by arm changes. The steering test
    // covers 5 units in 50 steps at speed 5, which is one second, so 100 steps last about two:
    // four half-second punches, with 3 demanded, and 10 units, with 9 demanded.
    RunSteps(*player, 100, [&] {
        if (player->m_UseRightArm != arm) ++strikes;
        if (!player->IsPunching()) ++idleSteps;
        arm = player->m_UseRightArm;
    });
    EXPECT_GE(strikes, 3) << "a punch lasts half a second";
    EXPECT_EQ(idleSteps, 0);
    EXPECT_GT(player->transform().Position().z, 9.0f) << "moving all along";
}

TEST_F(PlayerControllerTest, AutoPunchStrikesOnlyWhenTheFanSeesSomeone) {
    config().Input.InputType = eInputMode::AutoPunch;
    PlayerFighter* player = MakePlayer();
    player->m_LayerMask = 1 << Layers::k_Fighters;  // not the floor
    Frames(10);
    EXPECT_FALSE(player->IsPunching());

    auto* other = Make<Fighter>("Other", Vector3(0.0f, 0.0f, 2.0f));
    // The mask above admits just this layer, so the other fighter must be on it to be seen.
    other->gameObject().SetLayer(Layers::k_Fighters);
    Frames(2);
    EXPECT_TRUE(player->IsPunching());
}

TEST_F(PlayerControllerTest, SteeringMovesAtFullSpeedWhateverThePush) {
    // Each push gets a fresh player at its own place, x = 4 for 0.2 and x = 20 for 1, so distance
    // is measured from the recorded start.
    for (const float push : {0.2f, 1.0f}) {
        PlayerFighter* player = MakePlayer(Vector3(push * 20.0f, 0.0f, 0.0f));
        const Vector3 start = player->transform().Position();
        joystick->HoldDirection(Vector2(0.0f, push));
        RunSteps(*player, 50, [] {});
        joystick->PointerUp();
        EXPECT_NEAR((player->transform().Position() - start).z, 5.0f, 0.1f) << "push " << push;
        // No frame has passed since PointerUp, so the animator still shows the run.
        EXPECT_TRUE(AnimatorOf(*player).GetBool("Run"));
        EXPECT_FLOAT_EQ(AnimatorOf(*player).GetFloat("RunSpeed"), 5.0f);
        Frames(2);
        EXPECT_FALSE(AnimatorOf(*player).GetBool("Run")) << "released";
        // The old player goes, and a frame passes, before the next is made, so one joystick does
        // not steer two.
        scene().Destroy(&player->gameObject());
        Frames(1);
    }
}

TEST_F(PlayerControllerTest, NoSteeringOutsidePlayOrWhileKnockedOut) {
    PlayerFighter* player = MakePlayer();
    joystick->HoldDirection(Vector2(0.0f, 1.0f));
    player->m_knockdownTime = 5.0f;
    Frames(20);
    EXPECT_NEAR(player->transform().Position().z, 0.0f, 0.01f);

    // Clears the knock-down so that in the second half the game state alone holds the player
    // still.
    player->m_knockdownTime = 0.0f;
    flow->LevelCompleted();
    Frames(20);
    EXPECT_NEAR(player->transform().Position().z, 0.0f, 0.01f);
}

struct PunchJuiceCase {
    float Charge;
    std::optional<eJuice> Expected;
};

class PlayerPunchJuiceTest : public PlayerControllerTest, public testing::WithParamInterface<PunchJuiceCase> {};

TEST_P(PlayerPunchJuiceTest, TheEffectOfAHitFollowsItsCharge) {
    PlayerFighter* player = MakePlayer();
    auto* target = Make<Fighter>("Target", Vector3(0.0f, 0.0f, 1.5f));
    // Enough health to survive the hit, as a kill plays a different moment.
    target->m_HealthPoints = 100000;
    juice->Played.clear();

    player->HitSomeone(target, GetParam().Charge);

    if (GetParam().Expected) {
        EXPECT_EQ(juice->Played, std::vector<eJuice>{*GetParam().Expected});
    } else {
        EXPECT_TRUE(juice->Played.empty());
    }
}

// Pairs sit close around two of the limits: 0.2 still plays Hit while 0.25 plays LightPunch, and
// 0.99 plays HeavyPunch while a full 1 plays SuperPunch. Moving a limit across one of these values
// fails its case.
INSTANTIATE_TEST_SUITE_P(Charges, PlayerPunchJuiceTest,
                         testing::Values(PunchJuiceCase{0.0f, eJuice::Hit}, PunchJuiceCase{0.2f, eJuice::Hit},
                                         PunchJuiceCase{0.25f, eJuice::LightPunch},
                                         PunchJuiceCase{0.3f, eJuice::LightPunch}, PunchJuiceCase{0.5f, eJuice::MediumPunch},
                                         PunchJuiceCase{0.99f, eJuice::HeavyPunch}, PunchJuiceCase{1.0f, eJuice::SuperPunch}));

TEST_F(PlayerControllerTest, AKillPlaysKillWhileOthersLiveAndWinWhenItEndsTheLevel) {
    PlayerFighter* player = MakePlayer();
    auto* first = Make<EnemyFighter>("First", Vector3(0.0f, 0.0f, 1.5f));
    auto* last = Make<EnemyFighter>("Last", Vector3(3.0f, 0.0f, 1.5f));
    LevelOf({player, first, last});
    juice->Played.clear();

    first->m_HealthPoints = 0;  // the next hit kills
    // The other bot is still listed as alive, so the level goes on and the moment is Kill.
    player->HitSomeone(first, 0.0f);
    EXPECT_EQ(juice->Played, std::vector<eJuice>{eJuice::Kill});
    EXPECT_EQ(flow->PlayerKillCount, 1);

    juice->Played.clear();
    last->m_HealthPoints = 0;
    // Nobody but the player is left after this, so the level completes and Win replaces Kill
    // instead of joining it.
    player->HitSomeone(last, 0.0f);
    EXPECT_EQ(flow->GameState(), CopperleafSDK::eGameState::Completed);
    EXPECT_EQ(juice->Played, std::vector<eJuice>{eJuice::Win});
    EXPECT_EQ(player->KillCount(), 2);
    EXPECT_EQ(flow->PlayerKillCount, 2);
}

TEST_F(PlayerControllerTest, BeingHitPlaysGotHitAndDyingLosesTheLevel) {
    PlayerFighter* player = MakePlayer();
    auto* bot = Make<EnemyFighter>("Bot", Vector3(0.0f, 0.0f, 1.5f));
    LevelOf({player, bot});
    juice->Played.clear();

    player->RecieveDamage(10, 0.0f, bot, 0.0f);
    EXPECT_EQ(juice->Played, std::vector<eJuice>{eJuice::GotHit});

    juice->Played.clear();
    player->m_HealthPoints = 0;  // the next hit kills
    player->RecieveDamage(10, 0.0f, bot, 0.0f);
    EXPECT_TRUE(player->IsDead);
    EXPECT_EQ(juice->Played, std::vector<eJuice>{eJuice::Lose}) << "no GotHit for the hit that kills";
    EXPECT_EQ(flow->GameState(), CopperleafSDK::eGameState::GamePreOver);
}

TEST_F(PlayerControllerTest, TheFinalDuelFollowsTheKnockedOutOpponentUntilItGetsUp) {
    config().GamePlay.EnemyAttacks.BaseKnockdownTime = 0.5f;
    PlayerFighter* player = MakePlayer();
    // Makes the player the bigger of the two, so an uncharged hit is enough to knock the bot down.
    SetSize(*player, 0.5f);
    auto* bot = Make<EnemyFighter>("Bot", Vector3(0.0f, 0.0f, 1.5f));
    Level& level = LevelOf({player, bot});

    player->HitSomeone(bot, 0.0f);
    ASSERT_TRUE(bot->IsKnockedOut());
    EXPECT_TRUE(player->FollowTarget);
    EXPECT_EQ(player->PunchedTarget.Get(), bot);
    Frames(10);
    EXPECT_TRUE(player->FollowTarget) << "still down";

    Seconds(2.0f);
    ASSERT_FALSE(bot->IsKnockedOut());
    EXPECT_FALSE(player->FollowTarget);
    EXPECT_EQ(player->PunchedTarget.Get(), bot) << "the opponent is remembered";

    // With a third fighter alive there is no duel.
    auto* third = Make<EnemyFighter>("Third", Vector3(5.0f, 0.0f, 5.0f));
    level.AliveCharacters.emplace_back(third);
    // Set again because landing the first hit cost the player size; otherwise the bot might stay
    // on its feet and the absence of a duel would prove nothing.
    SetSize(*player, 0.5f);
    player->HitSomeone(bot, 0.0f);
    EXPECT_FALSE(player->FollowTarget);
}

TEST_F(PlayerControllerTest, TheDuelEndsWhenOthersTurnOutAlive) {
    PlayerFighter* player = MakePlayer();
    SetSize(*player, 0.5f);
    auto* bot = Make<EnemyFighter>("Bot", Vector3(0.0f, 0.0f, 1.5f));
    Level& level = LevelOf({player, bot});
    player->HitSomeone(bot, 0.0f);
    ASSERT_TRUE(player->FollowTarget);

    // Added straight to the list, without a hit, so the player has to notice the change as the
    // frames run. Unlike the duel that ends with the bot getting up, this one also forgets the
    // target.
    level.AliveCharacters.emplace_back(Make<EnemyFighter>("Late", Vector3(5.0f, 0.0f, 5.0f)));
    Frames(2);
    EXPECT_FALSE(player->FollowTarget);
    EXPECT_EQ(player->PunchedTarget.Get(), nullptr);
}

TEST(PlayerGrowthText, NamesTheGrowthInHundredthsHalvesToEven) {
    struct Case {
        float Before, After;
        const char* Text;
    };
    // 0.125 and 0.375 are exact in binary, so their 12.5 and 37.5 hundredths are true ties, and
    // the even neighbours are 12 and 38. No change, or a loss, gives an empty text.
    for (const Case& c : {Case{0.4f, 0.6f, "+20"}, Case{0.0f, 0.125f, "+12"}, Case{0.0f, 0.375f, "+38"},
                          Case{0.9f, 1.0f, "+10"}, Case{1.0f, 1.0f, ""}, Case{0.5f, 0.25f, ""}}) {
        EXPECT_EQ(Player::GrowthText(c.Before, c.After), c.Text) << c.Before << " -> " << c.After;
    }
}

TEST(PlayerGrowthText, NamesALossInHundredthsHalvesToEven) {
    struct Case {
        float Before, After;
        const char* Text;
    };
    // The same ties with the sign turned: 12.5 becomes -12 and 37.5 becomes -38. A gain gives an
    // empty text here.
    for (const Case& c : {Case{0.6f, 0.35f, "-25"}, Case{0.125f, 0.0f, "-12"}, Case{0.375f, 0.0f, "-38"},
                          Case{0.0f, 0.0f, ""}, Case{0.25f, 0.5f, ""}}) {
        EXPECT_EQ(Player::ShrinkText(c.Before, c.After), c.Text) << c.Before << " -> " << c.After;
    }
}


enum class eHitter { Nobody, Player, Bot, PlayerThenBot };

struct FallCreditCase {
    // Also used as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    eHitter Hitters;
    float SecondsToFall;  // after the last hit
    // 0 or 1: it is compared with the kill counts and also chooses between an expected Kill and an
    // empty list.
    int PlayerKills;
};

class PlayerFallCreditTest : public PlayerControllerTest, public testing::WithParamInterface<FallCreditCase> {};

// A bot that falls into "Out" soon after a hit dies as the last hitter's kill.
TEST_P(PlayerFallCreditTest, AFallSoonAfterAHitIsTheLastHittersKill) {
    const FallCreditCase& c = GetParam();
    PlayerFighter* player = MakePlayer();
    auto* victim = Make<EnemyFighter>("Victim", Vector3(0.0f, 0.0f, 1.5f));
    auto* other = Make<EnemyFighter>("Other", Vector3(-3.0f, 0.0f, 0.0f));
    auto* last = Make<EnemyFighter>("Last", Vector3(3.0f, 0.0f, 0.0f));
    LevelOf({player, victim, other, last});
    // Far below the floor, so no fighter touches it by accident; the test reports the contact
    // itself.
    GameObject& out = Box("Out", Vector3(0.0f, -20.0f, 0.0f), Vector3(1.0f));
    for (CharacterBase* fighter : std::vector<CharacterBase*>{victim, other, last}) {
        static_cast<EnemyFighter*>(fighter)->m_HealthPoints = 100000;  // hits alone never kill
    }
    // The player's hit comes first, so in PlayerThenBot the bot is the last hitter and takes the
    // credit away.
    if (c.Hitters == eHitter::Player || c.Hitters == eHitter::PlayerThenBot) victim->RecieveDamage(10, 0.0f, player, 0.0f);
    if (c.Hitters == eHitter::Bot || c.Hitters == eHitter::PlayerThenBot) victim->RecieveDamage(10, 0.0f, other, 0.0f);
    Seconds(c.SecondsToFall);
    juice->Played.clear();

    // A contact built by hand keeps the time since the last hit at SecondsToFall, with no real
    // fall added to it.
    engine::Collision touch;
    touch.gameObject = &out;
    victim->OnCollisionEnter(touch);

    EXPECT_TRUE(victim->IsDead);
    EXPECT_EQ(player->KillCount(), c.PlayerKills);
    EXPECT_EQ(flow->PlayerKillCount, c.PlayerKills);
    // Other bots are still alive, so a credited fall plays Kill and not Win.
    EXPECT_EQ(juice->Played, c.PlayerKills ? std::vector<eJuice>{eJuice::Kill} : std::vector<eJuice>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerFallCreditTest,
    testing::Values(FallCreditCase{"HitByThePlayerJustBefore", eHitter::Player, 0.5f, 1},
                    FallCreditCase{"HitByThePlayerWithinTheTime", eHitter::Player, CharacterBase::k_FallCreditTime - 0.2f, 1},
                    FallCreditCase{"HitByThePlayerTooLongAgo", eHitter::Player, CharacterBase::k_FallCreditTime + 0.2f, 0},
                    FallCreditCase{"HitByABot", eHitter::Bot, 0.5f, 0},
                    FallCreditCase{"HitByThePlayerThenABot", eHitter::PlayerThenBot, 0.5f, 0},
                    FallCreditCase{"NeverHit", eHitter::Nobody, 0.5f, 0}),
    [](const testing::TestParamInfo<FallCreditCase>& info) { return std::string(info.param.Name); });

TEST_F(PlayerControllerTest, AFallThatEndsTheLevelCountsAsTheWinningKill) {
    PlayerFighter* player = MakePlayer();
    auto* bot = Make<EnemyFighter>("Bot", Vector3(0.0f, 0.0f, 1.5f));
    LevelOf({player, bot});
    GameObject& out = Box("Out", Vector3(0.0f, -20.0f, 0.0f), Vector3(1.0f));
    bot->m_HealthPoints = 100000;
    config().GamePlay.BonusPerKillMoney = 15;
    player->HitSomeone(bot, 0.0f);
    // The hit must still count after a second, so this test needs k_FallCreditTime to be longer
    // than that.
    Seconds(1.0f);
    juice->Played.clear();

    engine::Collision touch;
    touch.gameObject = &out;
    bot->OnCollisionEnter(touch);
    EXPECT_EQ(flow->GameState(), CopperleafSDK::eGameState::Completed);
    EXPECT_EQ(juice->Played, std::vector<eJuice>{eJuice::Win});
    EXPECT_EQ(flow->PlayerKillCount, 1);
    // One credited kill earns the bonus once, 1 x 15 = 15.
    EXPECT_EQ(flow->KillBonusMoney(), config().GamePlay.BonusPerKillMoney);
}

}  // namespace
}  // namespace fighter_tests
