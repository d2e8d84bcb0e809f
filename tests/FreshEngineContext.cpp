#include "engine/core/EngineContext.h"

#include <gtest/gtest.h>

namespace {

// Every test starts from a fresh engine context, whatever the test before it left behind.
class FreshEngineContext : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::EngineContext::Reset(); }
};

const bool g_Installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshEngineContext);
    return true;
}();

}  // namespace
