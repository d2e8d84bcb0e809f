// What one test leaves in the engine's state, the next must not see: every facade reads as in a
// fresh process after EngineContext::Reset, and a reload of assets drops only what came from disk.
#include "engine/core/EngineContext.h"

#include "engine/app/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetOverrides.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/FieldRange.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIAtlas.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::EngineContext;

// The asset type these tests load through Resources. Value tells a freshly loaded copy (7) from
// one a test has changed (8).
struct Kept {
    int Value = 0;
};

// A loader in the form RegisterLoader takes. It builds a new object on each call and hands over
// ownership, so a second load cannot return a copy edited earlier.
std::vector<std::unique_ptr<Kept>> OneKept() {
    std::vector<std::unique_ptr<Kept>> made;
    made.push_back(std::make_unique<Kept>(Kept{7}));
    return made;
}

// Braces evaluate left to right, so the array keeps the order of the draws. Each call moves the
// shared generator on by three, so two calls in a row are not expected to agree.
std::array<std::uint32_t, 3> NextThree() {
    return {engine::Random::NextUInt(), engine::Random::NextUInt(), engine::Random::NextUInt()};
}

// One facade to check. IsFresh runs twice per case, before and after the reset, and must be able
// to answer no and then yes. It may itself touch the state, as the random case does by drawing
// numbers.
struct StateCase {
    const char* Name;
    std::function<void()> Dirty;
    std::function<bool()> IsFresh;
};

