#include "engine/ui/UIDrawListBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIAtlas.h"

namespace engine {

void BuildUIDrawList(Scene& scene, UIDrawList& list) {
    list.Clear();
    // The font draws its glyphs into the atlas on first use: before the atlas is handed over.
    Font::Default();
    list.Atlas = &UIAtlas::Main().Image();
    const float screenHeight = static_cast<float>(Screen::Height());
    for (Canvas* canvas : Canvas::ActiveCanvases(scene)) {
        canvas->Refresh();
        canvas->gameObject().ForEachComponentInChildren<Graphic>([&list, screenHeight](Graphic& graphic) {
            if (graphic.IsActiveAndEnabled()) graphic.Draw(list, screenHeight);
        });
    }
}

}  // namespace engine
