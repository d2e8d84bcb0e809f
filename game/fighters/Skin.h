#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/BlinkSettings.h"
#include "framework/shop/eItemType.h"
#include "platform/tween/Sequence.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class SkinnedBody;
}  // namespace engine

// One selectable look (an outfit or a fist) of the shop: its mesh, colour, flash and muscle shape.
// A look may have parts that ride on other bones; they show and hide with the skin and the
// tinted ones share the mesh's material, so they take its colour and flash with it.
class Skin : public engine::Component {
public:
    int Index = 0;  // the shop item this look shows
    eItemType Type = eItemType::Outfit;

    // Its object also carries the body's blend shapes; shape 0 is the muscle shape.
    engine::Ref<engine::MeshRenderer> m_SkinnedMesh;

    static constexpr const char* k_BlinkName = "_Blink";
    static constexpr const char* k_BlinkColor = "_ColorBlink";

protected:
    platform::Sequence m_AnimationTweens;
    platform::Sequence m_AnimationTweensLoop;  // not used
    engine::RoutineHandle m_Routine;           // not used

public:
    static const CopperleafSDK::BlinkSettings& m_HitAnimation();

    // Takes the material, as this skin's own copy so that a flash does not light up every fighter
    // of the same colour.
    void SetColor(const std::shared_ptr<engine::Material>& i_Color);
    void StartAnimation();
    void ReviveAnimation();
    // Tweens blend shape i_Index to i_Value (0..100) over 0.2 s.
    void SetBlendShapeValue(float i_Value, int i_Index = 0);
    void SetWeight(float i_Value);
    engine::Routine BlendShapeRoutine(float i_Value, int i_Index = 0);
    void PingPongBlink(float i_Time);

    // The template's wiring.
    void AddPart(engine::GameObject& i_Part, bool i_Tinted);
    const std::vector<engine::Ref<engine::GameObject>>& Parts() const { return m_Parts; }
    engine::SkinnedBody* BlendShapes() const;
    // The material the flash animates: the mesh's own copy.
    std::shared_ptr<engine::Material> FlashMaterial() const;
    const platform::Sequence& AnimationTweens() const { return m_AnimationTweens; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShareMaterialWithParts();

    std::vector<engine::Ref<engine::GameObject>> m_Parts;
    std::vector<engine::Ref<engine::MeshRenderer>> m_TintedParts;
};
