/*
 * Looks templates up in a map held by the current EngineContext, so each call acts on whichever
 * context is current at that moment.
 */
#include "engine/core/Templates.h"

#include "engine/core/EngineContext.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, Templates::Factory>& Library() { return EngineContext::Current().TemplateRegistry; }
}  // namespace

// A name registered twice keeps only the later factory.
void Templates::Register(const std::string& name, Factory factory) { Library()[name] = std::move(factory); }
bool Templates::Has(const std::string& name) { return Library().count(name) > 0; }

// The pointer leads into the map: adding other names leaves it valid, removing this one does not.
const Templates::Factory* Templates::Find(const std::string& name) {
    auto it = Library().find(name);
    return it == Library().end() ? nullptr : &it->second;
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Library()) names.push_back(name);
    return names;
}

void Templates::Remove(const std::string& name) { Library().erase(name); }
void Templates::Clear() { Library().clear(); }

}  // namespace engine
