/*
 * Finds includes that break the folder order by reading source text, without preprocessing: an
 * include inside an inactive #if counts too. CheckIncludeLayers lists the files, collects the
 * singleton bindings from all of them, then holds each include against the layer order and the
 * engine's module order. Includes between engine modules that pass become edges of a graph, and
 * only when the graph is complete does ModuleCycles look for cycles in it. Paths are relative to
 * the source folder with forward slashes throughout, since layers and modules are told from their
 * leading parts.
 */
#include "tools/layers/IncludeLayerCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace layers {
namespace fs = std::filesystem;

namespace {

// Bottom to top; the position is the rank, so engine is 0 and app is 4. Moving an entry changes
// what may include what.
const std::vector<std::string> kLayers = {"engine", "platform", "framework", "game", "app"};

// Gives -1 for a name that is no layer, which callers test before they compare ranks.
int Rank(const std::string& layer) {
    const auto found = std::find(kLayers.begin(), kLayers.end(), layer);
    return found == kLayers.end() ? -1 : static_cast<int>(found - kLayers.begin());
}

// Always returns at least one part, an empty one for an empty path, so callers may read element 0
// unchecked. "engine/core/Log.h" gives three parts.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// The layer a file belongs to; tests follow the layer they test, e2e tests and benchmarks sit on
// top with the command. Empty for files outside the layers.
std::string LayerOf(const std::string& path) {
    const std::vector<std::string> parts = Split(path);
    // A file directly in the source folder has no layer, and the check leaves it alone.
    if (parts.size() < 2) return {};
    if (Rank(parts[0]) >= 0) return parts[0];
    if (parts[0] == "bench") return "app";
    // Three parts make sure that the second is a folder: tests/platform/tween/A.cpp belongs to
    // platform, tests/A.cpp to nothing.
    if (parts[0] == "tests" && parts.size() >= 3) {
        if (parts[1] == "e2e") return "app";
        if (Rank(parts[1]) >= 0) return parts[1];
    }
    return {};
}

// The engine's modules from the bottom up: a module includes only modules on a lower step, so
// modules on one step know nothing of each other (the renderer draws the debug lines from core,
// not from physics; the animator asks core's screen, not the application, whether it is shown).
// A module not listed here is held only to forming no cycle.
const std::vector<std::vector<std::string>> kEngineSteps = {
    {"core"}, {"assets", "prefs"}, {"physics", "audio", "input", "animation", "render"}, {"ui"}, {"app"}};

// The step counted from 0 at the bottom: core is 0, render is 2. A module missing from the table
// gives -1, which the check uses to leave it out of the order rule.
int StepOf(const std::string& module) {
    for (std::size_t step = 0; step < kEngineSteps.size(); ++step) {
        const std::vector<std::string>& modules = kEngineSteps[step];
        if (std::find(modules.begin(), modules.end(), module) != modules.end()) return static_cast<int>(step);
    }
    return -1;
}

// Builds the order shown in messages from the table itself, as "core < assets, prefs < ...", so
// the two cannot disagree.
std::string EngineOrder() {
    std::string text;
    for (const std::vector<std::string>& modules : kEngineSteps) {
        if (!text.empty()) text += " < ";
        for (std::size_t i = 0; i < modules.size(); ++i) text += (i ? ", " : "") + modules[i];
    }
    return text;
}

// The engine module (engine/<module>/...) a source file of the engine belongs to.
std::string EngineModuleOf(const std::string& path) {
    const std::vector<std::string> parts = Split(path);
    // A file lying directly in engine/ has no module. Neither has a test under tests/engine, so
    // engine tests may include any module.
    return parts.size() >= 3 && parts[0] == "engine" ? parts[1] : std::string();
}

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

struct Include {
    std::string File;
    int Line = 0;
    std::string Written;  // as the include line spells it
    std::string Target;   // relative to the source folder
};

// Quoted includes that name a file of ours: from the source folder, or next to the including file.
std::vector<Include> ReadIncludes(const fs::path& sourceDir, const std::string& file) {
    // The line has to begin with the #, so an include behind // is passed over. Includes in angle
    // brackets do not match either.
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    std::ifstream in(sourceDir / file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::smatch match;
        if (!std::regex_search(text, match, kInclude)) continue;
        const std::string written = match[1];
        std::string target;
        const std::string top = Split(written)[0];
        // A path starting at one of our top folders is taken as written, whether or not the file
        // exists.
        if (Rank(top) >= 0 || top == "tests" || top == "bench") {
            target = written;
        } else {
            const fs::path beside = (sourceDir / file).parent_path() / written;
            // Neither from the source folder nor beside the including file: not one of ours, so no
            // rule applies.
            if (!fs::exists(beside)) continue;
            // Both sides are made canonical to resolve ".." and links: "../core/Log.h" written in
            // engine/render becomes engine/core/Log.h, a path whose first parts name layer and
            // module.
            target = fs::relative(fs::weakly_canonical(beside), fs::weakly_canonical(sourceDir)).generic_string();
        }
        includes.push_back({file, line, written, target});
    }
    return includes;
}

// Game classes a framework header binds as `Singleton<::Name>`: the framework forward-declares
// them and its .cpp files may include their headers.
std::set<std::string> SingletonBindings(const fs::path& sourceDir, const std::vector<std::string>& files) {
    static const std::regex kBinding(R"(Singleton<\s*::\s*(\w+)\s*>)");
    std::set<std::string> names;
    for (const std::string& file : files) {
        // LayerOf also counts tests/framework as framework, so the first folder is checked as
        // well: only the framework's own headers can declare a binding.
        if (LayerOf(file) != "framework" || fs::path(file).extension() != ".h" || Split(file)[0] != "framework") continue;
        std::ifstream in(sourceDir / file);
        // Read whole rather than by line, so a binding broken over two lines is still found.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kBinding); it != std::sregex_iterator(); ++it) {
            names.insert((*it)[1]);
        }
    }
    return names;
}

