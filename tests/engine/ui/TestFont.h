#pragma once

#include "engine/ui/Font.h"

// A real face for the tests that lay text out; the test machine has it (fonts-dejavu-core).
inline engine::FontChoice TestFontChoice() {
    return engine::FontChoice{"DejaVuSans-Bold.ttf", {"/usr/share/fonts/truetype/dejavu/"}, "DejaVu Sans Bold",
                              "install fonts-dejavu-core"};
}
