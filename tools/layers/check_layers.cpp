#include "tools/layers/IncludeLayerCheck.h"

#include <iostream>

// Fails, naming file and line, on an include that goes up a layer, goes against the order of the
// engine's modules or closes a cycle between engine modules. Run by `make test` over the source folder given as the one argument.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_layers SOURCE_DIR\n";
        return 2;
    }
    const std::vector<layers::IncludeProblem> problems = layers::CheckIncludeLayers(argv[1]);
    for (const layers::IncludeProblem& problem : problems) std::cout << problem.ToString() << '\n';
    if (!problems.empty()) {
        std::cout << problems.size() << " include(s) break the layers (app -> game -> framework -> platform -> engine) or the engine's "
                     "module order\n";
        return 1;
    }
    std::cout << "includes keep to the layers\n";
    return 0;
}