TEST(EngineContextResetTest, NothingAPreviousTestLeftIsVisibleAfterAReset) {
    // Gives a known start whatever ran earlier in this process. The three draws then use up part
    // of the sequence, so a second reset puts the generator back before the first case.
    EngineContext::Reset();
    const std::array<std::uint32_t, 3> freshRandom = NextThree();
    EngineContext::Reset();
    // The lambdas below capture these three by reference, so they are declared before the table
    // and outlive it. PlayerPrefs is pointed at this store by its address until the reset.
    engine::MemoryPreferenceStore elsewhere;
    std::unique_ptr<engine::FieldRange::Collector> listening;
    // Keeps hold of the box handed out before the reset, so its Id can be compared with that of
    // the box handed out afterwards. The same Id means the old mesh is still being served.
    std::shared_ptr<const engine::Mesh> primitive;

    const std::vector<StateCase> cases = {
        {"clock", [] { engine::Time::BeginFrame(0.5f); engine::Time::EndFrame(); },
         [] { return engine::Time::FrameCount() == 0 && engine::Time::UnscaledTime() == 0.0f; }},
        {"random", [] { engine::Random::InitState(99); (void)NextThree(); },
         [&] { return NextThree() == freshRandom; }},
        {"application", [] { engine::Application::SetPlaying(true); engine::Application::Quit(); },
         [] { return !engine::Application::IsPlaying() && !engine::Application::QuitRequested(); }},
        {"screen", [] { engine::Screen::SetResolution(10, 20); engine::Screen::SetShown(true); },
         [] {
             // Joined by "and": after the reset each of the three must be back at its default,
             // while before it a single difference already counts as changed.
             return engine::Screen::Width() == engine::Screen::kDefaultWidth &&
                    engine::Screen::Height() == engine::Screen::kDefaultHeight && !engine::Screen::Shown();
         }},
        {"debug lines", [] { engine::Debug::DrawLine({0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1}); },
         [] { return engine::Debug::Lines().empty(); }},
        {"materials", [] { engine::MaterialLibrary::Get("Left over")->SetMainColor({1, 0, 0, 1}); },
         [] { return !engine::MaterialLibrary::Contains("Left over"); }},
        {"audio clips", [] { engine::AudioClipLibrary::Register(engine::AudioClip("left over", {0.5f})); },
         [] { return !engine::AudioClipLibrary::Find("left over"); }},
        {"resources", [] { engine::Resources::RegisterLoader<Kept>(&OneKept); (void)engine::Resources::LoadAll<Kept>(); },
         [] { return !engine::Resources::HasLoader<Kept>() && engine::Resources::FindObjectsOfType<Kept>().empty(); }},
        {"asset root", [] { engine::AssetDatabase::SetRoot("elsewhere"); },
         [] { return engine::AssetDatabase::Root() == "assets"; }},
        {"asset overrides", [] { engine::AssetOverrides::Add("Group.Field", "1"); },
         [] { return engine::AssetOverrides::All().empty(); }},
        {"asset report", [] { engine::AssetReport::Error("left over"); engine::AssetReport::Warning("left over"); },
         [] { return engine::AssetReport::ErrorCount() == 0 && engine::AssetReport::WarningCount() == 0; }},
        {"atlas", [] { engine::UIAtlas::Main().AddSprite("left over", 4, 4, {0, 0, 0, 0}); },
         [] { return engine::UIAtlas::Main().FindSprite("left over") == nullptr; }},
        {"registered pictures", [] { engine::UIAtlas::Register({"Left over", 4, 4, {}, [](engine::Vector2) { return engine::Color(1.0f); }}); },
         [] { return engine::UIAtlas::Main().FindSprite("Left over") == nullptr; }},
        {"font", [] { engine::Font::Choose({"no-such-face.ttf", {}, "", ""}); },
         [] {
             // Opened inside the check so that it hears only this call to Default. With the
             // missing face still chosen this message must not appear; it has to come once the
             // reset has forgotten the choice.
             engine::LogCapture log;
             (void)engine::Font::Default();
             return log.Contains(engine::LogLevel::Error, "Font: no font was chosen. Text is laid out but not drawn");
         }},
        {"templates", [] { engine::Templates::Register("Left over", [](engine::GameObject&) {}); },
         [] { return !engine::Templates::Has("Left over"); }},
        {"textures", [] { engine::TextureLibrary::Register({"Left over", 1, 1, {1, 2, 3, 4}}); },
         [] {
             // The second half guards against a reset that merely empties the library: "White"
             // must be there although this test never registers it.
             return !engine::TextureLibrary::Find("Left over") && engine::TextureLibrary::Find("White");
         }},
        {"preferences", [] { engine::PlayerPrefs::SetInt("Left over", 1); },
         [] { return !engine::PlayerPrefs::HasKey("Left over"); }},
        {"preference store", [&] { engine::PlayerPrefs::SetStore(&elsewhere); },
         [&] { return &engine::PlayerPrefs::Store() != &elsewhere; }},
        {"range collector", [&] { listening = std::make_unique<engine::FieldRange::Collector>(); },
         [] {
             // While a collector is listening, Check notes the range and logs nothing, so this
             // answers false. After the reset the same value, 2 against 0 to 1, must be logged as
             // an error even though the collector object still exists.
             engine::LogCapture log;
             engine::FieldRange("Left over").Check("Value", 2, 0, 1);
             return log.Contains(engine::LogLevel::Error, "Left over.Value: expected 0 to 1, found 2");
         }},
        {"primitive meshes", [&] { primitive = engine::Mesh::Primitive(engine::PrimitiveMesh::Box); },
         [&] { return engine::Mesh::Primitive(engine::PrimitiveMesh::Box)->Id() != primitive->Id(); }},
    };
    for (const StateCase& state : cases) {
        state.Dirty();
        // Without this a Dirty that changed nothing would pass the check after the reset for free.
        // It is an ASSERT because the case proves nothing from here on.
        ASSERT_FALSE(state.IsFresh()) << state.Name << ": the change did not take";
        // Also cleans up for the next case, so each one starts from fresh state and the order of
        // the table does not matter.
        EngineContext::Reset();
        // An EXPECT, so one facade that leaks does not hide the results of those after it.
        EXPECT_TRUE(state.IsFresh()) << state.Name << " still shows what was left before the reset";
    }
    // Made before the last reset, it outlives it harmlessly.
    listening.reset();
}

TEST(EngineContextResetTest, ALogCaptureAndTheChangeCountersOutliveAResetAsTheyShould) {
    // Held by pointer so that the test can destroy it at a chosen moment, after the reset, rather
    // than at the end of the scope.
    auto capture = std::make_unique<engine::LogCapture>();
    engine::Scene scene;
    engine::GameObject* object = scene.CreateGameObject("Mover");
    object->transform().SetPosition({1, 2, 3});
    // The counts are taken after the object was made and moved, so the comparisons below measure
    // what the reset itself adds.
    const std::uint64_t world = engine::Transform::WorldChanges();
    const std::uint64_t components = engine::GameObject::ComponentChanges();
    const std::uint64_t assets = engine::Resources::Generation();
    // The scene, its object and the capture are all still alive here; a reset has to cope with
    // objects that callers own.
    EngineContext::Reset();
    engine::Log::Warning("after the reset");
    EXPECT_FALSE(capture->Contains("after the reset")) << "a capture of the last test hears nothing of the next";
    // The reset has already cut this capture off, and destroying it afterwards must still work.
    capture.reset();
    // A cache filled before the reset must see everything as changed, never a count it saw before.
    EXPECT_GT(engine::Transform::WorldChanges(), world);
    // Strictly greater, because a count that restarted at 0 could climb back to, say, 12 and match
    // a cache filled at 12, which would then keep its stale contents.
    EXPECT_GT(engine::GameObject::ComponentChanges(), components);
    EXPECT_GT(engine::Resources::Generation(), assets);
}

