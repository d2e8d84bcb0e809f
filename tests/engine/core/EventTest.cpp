/*
 * Pins the rules of an event with many handlers: they run in the order of addition, removal
 * matches both object and member, and changes made during a raise wait for the next one. Handlers
 * append a line to g_Calls, so one comparison shows which of them ran and in what order. Listeners
 * derived from engine::Object may die while still added, and the event then skips them; the plain
 * listeners here outlive their raises.
 */
#include "engine/core/Event.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_Calls;

struct Listener {
    // The event is needed only by OnValueOnce, so listeners that use OnValue alone leave it null.
    explicit Listener(std::string name, engine::Event<int>* event = nullptr) : Name(std::move(name)), Source(event) {}
    void OnValue(int value) { g_Calls.push_back(Name + ":" + std::to_string(value)); }
    void OnValueOnce(int value) {
        OnValue(value);
        Source->Remove(this, &Listener::OnValueOnce);
    }
    std::string Name;
    engine::Event<int>* Source;
};

// A listener reached through a base that is not the first one, so the base and the whole object
// sit at different addresses.
struct Padding {
    // The virtual destructor and the field give this base a size of its own, so the next base
    // cannot share its address.
    virtual ~Padding() = default;
    long Pad = 0;
};
struct BaseListener {
    virtual ~BaseListener() = default;
    void OnValue(int value) { g_Calls.push_back("base:" + std::to_string(value)); }
};
struct DerivedListener : Padding, BaseListener {};

// An engine object that may die without removing itself.
struct ObjectListener : engine::Object {
    explicit ObjectListener(std::string name) : engine::Object(std::move(name)) {}
    void OnValue(int value) {
        g_Calls.push_back(Name() + ":" + std::to_string(value));
        // Runs after the call is recorded, so whatever it changes shows up later in the list than
        // this listener's own entry.
        if (Then) Then();
    }
    // Lets a test change the event or destroy another listener in the middle of a raise; when
    // empty, it is skipped.
    std::function<void()> Then;
};

void FreeHandler(int value) { g_Calls.push_back("free:" + std::to_string(value)); }

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { g_Calls.clear(); }
    engine::Event<int> event;
};

TEST_F(EventTest, StartsWithOneEmptyHandlerSoRaisingAloneIsSafe) {
    // The empty handler is counted, so the counts in these tests are one more than the number of
    // live listeners.
    EXPECT_EQ(event.Count(), 1);
    event.Raise(1);
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(EventTest, HandlersRunInOrderOfAddition) {
    Listener a("a"), b("b");
    // Added as b, free, a, so that the order of addition differs from that of construction and of
    // the names.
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
    // From a, b, a the last a goes, leaving a, b; taking the first would leave b, a.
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
    // The empty handler and "after" remain.
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(EventTest, RemovalFindsTheObjectWhicheverPointerTypeNamesIt) {
    DerivedListener listener;
    BaseListener* base = &listener;
    // Guards the premise: with equal addresses the cases below would pass without proving
    // anything.
    ASSERT_NE(static_cast<void*>(base), static_cast<void*>(&listener));
    struct Case {
        const char* Name;
        std::function<void()> Add;
        std::function<void()> Remove;
    };
    // The member is inherited, so &DerivedListener::OnValue is in fact a pointer to a member of
    // BaseListener. The event has to bring both object pointers to that same base before it
    // compares them.
    const Case cases[] = {
        {"added as base, removed as derived", [&] { event.Add(base, &BaseListener::OnValue); },
         [&] { event.Remove(&listener, &BaseListener::OnValue); }},
        {"added as derived, removed as base", [&] { event.Add(&listener, &BaseListener::OnValue); },
         [&] { event.Remove(base, &BaseListener::OnValue); }},
        {"added and removed as derived", [&] { event.Add(&listener, &DerivedListener::OnValue); },
         [&] { event.Remove(&listener, &DerivedListener::OnValue); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        g_Calls.clear();
        c.Add();
        event.Raise(1);
        c.Remove();
        event.Raise(2);
        EXPECT_EQ(g_Calls, (std::vector<std::string>{"base:1"}));
        // Back to the empty handler alone, so the next case starts from an unchanged event.
        EXPECT_EQ(event.Count(), 1);
    }
}

TEST_F(EventTest, ADestroyedListenerIsSkippedAndDropped) {
    auto gone = std::make_unique<ObjectListener>("gone");
    ObjectListener kept("kept");
    event.Add(gone.get(), &ObjectListener::OnValue);
    event.Add(&kept, &ObjectListener::OnValue);
    gone.reset();  // never removed itself
    // The empty handler and "kept": a dead listener drops out of the count even before the next
    // raise.
    EXPECT_EQ(event.Count(), 2);
    event.Raise(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"kept:1"}));
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(EventTest, AListenerDestroyedDuringARaiseIsNotCalledInThatRaise) {
    ObjectListener first("first");
    auto second = std::make_unique<ObjectListener>("second");
    // Both listeners are already part of the raise when this runs, so whether one is alive has to
    // be checked just before its own call.
    first.Then = [&] { second.reset(); };
    event.Add(&first, &ObjectListener::OnValue);
    event.Add(second.get(), &ObjectListener::OnValue);
    event.Raise(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"first:1"}));
}

TEST_F(EventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    ObjectListener adder("adder"), removed("removed"), added("added");
    // During the first raise the removed handler still runs and the added one does not; the second
    // raise shows both changes. A removal therefore waits, whereas a listener's death counts at
    // once.
    adder.Then = [&] {
        event.Add(&added, &ObjectListener::OnValue);
        event.Remove(&removed, &ObjectListener::OnValue);
        adder.Then = nullptr;
    };
    event.Add(&adder, &ObjectListener::OnValue);
    event.Add(&removed, &ObjectListener::OnValue);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"adder:1", "removed:1", "adder:2", "added:2"}));
}

}  // namespace
