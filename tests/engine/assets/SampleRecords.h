/*
 * Defines the records that the JSON reader and writer tests bind. Each record's Visit hands its
 * fields, with their JSON keys, to whatever visitor it is given, so one listing serves both
 * reading and writing.
 */
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialJsonBinding.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Records with one field of every kind the binder supports, for the reader and writer tests.
namespace brawl_tests {

enum class eShade { Light, Dark };

// The argument has no name because only its type matters: it selects this overload. The array is
// static, so the returned span stays valid, and its order is the order in which error messages
// list the names.
inline std::span<const engine::EnumName<eShade>> EnumNames(eShade) {
    static constexpr std::array<engine::EnumName<eShade>, 2> k_Names{{{eShade::Light, "Light"}, {eShade::Dark, "Dark"}}};
    return k_Names;
}

// An aggregate, so the tests can fill it as {4, 0.7f}; the order of the members matters.
struct Part {
    int Count = 1;
    float Scale = 0.5f;

    template <class V>
    void Visit(V& v) {
        v("Count", Count);
        v("Scale", Scale);
    }
};

struct Sample {
    bool Flag = true;
    int Count = 3;
    float Speed = 2.5f;
    std::string Label = "none";
    eShade Shade = eShade::Light;
    engine::Vector2 Size{1, 2};
    engine::Vector3 Offset{0, 0, 0};
    engine::Color Tint{1, 1, 1, 1};
    engine::Quaternion Turn{1, 0, 0, 0};
    std::vector<int> Levels{3, 6};
    std::vector<Part> Parts;
    Part Main;
    std::shared_ptr<engine::Material> Skin;
    std::vector<std::shared_ptr<engine::Material>> Skins;
    engine::AnimationCurve Curve;

    // The order here is the order of the written keys and of the reader's warnings, and tests
    // check both. A new field needs a line here and an entry in the writer test's key list.
    template <class V>
    void Visit(V& v) {
        v("Flag", Flag);
        v("Count", Count);
        v("Speed", Speed);
        v("Label", Label);
        v("Shade", Shade);
        v("Size", Size);
        v("Offset", Offset);
        v("Tint", Tint);
        v("Turn", Turn);
        v("Levels", Levels);
        v("Parts", Parts);
        v("Main", Main);
        v("Skin", Skin);
        v("Skins", Skins);
        v("Curve", Curve);
    }
};

// An asset with two groups, as the configuration assets have.
struct GroupedSample {
    // Both groups have the same field names, so only the path, such as Alpha.Count, tells them
    // apart.
    Sample Alpha;
    Sample Beta;

    template <class V>
    void Visit(V& v) {
        v("Alpha", Alpha);
        v("Beta", Beta);
    }
};

}  // namespace brawl_tests
