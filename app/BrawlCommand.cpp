#include "app/BrawlCommand.h"

#include "app/BalanceCommand.h"
#include "app/CommandLine.h"
#include "app/Configuration.h"
#include "app/PlayCommand.h"
#include "app/PrefsCommand.h"
#include "app/SimCommand.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"

#include <csignal>
#include <iostream>
#include <memory>

namespace brawl {
namespace {

int UsageError(const std::string& problem) {
    std::cerr << "brawl: " << problem << " (brawl --help shows how to use it)\n";
    return 2;
}

// The store lives for the whole command; the game reads it through PlayerPrefs.
class OpenStore {
public:
    explicit OpenStore(const std::filesystem::path& dataFolder) : m_Store(dataFolder) {
        engine::PlayerPrefs::SetStore(&m_Store);
    }
    // The body runs before m_Store is destroyed, so PlayerPrefs lets go of the pointer while the
    // store still exists.
    ~OpenStore() { engine::PlayerPrefs::SetStore(nullptr); }
    engine::PreferenceStore& Store() { return m_Store; }

private:
    engine::SqlitePreferenceStore m_Store;
};

bool WritesTheDataFolder(const CommandLine& i_CommandLine) {
    if (i_CommandLine.Command != "prefs") return true;
    const std::vector<std::string>& words = i_CommandLine.Arguments;
    return words.empty() || (words[0] != "list" && words[0] != "get");
}

// Balance keeps every run's data under its output folder and never opens the player's own.
int RunBalanceCommand(const CommandLine& commandLine) {
    BalanceOptions options;
    if (std::string problem = ParseBalanceOptions(commandLine.Arguments, options); !problem.empty()) return UsageError(problem);
    if (commandLine.DataDir) return UsageError("balance keeps each run's data under --out DIR; --data-dir does not apply");
    if (!options.Merging()) {
        // The workers would each find a broken configuration; it is told once, before any starts.
        CommandLine checked = commandLine;
        if (!options.SweepField.empty()) checked.Settings.push_back(options.SweepField + "=" + options.SweepValues.front());
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        if (!LoadConfiguration(checked, std::cerr)) return 2;
    }
    return RunBalance(options, commandLine, std::cerr);
}

}  // namespace

int RunBrawlCommand(int argc, char** argv) {
#ifdef SIGXFSZ
    // Past a file-size limit a write fails with EFBIG, as on a full disk, instead of killing the
    // game with nothing saved and nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine commandLine;
    if (auto problem = ParseCommandLine(args, commandLine)) return UsageError(*problem);
    if (commandLine.Help) {
        std::cout << UsageText();
        return 0;
    }
    if (commandLine.Version) {
        std::cout << "brawl " << BRAWL_VERSION << '\n';
        return 0;
    }

    // Check the subcommand's words before touching saved data.
    if (commandLine.Command == "balance") return RunBalanceCommand(commandLine);
    SimOptions simOptions;
    PlayOptions playOptions;
    if (commandLine.Command == "sim") {
        if (std::string problem = ParseSimOptions(commandLine.Arguments, simOptions); !problem.empty()) {
            return UsageError(problem);
        }
        if (!PrepareSimScript(simOptions, commandLine.Settings, std::cerr)) return 2;
    } else if (commandLine.Command == "play") {
        if (std::string problem = ParsePlayOptions(commandLine.Arguments, playOptions); !problem.empty()) {
            return UsageError(problem);
        }
        // The overlay saves into the overrides file the run was given, so a session goes on from it.
        if (!commandLine.OverrideFiles.empty()) playOptions.TuningFile = commandLine.OverrideFiles.front().string();
    }

    platform::DataFolder::Set(platform::DataFolder::Choose(commandLine.DataDir));
    const std::filesystem::path dataFolder = platform::DataFolder::Get();
    // One run at a time writes to a data folder; the prefs tool may read beside a running game.
    platform::DataFolderLock lock;
    std::string lockProblem;
    if (WritesTheDataFolder(commandLine) &&
        lock.Acquire(dataFolder, lockProblem) == platform::DataFolderLock::Outcome::InUse) {
        std::cerr << "brawl: the data folder " << dataFolder.string()
                  << " is in use by another brawl (a game or a sim); close it first, or give another --data-dir\n";
        return 2;
    }
    engine::Log::OpenFile(dataFolder / "logs" / "brawl.log");
    // Standard output carries results; routine lines go to the log file only.
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    if (!lockProblem.empty()) engine::Log::Info("[DataFolder] Running without the folder's lock ({})", lockProblem);
#ifdef __EMSCRIPTEN__
    // In a page the game goes on after this returns, from the page's frame callback: the store
    // and the log stay open for as long as the page.
    OpenStore& store = *new OpenStore(dataFolder);
#else
    OpenStore store(dataFolder);
#endif

    int status = 0;
    if (commandLine.Command == "prefs") {
        status = RunPrefsCommand(commandLine.Arguments, store.Store(), std::cout, std::cerr);
    } else if (!LoadConfiguration(commandLine, std::cerr)) {
        status = 2;
    } else if (commandLine.Command == "sim") {
        status = RunSim(simOptions, std::cout);
    } else {
        status = RunPlay(playOptions, LoadedSettings(), std::cout, std::cerr);
    }
#ifndef __EMSCRIPTEN__
    engine::Log::CloseFile();
#endif
    return status;
}

}  // namespace brawl
