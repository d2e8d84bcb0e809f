/*
 * Counts asset errors and warnings in the current EngineContext while passing each text on to the
 * log. Separate contexts therefore keep separate totals, and Reset clears only the counts of the
 * current one.
 */
#include "engine/assets/AssetReport.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Counts : EngineContext::Part {
    int Errors = 0;
    int Warnings = 0;
};

Counts& Current() { return EngineContext::Current().Get<Counts>(); }

}  // namespace

void AssetReport::Error(std::string_view text) {
    ++Current().Errors;
    Log::Error(text);
}

void AssetReport::Warning(std::string_view text) {
    ++Current().Warnings;
    Log::Warning(text);
}

int AssetReport::ErrorCount() { return Current().Errors; }
int AssetReport::WarningCount() { return Current().Warnings; }
void AssetReport::Reset() { Current() = Counts{}; }

}  // namespace engine
