/*
 * Draws editing widgets for a record by acting as the visitor its Visit calls with each field:
 * operator() builds the dotted path, and the field's type picks the Edit overload. Nested records
 * get an inner FieldEditor with their own path and ranges, whose edit count is added to the outer
 * one. Values change in place while they are drawn, so a pass belongs inside an ImGui frame, and
 * Edits() is read after Visit returns.
 */
#pragma once

#include "engine/assets/FieldRange.h"
#include "engine/assets/JsonBinding.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/EnumNames.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace brawl {

// Walks a record's Visit and puts an ImGui editor on each field: a tree per record and list,
// the value's own widget for numbers, switches, texts, vectors and named values, and a line of
// JSON for anything else that knows its JSON form. With a filter, only the fields whose path holds
// it show, flat, each under its whole path.
class FieldEditor {
public:
    using Range = engine::FieldRange::Collector::Range;

    // The filter is kept as a view, so its text must outlive the editor. An editor made here has
    // no ranges, so numbers directly in the outermost record are drawn unbounded.
    FieldEditor(std::string i_Path, std::string_view i_Filter) : m_Path(std::move(i_Path)), m_Filter(i_Filter) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        // In a record at "Camera" the field "Zoom" gets "Camera.Zoom"; with an empty path it is
        // just "Zoom".
        const std::string path = m_Path.empty() ? std::string(name) : m_Path + "." + std::string(name);
        Edit(name, path, field);
    }

    int Edits() const { return m_Edits; }

