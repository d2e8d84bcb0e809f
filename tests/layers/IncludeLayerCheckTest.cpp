/*
 * Runs the include checker over small source trees written to the temporary folder and compares
 * its messages word for word. The fixture writes a base tree that keeps to the rules; each test
 * adds files that break one, or that look as if they did, and expects exactly the problems they
 * cause. Covered are the order of the layers, the order of the modules inside the engine, and
 * cycles between modules that have no place in that order.
 */
#include "tools/layers/IncludeLayerCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A throwaway source tree: a few files whose only content that matters is their includes.
class SourceTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so different tests running at once do not share a
        // tree. Clearing it first removes what an aborted run left behind.
        m_Root = fs::temp_directory_path() /
                 ("layer-check-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_Root);
        Write("engine/core/Object.h", {"#pragma once"});
        Write("engine/render/Mesh.h", {"#pragma once", "#include \"engine/core/Object.h\""});
        Write("platform/tween/Tween.h", {"#include \"engine/render/Mesh.h\""});
        // The base class names the game's GameManager, which binds the two. That is why the .cpp
        // written next may include a game header although game lies above framework, and the base
        // tree still passes.
        Write("framework/flow/GameManagerBase.h",
              {"class GameManager;", "class GameManagerBase : public Singleton<::GameManager> {};"});
        Write("framework/flow/GameManagerBase.cpp",
              {"#include \"framework/flow/GameManagerBase.h\"", "#include \"game/level/GameManager.h\""});
        Write("game/level/GameManager.h", {"#include \"framework/flow/GameManagerBase.h\""});
        Write("game/level/Level.h", {"#include \"engine/core/Object.h\""});
        Write("tests/engine/core/Helper.h", {"#pragma once"});
        // "Helper.h" has no folder, so it has to be found beside the test that includes it.
        Write("tests/engine/core/ObjectTest.cpp", {"#include \"Helper.h\"", "#include \"engine/core/Object.h\""});
    }
    void TearDown() override { fs::remove_all(m_Root); }

    void Write(const std::string& file, const std::vector<std::string>& lines) {
        fs::create_directories((m_Root / file).parent_path());
        std::ofstream out(m_Root / file);
        for (const std::string& line : lines) out << line << '\n';
    }

    // Keeps the checker's order. The tests compare whole lists, so a surplus problem or another
    // order fails as well as a missing one.
    std::vector<std::string> Problems() const {
        std::vector<std::string> texts;
        for (const layers::IncludeProblem& problem : layers::CheckIncludeLayers(m_Root)) {
            texts.push_back(problem.ToString());
        }
        return texts;
    }

    fs::path m_Root;
};

// The other tests build on this tree, so a problem in it would turn up in their lists too.
TEST_F(SourceTree, ATreeThatKeepsToTheLayersPasses) { EXPECT_EQ(Problems(), std::vector<std::string>{}); }

