#pragma once

namespace engine {

// How `Rigidbody::AddForce` reads its vector: forces and accelerations act over the next physics
// step; impulses and velocity changes act at once.
enum class ForceMode {
    Force,           // newtons, divided by mass, over the step
    Acceleration,    // units per second squared, over the step, whatever the mass
    Impulse,         // newton-seconds, divided by mass, now
    VelocityChange,  // units per second, now, whatever the mass
};

}  // namespace engine
