#pragma once

#include "engine/assets/Json.h"
#include "engine/assets/JsonBinding.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/EnumNames.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Turns a record into JSON by walking the same Visit the reader walks, fields in their order;
// what it writes, the reader reads back to an equal record.
class JsonWriter {
public:
    // Non-const: a record may prepare itself before it is stored (a dictionary fills its lists).
    template <class T>
    static Json Write(T& value) {
        return WriteValue(value);
    }

    // Called by a record's Visit for each of its fields.
    template <class T>
    void operator()(std::string_view name, T& field) {
        (*m_Object)[std::string(name)] = WriteValue(field);
    }

    // The double that prints as the float's shortest text ("0.1", not "0.10000000149011612").
    static double ShortestDouble(float value);

private:
    explicit JsonWriter(Json& object) : m_Object(&object) {}

    static Json WriteValue(bool value) { return value; }
    static Json WriteValue(int value) { return value; }
    static Json WriteValue(float value) { return ShortestDouble(value); }
    static Json WriteValue(const std::string& value) { return value; }
    static Json WriteValue(const glm::quat& value);
    static Json WriteValue(const AnimationCurve& value);

    template <glm::length_t N, glm::qualifier Q>
    static Json WriteValue(const glm::vec<N, float, Q>& value) {
        Json components = Json::array();
        for (glm::length_t i = 0; i < N; ++i) components.push_back(ShortestDouble(value[i]));
        return components;
    }

    template <NamedEnum E>
    static Json WriteValue(E value) {
        return EnumToString(value);
    }

    template <class U>
    static Json WriteValue(const std::vector<U>& list) {
        Json elements = Json::array();
        for (std::size_t i = 0; i < list.size(); ++i) {
            U element = list[i];
            elements.push_back(WriteValue(element));
        }
        return elements;
    }

    template <HasJsonBinding T>
    static Json WriteValue(const T& value) {
        return JsonBinding<T>::Write(value);
    }

    template <class T>
        requires(VisitableWith<T, JsonWriter> && !HasJsonBinding<T>)
    static Json WriteValue(T& record) {
        if constexpr (requires { record.OnBeforeSerialize(); }) record.OnBeforeSerialize();
        Json object = Json::object();
        JsonWriter writer(object);
        record.Visit(writer);
        return object;
    }

    Json* m_Object;
};

}  // namespace engine
