/*
 * Turns a path into the place it really leads to and compares that with the data folder. Resolve
 * and Contains both go through Real, which follows links until none is left, and then IsWithin,
 * which compares components only and so relies on Real having run first. No state is kept between
 * calls; the root is asked for afresh each time.
 */
#include "framework/util/DataFolderPath.h"

#include "engine/core/Log.h"
#include "platform/DataFolder.h"

#include <system_error>

namespace fs = std::filesystem;

namespace CopperleafSDK {
namespace {

constexpr int kMaxLinkHops = 40;

// A trailing separator leaves an empty last component, which would spoil the comparison.
fs::path WithoutTrailingSeparator(fs::path i_Path) {
    while (!i_Path.has_filename() && i_Path.has_relative_path()) i_Path = i_Path.parent_path();
    // A bare root such as "/" comes out unchanged: it is its own parent, so without
    // has_relative_path the loop would not end.
    return i_Path;
}

std::optional<fs::path> Canonical(const fs::path& i_Path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(i_Path, error);
    if (error) return std::nullopt;
    return WithoutTrailingSeparator(std::move(resolved));
}

bool IsThere(const fs::path& i_Path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(i_Path, error));
}

}  // namespace

fs::path DataFolderPath::Root() { return platform::DataFolder::Get(); }

bool DataFolderPath::IsWithin(const fs::path& i_Folder, const fs::path& i_Path) {
    auto path = i_Path.begin();
    for (const fs::path& part : i_Folder) {
        if (path == i_Path.end() || *path != part) return false;
        ++path;
    }
    return true;
}

std::optional<fs::path> DataFolderPath::Real(const fs::path& i_Place) {
    fs::path path = i_Place;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        const std::optional<fs::path> resolved = Canonical(path);
        if (!resolved) return std::nullopt;
        // weakly_canonical stops at a dangling link, and writing through one would create its
        // target: find the deepest part that is there and follow it if it is such a link.
        fs::path existing = *resolved;
        // For a link "d/out" to the missing "../x", the path "d/out/a.txt" splits into existing
        // "d/out" and rest "a.txt"; the next round looks at "d/../x/a.txt".
        fs::path rest;
        while (!IsThere(existing) && existing.has_relative_path()) {
            rest = rest.empty() ? existing.filename() : existing.filename() / rest;
            existing = existing.parent_path();
        }
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(existing, error))) return resolved;
        const fs::path target = fs::read_symlink(existing, error);
        if (error) return std::nullopt;
        // A relative target counts from the folder holding the link, not from the working
        // directory.
        path = target.is_absolute() ? target : existing.parent_path() / target;
        if (!rest.empty()) path /= rest;
    }
    return std::nullopt;
}

bool DataFolderPath::Contains(const fs::path& i_Place) {
    const std::optional<fs::path> real = Real(i_Place);
    return real && IsWithin(Root(), *real);
}

std::optional<fs::path> DataFolderPath::Resolve(const fs::path& i_Path, std::string_view i_Operation) {
    const fs::path root = Root();
    const fs::path joined = WithoutTrailingSeparator(root / i_Path);
    const std::optional<fs::path> real = Real(joined);
    if (!real || !IsWithin(root, *real)) {
        LogRefusal(i_Operation, i_Path);
        return std::nullopt;
    }
    const fs::path name = joined.filename();
    if (*real == root || name.empty() || name == "." || name == "..") return real;
    // The folder needs its own check: if "out" links to a folder outside and "out/back" links into
    // the data folder again, the whole path passes above, yet the entry to be changed lies
    // outside.
    const std::optional<fs::path> folder = Real(joined.parent_path());
    if (!folder || !IsWithin(root, *folder)) {
        LogRefusal(i_Operation, i_Path);
        return std::nullopt;
    }
    return *folder / name;
}

void DataFolderPath::LogRefusal(std::string_view i_Operation, const fs::path& i_Path) {
    engine::Log::Error("Utils-{} refused {}: it leads outside the data folder {}", i_Operation, i_Path.string(),
                       Root().string());
}

}  // namespace CopperleafSDK
