/*
 * Controls how one skin looks: which extra parts show with it, which material it wears, and how
 * its flash and blend shape weights change over time. SetColor puts a material on the mesh, then
 * ShareMaterialWithParts reads the mesh's own material back and hands it to the tinted parts, so
 * one tween on that material flashes them together. SetColor, StartAnimation and ReviveAnimation
 * share one tween sequence and kill the running one before going on. Without a mesh the colour,
 * flash and weight calls do nothing.
 */
#include "game/fighters/Skin.h"

#include "engine/animation/SkinnedBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/GameConfig.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace {

constexpr float k_BlendShapeTime = 0.2f;
// Weight gained per second in BlendShapeRoutine: going from 0 to 10 takes about 2 seconds.
constexpr float k_BlendShapeRoutineSpeed = 5.0f;
const engine::Color k_White{1.0f, 1.0f, 1.0f, 1.0f};

// Tweens one float property of a material; the tween dies with the material.
platform::Tween MaterialFloatTo(platform::TweenManager& i_Tweens, const std::shared_ptr<engine::Material>& i_Material,
                                const char* i_Property, float i_End, float i_Duration) {
    // The callbacks hold the material weakly, so they do not keep it alive. They keep i_Property
    // as a bare pointer, so its text must outlive the tween; the callers here pass static
    // constants.
    std::weak_ptr<engine::Material> material = i_Material;
    platform::Tween tween = i_Tweens.To([material, i_Property] {
                                    auto live = material.lock();
                                    return live ? live->GetFloat(i_Property) : 0.0f;
                                },
                                    [material, i_Property](float i_Value) {
                                        if (auto live = material.lock()) live->SetFloat(i_Property, i_Value);
                                    },
                                    i_End, i_Duration);
    tween.SetTarget(i_Material);
    return tween;
}

platform::Tween MaterialColorTo(platform::TweenManager& i_Tweens, const std::shared_ptr<engine::Material>& i_Material,
                                const char* i_Property, const engine::Color& i_End, float i_Duration) {
    std::weak_ptr<engine::Material> material = i_Material;
    platform::Tween tween = i_Tweens.To([material, i_Property] {
                                    auto live = material.lock();
                                    return live ? live->GetColor(i_Property) : engine::Color(0.0f);
                                },
                                    [material, i_Property](const engine::Vector4& i_Value) {
                                        if (auto live = material.lock()) live->SetColor(i_Property, i_Value);
                                    },
                                    i_End, i_Duration);
    tween.SetTarget(i_Material);
    return tween;
}

// Rises from 0 to 1 as the time goes from 0 to 1, and falls back to 0 by 2.
float PingPong(float i_Time) {
    // Wraps the time into 0 up to 2, negative times included, because floor rounds down: 2.5
    // becomes 0.5 and gives 0.5, while -0.5 becomes 1.5 and also gives 0.5.
    const float repeated = i_Time - std::floor(i_Time / 2.0f) * 2.0f;
    return 1.0f - std::fabs(repeated - 1.0f);
}

}  // namespace

const CopperleafSDK::BlinkSettings& Skin::m_HitAnimation() {
    // Static, so the returned reference stays valid when there is no config to point into.
    static const CopperleafSDK::BlinkSettings k_Defaults;
    const CopperleafSDK::GameConfig* config = CopperleafSDK::GameConfig::Instance();
    return config ? config->GamePlay.BlinkSettings : k_Defaults;
}

void Skin::AddPart(engine::GameObject& i_Part, bool i_Tinted) {
    // A part below the skin's own node shows and hides with it already.
    if (!i_Part.transform().IsChildOf(transform())) m_Parts.emplace_back(&i_Part);
    if (!i_Tinted) return;
    if (auto* renderer = i_Part.GetComponent<engine::MeshRenderer>()) m_TintedParts.emplace_back(renderer);
    // A part added after the mesh is wired takes its material now. Before that this does nothing,
    // and the part gets its material from a later SetColor.
    ShareMaterialWithParts();
}

void Skin::OnEnable() {
    for (const engine::Ref<engine::GameObject>& part : m_Parts) {
        if (part) part->SetActive(true);
    }
}

void Skin::OnDisable() {
    // Only when this look is put away; when the whole fighter goes, its parts go with it.
    if (gameObject().ActiveSelf()) return;
    for (const engine::Ref<engine::GameObject>& part : m_Parts) {
        if (part) part->SetActive(false);
    }
}

engine::SkinnedBody* Skin::BlendShapes() const {
    engine::MeshRenderer* mesh = m_SkinnedMesh.Get();
    return mesh ? mesh->gameObject().GetComponent<engine::SkinnedBody>() : nullptr;
}

std::shared_ptr<engine::Material> Skin::FlashMaterial() const {
    engine::MeshRenderer* mesh = m_SkinnedMesh.Get();
    return mesh ? mesh->GetInstanceMaterial() : nullptr;
}

