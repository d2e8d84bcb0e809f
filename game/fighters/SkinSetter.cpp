/*
 * Keeps a list of skins with at most one switched on by SelectSkin, and passes colour, flash and
 * muscle calls to the one at the current index. Those calls do nothing when that index has no live
 * skin.
 */
#include "game/fighters/SkinSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/fighters/Skin.h"

Skin* SkinSetter::CurrentSkin() const {
    if (m_CurrentSkinIndex < 0 || m_CurrentSkinIndex >= static_cast<int>(m_Skins.size())) return nullptr;
    return m_Skins[static_cast<std::size_t>(m_CurrentSkinIndex)].Get();
}

void SkinSetter::DisableAllSkins() {
    for (const engine::Ref<Skin>& skin : m_Skins) {
        if (skin) skin->gameObject().SetActive(false);
    }
}

void SkinSetter::SelectSkin(int i_Index) {
    // Hiding comes first, or the chosen skin would be switched off again.
    DisableAllSkins();
    if (i_Index < 0 || i_Index >= static_cast<int>(m_Skins.size())) return;
    if (Skin* skin = m_Skins[static_cast<std::size_t>(i_Index)].Get()) skin->gameObject().SetActive(true);
    // Not reached for an index out of range, so the previous skin stays current though hidden.
    m_CurrentSkinIndex = i_Index;
}

void SkinSetter::SelectRandom() { SelectSkin(engine::Random::Range(0, static_cast<int>(m_Skins.size()))); }

void SkinSetter::SetColor(const std::shared_ptr<engine::Material>& i_Color) {
    if (Skin* skin = CurrentSkin()) skin->SetColor(i_Color);
}

void SkinSetter::BlinkSkin() {
    if (Skin* skin = CurrentSkin()) skin->StartAnimation();
}

void SkinSetter::SetMuscleBlendShape(float i_Value) {
    if (Skin* skin = CurrentSkin()) skin->SetBlendShapeValue(i_Value, 0);
}