// The exception to the layer rule. The game header's file name without extension must equal the
// bound class name, so a class Foo has to live in Foo.h. Framework headers themselves get no
// exception, but headers among the framework's tests do.
bool IsSingletonBinding(const Include& include, const std::set<std::string>& bindings) {
    if (LayerOf(include.File) != "framework" || LayerOf(include.Target) != "game") return false;
    const bool mayInclude = fs::path(include.File).extension() != ".h" || Split(include.File)[0] == "tests";
    return mayInclude && bindings.count(fs::path(include.Target).stem().string()) > 0;
}

// Strongly connected groups of engine modules (Tarjan); a group of two or more is a cycle.
class ModuleCycles {
public:
    // Keeps a reference to the edges, so the map must outlive this object. Every module with edges
    // is tried as a start because the graph may fall into separate pieces; modules that are only
    // included get their group when Visit reaches them.
    explicit ModuleCycles(const std::map<std::string, std::set<std::string>>& edges) : m_Edges(edges) {
        for (const auto& [module, targets] : edges) {
            if (!m_Index.count(module)) Visit(module);
        }
    }

    // Empty for a module that is unknown or alone in its group. A group of one is never a cycle
    // here, because includes within a module are not made into edges.
    std::optional<int> GroupOf(const std::string& module) const {
        const auto found = m_Group.find(module);
        if (found == m_Group.end() || m_GroupSize.at(found->second) < 2) return std::nullopt;
        return found->second;
    }

    // from -> ... -> to, inside one group, shortest first.
    std::vector<std::string> Path(const std::string& from, const std::string& to) const {
        std::map<std::string, std::string> cameFrom;
        std::vector<std::string> frontier = {from};
        cameFrom[from] = from;
        for (std::size_t i = 0; i < frontier.size(); ++i) {
            // A copy, because push_back below may move the vector's contents.
            const std::string current = frontier[i];
            if (current == to) break;
            const auto out = m_Edges.find(current);
            if (out == m_Edges.end()) continue;
            for (const std::string& next : out->second) {
                // A way that leaves the group can never return to it, so other groups are not
                // searched.
                if (cameFrom.count(next) || m_Group.at(next) != m_Group.at(from)) continue;
                cameFrom[next] = current;
                frontier.push_back(next);
            }
        }
        // Collected backwards from the end: for a -> b -> c it holds c, b, a until the reversal.
        std::vector<std::string> path = {to};
        while (path.back() != from) path.push_back(cameFrom.at(path.back()));
        std::reverse(path.begin(), path.end());
        return path;
    }

private:
    // m_Index numbers modules in the order they are found; m_Low is the smallest number known to
    // be reachable among modules still on the stack. With a -> b, b -> a and b -> c, the numbers
    // are 0, 1, 2: c closes as a group of its own, b's low falls to 0, and a then closes a group
    // of two with b.
    void Visit(const std::string& module) {
        m_Index[module] = m_Low[module] = m_Next++;
        m_Stack.push_back(module);
        m_OnStack.insert(module);
        const auto out = m_Edges.find(module);
        if (out != m_Edges.end()) {
            for (const std::string& next : out->second) {
                if (!m_Index.count(next)) {
                    Visit(next);
                    m_Low[module] = std::min(m_Low[module], m_Low[next]);
                } else if (m_OnStack.count(next)) {
                    // Only modules still on the stack count. One that has left it belongs to a
                    // finished group, and using its number would join separate groups.
                    m_Low[module] = std::min(m_Low[module], m_Index[next]);
                }
            }
        }
        // Not the first module found of its group: it stays on the stack for that one to collect.
        if (m_Low[module] != m_Index[module]) return;
        const int group = m_Groups++;
        for (;;) {
            const std::string member = m_Stack.back();
            m_Stack.pop_back();
            m_OnStack.erase(member);
            m_Group[member] = group;
            ++m_GroupSize[group];
            if (member == module) break;
        }
    }