TEST(EngineContextResetTest, AReloadOfAssetsDropsWhatCameFromDiskAndKeepsWhatWasRegistered) {
    engine::Resources::RegisterLoader<Kept>(&OneKept);
    // A plain pointer into what Resources holds. It is used only before the reload, since the
    // loaded objects do not survive it.
    Kept* before = engine::Resources::LoadAll<Kept>().front();
    // Marks the loaded copy, so that reading 7 later proves the loader ran again.
    before->Value = 8;
    const std::uint64_t generation = engine::Resources::Generation();
    // Asking for a material by name is enough to create it. It counts as loaded and is dropped by
    // the reload, unlike the clip and the texture registered below.
    engine::MaterialLibrary::Get("Loaded");
    engine::AudioClipLibrary::Register(engine::AudioClip("registered", {0.5f}));
    engine::AssetDatabase::SetRoot("chosen");
    engine::TextureLibrary::Register({"registered", 1, 1, {1, 2, 3, 4}});
    engine::PlayerPrefs::SetInt("CurrentLevel", 3);
    // Moves the clock off zero, otherwise the last check could not tell a kept clock from a
    // restarted one.
    engine::Time::BeginFrame(0.5f);

    EngineContext::ReloadAssets();
    EXPECT_GT(engine::Resources::Generation(), generation);
    // Has to come before the next LoadAll, which fills the list again.
    EXPECT_TRUE(engine::Resources::FindObjectsOfType<Kept>().empty()) << "loaded assets are gone";
    // An ASSERT because the next line calls front(), which is undefined on an empty vector.
    ASSERT_EQ(engine::Resources::LoadAll<Kept>().size(), 1u) << "the loader stayed and loads again";
    EXPECT_EQ(engine::Resources::LoadAll<Kept>().front()->Value, 7) << "from its source, not the old copy";
    EXPECT_FALSE(engine::MaterialLibrary::Contains("Loaded"));
    EXPECT_TRUE(engine::AudioClipLibrary::Find("registered"));
    EXPECT_EQ(engine::AssetDatabase::Root(), "chosen");
    EXPECT_TRUE(engine::TextureLibrary::Find("registered"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 3) << "saved data outlives a reload";
    EXPECT_GT(engine::Time::UnscaledTime(), 0.0f) << "the clock runs on";
}

TEST(EngineContextResetTest, EachSceneHasItsOwnCanvasesAndEventSystem) {
    engine::Scene first;
    engine::Scene second;
    auto* canvas = first.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    auto* events = first.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    EXPECT_EQ(engine::Canvas::ActiveCanvases(first), std::vector<engine::Canvas*>{canvas});
    EXPECT_EQ(engine::EventSystem::Current(first), events);
    // Asked while the first scene has an active canvas, so a list shared between scenes would show
    // up here.
    EXPECT_TRUE(engine::Canvas::ActiveCanvases(second).empty()) << "another scene's canvas is not this one's";
    EXPECT_EQ(engine::EventSystem::Current(second), nullptr);
    // Two ways of switching off are covered: the canvas through its game object, the event system
    // through the component itself. Either must take it out of the lookup.
    canvas->gameObject().SetActive(false);
    events->SetEnabled(false);
    EXPECT_TRUE(engine::Canvas::ActiveCanvases(first).empty());
    EXPECT_EQ(engine::EventSystem::Current(first), nullptr);
}

TEST(EngineContextResetTest, EachSceneHasItsOwnMainCamera) {
    engine::Scene first;
    engine::Scene second;
    engine::GameObject* object = first.CreateGameObject("Camera");
    // Main finds the camera by this tag within the given scene.
    object->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = object->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(first), camera);
    EXPECT_EQ(engine::Camera::Main(second), nullptr) << "another scene's camera is not this one's";
    // With its object inactive the camera no longer counts, and Main must answer null rather than
    // a camera it found earlier.
    object->SetActive(false);
    EXPECT_EQ(engine::Camera::Main(first), nullptr);
}

}  // namespace
