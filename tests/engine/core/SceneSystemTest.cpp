/*
 * Checks that a scene finds its owned systems by their own type or by a base, and that the answer
 * changes as systems are adopted and dropped. Lookups are repeated around the changes, so an
 * answer remembered from before, found or null, would fail.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Service : public engine::SceneSystem {};
class LocalService final : public Service {};
class RemoteService final : public Service {};
class Other final : public engine::SceneSystem {};

// The owned systems are found by type every frame; each answer must follow adoptions and drops.
TEST(SceneSystemTest, FindingAnOwnedSystemFollowsAdoptionsAndDrops) {
    engine::Scene scene;
    EXPECT_EQ(scene.FindOwnedSystem<Service>(), nullptr);

    // AdoptSystem takes the ownership and returns the adopted object, so the cast restores the
    // type just made and the reference serves as the identity to compare with.
    auto& local = static_cast<LocalService&>(scene.AdoptSystem(std::make_unique<LocalService>()));
    EXPECT_EQ(scene.FindOwnedSystem<Service>(), &local) << "found through its base";
    EXPECT_EQ(scene.FindOwnedSystem<LocalService>(), &local);
    EXPECT_EQ(scene.FindOwnedSystem<RemoteService>(), nullptr);
    EXPECT_EQ(scene.FindOwnedSystem<Other>(), nullptr);

    auto& other = static_cast<Other&>(scene.AdoptSystem(std::make_unique<Other>()));
    EXPECT_EQ(scene.FindOwnedSystem<Other>(), &other) << "adopted after a miss";

    scene.DropSystem(&local);
    EXPECT_EQ(scene.FindOwnedSystem<Service>(), nullptr) << "dropped";
    EXPECT_EQ(scene.FindOwnedSystem<LocalService>(), nullptr);

    auto& remote = static_cast<RemoteService&>(scene.AdoptSystem(std::make_unique<RemoteService>()));
    EXPECT_EQ(scene.FindOwnedSystem<Service>(), &remote) << "a replacement of another kind";
    EXPECT_EQ(scene.FindOwnedSystem<Other>(), &other);
}

}  // namespace
