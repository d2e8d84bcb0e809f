#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One material as the materials file describes it.
struct MaterialData {
    struct NamedFloat {
        std::string Name;
        float Value = 0.0f;
        template <class V>
        void Visit(V& v) {
            v("Name", Name);
            v("Value", Value);
        }
    };
    struct NamedColor {
        std::string Name;
        Color Value{1.0f};
        template <class V>
        void Visit(V& v) {
            v("Name", Name);
            v("Value", Value);
        }
    };

    std::string Name;
    Color MainColor{1.0f};
    std::vector<NamedFloat> Floats;
    std::vector<NamedColor> Colors;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("MainColor", MainColor);
        v("Floats", Floats);
        v("Colors", Colors);
    }
};

// Fills the shared material library from a file of the assets folder ({"Materials": [...]}).
// Returns how many materials it set; problems go to the asset report.
class MaterialAssets {
public:
    static int Load(std::string_view assetPath = "materials.json");
};

}  // namespace engine
