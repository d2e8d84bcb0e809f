#pragma once

#include "engine/assets/Json.h"
#include "engine/assets/JsonBinding.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/EnumNames.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Binds JSON to records by walking their Visit. A missing field keeps its default; an unknown
// field is a warning; a value of the wrong type is an error and the field keeps its default.
// Every message names the source file and the field's path ("Physics.Ground.Friction").
class JsonReader {
public:
    explicit JsonReader(std::string source);

    template <class T>
    void Read(const Json& json, T& value) {
        ReadValue(json, value, std::string());
    }

    // Called by a record's Visit for each of its fields.
    template <class T>
    void operator()(std::string_view name, T& field) {
        Frame& frame = *m_Frame;
        frame.Seen.push_back(name);
        const auto found = frame.Object->find(std::string(name));
        if (found == frame.Object->end()) return;
        const std::string path = Join(frame.Path, name);
        m_BoundPaths.insert(path);
        ReadValue(*found, field, path);
    }

    // A value put there by a --set override: its messages say so. A plain value is not an unknown
    // field (the override reports that itself); the fields of an object value are checked like
    // authored ones.
    // `origin` names where it came from in messages ("--set", or the overrides file).
    void MarkOverridden(std::string path, bool object = false, std::string origin = "--set");
    // Whether the JSON had a value at this path and a record field took it.
    bool WasBound(const std::string& path) const { return m_BoundPaths.count(path) > 0; }

    const std::string& Source() const { return m_Source; }
    int Errors() const { return m_Errors; }
    int Warnings() const { return m_Warnings; }

    // "source: path", naming where a value came from in messages of after-load steps.
    std::string Where(const std::string& path) const;

private:
    struct Frame {
        const Json* Object = nullptr;
        std::string Path;
        std::vector<std::string_view> Seen;
    };

    static std::string Join(const std::string& path, std::string_view name);
    static std::string Element(const std::string& path, std::size_t index);

    // A number a float holds: not infinite, not out of its range.
    static bool IsFiniteFloat(const Json& json);
    void TypeError(const std::string& path, std::string_view expected, const Json& found);
    void UnknownField(const std::string& path);
    static bool IsUnder(const std::set<std::string>& paths, const std::string& path);
    bool IsOverridden(const std::string& path) const { return IsUnder(m_OverriddenPaths, path); }
    // " (set by --set)" for a value an override put there, else empty.
    std::string OriginNote(const std::string& path) const;
    void WarnUnknownFields(const Frame& frame);

    void ReadValue(const Json& json, bool& value, const std::string& path);
    void ReadValue(const Json& json, int& value, const std::string& path);
    void ReadValue(const Json& json, float& value, const std::string& path);
    void ReadValue(const Json& json, std::string& value, const std::string& path);
    void ReadValue(const Json& json, glm::quat& value, const std::string& path);
    void ReadValue(const Json& json, AnimationCurve& value, const std::string& path);
    // Vectors and colours: an array of `count` numbers, or an object with x, y, z, w (r, g, b, a
    // for four) where a missing component keeps its value.
    void ReadComponents(const Json& json, float* components, int count, const std::string& path);

    template <glm::length_t N, glm::qualifier Q>
    void ReadValue(const Json& json, glm::vec<N, float, Q>& value, const std::string& path) {
        float components[N];
        for (glm::length_t i = 0; i < N; ++i) components[i] = value[i];
        ReadComponents(json, components, N, path);
        for (glm::length_t i = 0; i < N; ++i) value[i] = components[i];
    }

    template <NamedEnum E>
    void ReadValue(const Json& json, E& value, const std::string& path) {
        if (json.is_string()) {
            if (const auto parsed = ParseEnum<E>(json.get_ref<const Json::string_t&>())) {
                value = *parsed;
                return;
            }
        }
        TypeError(path, "one of " + EnumNameList<E>(), json);
    }

    template <class U>
    void ReadValue(const Json& json, std::vector<U>& list, const std::string& path) {
        if (!json.is_array()) {
            TypeError(path, "a list", json);
            return;
        }
        std::vector<U> elements;
        elements.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            U element{};
            const std::string elementPath = Element(path, i);
            m_BoundPaths.insert(elementPath);
            ReadValue(json[i], element, elementPath);
            elements.push_back(std::move(element));
        }
        list = std::move(elements);
    }

    template <HasJsonBinding T>
    void ReadValue(const Json& json, T& value, const std::string& path) {
        if (!JsonBinding<T>::Read(json, value)) TypeError(path, JsonBinding<T>::Expected, json);
    }

    template <class T>
        requires(VisitableWith<T, JsonReader> && !HasJsonBinding<T>)
    void ReadValue(const Json& json, T& record, const std::string& path) {
        if (!json.is_object()) {
            TypeError(path, "an object", json);
            return;
        }
        Frame frame{&json, path, {}};
        Frame* outer = std::exchange(m_Frame, &frame);
        record.Visit(*this);
        m_Frame = outer;
        WarnUnknownFields(frame);
        // A record that rebuilds itself from what was read (a dictionary from its two lists)
        // reports its own refusal, naming where its data came from.
        if constexpr (requires { { record.OnAfterDeserialize(std::string_view()) } -> std::convertible_to<bool>; }) {
            if (!record.OnAfterDeserialize(Where(path))) ++m_Errors;
        }
    }

    std::string m_Source;
    Frame* m_Frame = nullptr;
    std::set<std::string> m_BoundPaths;
    std::set<std::string> m_OverriddenPaths;
    std::set<std::string> m_OverriddenObjects;
    std::map<std::string, std::string> m_OverrideOrigins;
    int m_Errors = 0;
    int m_Warnings = 0;
};

}  // namespace engine
