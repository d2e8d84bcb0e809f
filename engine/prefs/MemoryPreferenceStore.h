#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <functional>
#include <map>

namespace engine {

// Preferences that live as long as the object: for tests, and for runs whose file cannot be used.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<PreferenceValue> Find(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    std::vector<std::string> Keys() const override;

protected:
    bool Write(std::string_view key, const PreferenceValue& value) override;

private:
    std::map<std::string, PreferenceValue, std::less<>> m_Values;
};

}  // namespace engine