// Must run after the mesh has its new material, since it copies from the mesh and not from the
// caller's pointer.
void Skin::ShareMaterialWithParts() {
    std::shared_ptr<engine::Material> material = FlashMaterial();
    if (!material) return;
    for (const engine::Ref<engine::MeshRenderer>& part : m_TintedParts) {
        if (part) part->SetMaterial(material);
    }
}

void Skin::SetColor(const std::shared_ptr<engine::Material>& i_Color) {
    engine::MeshRenderer* mesh = m_SkinnedMesh.Get();
    if (!mesh || !i_Color) return;
    // The running flash was built on the material about to be replaced, so it is stopped before
    // the swap.
    m_AnimationTweens.Kill();
    mesh->SetMaterial(i_Color);
    ShareMaterialWithParts();
}

// Raises the blink to BlinkMax over TimeToBlink, then brings it to BlinkMin over TimeToNormal. A
// second hit during a flash starts the sequence over, so two sequences never write the blink
// together.
void Skin::StartAnimation() {
    std::shared_ptr<engine::Material> material = FlashMaterial();
    if (!material) return;
    const CopperleafSDK::BlinkSettings& blink = m_HitAnimation();
    platform::TweenManager& tweens = platform::TweenManager::Of(scene());
    m_AnimationTweens.Kill();
    m_AnimationTweens = tweens.CreateSequence();
    m_AnimationTweens
        .Append(MaterialFloatTo(tweens, material, k_BlinkName, blink.BlinkMax, blink.TimeToBlink)
                    .SetEase(platform::Ease::OutSine))
        .Append(MaterialFloatTo(tweens, material, k_BlinkName, blink.BlinkMin, blink.TimeToNormal)
                    .SetEase(platform::Ease::InOutSine));
}

// The blink fades to 0 first, and only then does the blink colour move to white. It uses the same
// sequence as StartAnimation, so whichever is called last wins.
void Skin::ReviveAnimation() {
    std::shared_ptr<engine::Material> material = FlashMaterial();
    if (!material) return;
    const CopperleafSDK::BlinkSettings& blink = m_HitAnimation();
    platform::TweenManager& tweens = platform::TweenManager::Of(scene());
    m_AnimationTweens.Kill();
    m_AnimationTweens = tweens.CreateSequence();
    m_AnimationTweens
        .Append(MaterialFloatTo(tweens, material, k_BlinkName, 0.0f, blink.TimeToBlink).SetEase(platform::Ease::OutSine))
        .Append(MaterialColorTo(tweens, material, k_BlinkColor, k_White, blink.TimeToNormal)
                    .SetEase(platform::Ease::OutSine));
}

// InOutBack swings a little past both ends, so the weight can briefly leave the range between its
// start and i_Value before it settles.
void Skin::SetBlendShapeValue(float i_Value, int i_Index) {
    engine::SkinnedBody* body = BlendShapes();
    if (!body) return;
    platform::TweenManager& tweens = platform::TweenManager::Of(scene());
    // A newer size wins over a muscle tween still under way.
    tweens.KillTweensOf(*body);
    // The tween dies with its target, the body, so plain pointers are safe here; they also keep
    // the calls small enough to be stored without an allocation.
    tweens
        .To([body, i_Index] { return body->GetBlendShapeWeight(i_Index); },
            [body](float i_Weight) { body->SetBlendShapeWeight(0, i_Weight); }, i_Value, k_BlendShapeTime)
        .SetEase(platform::Ease::InOutBack)
        .SetTarget(*body);
}

// Takes effect at once and leaves a tween from SetBlendShapeValue running, which can write over
// this weight.
void Skin::SetWeight(float i_Value) {
    if (engine::SkinnedBody* body = BlendShapes()) body->SetBlendShapeWeight(0, i_Value);
}

// Only raises a weight: one already at or above i_Value is left alone. The weight is read once and
// then counted locally, so changes made elsewhere meanwhile are overwritten.
engine::Routine Skin::BlendShapeRoutine(float i_Value, int i_Index) {
    co_await engine::NextFrame{};
    engine::SkinnedBody* body = BlendShapes();
    if (!body) co_return;
    float weight = body->GetBlendShapeWeight(i_Index);
    while (weight < i_Value) {
        co_await engine::EndOfFrame{};
        // The body may have gone while the routine was suspended, so it is looked up again after
        // each wait.
        body = BlendShapes();
        if (!body) co_return;
        weight += engine::Time::DeltaTime() * k_BlendShapeRoutineSpeed;
        body->SetBlendShapeWeight(i_Index, weight);
    }
}

// i_Time is a position in the cycle, not a duration: 0 gives no blink, 1 the full blink and 2 none
// again.
void Skin::PingPongBlink(float i_Time) {
    if (std::shared_ptr<engine::Material> material = FlashMaterial()) material->SetFloat(k_BlinkName, PingPong(i_Time));
}
