#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace platform {

// The tag a group of tweens is killed by: a number, a text, or a scene object (by its instance
// id, which is never reused, so a tag outlives its object safely).
class TweenId {
public:
    TweenId() = default;
    TweenId(int number) : m_Kind(Kind::Number), m_Number(number) {}
    TweenId(const char* text) : TweenId(std::string_view(text)) {}
    TweenId(std::string_view text) : m_Kind(Kind::Text), m_Text(text) {}
    TweenId(const std::string& text) : TweenId(std::string_view(text)) {}
    TweenId(const engine::Object& object);

    bool IsSet() const { return m_Kind != Kind::None; }
    bool operator==(const TweenId& other) const;

private:
    enum class Kind { None, Number, Text, Object };
    Kind m_Kind = Kind::None;
    std::int64_t m_Number = 0;
    std::string m_Text;
};

}  // namespace platform
