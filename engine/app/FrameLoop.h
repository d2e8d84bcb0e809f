#pragma once

namespace engine {

class Scene;

// One simulated frame, in this order: poll input; the physics steps that are due (every
// FixedUpdate, then the systems' step: physics and its callbacks); pending Starts; every Update;
// routines waiting for seconds or the next frame; tweens and delayed calls; every LateUpdate;
// routines waiting for the end of the frame; destruction of what was marked. Nothing is drawn
// here: a window simulates every frame its clock owes, then draws and presents once.
void RunFrame(Scene& scene, float unscaledDeltaTime);

}  // namespace engine
