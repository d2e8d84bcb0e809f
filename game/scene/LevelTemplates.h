#pragma once

#include "game/level/LevelTemplateData.h"

#include <optional>
#include <string>
#include <vector>

// The arenas: each file of assets/levels becomes a template of the same name that builds the
// level's floor, walls, "Out" zone, spawn spots and dumbbells under a `Level` component.
class LevelTemplates {
public:
    // Registers every level file; returns the names, in file-name order. Broken files, and ones a
    // fight cannot be held on, are reported through the asset report and skipped.
    static std::vector<std::string> RegisterAll();
    static void Register(const LevelTemplateData& i_Data);
    // One level file ("levels/1_Square.json"), read and checked; none, with its problems in the
    // asset report, when it is broken or a fight cannot be held on it.
    static std::optional<LevelTemplateData> LoadFile(const std::string& i_AssetPath);
};
