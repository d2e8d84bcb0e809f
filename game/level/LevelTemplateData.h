#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

// A box of an arena: the floor pieces, the walls and obstacles, and the "Out" zone.
struct ArenaBox {
    engine::Vector3 Position{0.0f};
    engine::Vector3 Size{1.0f};
    engine::Vector3 Rotation{0.0f};  // Euler degrees
    std::string Material;

    template <class V>
    void Visit(V& v) {
        v("Position", Position);
        v("Size", Size);
        v("Rotation", Rotation);
        v("Material", Material);
    }
};

// What a level template file holds (assets/levels/*.json). Spot 0 is the player's.
struct LevelTemplateData {
    std::string Name;
    std::vector<int> EnmiesPerLoop{2, 4};
    std::vector<ArenaBox> Ground;
    std::vector<ArenaBox> Obstacles;
    ArenaBox Out;
    std::vector<engine::Vector3> Spots;
    std::vector<engine::Vector3> Dumbells;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("EnmiesPerLoop", EnmiesPerLoop);
        v("Ground", Ground);
        v("Obstacles", Obstacles);
        v("Out", Out);
        v("Spots", Spots);
        v("Dumbells", Dumbells);
    }
};
