#pragma once

#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace engine {
class Camera;
class RectTransform;
class Text;
struct PointerEventData;
}  // namespace engine

namespace CopperleafSDK {

class CoinFlight;
class CoinLerpAnim;
class ExtendedButton;
class HUDManager;
class HUDVariablesEditor;
class MoneyUpdater;
class SpriteLerpAnim;

// The layer over the game: the level title, the money counter, the touch surface that feeds the
// input manager, and the coin fly that carries a reward to the counter and credits it coin by
// coin. Each coin fly keeps its own money and callback, so a second one started before the first
// has landed loses nothing of the first.
class HUDManagerBase : public Singleton<HUDManager> {
public:
    engine::Ref<ExtendedButton> m_InputButton;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<MoneyUpdater> m_CoinUpdater;
    engine::Ref<engine::Camera> UICamera;

    static const HUDVariablesEditor& m_HUDVars();

    // Coins fly from i_SpawnRect to the money counter; i_Callback runs once after the last lands
    // (at once when there is nothing to fly).
    void AnimateCoins(int i_CoinAmount, engine::RectTransform* i_SpawnRect, std::function<void()> i_Callback);
    // To any target; the coins go under i_Parent, or under the target without one.
    void AnimateCoins(int i_CoinAmount, engine::RectTransform* i_SpawnRect, engine::RectTransform* i_TargetRect,
                      std::function<void()> i_Callback, engine::RectTransform* i_Parent = nullptr);
    // The won level's reward, which the store keeps as pending until its coins land: each coin
    // moves its share from the pending reward to the money, so nothing is paid twice or lost.
    void AnimateReward(int i_CoinAmount, engine::RectTransform* i_SpawnRect, std::function<void()> i_Callback);
    // One coin arrived.
    void ReceiveCoins(SpriteLerpAnim* i_CoinAnimated);
    void UpdateCurrentLevelText();
    virtual void OnReset();
    void InputDown(const engine::PointerEventData& i_Data);
    void InputUp(const engine::PointerEventData& i_Data);

    // Coins launched and not landed.
    int CoinsInFlight() const { return static_cast<int>(m_Flights.size()); }
    // What each coin of the latest coin fly credits.
    int AmountCoinsReceivedPerAnim() const { return m_AmountCoinsReceivedPerAnim; }
    // The coin launched last; null once it is gone.
    CoinLerpAnim* DummyCoinLerpAnim() const { return m_DummyCoinLerpAnim.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<CoinLerpAnim> m_DummyCoinLerpAnim;
    // The latest coin fly's money still to credit, per coin, and callback.
    int m_FullAmountCoinsToReceive = 0;
    int m_AmountCoinsReceivedPerAnim = 0;
    std::function<void()> m_CoinAnimCallback;

    void Fly(const std::shared_ptr<CoinFlight>& i_Flight, engine::RectTransform* i_SpawnRect,
             engine::RectTransform* i_TargetRect, engine::RectTransform* i_Parent);
    static void Credit(CoinFlight& i_Flight);
    void Launch(const std::shared_ptr<CoinFlight>& i_Flight, engine::RectTransform* i_Spawn,
                engine::RectTransform* i_Target, engine::RectTransform* i_Parent);

    // Coins in the air and the flight each belongs to.
    std::unordered_map<const SpriteLerpAnim*, std::shared_ptr<CoinFlight>> m_Flights;
};

}  // namespace CopperleafSDK
