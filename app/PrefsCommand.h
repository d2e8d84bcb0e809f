#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <ostream>
#include <string>
#include <vector>

namespace brawl {

// `brawl prefs list | get KEY | set KEY VALUE | reset`, given the words after "prefs".
// list prints "key = value" per key, sorted; set stores VALUE as an int when it is one whole
// integer, else as a float when it is one finite number, else as text. Returns 0 on success,
// 1 when a key is missing or a write failed, 2 for wrong use (one usage line on err).
int RunPrefsCommand(const std::vector<std::string>& args, engine::PreferenceStore& store, std::ostream& out,
                    std::ostream& err);

}  // namespace brawl
