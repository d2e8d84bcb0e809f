#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_Calls;

struct Listener {
    explicit Listener(std::string name, engine::Event<int>* event = nullptr) : Name(std::move(name)), Source(event) {}
    void OnValue(int value) { g_Calls.push_back(Name + ":" + std::to_string(value)); }
    void OnValueOnce(int value) {
        OnValue(value);
        Source->Remove(this, &Listener::OnValueOnce);
    }
    std::string Name;
    engine::Event<int>* Source;
};

void FreeHandler(int value) { g_Calls.push_back("free:" + std::to_string(value)); }

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { g_Calls.clear(); }
    engine::Event<int> event;
};

TEST_F(EventTest, StartsWithOneEmptyHandlerSoRaisingAloneIsSafe) {
    EXPECT_EQ(event.Count(), 1);
    event.Raise(1);
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(EventTest, HandlersRunInOrderOfAddition) {
    Listener a("a"), b("b");
    event.Add(&b, &Listener::OnValue);
    event.Add(&FreeHandler);
    event.Add(&a, &Listener::OnValue);
    event.Raise(7);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"b:7", "free:7", "a:7"}));
}

TEST_F(EventTest, RemoveTakesTheMatchingObjectAndMemberOnly) {
    Listener a("a"), b("b");
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValueOnce);  // never added: ignored
    event.Remove(&FreeHandler);                // never added: ignored
    event.Raise(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"b:1"}));
}

TEST_F(EventTest, RemovingADuplicateTakesTheLastOne) {
    Listener a("a"), b("b");
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);
    event.Raise(2);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST_F(EventTest, AHandlerMayRemoveItselfWhileRaisedAndTheRaiseCompletes) {
    Listener once("once", &event), after("after");
    event.Add(&once, &Listener::OnValueOnce);
    event.Add(&after, &Listener::OnValue);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"once:1", "after:1", "after:2"}));
    EXPECT_EQ(event.Count(), 2);
}

}  // namespace