private:
    FieldEditor(std::string i_Path, std::string_view i_Filter, std::vector<Range> i_Ranges)
        : m_Path(std::move(i_Path)), m_Filter(i_Filter), m_Ranges(std::move(i_Ranges)) {}

    bool Filtering() const { return !m_Filter.empty(); }
    bool Shows(const std::string& i_Path) const {
        if (!Filtering()) return true;
        // Case is ignored: the filter "zoom" finds "Camera.ZoomOut". Taking unsigned char keeps
        // negative values out of tolower, where they are undefined.
        const auto lower = [](unsigned char c) { return std::tolower(c); };
        return std::search(i_Path.begin(), i_Path.end(), m_Filter.begin(), m_Filter.end(),
                           [&](char a, char b) { return lower(a) == lower(b); }) != i_Path.end();
    }
    // A leaf's label: its name in the tree, its whole path when filtered.
    std::string Label(std::string_view i_Name, const std::string& i_Path) const {
        // ImGui shows what precedes "##" but makes the ID from the whole label, so
        // "Zoom##Near.Zoom" and "Zoom##Far.Zoom" look alike and stay separate widgets.
        return (Filtering() ? i_Path : std::string(i_Name)) + "##" + i_Path;
    }
    const Range* RangeOf(std::string_view i_Name) const {
        for (const Range& range : m_Ranges) {
            if (range.Field == i_Name) return &range;
        }
        return nullptr;
    }
    void Count(bool i_Changed) { m_Edits += i_Changed ? 1 : 0; }

    void Edit(std::string_view name, const std::string& path, bool& value) {
        if (Shows(path)) Count(ImGui::Checkbox(Label(name, path).c_str(), &value));
    }
    void Edit(std::string_view name, const std::string& path, int& value) {
        if (!Shows(path)) return;
        // A ranged int drags one step per four pixels, and AlwaysClamp also holds typed values to
        // the bounds.
        if (const Range* range = RangeOf(name)) {
            Count(ImGui::DragInt(Label(name, path).c_str(), &value, 0.25f, static_cast<int>(range->Min), static_cast<int>(range->Max), "%d",
                                 ImGuiSliderFlags_AlwaysClamp));
        } else {
            Count(ImGui::InputInt(Label(name, path).c_str(), &value));
        }
    }
    void Edit(std::string_view name, const std::string& path, float& value) {
        if (!Shows(path)) return;
        const Range* range = RangeOf(name);
        // One percent of the value per pixel: 50 moves by 0.5, while 0.02 would give 0.0002 and is
        // raised to 0.001. The floor also lets a value of 0 move.
        const float speed = std::max(0.001f, std::abs(value) * 0.01f);
        if (range) {
            Count(ImGui::DragFloat(Label(name, path).c_str(), &value, speed, static_cast<float>(range->Min), static_cast<float>(range->Max),
                                   "%.3f", ImGuiSliderFlags_AlwaysClamp));
        } else {
            // Equal bounds mean no bounds to ImGui.
            Count(ImGui::DragFloat(Label(name, path).c_str(), &value, speed, 0.0f, 0.0f, "%.3f"));
        }
        if (range && ImGui::IsItemHovered()) ImGui::SetTooltip("%g to %g", range->Min, range->Max);
    }
    void Edit(std::string_view name, const std::string& path, std::string& value) {
        if (Shows(path)) Count(ImGui::InputText(Label(name, path).c_str(), &value, ImGuiInputTextFlags_EnterReturnsTrue));
    }
    template <glm::length_t N, glm::qualifier Q>
    void Edit(std::string_view name, const std::string& path, glm::vec<N, float, Q>& value) {
        if (!Shows(path)) return;
        // ImGui wants a plain float array; four slots cover the largest case, and only the widget
        // for this N is compiled in.
        float components[4] = {0, 0, 0, 0};
        for (glm::length_t i = 0; i < N; ++i) components[i] = value[i];
        bool changed = false;
        if constexpr (N == 2) changed = ImGui::DragFloat2(Label(name, path).c_str(), components, 0.01f);
        if constexpr (N == 3) changed = ImGui::DragFloat3(Label(name, path).c_str(), components, 0.01f);
        if constexpr (N == 4) changed = ImGui::DragFloat4(Label(name, path).c_str(), components, 0.01f);
        for (glm::length_t i = 0; i < N; ++i) value[i] = components[i];
        Count(changed);
    }
    // Shown, not edited: they have no handy widget and designers rarely turn them by hand.
    void Edit(std::string_view name, const std::string& path, glm::quat& value) { Show(name, path, engine::JsonWriter::Write(value).dump()); }
    void Edit(std::string_view name, const std::string& path, engine::AnimationCurve& value) {
        Show(name, path, engine::JsonWriter::Write(value).dump());
    }
    template <engine::NamedEnum E>
    void Edit(std::string_view name, const std::string& path, E& value) {
        if (!Shows(path)) return;
        if (ImGui::BeginCombo(Label(name, path).c_str(), engine::EnumToString(value))) {
            for (const engine::EnumName<E>& entry : EnumNames(E{})) {
                if (ImGui::Selectable(entry.Name, entry.Value == value)) {
                    // Compared before the assignment, so picking the current entry again is no
                    // edit.
                    Count(entry.Value != value);
                    value = entry.Value;
                }
            }
            ImGui::EndCombo();
        }
    }
    // A value that knows its JSON form (a material by name): its JSON, taken back when it reads.
    template <engine::HasJsonBinding T>
    void Edit(std::string_view name, const std::string& path, T& value) {
        if (!Shows(path)) return;
        std::string text = engine::JsonBinding<T>::Write(value).dump();
        if (ImGui::InputText(Label(name, path).c_str(), &text, ImGuiInputTextFlags_EnterReturnsTrue)) {
            // With exceptions off, malformed text gives a discarded value and the field stays as
            // it was.
            const engine::Json parsed = engine::Json::parse(text, nullptr, false);
            if (!parsed.is_discarded()) Count(engine::JsonBinding<T>::Read(parsed, value));
        }
    }
    template <class U>
    void Edit(std::string_view name, const std::string& path, std::vector<U>& list) {
        // A filter goes through every list without a tree node, since a match may lie deeper, and
        // the TreePop below is then skipped too. The name is printed with its length because a
        // string_view need not end in a null.
        const bool open = Filtering() || ImGui::TreeNode(path.c_str(), "%.*s [%zu]", static_cast<int>(name.size()), name.data(), list.size());
        if (!open) return;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Element 2 of "Waves" gets the path "Waves[2]", and a field "Count" in it
            // "Waves[2].Count".
            const std::string element = path + "[" + std::to_string(i) + "]";
            Edit("[" + std::to_string(i) + "]", element, list[i]);
        }
        if (!Filtering()) ImGui::TreePop();
    }
    template <class T>
        requires(engine::VisitableWith<T, FieldEditor> && !engine::HasJsonBinding<T>)
    void Edit(std::string_view name, const std::string& path, T& record) {
        // A closed node ends here: nothing below it is visited, checked or counted.
        if (!Filtering() && !ImGui::TreeNode(path.c_str(), "%.*s", static_cast<int>(name.size()), name.data())) return;
        std::vector<Range> ranges;
        // The check runs while the collector exists, so the ranges are there before any field is
        // drawn. The test calls it on a const reference, so a record whose OnAfterDeserialize is
        // not const skips this step.
        if constexpr (requires(const T& r) { r.OnAfterDeserialize(std::string_view()); }) {
            engine::FieldRange::Collector collector;
            (void)record.OnAfterDeserialize(std::string_view());
            ranges = collector.Ranges();
        }
        // A record kept in another form (a dictionary) lists its fields from that form first and
        // takes its edited fields back into it.
        if constexpr (requires { record.OnBeforeSerialize(); }) record.OnBeforeSerialize();
        FieldEditor inner(path, m_Filter, std::move(ranges));
        record.Visit(inner);
        if constexpr (requires { record.OnBeforeSerialize(); } && requires { record.OnAfterDeserialize(std::string_view()); }) {
            // Drawing alone does not trigger this; an edit in this record or a deeper one does, in
            // the same frame.
            if (inner.Edits() > 0) (void)record.OnAfterDeserialize("the tuning overlay");
        }
        m_Edits += inner.Edits();
        if (!Filtering()) ImGui::TreePop();
    }
    void Show(std::string_view name, const std::string& path, const std::string& text) {
        if (Shows(path)) ImGui::LabelText(Label(name, path).c_str(), "%s", text.c_str());
    }

    std::string m_Path;
    std::string_view m_Filter;
    // Ranges for the fields of the record being visited, matched by bare name, not by path.
    std::vector<Range> m_Ranges;
    int m_Edits = 0;
};

}  // namespace brawl
