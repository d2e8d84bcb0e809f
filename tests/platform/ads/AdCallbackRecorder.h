/*
 * Subscribes to the callbacks of one full-screen ad format and keeps them as short texts in the
 * order they arrive, so a test can compare a whole course of events with a list of strings. Each
 * handler turns its arguments into a text and passes it to one private method, which stores it
 * with the time and the frame. The subscriptions last exactly as long as the object, so the
 * callbacks it refers to must outlive it.
 */
#pragma once

#include "engine/core/Time.h"
#include "platform/ads/FullscreenAdCallbacks.h"

#include <string>
#include <vector>

namespace brawl_tests {

// Writes down every callback of one full-screen format, with the real time it came at.
class AdCallbackRecorder {
public:
    struct Entry {
        std::string Text;
        // Unscaled seconds, so a paused or slowed game does not distort the differences between
        // entries.
        float Time;
        int Frame;
    };

    explicit AdCallbackRecorder(platform::FullscreenAdCallbacks& i_Callbacks) : m_Callbacks(i_Callbacks) {
        m_Callbacks.OnAdLoadedEvent.Add(this, &AdCallbackRecorder::Loaded);
        m_Callbacks.OnAdLoadFailedEvent.Add(this, &AdCallbackRecorder::LoadFailed);
        m_Callbacks.OnAdDisplayFailedEvent.Add(this, &AdCallbackRecorder::DisplayFailed);
        m_Callbacks.OnAdDisplayedEvent.Add(this, &AdCallbackRecorder::Displayed);
        m_Callbacks.OnAdClickedEvent.Add(this, &AdCallbackRecorder::Clicked);
        m_Callbacks.OnAdHiddenEvent.Add(this, &AdCallbackRecorder::Hidden);
        m_Callbacks.OnAdReceivedRewardEvent.Add(this, &AdCallbackRecorder::Rewarded);
    }
    // The events hold this object's address, so each handler added in the constructor is taken off
    // again before the address goes stale.
    ~AdCallbackRecorder() {
        m_Callbacks.OnAdLoadedEvent.Remove(this, &AdCallbackRecorder::Loaded);
        m_Callbacks.OnAdLoadFailedEvent.Remove(this, &AdCallbackRecorder::LoadFailed);
        m_Callbacks.OnAdDisplayFailedEvent.Remove(this, &AdCallbackRecorder::DisplayFailed);
        m_Callbacks.OnAdDisplayedEvent.Remove(this, &AdCallbackRecorder::Displayed);
        m_Callbacks.OnAdClickedEvent.Remove(this, &AdCallbackRecorder::Clicked);
        m_Callbacks.OnAdHiddenEvent.Remove(this, &AdCallbackRecorder::Hidden);
        m_Callbacks.OnAdReceivedRewardEvent.Remove(this, &AdCallbackRecorder::Rewarded);
    }
    // A copy would refer to the same callbacks without being subscribed to them, so copying is
    // ruled out.
    AdCallbackRecorder(const AdCallbackRecorder&) = delete;
    AdCallbackRecorder& operator=(const AdCallbackRecorder&) = delete;

    // Returns a copy, which stays as it is when more callbacks arrive.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Entry& entry : m_Entries) texts.push_back(entry.Text);
        return texts;
    }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    // The time of the first entry with this text; -1 when there is none.
    float TimeOf(const std::string& i_Text) const {
        // The oldest match wins, so for a repeated text a caller who wants the later one has to
        // Clear() in between.
        for (const Entry& entry : m_Entries) {
            if (entry.Text == i_Text) return entry.Time;
        }
        return -1.0f;
    }
    // Runs parallel to Entries(): the id at index i belongs to the entry at index i.
    const std::vector<std::string>& AdUnitIds() const { return m_AdUnitIds; }
    // Drops the records but stays subscribed; tests use it to leave the load out of what they
    // compare.
    void Clear() {
        m_Entries.clear();
        m_AdUnitIds.clear();
    }

private:
    // The single place that writes both lists, which keeps them the same length.
    void Add(const std::string& i_AdUnitId, std::string i_Text) {
        m_AdUnitIds.push_back(i_AdUnitId);
        m_Entries.push_back({std::move(i_Text), engine::Time::UnscaledTime(), engine::Time::FrameCount()});
    }
    void Loaded(const std::string& i_AdUnitId) { Add(i_AdUnitId, "loaded"); }
    void LoadFailed(const std::string& i_AdUnitId, int i_Code) {
        // The code becomes part of the text, as in "load failed 777", so comparing texts checks
        // the code too.
        Add(i_AdUnitId, "load failed " + std::to_string(i_Code));
    }
    void DisplayFailed(const std::string& i_AdUnitId, int i_Code) {
        Add(i_AdUnitId, "display failed " + std::to_string(i_Code));
    }
    void Displayed(const std::string& i_AdUnitId) { Add(i_AdUnitId, "displayed"); }
    void Clicked(const std::string& i_AdUnitId) { Add(i_AdUnitId, "clicked"); }
    void Hidden(const std::string& i_AdUnitId) { Add(i_AdUnitId, "hidden"); }
    void Rewarded(const std::string& i_AdUnitId, const platform::AdReward& i_Reward) {
        // A reward labelled "Coin" with an amount of 5 reads "reward Coin 5".
        Add(i_AdUnitId, "reward " + i_Reward.Label + " " + std::to_string(i_Reward.Amount));
    }

    platform::FullscreenAdCallbacks& m_Callbacks;
    std::vector<Entry> m_Entries;
    std::vector<std::string> m_AdUnitIds;
};

}  // namespace brawl_tests
