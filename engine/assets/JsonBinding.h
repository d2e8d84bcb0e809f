#pragma once

#include "engine/assets/Json.h"

#include <string>

namespace engine {

// How a type that is neither a record (with Visit) nor one of the built-in field types is stored.
// Specialise it next to the type, before the record that holds the type is bound:
//     template <> struct JsonBinding<Sprite> {
//         static constexpr const char* Expected = "a sprite name";
//         static bool Read(const Json& json, Sprite& value);  // false: wrong type, value untouched
//         static Json Write(const Sprite& value);
//     };
template <class T>
struct JsonBinding;

template <class T>
concept HasJsonBinding = requires(const Json& json, T& value, const T& constValue) {
    { JsonBinding<T>::Read(json, value) } -> std::convertible_to<bool>;
    { JsonBinding<T>::Write(constValue) } -> std::convertible_to<Json>;
    { JsonBinding<T>::Expected } -> std::convertible_to<const char*>;
};

// A record lists its fields once, in order, through a visitor: `v("Name", Name);`.
template <class T, class Visitor>
concept VisitableWith = requires(T& record, Visitor& visitor) { record.Visit(visitor); };

}  // namespace engine
