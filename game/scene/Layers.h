#pragma once

// The physics layers of the game's objects, and the masks that rays test.
namespace Layers {

inline constexpr int k_Default = 0;
inline constexpr int k_Arena = 8;        // floors, walls, obstacles, the "Out" zone
inline constexpr int k_Fighters = 9;     // the upright fighters' main colliders
inline constexpr int k_RagdollBones = 10;  // knocked-out fighters' cores; they pass through the fighters' capsules
inline constexpr int k_Pickups = 11;     // dumbbell triggers

// Punch rays look for fighters only.
inline constexpr unsigned k_PunchRayMask = 1u << k_Fighters;

}  // namespace Layers
