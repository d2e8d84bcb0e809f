#include "BrawlProcess.h"

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace e2e;
using nlohmann::json;

class SimShoppingTest : public BrawlCommandTest {};

// Shopping between levels through the shop's buttons: what was bought is paid for out of the
// rewards, to the coin, and the player wears the last outfit and fist bought from the next level.
TEST_F(SimShoppingTest, TheAutopilotBuysWhatItCanAffordAndWearsItInTheNextLevel) {
    const Result got = Run(WithData({"sim", "--levels", "24", "--seed", "1", "--autopilot", "--json", "--set",
                                     "Autopilot.GoShopping=true"}));
    ASSERT_EQ(got.Status, 0) << got.Err;
    std::vector<json> levels;
    json summary;
    std::istringstream lines(got.Out);
    for (std::string line; std::getline(lines, line);) {
        const json parsed = json::parse(line);
        (parsed.contains("summary") ? summary : levels.emplace_back()) = parsed;
    }
    ASSERT_EQ(levels.size(), 24u) << got.Out;
    ASSERT_GE(summary["bought"].size(), 2u) << got.Out;

    int rewards = 0;
    for (const json& level : levels) rewards += level["reward"].get<int>();
    EXPECT_EQ(summary["money"].get<int>(), rewards - summary["spent"].get<int>());

    const Result list = Run(WithData({"prefs", "list"}));
    ASSERT_EQ(list.Status, 0) << list.Err;
    std::map<std::string, std::string> stored;
    std::istringstream entries(list.Out);
    for (std::string entry; std::getline(entries, entry);) {
        const std::size_t equals = entry.find(" = ");
        if (equals != std::string::npos) stored[entry.substr(0, equals)] = entry.substr(equals + 3);
    }
    for (const json& identifier : summary["bought"]) {
        EXPECT_EQ(stored["IsOwned" + identifier.get<std::string>()], "1") << identifier << " in\n" << list.Out;
    }
    // Each purchase is equipped at once: the last level shows the stored choice.
    const json& last = levels.back();
    EXPECT_EQ(stored["Outfit"], std::to_string(last["outfit"].get<int>())) << list.Out;
    EXPECT_EQ(stored["Fist"], std::to_string(last["fist"].get<int>())) << list.Out;
    EXPECT_GT(last["fist"].get<int>(), 0) << "something was bought and worn";
    EXPECT_EQ(levels.front()["outfit"].get<int>(), 0);
    EXPECT_EQ(levels.front()["fist"].get<int>(), 0);
}

}  // namespace
