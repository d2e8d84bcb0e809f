#pragma once

// A hidden window with a GL context, for tests that draw. Null (with the reason) where no window
// can be opened, so the caller can skip.
#include "engine/app/SdlWindow.h"

#include <memory>
#include <string>

namespace testing_window {

inline std::unique_ptr<engine::SdlWindow> OpenHidden(int width, int height, std::string& problem) {
    engine::WindowOptions options;
    options.Width = width;
    options.Height = height;
    options.Hidden = true;
    return engine::SdlWindow::Open(options, problem);
}

}  // namespace testing_window
