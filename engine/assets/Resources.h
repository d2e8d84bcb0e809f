#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// The loaded single-instance assets (the configuration assets), by type. Each type may have one
// loader that knows where its assets live; LoadAll runs it once and keeps what it made.
class Resources {
public:
    template <class T>
    using Loader = std::function<std::vector<std::unique_ptr<T>>()>;

    // Replaces the loader for T. Loaders stay across Clear and ReloadAssets, not across
    // EngineContext::Reset.
    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        Entry& entry = EntryFor(typeid(T));
        entry.Load = [loader = std::move(loader)]() {
            std::vector<std::shared_ptr<void>> made;
            for (std::unique_ptr<T>& object : loader()) {
                if (object) made.push_back(std::shared_ptr<T>(std::move(object)));
            }
            return made;
        };
        entry.Loaded = false;
    }

    template <class T>
    static bool HasLoader() {
        return static_cast<bool>(EntryFor(typeid(T)).Load);
    }

    // The assets of type T loaded so far, in the order they came.
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> found;
        for (const std::shared_ptr<void>& object : EntryFor(typeid(T)).Objects) found.push_back(static_cast<T*>(object.get()));
        return found;
    }

    // Runs T's loader unless it already ran, keeps what it returned, and gives every asset of T.
    template <class T>
    static std::vector<T*> LoadAll() {
        Entry& entry = EntryFor(typeid(T));
        if (entry.Load && !entry.Loaded) {
            entry.Loaded = true;
            try {
                for (std::shared_ptr<void>& object : entry.Load()) entry.Objects.push_back(std::move(object));
            } catch (const std::exception& error) {
                Log::Error("[Resources] Loading {} failed: {}", FullTypeName<T>(), error.what());
            }
        }
        return FindObjectsOfType<T>();
    }

    template <class T>
    static T* Add(std::unique_ptr<T> object) {
        T* added = object.get();
        if (added) EntryFor(typeid(T)).Objects.push_back(std::shared_ptr<T>(std::move(object)));
        return added;
    }

    // Destroys every kept asset (for tests); loaders stay and run again on the next LoadAll.
    static void Clear();
    // Goes up at every Clear (and reload or reset of the engine's state), so a cached pointer can
    // tell that its asset is gone.
    static std::uint64_t Generation();

    struct Entry {
        std::vector<std::shared_ptr<void>> Objects;
        std::function<std::vector<std::shared_ptr<void>>()> Load;
        bool Loaded = false;
    };
    static void ClearEntries(std::unordered_map<std::type_index, Entry>& entries);

private:
    static std::unordered_map<std::type_index, Entry>& Entries();
    static Entry& EntryFor(std::type_index type) { return Entries()[type]; }
};

}  // namespace engine
