/*
 * Draws a picture of each outfit and fist in the shop catalogue and stores it in the UI atlas.
 * Render builds one fighter, strips it of behaviour while inactive, then dresses it item by item.
 * For each item the supplied renderer returns pixels, which DrawInto checks and writes under the
 * item's sprite name. The renderer runs before the model is destroyed, and the same model serves
 * every picture, so the selection made just before a shot decides what it shows.
 */
#include "game/scene/ShopThumbnails.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UIAtlas.h"
#include "framework/core/GameConfig.h"
#include "framework/shop/ShopItemThumbnail.h"
#include "game/fighters/Character.h"
#include "game/fighters/CharacterBase.h"
#include "game/fighters/CharacterHand.h"
#include "game/fighters/OnCharacterCanvas.h"
#include "game/scene/FighterTemplates.h"

namespace {

using CopperleafSDK::Shop::ShopItemData;
using engine::Vector3;

// Far below the arenas, out of every camera's way.
const Vector3 k_Studio{0.0f, -1000.0f, 0.0f};

// Turns off everything of the copy that would act: the fighter, its bodies and colliders (so
// the physics world never hears of it), its animator and its label.
template <class T>
void DisableAll(engine::GameObject& i_Root) {
    for (T* component : i_Root.GetComponentsInChildren<T>(true)) component->SetEnabled(false);
}

// Takes exactly 256 x 256 x 4 = 262144 bytes, so the empty result of a failed drawing is refused
// before the atlas is touched.
bool DrawInto(const std::string& i_Sprite, const std::vector<std::uint8_t>& i_Pixels) {
    const int size = ShopThumbnails::k_Size;
    if (i_Pixels.size() != static_cast<std::size_t>(size * size * 4)) return false;
    engine::UIAtlas& atlas = engine::UIAtlas::Main();
    // Drawn again (a second start in one program), a picture takes its old place.
    const engine::Sprite* sprite = atlas.FindSprite(i_Sprite);
    // An old place of another size cannot hold the new picture, so it is left as it is.
    if (sprite && (sprite->Width != size || sprite->Height != size)) return false;
    if (!sprite) sprite = atlas.AddSprite(i_Sprite, size, size);
    if (!sprite) return false;
    atlas.Write({sprite->X, sprite->Y, sprite->Width, sprite->Height}, i_Pixels.data());
    return true;
}

}  // namespace

int ShopThumbnails::Render(engine::Scene& i_Scene, const PictureRenderer& i_Renderer) {
    const CopperleafSDK::GameConfig& config = CopperleafSDK::GameConfig::OrDefaults();
    engine::GameObject* studio = i_Scene.CreateGameObject("ShopThumbnails");
    // The studio is inactive before the fighter is instantiated under it, so the copy's components
    // can be disabled before they are live. Activating it earlier would let them start.
    studio->SetActive(false);
    studio->transform().SetPosition(k_Studio);
    engine::GameObject* model = i_Scene.Instantiate(FighterTemplates::k_Player, &studio->transform());
    if (!model) {
        i_Scene.Destroy(studio);
        return 0;
    }
    DisableAll<CharacterBase>(*model);
    DisableAll<engine::Rigidbody>(*model);
    DisableAll<engine::Collider>(*model);
    DisableAll<engine::Animator>(*model);
    for (OnCharacterCanvas* label : model->GetComponentsInChildren<OnCharacterCanvas>(true)) {
        label->gameObject().SetActive(false);
    }
    // Activated only now, with the acting parts off, so that the model can be drawn.
    studio->SetActive(true);
    model->transform().SetLocalPosition(Vector3(0.0f));

    ::Character* rig = model->GetComponentInChildren<::Character>(true);
    const std::shared_ptr<engine::Material>& colour = config.Levels.PlayerColor;
    // Each link may be missing. Without a rig nothing is drawn; without a fist node the outfits
    // still are.
    const CharacterHand* hand = rig ? rig->m_RightHand.Get() : nullptr;
    const engine::GameObject* fistNode = hand ? hand->m_HandNode.Get() : nullptr;
    const engine::Transform* fist = fistNode ? &fistNode->transform() : nullptr;
    int made = 0;
    auto picture = [&](const ShopItemData& i_Item, const engine::Transform& i_Root, const engine::CameraPose& i_Pose) {
        // Coloured after the caller has selected the body or fist, so the part now worn gets the
        // player's colour.
        if (colour) rig->SetColor(colour);
        engine::CameraPose pose = i_Pose;
        pose.Background = engine::Color(0.0f);
        pose.DrawGradient = false;
        if (DrawInto(ShopItemThumbnail::SpriteName(i_Item), i_Renderer(i_Root, pose, k_Size, k_Size))) ++made;
    };
    if (rig) {
        const Vector3 body = model->transform().Position();
        for (const ShopItemData& item : config.Shop.GetItemList(eItemType::Outfit)) {
            rig->SelectBody(item.Index);
            // With the model at (0, -1000, 0), the camera stands at (1.2, -998.2, 3.9) and looks
            // at (0, -998.8, 0), around the middle of the body.
            picture(item, model->transform(),
                    engine::CameraPose::LookAt(body + Vector3(1.2f, 1.8f, 3.9f), body + Vector3(0.0f, 1.2f, 0.0f), 35.0f));
        }
        // Back to body 0, so the fists do not depend on which outfit came last.
        rig->SelectBody(0);
        for (const ShopItemData& item : config.Shop.GetItemList(eItemType::Fist)) {
            if (!fist) break;
            rig->SelectFist(item.Index);
            // The close-up is aimed relative to the fist's current world position, and passing the
            // fist as root leaves the rest of the body out.
            const Vector3 at = fist->Position();
            picture(item, *fist, engine::CameraPose::LookAt(at + Vector3(0.35f, 0.3f, 0.95f), at, 30.0f));
        }
    }
    i_Scene.Destroy(studio);
    engine::Log::Info("[Shop] {} item pictures drawn", made);
    // Counts pictures actually written, not items tried.
    return made;
}
