#pragma once

namespace engine {

class Scene;
struct UIDrawList;

// Fills `list` with what the scene's UI shows now: the canvases enabled, in sorting order, each
// laid out for the current screen (Screen), and in each every active and enabled image and text,
// parents before children and earlier siblings before later ones, so that the list runs back to
// front. Positions are drawable pixels from the top-left; the list samples UIAtlas::Main().
// The window calls this once per displayed frame, after the frame's updates; it works headless.
void BuildUIDrawList(Scene& scene, UIDrawList& list);

}  // namespace engine
