/*
 * Holds the process-wide asset table and its generation counter in function-local statics, built
 * on first use.
 */
#include "engine/assets/Resources.h"

namespace engine {
namespace {

std::uint64_t& CurrentGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}

}  // namespace

std::unordered_map<std::type_index, Resources::Entry>& Resources::Entries() {
    static std::unordered_map<std::type_index, Entry> entries;
    return entries;
}

void Resources::Clear() {
    ++CurrentGeneration();
    for (auto& [type, entry] : Entries()) {
        // The entry stays in the table with its loader; clearing the flag lets LoadAll run that
        // again.
        entry.Objects.clear();
        entry.Loaded = false;
    }
}

std::uint64_t Resources::Generation() { return CurrentGeneration(); }

}  // namespace engine
