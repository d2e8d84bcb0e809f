#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace CopperleafSDK {

// A multicast callback of an advertisement channel: every handler hears the placement id first.
// Unlike engine::Event it can be copied and combined, which is what channels do with each other.
template <typename... Args>
class PlacementEvent {
public:
    using Handler = std::function<void(const std::string& i_Placement, Args...)>;

    // An empty handler is absent and not added.
    void Add(Handler i_Handler) {
        if (i_Handler) m_Handlers.push_back(std::move(i_Handler));
    }
    void Add(const PlacementEvent& i_Other) {
        m_Handlers.insert(m_Handlers.end(), i_Other.m_Handlers.begin(), i_Other.m_Handlers.end());
    }
    void Clear() { m_Handlers.clear(); }
    bool HasListeners() const { return !m_Handlers.empty(); }
    int Count() const { return static_cast<int>(m_Handlers.size()); }

    // Runs the handlers of the moment: one that changes the list does not change this raise.
    void Invoke(const std::string& i_Placement, Args... i_Args) const {
        const std::vector<Handler> handlers = m_Handlers;
        for (const Handler& handler : handlers) handler(i_Placement, i_Args...);
    }

private:
    std::vector<Handler> m_Handlers;
};

}  // namespace CopperleafSDK