    const std::map<std::string, std::set<std::string>>& m_Edges;
    std::map<std::string, int> m_Index, m_Low, m_Group;
    std::map<int, int> m_GroupSize;
    // Modules found whose group is not closed yet. m_OnStack holds the same names for quick
    // lookup, so both must change together.
    std::vector<std::string> m_Stack;
    std::set<std::string> m_OnStack;
    int m_Next = 0;
    int m_Groups = 0;
};

std::string Joined(const std::vector<std::string>& modules) {
    std::string text;
    for (const std::string& module : modules) text += (text.empty() ? "" : " -> ") + module;
    return text;
}

}  // namespace

std::vector<IncludeProblem> CheckIncludeLayers(const fs::path& sourceDir) {
    std::vector<std::string> files;
    for (const char* root : {"app", "game", "framework", "platform", "engine", "tests", "bench"}) {
        // A missing folder is skipped, not reported.
        if (!fs::is_directory(sourceDir / root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(sourceDir / root)) {
            if (entry.is_regular_file() && IsSource(entry.path())) {
                files.push_back(fs::relative(entry.path(), sourceDir).generic_string());
            }
        }
    }
    // Directory iteration has no fixed order; sorting gives the same report on every machine.
    std::sort(files.begin(), files.end());
    const std::set<std::string> bindings = SingletonBindings(sourceDir, files);

    std::vector<IncludeProblem> problems;
    std::vector<Include> engineIncludes;
    std::map<std::string, std::set<std::string>> moduleEdges;
    for (const std::string& file : files) {
        const std::string layer = LayerOf(file);
        for (const Include& include : ReadIncludes(sourceDir, file)) {
            const std::string targetLayer = LayerOf(include.Target);
            // Equal or lower rank passes: game (3) may include platform (1), but not the other way
            // round. Files or targets without a layer are left alone.
            if (!layer.empty() && !targetLayer.empty() && Rank(targetLayer) > Rank(layer) &&
                !IsSingletonBinding(include, bindings)) {
                problems.push_back({file, include.Line,
                                    "includes \"" + include.Written + "\": " + layer + " may not include " +
                                        targetLayer + ", a layer above it"});
            }
            const std::string from = EngineModuleOf(file);
            const std::string to = EngineModuleOf(include.Target);
            if (from.empty() || to.empty() || from == to) continue;
            // Equal steps are refused too, so physics may not include render. An unlisted target
            // has step -1 and passes here, and an unlisted source is not held to the order at all.
            if (StepOf(from) >= 0 && StepOf(to) >= StepOf(from)) {
                problems.push_back({file, include.Line,
                                    "includes \"" + include.Written + "\": engine module " + from +
                                        " may not include " + to + ", which is not below it (" + EngineOrder() +
                                        ")"});
                continue;  // named once, not again as part of a cycle
            }
            // Edges between listed modules always go down a step, so any cycle left in this graph
            // runs through at least one unlisted module.
            moduleEdges[from].insert(to);
            engineIncludes.push_back(include);
        }
    }

    const ModuleCycles cycles(moduleEdges);
    for (const Include& include : engineIncludes) {
        const std::string from = EngineModuleOf(include.File);
        const std::string to = EngineModuleOf(include.Target);
        const std::optional<int> group = cycles.GroupOf(from);
        // An include that leads out of its group, or between modules outside any cycle, closes
        // nothing.
        if (!group || cycles.GroupOf(to) != group) continue;
        // The way back from the included module, with the including one put in front: for a
        // including b, where b includes a, the message reads a -> b -> a.
        std::vector<std::string> cycle = cycles.Path(to, from);
        cycle.insert(cycle.begin(), from);
        problems.push_back({include.File, include.Line,
                            "includes \"" + include.Written + "\": a cycle between engine modules (" +
                                Joined(cycle) + ")"});
    }
    // Cycle problems were added after all others; this puts them in their place by file and line.
    // An include yields at most one problem, so there are no ties to settle.
    std::sort(problems.begin(), problems.end(), [](const IncludeProblem& a, const IncludeProblem& b) {
        return a.File != b.File ? a.File < b.File : a.Line < b.Line;
    });
    return problems;
}

}  // namespace layers
