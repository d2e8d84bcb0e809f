#include "app/WebHost.h"

#ifdef __EMSCRIPTEN__

#include "app/PlaySession.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Transform.h"
#include "framework/storage/StorageManagerBase.h"
#include "game/fighters/Player.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

#include <emscripten.h>

namespace brawl {
namespace {

PlaySession* g_Session = nullptr;

void Tick(void*) {
    if (!g_Session || g_Session->Runner().Tick()) return;
    emscripten_cancel_main_loop();
    WebHost::TellExited(g_Session->ExitStatus());
    // The session is kept: the page's error text may still read from the game's log.
}

}  // namespace

void WebHost::Run(std::unique_ptr<PlaySession> session) {
    g_Session = session.release();
    // The browser paces the frames (0: at its display rate); the runner steps the game's exact
    // 1/60 s frames the clock owes, as on the desktop.
    emscripten_set_main_loop_arg(&Tick, nullptr, 0, 0);
}

void WebHost::TellExited(int status) {
    // clang-format off
    EM_ASM({ if (Module.onBrawlExit) Module.onBrawlExit($0); }, status);
    // clang-format on
}

}  // namespace brawl

// What the page (and its test) may ask of the running game.
extern "C" {

EMSCRIPTEN_KEEPALIVE int brawl_game_state() {
    const GameManager* manager = GameManager::Existing();
    return manager ? static_cast<int>(manager->GameState()) : -1;
}

EMSCRIPTEN_KEEPALIVE int brawl_current_level() { return CopperleafSDK::StorageManagerBase::CurrentLevel(); }

EMSCRIPTEN_KEEPALIVE int brawl_player_money() { return CopperleafSDK::StorageManagerBase::PlayerMoney(); }

// The player's position into out[0..2]; false without a level.
EMSCRIPTEN_KEEPALIVE int brawl_player_position(float* out) {
    const Level* level = Level::Current();
    const Player* player = level ? level->Player.Get() : nullptr;
    if (!player) return 0;
    const engine::Vector3 position = player->transform().Position();
    out[0] = position.x;
    out[1] = position.y;
    out[2] = position.z;
    return 1;
}
}

#else

namespace brawl {
void WebHost::Run(std::unique_ptr<PlaySession>) {}
void WebHost::TellExited(int) {}
}  // namespace brawl

#endif
