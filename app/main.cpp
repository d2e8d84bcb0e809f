/*
 * Passes the command line to RunBrawlCommand and returns its result.
 */
#include "app/BrawlCommand.h"

int main(int argc, char** argv) { return brawl::RunBrawlCommand(argc, argv); }
