#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// A multicast event shaped like a managed delegate: handlers are added and removed by object and
// member (or by free function) and run in the order they were added.
//
// - An object is known by its whole self, so a handler added through a base-class pointer is
//   removed through a derived-class pointer to the same object (and the other way round).
// - A handler whose object (an `engine::Object`) has been destroyed is skipped and dropped, so a
//   listener that forgot to remove itself never runs on freed memory.
// - A handler may add or remove handlers (itself included) while the event is raised: the raise
//   walks the list as it was when the raise began (copy on write), as a delegate does, but never
//   calls a handler whose object died meanwhile.
// The list belongs to the main thread; nothing here is meant to be shared between threads.
// It starts with one empty handler, so raising never finds it empty.
template <typename... Args>
class Event {
    // Room for a member pointer of any class (two words on common ABIs, more on some).
    struct Key {
        alignas(std::max_align_t) unsigned char Bytes[4 * sizeof(void*)];
    };
    using Thunk = void (*)(void* target, const Key& function, Args... args);
    using SameFunction = bool (*)(const Key& a, const Key& b);

    struct Handler {
        void* Target = nullptr;          // the object as the member's class sees it
        const void* Identity = nullptr;  // the whole object, whatever pointer type named it
        const std::type_info* Class = nullptr;
        Key Function{};
        Thunk Call = nullptr;
        SameFunction Same = nullptr;
        std::shared_ptr<Object::Life> Life;  // set when the target is an engine object

        bool Alive() const { return !Life || Life->Alive; }
        bool Matches(const Handler& other) const {
            return Identity == other.Identity && Call == other.Call &&
                   (Class == other.Class || (Class && other.Class && *Class == *other.Class)) &&
                   Same(Function, other.Function);
        }
    };
    using List = std::vector<Handler>;

public:
    Event() { Clear(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <typename T, typename C>
    void Add(T* target, void (C::*member)(Args...)) {
        static_assert(std::is_base_of_v<C, T>);
        Handler handler = Bind(target, member);
        Change([&](List& list) { list.push_back(std::move(handler)); });
    }

    void Add(void (*function)(Args...)) {
        Change([&](List& list) { list.push_back(Bind(function)); });
    }

    // Removes the last matching handler, as a delegate's removal does; absent ones are ignored.
    template <typename T, typename C>
    void Remove(T* target, void (C::*member)(Args...)) {
        static_assert(std::is_base_of_v<C, T>);
        RemoveHandler(Bind(target, member));
    }

    void Remove(void (*function)(Args...)) { RemoveHandler(Bind(function)); }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> list = m_Handlers;
        bool sawDead = false;
        for (const Handler& handler : *list) {
            if (!handler.Alive()) {
                sawDead = true;
                continue;
            }
            handler.Call(handler.Target, handler.Function, args...);
        }
        if (sawDead) DropDead();
    }
    void operator()(Args... args) const { Raise(args...); }

    // Live handlers in the list, the initial empty one included.
    int Count() const {
        int count = 0;
        for (const Handler& handler : *m_Handlers) count += handler.Alive() ? 1 : 0;
        return count;
    }

    // Back to the single empty handler (tests and shutdown).
    void Clear() {
        Handler empty;
        empty.Call = &Empty;
        empty.Same = &SameBytes<void (*)(Args...)>;
        m_Handlers = std::make_shared<const List>(List{empty});
    }

private:
    static void Empty(void*, const Key&, Args...) {}

    template <typename F>
    static bool SameBytes(const Key& a, const Key& b) {
        F fa;
        F fb;
        std::memcpy(&fa, &a, sizeof(F));
        std::memcpy(&fb, &b, sizeof(F));
        return fa == fb;
    }

    // One thunk per member class (not per pointer type the caller used), so that the same object
    // and member compare equal however they were named.
    template <typename C>
    static void CallMember(void* self, const Key& key, Args... args) {
        using Member = void (C::*)(Args...);
        Member m;
        std::memcpy(&m, &key, sizeof(Member));
        (static_cast<C*>(self)->*m)(args...);
    }

    static void CallFunction(void*, const Key& key, Args... args) {
        using Function = void (*)(Args...);
        Function f;
        std::memcpy(&f, &key, sizeof(Function));
        f(args...);
    }

    template <typename T, typename C>
    static Handler Bind(T* target, void (C::*member)(Args...)) {
        using Member = void (C::*)(Args...);
        static_assert(sizeof(Member) <= sizeof(Key));
        Handler handler;
        C* self = static_cast<C*>(target);
        handler.Target = self;
        if constexpr (std::is_polymorphic_v<C>) {
            handler.Identity = dynamic_cast<const void*>(self);
        } else {
            handler.Identity = self;
        }
        handler.Class = &typeid(C);
        std::memcpy(&handler.Function, &member, sizeof(Member));
        handler.Call = &CallMember<C>;
        handler.Same = &SameBytes<Member>;
        if constexpr (std::is_base_of_v<Object, T>) {
            if (target) handler.Life = static_cast<const Object*>(target)->LifeFlag();
        }
        return handler;
    }

    static Handler Bind(void (*function)(Args...)) {
        using Function = void (*)(Args...);
        Handler handler;
        std::memcpy(&handler.Function, &function, sizeof(Function));
        handler.Call = &CallFunction;
        handler.Same = &SameBytes<Function>;
        return handler;
    }

    void RemoveHandler(const Handler& handler) {
        Change([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (it->Alive() && it->Matches(handler)) {
                    list.erase(std::next(it).base());
                    return;
                }
            }
        });
    }

    void DropDead() const {
        Change([](List&) {});
    }

    // Copies the list, drops dead handlers, applies the change and publishes the copy; a raise
    // already under way keeps the list it began with.
    template <typename Edit>
    void Change(Edit edit) const {
        auto next = std::make_shared<List>();
        next->reserve(m_Handlers->size() + 1);
        for (const Handler& handler : *m_Handlers) {
            if (handler.Alive()) next->push_back(handler);
        }
        edit(*next);
        m_Handlers = std::move(next);
    }

    mutable std::shared_ptr<const List> m_Handlers;
};

}  // namespace engine
