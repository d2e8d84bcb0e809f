#pragma once

#include <filesystem>
#include <string>

namespace brawl {

// The tuning panel's contents: every group and field of GameConfig and GameSettings, as their
// records list them, edited in place so a change is in force at the next read; the range a
// field keeps to, where its record checks one, bounds the editor. "Save" writes what differs
// from the asset files as an overrides file. Drawn with Dear ImGui inside a frame.
class TuningPanel {
public:
    explicit TuningPanel(std::filesystem::path i_SaveTo) : m_SaveTo(std::move(i_SaveTo)) {}

    void Draw();
    // Writes the overrides file now; false, with the reason in Status(), when it cannot.
    bool Save();
    const std::string& Status() const { return m_Status; }
    // Only the fields whose path holds this text show (any case), flat under their paths.
    void SetFilter(std::string i_Filter) { m_Filter = std::move(i_Filter); }

private:
    std::filesystem::path m_SaveTo;
    std::string m_Filter;
    std::string m_Status;
    int m_Edits = 0;
};

}  // namespace brawl
