#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// The templates ("prefabs") that scenes instantiate by name. A template fills a fresh object:
// it adds components and children; the scene runs their hooks once it is complete.
class Templates {
public:
    using Factory = std::function<void(GameObject& root)>;

    static void Register(const std::string& name, Factory factory);
    static bool Has(const std::string& name);
    static const Factory* Find(const std::string& name);
    static std::vector<std::string> Names();
    static void Remove(const std::string& name);
    static void Clear();
};

}  // namespace engine
