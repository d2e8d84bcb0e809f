#pragma once

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Groups the writes made while it lives into one commit of the store: values that must agree
// (the current level and the highest one) are never stored half-written.
class PreferenceWriteGroup {
public:
    explicit PreferenceWriteGroup(PreferenceStore& store) : m_Store(store) { m_Store.BeginGroup(); }
    ~PreferenceWriteGroup() { m_Store.EndGroup(); }
    PreferenceWriteGroup(const PreferenceWriteGroup&) = delete;
    PreferenceWriteGroup& operator=(const PreferenceWriteGroup&) = delete;

private:
    PreferenceStore& m_Store;
};

}  // namespace engine
