/*
 * Checks how Resources loads, holds, finds and destroys objects by type. Resources is used through
 * static calls, so loaders registered in one test can outlive it within the process. The fixture
 * therefore registers the Counted loader and resets its call count before each test.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Resources;

// Alive rises in this constructor and falls in the destructor. An implicit copy would only lower
// it, so objects are held by pointer.
struct Counted {
    explicit Counted(int i_Value) : Value(i_Value) { ++Alive; }
    ~Counted() { --Alive; }
    int Value;
    static inline int Alive = 0;
};

// Separate types keep the cases apart: one never gets a loader, the other gets one that throws.
struct NeverRegistered {};
struct Failing {};

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        s_LoaderCalls = 0;
        Resources::RegisterLoader<Counted>([] {
            ++s_LoaderCalls;
            std::vector<std::unique_ptr<Counted>> made;
            made.push_back(std::make_unique<Counted>(1));
            made.push_back(nullptr);  // a loader's empty result is not kept
            made.push_back(std::make_unique<Counted>(2));
            return made;
        });
    }

    // Static, so the loader lambda can count without capturing the fixture, which is gone once the
    // test ends.
    static inline int s_LoaderCalls = 0;
};

// Looking for objects does not run the loader, so the first search is empty. The second LoadAll
// must return the same pointers, not fresh objects with equal values.
TEST_F(ResourcesTest, LoadAllRunsTheLoaderOnceAndKeepsWhatItMade) {
    EXPECT_TRUE(Resources::FindObjectsOfType<Counted>().empty());
    const auto first = Resources::LoadAll<Counted>();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->Value, 1);
    EXPECT_EQ(first[1]->Value, 2);
    EXPECT_EQ(Resources::LoadAll<Counted>(), first);
    EXPECT_EQ(Resources::FindObjectsOfType<Counted>(), first);
    EXPECT_EQ(s_LoaderCalls, 1);
}

// Add takes ownership and returns a plain pointer for use while Resources holds the object.
TEST_F(ResourcesTest, AddedObjectsAreFoundByTheirExactType) {
    Counted* added = Resources::Add(std::make_unique<Counted>(7));
    EXPECT_EQ(Resources::FindObjectsOfType<Counted>(), std::vector<Counted*>{added});
    EXPECT_TRUE(Resources::FindObjectsOfType<NeverRegistered>().empty());
    EXPECT_EQ(s_LoaderCalls, 0);
}

TEST_F(ResourcesTest, ATypeWithoutALoaderLoadsNothing) { EXPECT_TRUE(Resources::LoadAll<NeverRegistered>().empty()); }

// Pointers obtained before Clear dangle after it, and the higher generation marks the change. The
// next LoadAll runs the loader again, hence two calls.
TEST_F(ResourcesTest, ClearDestroysTheObjectsButKeepsTheLoaders) {
    Resources::LoadAll<Counted>();
    EXPECT_EQ(Counted::Alive, 2);
    const auto generation = Resources::Generation();

    Resources::Clear();

    EXPECT_EQ(Counted::Alive, 0);
    EXPECT_GT(Resources::Generation(), generation);
    EXPECT_TRUE(Resources::FindObjectsOfType<Counted>().empty());
    EXPECT_EQ(Resources::LoadAll<Counted>().size(), 2u);
    EXPECT_EQ(s_LoaderCalls, 2);
}

TEST_F(ResourcesTest, ALoaderThatThrowsIsLoggedAndLoadsNothing) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    Resources::RegisterLoader<Failing>([]() -> std::vector<std::unique_ptr<Failing>> { throw std::runtime_error("disk on fire"); });
    engine::LogCapture log;
    EXPECT_TRUE(Resources::LoadAll<Failing>().empty());
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("disk on fire"), std::string::npos);
}

}  // namespace
