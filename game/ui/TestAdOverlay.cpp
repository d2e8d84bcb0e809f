/*
 * Copies the simulated network's current ad onto a panel each frame and sends the panel's two
 * clicks back to the network. LateUpdate asks the network afresh every time and keeps no copy, so
 * the panel goes away once the network reports no displayed ad. Clicks do nothing in a scene that
 * has no simulated network.
 */
#include "game/ui/TestAdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ads/SimulatedAdNetwork.h"

#include <cmath>
#include <string>

void TestAdOverlay::OnEnable() {
    if (engine::Button* button = m_CloseButton.Get()) button->OnClick.Add(this, &TestAdOverlay::OnClose);
    if (engine::Button* button = m_ClickThrough.Get()) button->OnClick.Add(this, &TestAdOverlay::OnClickThrough);
}

void TestAdOverlay::OnDisable() {
    if (engine::Button* button = m_CloseButton.Get()) button->OnClick.Remove(this, &TestAdOverlay::OnClose);
    if (engine::Button* button = m_ClickThrough.Get()) button->OnClick.Remove(this, &TestAdOverlay::OnClickThrough);
}

void TestAdOverlay::OnClose() {
    if (platform::SimulatedAdNetwork* network = platform::SimulatedAdNetwork::Of(scene())) network->Close();
}

void TestAdOverlay::OnClickThrough() {
    if (platform::SimulatedAdNetwork* network = platform::SimulatedAdNetwork::Of(scene())) network->Click();
}

void TestAdOverlay::LateUpdate() {
    engine::GameObject* root = m_Root.Get();
    if (!root) return;
    const platform::SimulatedAdNetwork* network = platform::SimulatedAdNetwork::Of(scene());
    const platform::ShowingAd* ad = network && network->Showing() ? &*network->Showing() : nullptr;
    // An ad that is reported but not yet displayed keeps the panel hidden.
    const bool shown = ad && ad->Displayed;
    if (root->ActiveSelf() != shown) root->SetActive(shown);
    if (!shown) return;
    // Covers both Rewarded and RewardedInterstitial.
    const bool rewarded = ad->Format != platform::AdFormat::Interstitial;
    if (engine::Text* title = m_Title.Get()) title->SetText(rewarded ? "TEST VIDEO AD" : "TEST AD");
    if (engine::Text* countdown = m_Countdown.Get()) {
        // Rounded up, so 2.1 seconds left reads "3 s" and "0 s" does not appear while time
        // remains.
        const int seconds = static_cast<int>(std::ceil(ad->SecondsLeft));
        if (ad->CountdownEnded) {
            countdown->SetText(rewarded ? "Reward earned - close the ad" : "Close the ad");
        } else {
            countdown->SetText((rewarded ? "Reward in " : "Ends in ") + std::to_string(seconds) + " s");
        }
    }
}
