#include "app/BrawlCommand.h"
#include "app/WebHost.h"

int main(int argc, char** argv) {
    const int status = brawl::RunBrawlCommand(argc, argv);
    // In a page a run that started goes on; one that could not start says why there.
    if (status != 0) brawl::WebHost::TellExited(status);
    return status;
}
