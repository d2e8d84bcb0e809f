#include "app/BrawlCommand.h"

#include <cstdio>

namespace brawl {

int RunBrawlCommand(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("brawl " BRAWL_VERSION);
    return 0;
}

}  // namespace brawl
