/*
 * Forwards each preference call to the store that is current at that moment. The choice is looked
 * up in the engine context on every call, so a SetStore takes effect from the next call on.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/EngineContext.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {
namespace {

// The file store is the application's, not ours: a reset only forgets which one it was.
struct PreferenceState : EngineContext::Part {
    MemoryPreferenceStore Memory;
    // Null means Memory answers; Store() turns it into a reference, so the forwarding calls need
    // no null check.
    PreferenceStore* Current = nullptr;
};

PreferenceState& State() { return EngineContext::Current().Get<PreferenceState>(); }

}  // namespace

PreferenceStore& PlayerPrefs::Store() {
    PreferenceState& state = State();
    return state.Current ? *state.Current : state.Memory;
}

void PlayerPrefs::SetStore(PreferenceStore* store) { State().Current = store; }

void PlayerPrefs::ResetToMemory() {
    PreferenceState& state = State();
    // Emptied directly rather than through Store(): while the application's store is current,
    // DeleteAll() would wipe that one instead.
    state.Memory.DeleteAll();
    state.Current = nullptr;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

// Clears the current store alone. Values written to Memory before a SetStore stay there and answer
// again after SetStore(nullptr).
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

std::vector<std::string> PlayerPrefs::Keys() { return Store().Keys(); }

}  // namespace engine
