#pragma once

#include <memory>

namespace brawl {

class PlaySession;

// The game in a web page: the page's frame callback steps the session, one Tick a displayed
// frame, with nothing of it left on a stack. The call returns at once; when the run ends the
// page hears of it (`Module.onBrawlExit(status)`).
class WebHost {
public:
    static void Run(std::unique_ptr<PlaySession> session);
    // Tells the page the program has ended with this status (a refused option, say).
    static void TellExited(int status);
};

}  // namespace brawl
