/*
 * Keeps the list of added script words and guards what may join it. Add puts a name through
 * NameProblem, then Find, then looks for a check, and stores the entry when none of them objects.
 * That keeps names unique, so Find may stop at its first match. Entries stay in the order they
 * were added, which is the order both Names overloads give back.
 */
#include "engine/input/ScriptVocabulary.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

constexpr std::array<std::string_view, 8> kEngineWords{"pointer", "key", "pad", "screen",
                                                       "end", "seed", "set", "control"};

// What keeps the name from reading back as this entry's, or empty.
std::string NameProblem(std::string_view name) {
    if (name.empty()) return "it is empty";
    const unsigned char first = static_cast<unsigned char>(name.front());
    if (std::isdigit(first) || first == '+' || first == '-' || first == '.') return "it would read as a time";
    if (name.find_first_of(" \t\r\n#") != std::string_view::npos) return "it holds a space or '#'";
    if (ScriptVocabulary::IsEngineWord(name)) return "the engine reads it itself";
    return {};
}

}  // namespace

bool ScriptVocabulary::IsEngineWord(std::string_view word) {
    return std::find(kEngineWords.begin(), kEngineWords.end(), word) != kEngineWords.end();
}

bool ScriptVocabulary::Add(std::string name, Timing when, Check check) {
    std::string problem = NameProblem(name);
    // Each test runs only while no problem is known, so the log names the first one met.
    if (problem.empty() && Find(name)) problem = "it was added before";
    if (problem.empty() && !check) problem = "it has nothing to check its words";
    if (!problem.empty()) {
        Log::Error("The script word '{}' cannot be added: {}", name, problem);
        return false;
    }
    m_Entries.push_back(Entry{std::move(name), when, std::move(check)});
    return true;
}

// The pointer leads into m_Entries: a later Add may move the entries and leave it dangling.
const ScriptVocabulary::Entry* ScriptVocabulary::Find(std::string_view name) const {
    for (const Entry& entry : m_Entries) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

std::vector<std::string> ScriptVocabulary::Names(Timing when) const {
    std::vector<std::string> names;
    for (const Entry& entry : m_Entries) {
        if (entry.When == when) names.push_back(entry.Name);
    }
    return names;
}

std::vector<std::string> ScriptVocabulary::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : m_Entries) names.push_back(entry.Name);
    return names;
}

std::string JoinWithAnd(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The last word is the one with i + 1 == size: for three words, i = 1 puts ", " and i = 2
        // puts " and ".
        if (i > 0) text += i + 1 == words.size() ? " and " : ", ";
        text += words[i];
    }
    return text;
}

}  // namespace engine
