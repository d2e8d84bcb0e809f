/*
 * Registers a builder that assembles the flying coin from a 90 by 90 rectangle, an image and the
 * animation that moves it.
 */
#include "game/scene/CoinTemplate.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAtlas.h"
#include "framework/ui/CoinLerpAnim.h"

void CoinTemplate::Register() { engine::Templates::Register(k_Name, &CoinTemplate::Build); }

void CoinTemplate::Build(engine::GameObject& i_Root) {
    auto* rect = i_Root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(engine::Vector2(90.0f));
    auto* image = i_Root.AddComponent<engine::Image>();
    // The atlas is not touched in a headless run, where the image keeps no sprite.
    if (!engine::Application::IsHeadless()) image->SetSprite(engine::UIAtlas::Main().FindSprite("Coin"));
    // Keeps coins in flight from catching taps meant for the buttons under them.
    image->SetRaycastTarget(false);
    auto* coin = i_Root.AddComponent<CopperleafSDK::CoinLerpAnim>();
    coin->rectNode = rect;
}
