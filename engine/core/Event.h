#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// A multicast event shaped like a managed delegate: handlers are added and removed by object and
// member (or by free function), run in the order they were added, and a handler may add or remove
// handlers (itself included) while the event is being raised: a raise walks the list it read once.
// The list is copy-on-write and swapped with compare-and-exchange, so changing it takes no lock.
// It starts with one empty handler, so raising never finds it empty.
template <typename... Args>
class Event {
    using Key = std::array<unsigned char, 16>;
    using Thunk = void (*)(void* target, const Key& function, Args... args);

    struct Handler {
        void* Target = nullptr;
        Key Function{};
        Thunk Call = nullptr;
        bool operator==(const Handler& other) const {
            return Target == other.Target && Function == other.Function && Call == other.Call;
        }
    };
    using List = std::vector<Handler>;

public:
    Event() : m_Handlers(std::make_shared<const List>(List{Handler{nullptr, Key{}, &Empty}})) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <typename T, typename C>
    void Add(T* target, void (C::*member)(Args...)) {
        static_assert(std::is_base_of_v<C, T>);
        Update([&](List& list) { list.push_back(Bind(target, member)); });
    }

    void Add(void (*function)(Args...)) {
        Update([&](List& list) { list.push_back(Bind(function)); });
    }

    // Removes the last matching handler, as a delegate's removal does; absent ones are ignored.
    template <typename T, typename C>
    void Remove(T* target, void (C::*member)(Args...)) {
        RemoveHandler(Bind(target, member));
    }

    void Remove(void (*function)(Args...)) { RemoveHandler(Bind(function)); }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> list = m_Handlers.load(std::memory_order_acquire);
        for (const Handler& handler : *list) handler.Call(handler.Target, handler.Function, args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    // Handlers in the list, the initial empty one included.
    int Count() const { return static_cast<int>(m_Handlers.load(std::memory_order_acquire)->size()); }

    // Back to the single empty handler (tests and shutdown).
    void Clear() {
        m_Handlers.store(std::make_shared<const List>(List{Handler{nullptr, Key{}, &Empty}}),
                         std::memory_order_release);
    }

private:
    static void Empty(void*, const Key&, Args...) {}

    template <typename T, typename C>
    static Handler Bind(T* target, void (C::*member)(Args...)) {
        using Member = void (C::*)(Args...);
        static_assert(sizeof(Member) <= sizeof(Key));
        Handler handler;
        handler.Target = static_cast<C*>(target);
        std::memcpy(handler.Function.data(), &member, sizeof(Member));
        handler.Call = [](void* self, const Key& key, Args... args) {
            Member m;
            std::memcpy(&m, key.data(), sizeof(Member));
            (static_cast<C*>(self)->*m)(args...);
        };
        return handler;
    }

    static Handler Bind(void (*function)(Args...)) {
        using Function = void (*)(Args...);
        Handler handler;
        std::memcpy(handler.Function.data(), &function, sizeof(Function));
        handler.Call = [](void*, const Key& key, Args... args) {
            Function f;
            std::memcpy(&f, key.data(), sizeof(Function));
            f(args...);
        };
        return handler;
    }

    void RemoveHandler(const Handler& handler) {
        Update([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (*it == handler) {
                    list.erase(std::next(it).base());
                    return;
                }
            }
        });
    }

    template <typename Change>
    void Update(Change change) {
        std::shared_ptr<const List> current = m_Handlers.load(std::memory_order_acquire);
        for (;;) {
            auto next = std::make_shared<List>(*current);
            change(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (m_Handlers.compare_exchange_weak(current, replacement, std::memory_order_acq_rel)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> m_Handlers;
};

}  // namespace engine
