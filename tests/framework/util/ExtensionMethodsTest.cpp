/*
 * Pins down the small helpers in ExtensionMethods: guarded callback and event calls, an alpha
 * swap, list lookup and a search by name through a tree of transforms. The first tests need no
 * scene and work on plain values, while the FindDeepChild tests share a fixture that runs a
 * headless scene with one root object and captures the log. Each of those tests grows its own tree
 * below the root through Add, then compares the returned pointer with the object it made. For the
 * typed form the captured error text is checked as well, because a null result alone does not tell
 * why the search failed.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "framework/util/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Global, so that its type name in the error line is plain.
class DeepChildTestLabel : public engine::Component {};

namespace CopperleafSDK {
namespace {

using engine::LogLevel;

TEST(ExtensionMethodsTest, InvokeSafeSkipsAnAbsentCallbackAndCallsAPresentOneWithItsArguments) {
    std::vector<std::string> calls;

    // Calling an empty std::function throws std::bad_function_call, so a helper that called it
    // regardless would end the test with an exception.
    ExtensionMethods::InvokeSafe(std::function<void()>{});
    ExtensionMethods::InvokeSafe(std::function<void(int)>{}, 1);
    ExtensionMethods::InvokeSafe(std::function<void(int, const std::string&)>{}, 2, "two");
    EXPECT_TRUE(calls.empty());

    ExtensionMethods::InvokeSafe(std::function<void()>([&] { calls.push_back("none"); }));
    ExtensionMethods::InvokeSafe(std::function<void(int)>([&](int a) { calls.push_back(std::to_string(a)); }), 1);
    ExtensionMethods::InvokeSafe(
        std::function<void(int, const std::string&)>([&](int a, const std::string& b) {
            calls.push_back(std::to_string(a) + b);
        }),
        2, "two");
    EXPECT_EQ(calls, (std::vector<std::string>{"none", "1", "2two"}));
}

struct Clicks {
    void OnClick(int i_Count) { Total += i_Count; }
    int Total = 0;
};

TEST(ExtensionMethodsTest, InvokeSafeRaisesAnEventOnlyWhenThereIsOne) {
    Clicks clicks;
    engine::Event<int> onClick;
    onClick.Add(&clicks, &Clicks::OnClick);

    // The cast gives the null a pointer type, from which the helper's overload and argument types
    // can be worked out; a bare nullptr carries no event type.
    ExtensionMethods::InvokeSafe(static_cast<const engine::Event<int>*>(nullptr), 5);
    ExtensionMethods::InvokeSafe(&onClick, 3);

    EXPECT_EQ(clicks.Total, 3);
}

TEST(ExtensionMethodsTest, SetAlphaReplacesOnlyTheAlpha) {
    EXPECT_EQ(ExtensionMethods::SetAlpha(engine::Color(0.1f, 0.2f, 0.3f, 1.0f), 0.25f),
              engine::Color(0.1f, 0.2f, 0.3f, 0.25f));
}

TEST(ExtensionMethodsTest, ContainsSearchesByEqualityAndAnAbsentListHoldsNothing) {
    const std::vector<int> levels = {3, 7, 15};
    EXPECT_TRUE(ExtensionMethods::Contains(levels, 15));
    EXPECT_FALSE(ExtensionMethods::Contains(levels, 4));
    EXPECT_FALSE(ExtensionMethods::Contains(std::vector<int>{}, 0));
    EXPECT_TRUE(ExtensionMethods::Contains(&levels, 7));
    EXPECT_FALSE(ExtensionMethods::Contains(static_cast<const std::vector<int>*>(nullptr), 7));
}

class FindDeepChildTest : public ::testing::Test {
protected:
    // Dereferences parent, so it must not be null; the new object's pointer is returned so that
    // calls can be nested to build a deeper branch.
    engine::GameObject* Add(const std::string& name, engine::GameObject* parent) {
        return scene.CreateGameObject(name, &parent->transform());
    }

    // Members are built in declaration order: scene refers into runner, and root is created
    // through scene, so these lines can't be reordered freely.
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
    engine::LogCapture log;
    engine::GameObject* root = scene.CreateGameObject("Root");
};

// Root
//   First
//     Target (deep, under the earliest child)
//   Second
//     Middle
//       Target
//   Target (direct)
TEST_F(FindDeepChildTest, ADirectChildWinsThenTheOneUnderTheEarliestChild) {
    engine::GameObject* first = Add("First", root);
    engine::GameObject* underFirst = Add("Target", first);
    engine::GameObject* second = Add("Second", root);
    Add("Target", Add("Middle", second));

    EXPECT_EQ(ExtensionMethods::FindDeepChild(&root->transform(), "Target"), &underFirst->transform());

    // Added last, after both deeper matches, and still expected to win: direct children are
    // compared before any branch is entered, whatever the order of creation.
    engine::GameObject* direct = Add("Target", root);
    EXPECT_EQ(ExtensionMethods::FindDeepChild(&root->transform(), "Target"), &direct->transform());

    EXPECT_EQ(ExtensionMethods::FindDeepChild(&root->transform(), "Root"), nullptr) << "the parent is not searched";
    EXPECT_EQ(ExtensionMethods::FindDeepChild(nullptr, "Target"), nullptr);
}

TEST_F(FindDeepChildTest, InactiveChildrenAreFoundToo) {
    engine::GameObject* hidden = Add("Hidden", Add("Panel", root));
    // Switches off Panel, the parent, so Hidden is inactive through its ancestor and not by its
    // own flag.
    hidden->transform().Parent()->gameObject().SetActive(false);

    EXPECT_EQ(ExtensionMethods::FindDeepChild<engine::GameObject>(&root->transform(), "Hidden"), hidden);
}

TEST_F(FindDeepChildTest, TheTypedFormGivesTheComponentOrNamesWhatIsMissing) {
    engine::GameObject* money = Add("Money", Add("Panel", root));
    DeepChildTestLabel* label = money->AddComponent<DeepChildTestLabel>();
    Add("Plain", root);

    EXPECT_EQ(ExtensionMethods::FindDeepChild<DeepChildTestLabel>(&root->transform(), "Money"), label);
    EXPECT_EQ(ExtensionMethods::FindDeepChild<engine::Transform>(&root->transform(), "Money"), &money->transform());
    // A successful search must log nothing, so the two errors expected below can only come from
    // the failed searches.
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(ExtensionMethods::FindDeepChild<DeepChildTestLabel>(&root->transform(), "Coins"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FindDeepChild couldn't find Coins in Root (GameObject)"));

    // Plain exists but carries no label, which gives the second kind of failure: null again, but
    // with a message that names the missing component type.
    EXPECT_EQ(ExtensionMethods::FindDeepChild<DeepChildTestLabel>(&root->transform(), "Plain"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "FindDeepChild found Plain in Root (GameObject) but it has no DeepChildTestLabel"));
}

}  // namespace
}  // namespace CopperleafSDK
