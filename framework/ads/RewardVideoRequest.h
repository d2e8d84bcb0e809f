#pragma once

#include <functional>
#include <string>

namespace CopperleafSDK {

// One caller's rewarded-video request: its four callbacks, each optional, reached through the
// ads manager's events while the request is the current one. The success callback is the one
// that pays, so it runs at most once per request whatever the network reports.
class RewardVideoRequest {
public:
    RewardVideoRequest(std::function<void()> i_SuccessCallback, std::function<void()> i_FailCallback,
                       std::function<void()> i_OpenCallback, std::function<void()> i_CloseCallback,
                       std::string i_PlacementName);

    void OnSuccess();
    void OnFailed();
    void OnOpened();
    void OnClosed();

    bool HasSucceeded() const { return m_HasSucceeded; }
    const std::string& PlacementName() const { return m_PlacementName; }

private:
    std::function<void()> m_SuccessCallback;
    std::function<void()> m_FailCallback;
    std::function<void()> m_OpenCallback;
    std::function<void()> m_CloseCallback;
    std::string m_PlacementName;
    bool m_HasSucceeded = false;
};

}  // namespace CopperleafSDK
