#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"

#include <memory>

// The fighters' meshes that grow with their muscle shape: a primitive's geometry with a morph
// target, shared by every fighter. Each is made once, on first use.
class MuscleMeshes {
public:
    // A chest: at full weight broader at the shoulders and deeper in front, the waist nearly kept.
    static std::shared_ptr<const engine::Mesh> Torso(engine::PrimitiveMesh i_Shape);
    // An arm's part: at full weight thicker, most in the middle.
    static std::shared_ptr<const engine::Mesh> Limb(engine::PrimitiveMesh i_Shape);
};
