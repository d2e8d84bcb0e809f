#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// One broken rule, found at an include line: "file:line: what is wrong".
struct IncludeProblem {
    std::string File;  // relative to the source folder, with forward slashes
    int Line = 0;
    std::string Message;

    std::string ToString() const { return File + ":" + std::to_string(Line) + ": " + Message; }
};

// Reads every source file under the layers' folders (and their tests and benchmarks) and
// reports each quoted include that goes up a layer (app -> game -> framework -> platform ->
// engine, arrows down only), each include of the engine that does not go down its modules'
// order (core < assets, prefs < physics, audio, input, animation, render < ui < app) and each
// include that closes a cycle among the other engine modules (the folders of engine/). The one
// upward include allowed is the framework's singleton binding: a framework .cpp (or a framework
// test) may include the game's header of a class that a framework header binds as
// `Singleton<::Name>`.
std::vector<IncludeProblem> CheckIncludeLayers(const std::filesystem::path& sourceDir);

}  // namespace layers
