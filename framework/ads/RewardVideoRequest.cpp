/*
 * Forwards a rewarded video's outcome to the four callbacks stored at construction. Each handler
 * goes through Run, which calls a local copy, and only success is latched: failure, opening and
 * closing run their callback on every report.
 */
#include "framework/ads/RewardVideoRequest.h"

#include "framework/util/ExtensionMethods.h"

namespace CopperleafSDK {
namespace {

// A callback may replace the request that holds it; run a copy so nothing it needs goes away.
void Run(const std::function<void()>& i_Callback) {
    const std::function<void()> callback = i_Callback;
    ExtensionMethods::InvokeSafe(callback);
}

}  // namespace

RewardVideoRequest::RewardVideoRequest(std::function<void()> i_SuccessCallback, std::function<void()> i_FailCallback,
                                       std::function<void()> i_OpenCallback, std::function<void()> i_CloseCallback,
                                       std::string i_PlacementName)
    : m_SuccessCallback(std::move(i_SuccessCallback)),
      m_FailCallback(std::move(i_FailCallback)),
      m_OpenCallback(std::move(i_OpenCallback)),
      m_CloseCallback(std::move(i_CloseCallback)),
      m_PlacementName(std::move(i_PlacementName)) {}

void RewardVideoRequest::OnSuccess() {
    if (m_HasSucceeded) return;
    // Set before the callback runs, so a success reported again from inside it returns at the
    // check above instead of paying twice.
    m_HasSucceeded = true;
    Run(m_SuccessCallback);
}

void RewardVideoRequest::OnFailed() { Run(m_FailCallback); }
void RewardVideoRequest::OnOpened() { Run(m_OpenCallback); }
void RewardVideoRequest::OnClosed() { Run(m_CloseCallback); }

}  // namespace CopperleafSDK
