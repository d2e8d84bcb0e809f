#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
}

class Skin;

// Shows one of several meshes (outfits, or fists) and forwards colour, flash and muscle to it.
class SkinSetter : public engine::Component {
public:
    void DisableAllSkins();
    // Hides every skin, then shows skin i_Index when it exists; out of range leaves all hidden.
    void SelectSkin(int i_Index);
    void SelectRandom();
    // The rest act on the current skin.
    void SetColor(const std::shared_ptr<engine::Material>& i_Color);
    void BlinkSkin();
    void SetMuscleBlendShape(float i_Value);

    // The template's wiring.
    void SetSkins(std::vector<engine::Ref<Skin>> i_Skins) { m_Skins = std::move(i_Skins); }
    const std::vector<engine::Ref<Skin>>& Skins() const { return m_Skins; }
    int CurrentSkinIndex() const { return m_CurrentSkinIndex; }
    Skin* CurrentSkin() const;

private:
    std::vector<engine::Ref<Skin>> m_Skins;
    int m_CurrentSkinIndex = 0;
};
