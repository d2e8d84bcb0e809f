/*
 * Parses script lines for the on-screen controls, writes them back out as words and plays them on
 * a ScreenControls. Read picks a parser by the line's name, the helpers check the words and fill
 * in Kind and Point, and errors travel up as text. ScriptedScreenControls::Control calls Read and
 * then ApplyTo, so ApplyTo does no checking of its own.
 */
#include "framework/input/ScreenControlLine.h"

#include "engine/input/ScriptNumbers.h"
#include "engine/input/ScriptVocabulary.h"
#include "framework/input/ScreenControls.h"

#include <fmt/format.h>

#include <cmath>

namespace CopperleafSDK {

namespace {

using eKind = ScreenControlLine::eKind;

// o_Value is written only on success; after an error it keeps what it held.
std::string ReadNumber(const std::string& i_Word, std::string_view i_Name, float& o_Value) {
    const std::optional<float> value = engine::ReadScriptFloat(i_Word);
    if (!value) return fmt::format("{} must be a number, found '{}'", i_Name, i_Word);
    o_Value = *value;
    return {};
}

std::string ReadPoint(const std::string& i_X, const std::string& i_Y, engine::Vector2& o_Point) {
    std::string error = ReadNumber(i_X, "X", o_Point.x);
    if (error.empty()) error = ReadNumber(i_Y, "Y", o_Point.y);
    return error;
}

// The first word decides the form. Kind is set before the words are counted, so o_Line can be half
// filled when an error comes back.
std::string ReadJoystick(const std::vector<std::string>& i_Words, ScreenControlLine& o_Line) {
    const std::string verb = i_Words.empty() ? std::string() : i_Words[0];
    if (verb == "release") {
        o_Line.Kind = eKind::JoystickRelease;
        return i_Words.size() == 1 ? std::string() : "'joystick release' takes nothing more";
    }
    if (verb == "press" || verb == "drag") {
        o_Line.Kind = verb == "press" ? eKind::JoystickPress : eKind::JoystickDrag;
        if (i_Words.size() != 3) return fmt::format("'joystick {}' takes X Y in pixels", verb);
        return ReadPoint(i_Words[1], i_Words[2], o_Line.Point);
    }
    // A first word that is no verb is read as a direction: 'joystick 0 1' has the two words it
    // needs, while a bare 'joystick' ends in the usage message.
    o_Line.Kind = eKind::JoystickDirection;
    if (i_Words.size() != 2) return "joystick needs a direction X Y, or press X Y, drag X Y or release";
    if (std::string error = ReadPoint(i_Words[0], i_Words[1], o_Line.Point); !error.empty()) return error;
    // Each axis is checked alone, so 1 1 passes although its length is about 1.41, while 1.5 0 is
    // refused.
    if (std::abs(o_Line.Point.x) > 1.0f || std::abs(o_Line.Point.y) > 1.0f) {
        return fmt::format("a joystick direction is -1 to 1 on each axis, found {} {}", i_Words[0], i_Words[1]);
    }
    return {};
}

std::string ReadAction(const std::vector<std::string>& i_Words, ScreenControlLine& o_Line) {
    if (i_Words.empty()) return "action needs down or up";
    const std::string& verb = i_Words[0];
    if (verb != "down" && verb != "up") return fmt::format("action needs down or up, found '{}'", verb);
    o_Line.Kind = verb == "down" ? eKind::ActionDown : eKind::ActionUp;
    return i_Words.size() == 1 ? std::string() : fmt::format("'action {}' takes nothing more", verb);
}

// fmt writes the shortest digits that still identify the float, so 0.1f comes out as 0.1 and the
// text loses no precision.
std::string Number(float i_Value) { return fmt::format("{}", i_Value); }

}  // namespace

std::string ScreenControlLine::Read(const engine::ControlLine& i_Line, ScreenControlLine& o_Line) {
    // Starts from the defaults so that nothing of an earlier line stays in a reused o_Line.
    o_Line = ScreenControlLine();
    if (i_Line.Name == k_Joystick) return ReadJoystick(i_Line.Words, o_Line);
    if (i_Line.Name == k_Action) return ReadAction(i_Line.Words, o_Line);
    return fmt::format("'{}' is not a word of the on-screen controls", i_Line.Name);
}

void ScreenControlLine::AddWords(engine::ScriptVocabulary& i_Vocabulary) {
    // The parsed line is thrown away and only the error text is returned. Using Read here keeps
    // the vocabulary's check in step with what Control accepts when the line is played.
    const auto check = [](const engine::ControlLine& i_Line) {
        ScreenControlLine line;
        return Read(i_Line, line);
    };
    i_Vocabulary.Add(k_Joystick, engine::ScriptVocabulary::Timing::Timed, check);
    i_Vocabulary.Add(k_Action, engine::ScriptVocabulary::Timing::Timed, check);
}

engine::ControlLine ScreenControlLine::ToControlLine() const {
    switch (Kind) {
        case eKind::JoystickDirection: return {k_Joystick, {Number(Point.x), Number(Point.y)}};
        case eKind::JoystickPress: return {k_Joystick, {"press", Number(Point.x), Number(Point.y)}};
        case eKind::JoystickDrag: return {k_Joystick, {"drag", Number(Point.x), Number(Point.y)}};
        case eKind::JoystickRelease: return {k_Joystick, {"release"}};
        case eKind::ActionDown: return {k_Action, {"down"}};
        case eKind::ActionUp: return {k_Action, {"up"}};
    }
    // Reached only if Kind holds a value outside the enum.
    return {};
}

void ScreenControlLine::ApplyTo(ScreenControls& i_Controls) const {
    switch (Kind) {
        case eKind::JoystickDirection: i_Controls.JoystickDirection(Point); return;
        case eKind::JoystickPress: i_Controls.JoystickPress(Point); return;
        case eKind::JoystickDrag: i_Controls.JoystickDrag(Point); return;
        case eKind::JoystickRelease: i_Controls.JoystickRelease(); return;
        case eKind::ActionDown: i_Controls.ActionButtonDown(); return;
        case eKind::ActionUp: i_Controls.ActionButtonUp(); return;
    }
}

}  // namespace CopperleafSDK
