#pragma once

#include "engine/core/Component.h"

#include <string>

namespace brawl {

// Opens one screen in place of the first welcome screen, as the scene's controls would: for
// looking at a screen without playing up to it (`brawl play --open Screen_Settings`).
class ScreenOpener : public engine::Component {
public:
    explicit ScreenOpener(std::string i_Screen) : m_Screen(std::move(i_Screen)) {}

    // Whether a name is one of the game's screens.
    static bool IsScreen(const std::string& i_Name);

protected:
    void Update() override;
    const char* TypeLabel() const override { return "ScreenOpener"; }

private:
    std::string m_Screen;
    bool m_Done = false;
};

}  // namespace brawl
