/*
 * Checks the general helpers of Utils, along with the project keys in Constants: clearing absent
 * entries from lists and maps, resetting a map, small conveniences, and making an object from a
 * registered template. Most tests work on local values; those that need game objects start their
 * own headless runner, so no scene is shared between them.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "framework/core/ResourcesObject.h"
#include "framework/flow/eGameState.h"
#include "framework/util/Constants.h"
#include "framework/util/Utils.h"
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CopperleafSDK {
namespace {

TEST(UtilsHelpersTest, ClearNullInListRemovesEveryAbsentEntryEvenWhenTheyAreNeighbours) {
    int a = 1, b = 2, c = 3;
    // Nulls stand at the front, side by side and at the end. A loop that steps on after each erase
    // would skip the second of a pair; the survivors must also keep their order.
    std::vector<int*> list = {nullptr, &a, nullptr, nullptr, &b, &c, nullptr, nullptr};

    Utils::ClearNullInList(list);

    EXPECT_EQ(list, (std::vector<int*>{&a, &b, &c}));
}

TEST(UtilsHelpersTest, ClearNullInListDropsReferencesToDestroyedObjects) {
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
    engine::GameObject* kept = scene.CreateGameObject("kept");
    engine::GameObject* gone = scene.CreateGameObject("gone");
    // The destroyed object is referenced twice, around the kept one, so both references must go
    // and exactly one remain.
    std::vector<engine::Ref<engine::GameObject>> list = {gone, kept, gone};
    scene.Destroy(gone);
    scene.FlushDestroyed();

    Utils::ClearNullInList(list);

    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Get(), kept);
}

TEST(UtilsHelpersTest, ClearNullInDicRemovesTheKeysOfAbsentValues) {
    int value = 5;
    std::map<int, int*> dictionary = {{1, nullptr}, {2, &value}, {3, nullptr}};

    Utils::ClearNullInDic(dictionary);

    EXPECT_EQ(dictionary, (std::map<int, int*>{{2, &value}}));
}

TEST(UtilsHelpersTest, InitAndClearDicLeavesAnEmptyListWhetherOrNotOneWasThere) {
    std::unique_ptr<std::map<int, std::string>> absent;
    Utils::InitAndClearDic(absent);
    ASSERT_NE(absent, nullptr);
    EXPECT_TRUE(absent->empty());

    auto full = std::make_unique<std::map<int, std::string>>(std::map<int, std::string>{{1, "one"}});
    const auto* same = full.get();
    Utils::InitAndClearDic(full);
    // An existing map is emptied in place and not replaced, so pointers to it held elsewhere stay
    // valid.
    EXPECT_EQ(full.get(), same);
    EXPECT_TRUE(full->empty());
}

TEST(UtilsHelpersTest, SmallConveniences) {
    bool flag = false;
    Utils::ToggleBool(flag);
    EXPECT_TRUE(flag);
    Utils::ToggleBool(flag);
    EXPECT_FALSE(flag);

    // Tied to eGameState: a change to the enum that alters its length must change this number too.
    EXPECT_EQ(Utils::GetEnumLength<eGameState>(), 7);

    EXPECT_EQ(Utils::GetFuncName("LevelStarted"), "LevelStarted");
    // GoogleTest puts the body of a TEST into a member function called TestBody, which is
    // therefore the caller here.
    EXPECT_EQ(Utils::GetFuncName(), "TestBody") << "the caller's own name, bare";
}

TEST(UtilsHelpersTest, AResourcesObjectIsInstantiatedFromTheTemplateAtItsPath) {
    engine::HeadlessRunner runner;
    engine::Templates::Register("UtilsHelpersTest/Coin", [](engine::GameObject& root) { root.SetTag("Coin"); });
    Extentions::ResourcesObject coin;
    coin.SetPath("UtilsHelpersTest/Coin");

    engine::GameObject* made = Utils::InstantiateResourcesObject(coin);
    // Registration outlives the test, so it is undone before the assertions: a failing ASSERT_NE
    // returns at once and would leave the template behind.
    engine::Templates::Remove("UtilsHelpersTest/Coin");

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Tag(), "Coin");
}

TEST(UtilsHelpersTest, TheProjectKeysAreTheDataFolderFollowedByTheirSuffix) {
    // Read at run time, because the folder, and with it each key, depends on where the test runs.
    const std::string folder = platform::DataFolder::Get().string();
    EXPECT_EQ(Constants::k_BuildAndroidEditorPrefKey(), folder + "_BuildAndroidPath");
    EXPECT_EQ(Constants::k_ScreenShotsEditorPrefKey(), folder + "_SavePath");
    EXPECT_EQ(Constants::k_SignAPKEditorPrefKey(), folder + "_SignAPK");
}

}  // namespace
}  // namespace CopperleafSDK
