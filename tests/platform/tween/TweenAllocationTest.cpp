#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts the allocations of this test program while a test asks for it.
namespace {
std::atomic<bool> g_Counting{false};
std::atomic<int> g_Allocations{0};
}  // namespace

namespace {
void* Allocate(std::size_t size) {
    if (g_Counting) ++g_Allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
}  // namespace

// Every plain form, so that each allocation is paired with its own release.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using engine::Vector3;

TEST(TweenAllocation, RunningTweensAllocateNothing) {
    engine::HeadlessRunner runner;
    engine::Transform& t = runner.scene().CreateGameObject("Box")->transform();
    platform::TweenManager manager;  // driven by hand, so only its own work is counted
    float value = 0.0f;
    int calls = 0;
    manager.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.4f).SetLoops(-1, platform::LoopType::Yoyo);
    manager.Punch([&] { return t.LocalScale(); }, [&](const Vector3& s) { t.SetLocalScale(s); }, Vector3(0.5f), 0.3f)
        .SetLoops(-1);
    manager.Shake([&] { return t.LocalPosition(); }, [&](const Vector3& p) { t.SetLocalPosition(p); }, Vector3(1.0f),
                  0.3f).SetLoops(-1);
    manager.Rotate([&] { return t.LocalRotation(); }, [&](const engine::Quaternion& q) { t.SetLocalRotation(q); },
                   Vector3(0.0f, 90.0f, 0.0f), 0.25f).SetLoops(-1, platform::LoopType::Incremental).SetTarget(t);
    platform::Sequence sequence = manager.CreateSequence();
    sequence.Append(manager.To([&] { return t.LocalScale(); }, [&](const Vector3& s) { t.SetLocalScale(s); },
                               Vector3(2.0f), 0.2f))
        .AppendCallback([&] { ++calls; })
        .AppendInterval(0.1f)
        .SetLoops(-1);
    for (int i = 0; i < 8; ++i) manager.DelayedCall(0.1f * static_cast<float>(i), [&] { ++calls; });
    manager.AfterUpdate(1.0f / 60.0f, 1.0f / 60.0f);  // takes in what was made

    g_Allocations = 0;
    g_Counting = true;
    for (int frame = 0; frame < 120; ++frame) manager.AfterUpdate(1.0f / 60.0f, 1.0f / 60.0f);
    g_Counting = false;
    EXPECT_EQ(g_Allocations.load(), 0);
    EXPECT_GT(calls, 8);  // the delayed calls fired and the sequence looped
}

}  // namespace
