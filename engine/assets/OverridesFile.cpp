/*
 * Finds what differs between two JSON trees and saves it as one flat object keyed by dotted path.
 * Changes walks both trees together from the asset's name down, and Write puts the result on disk
 * through a temporary neighbour file.
 */
#include "engine/assets/OverridesFile.h"

#include <fstream>
#include <system_error>

namespace engine {
namespace {

void Collect(const Json& before, const Json& after, const std::string& path, Json& changes) {
    if (before == after) return;
    if (before.is_object() && after.is_object()) {
        for (const auto& item : after.items()) {
            const auto found = before.find(item.key());
            const std::string child = path + "." + item.key();
            if (found == before.end()) {
                changes[child] = item.value();
            } else {
                Collect(*found, item.value(), child, changes);
            }
        }
        return;
    }
    // Reached when either side is not an object: a number going from 1 to 2, or a list with one
    // new element, is stored as its whole new value.
    changes[path] = after;
}

}  // namespace

Json OverridesFile::Changes(const Json& before, const Json& after, std::string_view assetName) {
    Json changes = Json::object();
    Collect(before, after, std::string(assetName), changes);
    return changes;
}

bool OverridesFile::Write(const std::filesystem::path& file, const Json& changes, std::string& problem) {
    const std::filesystem::path partial = file.string() + ".partial";
    {
        // The inner block closes the stream before the rename, which some platforms refuse for an
        // open file. Until the rename, an existing file keeps its old content.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << changes.dump(2) << '\n';
        if (!out.flush()) {
            problem = "cannot write " + partial.string();
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        problem = "cannot write " + file.string() + ": " + error.message();
        return false;
    }
    return true;
}

}  // namespace engine
