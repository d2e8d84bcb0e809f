#pragma once

#include "engine/core/Component.h"

#include <filesystem>
#include <map>
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace brawl {

// `brawl play --watch`: looks at the files under the assets folder twice a second and takes in
// the ones that changed. A configuration file applies at once (the game reads its values where
// it needs them); a level template is registered again, and the level in play restarts on it. A
// broken file is logged and shown in a red banner, and the last good version stays in use. Saved
// progress is never touched.
class AssetWatcher : public engine::Component {
public:
    static constexpr float kInterval = 0.5f;  // seconds of real time between looks

    // Looks now; what changed since the last look is taken in.
    void CheckNow();
    // The problem the banner shows; empty while every file is good.
    const std::string& Shown() const { return m_Shown; }

protected:
    void Awake() override;
    void Update() override;
    const char* TypeLabel() const override { return "AssetWatcher"; }

private:
    struct Stamp {
        std::filesystem::file_time_type Time;
        std::uintmax_t Size = 0;
        bool operator==(const Stamp&) const = default;
    };

    std::map<std::string, Stamp> Look() const;
    // Takes in one changed file (its path under the assets folder); false when it is broken.
    bool TakeIn(const std::string& i_AssetPath);
    void ShowProblems();

    std::map<std::string, Stamp> m_Stamps;
    std::map<std::string, std::string> m_Problems;  // per broken file, its first error
    std::string m_Shown;
    float m_SinceLook = 0.0f;
    engine::GameObject* m_Banner = nullptr;
    engine::Text* m_BannerText = nullptr;
};

}  // namespace brawl