TEST_F(SourceTree, AnUpwardIncludeIsNamedByFileAndLine) {
    struct Case {
        const char* File;
        std::vector<std::string> Lines;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {"engine/render/Camera.h",
         {"#pragma once", "#include \"engine/core/Object.h\"", "#include \"platform/tween/Tween.h\""},
         "engine/render/Camera.h:3: includes \"platform/tween/Tween.h\": engine may not include platform, a layer above it"},
        // The binding lets a framework .cpp include the bound class, never a header or another class.
        {"framework/camera/Follow.cpp", {"#include \"game/level/Level.h\""},
         "framework/camera/Follow.cpp:1: includes \"game/level/Level.h\": framework may not include game, a layer above it"},
        {"framework/flow/Flow.h", {"#include \"game/level/GameManager.h\""},
         "framework/flow/Flow.h:1: includes \"game/level/GameManager.h\": framework may not include game, a layer above it"},
        // Tests follow the layer they test, helpers included.
        {"tests/engine/core/TransformTest.cpp", {"", "#include \"game/level/Level.h\""},
         "tests/engine/core/TransformTest.cpp:2: includes \"game/level/Level.h\": engine may not include game, a layer above it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        Write(c.File, c.Lines);
        EXPECT_EQ(Problems(), std::vector<std::string>{c.Expected});
        // Removed again so that the next case still sees exactly one problem.
        fs::remove(m_Root / c.File);
    }
}

TEST_F(SourceTree, AnIncludeNextToTheFileCountsWhereItLands) {
    // From engine/core the two steps up lead to the root, so the path lands in framework. The
    // message quotes the include as it was written, not as it was resolved.
    Write("engine/core/Wrong.h", {"#include \"../../framework/flow/GameManagerBase.h\""});
    EXPECT_EQ(Problems(), std::vector<std::string>{"engine/core/Wrong.h:1: includes \"../../framework/flow/GameManagerBase.h\": "
                                                   "engine may not include framework, a layer above it"});
}

// Modules the order does not list yet (a new folder) must still form no cycle.
TEST_F(SourceTree, ACycleBetweenEngineModulesNamesEveryIncludeInIt) {
    // No file here includes itself by any route: the cycle exists only between the folders.
    // Reader.h leads from net to store and MeshAssets.cpp from store back to net. The include of
    // engine/core on the first line is not part of it and goes unreported.
    Write("engine/net/Reader.h", {"#include \"engine/core/Object.h\"", "#include \"engine/store/Mesh.h\""});
    Write("engine/store/Mesh.h", {"#pragma once"});
    Write("engine/store/MeshAssets.cpp", {"#include \"engine/net/Reader.h\""});
    // Each message starts its chain at the module of the including file, so the two read the cycle
    // from opposite ends. The parentheses around the list keep the macro from splitting it at its
    // commas.
    EXPECT_EQ(Problems(), (std::vector<std::string>{
                              "engine/net/Reader.h:2: includes \"engine/store/Mesh.h\": a cycle between engine "
                              "modules (net -> store -> net)",
                              "engine/store/MeshAssets.cpp:1: includes \"engine/net/Reader.h\": a cycle between "
                              "engine modules (store -> net -> store)",
                          }));
}

TEST_F(SourceTree, AnEngineIncludeAgainstTheModuleOrderIsNamedByFileAndLine) {
    // Commas join modules on the same step and < leads to the step above. The checker ends each
    // message about the order with this text.
    const std::string order = " (core < assets, prefs < physics, audio, input, animation, render < ui < app)";
    struct Case {
        const char* File;
        std::vector<std::string> Lines;
        std::string Expected;  // empty: keeps to the order
    };
    // Some of the included headers, such as engine/physics/Debug.h, are never written, so the
    // module must be told from the path alone. In the first case the include of Mesh.h stays
    // within render and is not reported.
    const std::vector<Case> cases = {
        // Modules on one step know nothing of each other.
        {"engine/render/Lines.cpp", {"#include \"engine/render/Mesh.h\"", "#include \"engine/physics/Debug.h\""},
         "engine/render/Lines.cpp:2: includes \"engine/physics/Debug.h\": engine module render may not include "
         "physics, which is not below it" + order},
        // Nothing below the runners includes them.
        {"engine/animation/Animator.cpp", {"#include \"engine/app/Application.h\""},
         "engine/animation/Animator.cpp:1: includes \"engine/app/Application.h\": engine module animation may not "
         "include app, which is not below it" + order},
        {"engine/core/Object.cpp", {"#include \"engine/assets/Json.h\""},
         "engine/core/Object.cpp:1: includes \"engine/assets/Json.h\": engine module core may not include assets, "
         "which is not below it" + order},
        // Down the order is fine, however many steps; and the test of a module is not a module.
        {"engine/app/Runner.cpp", {"#include \"engine/ui/Canvas.h\"", "#include \"engine/core/Object.h\""}, ""},
        {"engine/ui/Canvas.cpp", {"#include \"engine/render/Mesh.h\""}, ""},
        {"tests/engine/render/MeshTest.cpp", {"#include \"engine/physics/World.h\""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        Write(c.File, c.Lines);
        // An empty text must become an empty list; put into the list as it is, it would demand one
        // problem with no words.
        EXPECT_EQ(Problems(), c.Expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Expected});
        fs::remove(m_Root / c.File);
    }
}

// A cycle among ordered modules is named once per include, by the order.
TEST_F(SourceTree, ACycleAmongOrderedModulesIsNamedOnlyByTheOrder) {
    // assets and render include each other, but only the include from assets goes up the order;
    // the one from render goes down and is allowed. So one problem is expected, without a second
    // message about a cycle.
    Write("engine/assets/Reader.h", {"#include \"engine/core/Object.h\"", "#include \"engine/render/Mesh.h\""});
    Write("engine/render/MeshAssets.cpp", {"#include \"engine/assets/Reader.h\""});
    EXPECT_EQ(Problems(), (std::vector<std::string>{
                              "engine/assets/Reader.h:2: includes \"engine/render/Mesh.h\": engine module assets may "
                              "not include render, which is not below it (core < assets, prefs < physics, audio, "
                              "input, animation, render < ui < app)",
                          }));
}

}  // namespace
