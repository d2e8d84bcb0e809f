/*
 * Keeps preferences in an ordered map owned by the object. Nothing here can fail, so the writers
 * and deleters return true in every case.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

std::optional<PreferenceValue> MemoryPreferenceStore::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) return std::nullopt;
    return found->second;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }

// Deleting an absent key also counts as success, since the key is gone either way.
bool MemoryPreferenceStore::DeleteKey(std::string_view key) {
    const auto found = m_Values.find(key);
    if (found != m_Values.end()) m_Values.erase(found);
    return true;
}

bool MemoryPreferenceStore::DeleteAll() {
    m_Values.clear();
    return true;
}

std::vector<std::string> MemoryPreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Values.size());
    for (const auto& [key, value] : m_Values) keys.push_back(key);
    return keys;
}

// The lookup compares the view directly; a std::string key is built only when the entry is new,
// and an existing entry keeps its key.
bool MemoryPreferenceStore::Write(std::string_view key, const PreferenceValue& value) {
    const auto found = m_Values.find(key);
    if (found != m_Values.end()) {
        found->second = value;
    } else {
        m_Values.emplace(std::string(key), value);
    }
    return true;
}

}  // namespace engine
