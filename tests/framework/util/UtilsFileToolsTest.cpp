/*
 * Exercises the file removal and copy functions of Utils against a real directory tree on disk.
 * The fixture builds a data folder with files, subfolders and links, plus neighbours outside it,
 * and records the neighbours' contents before each test acts. Tests then call Utils with paths
 * relative to the data folder and judge the result by three things: the files left on disk, the
 * captured log lines and the running copy counters. Paths that lead outside must be refused with
 * an exact message and leave the neighbours equal to that first record.
 */
#include "engine/core/Log.h"
#include "framework/util/Utils.h"
#include "tests/framework/util/DataFolderSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace CopperleafSDK {
namespace {

namespace fs = std::filesystem;
using brawl_tests::DataFolderSandbox;
using engine::LogLevel;

// The data folder holds a small tree and links that point out of it; next to it lie a folder
// that must never be touched and one whose name starts like the data folder's.
class UtilsFileToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolderSandbox::Write(Outside() / "victim.txt", "precious");
        DataFolderSandbox::Write(Outside() / "dir" / "inner.txt", "also precious");
        DataFolderSandbox::Write(sandbox.Root() / "data-old" / "x.txt", "old");
        DataFolderSandbox::Write(Data() / "inside.txt", "in");
        DataFolderSandbox::Write(Data() / "tree" / "a.txt", "A");
        DataFolderSandbox::Write(Data() / "tree" / "sub" / "b.txt", "B");
        DataFolderSandbox::Write(Data() / "tree" / "sub" / "deeper" / "c.txt", "C");
        // A relative link target is resolved from the folder holding the link, so "../outside"
        // here means the folder beside the data folder.
        fs::create_directory_symlink("../outside", Data() / "link-out");
        fs::create_symlink("../outside/victim.txt", Data() / "file-link-out");
        // Its target does not exist yet: a copy that wrote through this link would create new.txt
        // outside, which shows up as an extra entry in Neighbours().
        fs::create_symlink("../outside/new.txt", Data() / "dangling-out");
        fs::create_symlink("inside.txt", Data() / "file-link-in");
        // Must stay last, after all the writes above, since the tests compare later states with
        // this record.
        outsideBefore = Neighbours();
    }

    fs::path Data() const { return sandbox.Data(); }
    fs::path Outside() const { return sandbox.Root() / "outside"; }
    // Messages carry the resolved path, so links in the part leading to the data folder, such as a
    // linked temporary directory, have to be resolved here too.
    std::string RealData() const { return fs::weakly_canonical(Data()).string(); }

    // Everything next to the data folder, which no operation may change.
    std::map<std::string, std::string> Neighbours() const {
        auto entries = DataFolderSandbox::Snapshot(Outside());
        // The prefix keeps these entries apart from those of the outside folder, so files with
        // equal names in the two cannot overwrite each other in the map.
        for (const auto& [name, text] : DataFolderSandbox::Snapshot(sandbox.Root() / "data-old")) {
            entries["data-old/" + name] = text;
        }
        return entries;
    }

    // Builds the exact refusal line. The path appears as the caller gave it for a direct argument,
    // but as a full resolved path for an entry met while copying a folder, so callers must pass
    // the matching form.
    std::string Refusal(const std::string& operation, const std::string& path) const {
        return "Utils-" + operation + " refused " + path + ": it leads outside the data folder " + RealData();
    }

    DataFolderSandbox sandbox;
    engine::LogCapture log;
    std::map<std::string, std::string> outsideBefore;
};

// One refused call. RefusedPath is both handed to Run and expected word for word in the log; it is
// a std::string because some paths are put together at run time from the sandbox location.
struct LeavingCase {
    const char* Name;
    const char* Operation;
    std::string RefusedPath;
    std::function<void(const std::string& refused)> Run;
};

TEST_F(UtilsFileToolsTest, APathLeavingTheDataFolderIsRefusedAndNothingOutsideIsTouched) {
    const std::string absoluteVictim = (Outside() / "victim.txt").string();
    const std::string absoluteNew = (Outside() / "new.txt").string();
    // Removal is the only one of the operations here whose return value is checked; the copies are
    // judged by the log and the disk.
    auto remove = [](const std::string& path) { EXPECT_FALSE(Utils::RemoveFileOrDirectoryRelativePath(path)); };
    // Overwriting is switched on in all four copy lambdas, so a destination that already exists,
    // like victim.txt, is protected by the refusal alone and not by the rule that keeps existing
    // files.
    auto copyFileTo = [](const std::string& path) { Utils::CopyFile("inside.txt", path, true); };
    auto copyFileFrom = [](const std::string& path) { Utils::CopyFile(path, "stolen.txt", true); };
    auto copyFolderTo = [](const std::string& path) { Utils::CopyFolder("tree", path, true, true); };
    auto copyFolderFrom = [](const std::string& path) { Utils::CopyFolder(path, "stolen", true, true); };
    // The cases differ in how they leave: "tree/../../outside" steps into tree, back to the data
    // folder and then above it, so a check of the first part only would miss it. The data-old row
    // defeats a plain comparison of leading characters, and the link rows look harmless until the
    // links are resolved.
    const std::vector<LeavingCase> cases = {
        {"parent folder", "RemoveFileOrDirectoryRelativePath", "..", remove},
        {"dot-dot to a file", "RemoveFileOrDirectoryRelativePath", "../outside/victim.txt", remove},
        {"dot-dot after a folder", "RemoveFileOrDirectoryRelativePath", "tree/../../outside", remove},
        {"a neighbour sharing the name's start", "RemoveFileOrDirectoryRelativePath", "../data-old/x.txt", remove},
        {"absolute", "RemoveFileOrDirectoryRelativePath", absoluteVictim, remove},
        {"through a folder link", "RemoveFileOrDirectoryRelativePath", "link-out/victim.txt", remove},
        {"a folder link itself", "RemoveFileOrDirectoryRelativePath", "link-out", remove},
        {"a file link", "RemoveFileOrDirectoryRelativePath", "file-link-out", remove},
        {"copy onto dot-dot", "CopyFile", "../outside/victim.txt", copyFileTo},
        {"copy onto an absolute path", "CopyFile", absoluteNew, copyFileTo},
        {"copy through a folder link", "CopyFile", "link-out/victim.txt", copyFileTo},
        {"copy onto a file link", "CopyFile", "file-link-out", copyFileTo},
        {"copy onto a dangling link", "CopyFile", "dangling-out", copyFileTo},
        {"copy from outside", "CopyFile", "../outside/victim.txt", copyFileFrom},
        {"copy from a file link", "CopyFile", "file-link-out", copyFileFrom},
        {"folder copy to dot-dot", "CopyFolder", "../outside/tree", copyFolderTo},
        {"folder copy to an absolute path", "CopyFolder", (Outside() / "tree").string(), copyFolderTo},
        {"folder copy through a link", "CopyFolder", "link-out/tree", copyFolderTo},
        {"folder copy from the parent", "CopyFolder", "..", copyFolderFrom},
        {"folder copy from a link", "CopyFolder", "link-out", copyFolderFrom},
    };
    for (const LeavingCase& leaving : cases) {
        SCOPED_TRACE(leaving.Name);
        // Several rows expect the same message, for example the two removals and copies around
        // link-out, so lines from an earlier row must not satisfy a later one.
        log.Clear();
        leaving.Run(leaving.RefusedPath);
        EXPECT_TRUE(log.Contains(LogLevel::Error, Refusal(leaving.Operation, leaving.RefusedPath)));
        EXPECT_EQ(Neighbours(), outsideBefore);
        // These are the destinations used by the two copy-from lambdas; nothing from outside may
        // arrive under either name.
        EXPECT_FALSE(fs::exists(Data() / "stolen.txt"));
        EXPECT_FALSE(fs::exists(Data() / "stolen"));
    }
    EXPECT_EQ(DataFolderSandbox::Read(Data() / "inside.txt"), "in");
    // is_symlink looks at the link itself, so this proves that the refused removals did not delete
    // the links either.
    EXPECT_TRUE(fs::is_symlink(Data() / "link-out"));
    EXPECT_TRUE(fs::is_symlink(Data() / "file-link-out"));
}

TEST_F(UtilsFileToolsTest, RemovingDeletesAFileOrAWholeFolderAndSaysSoOnTheErrorLog) {
    EXPECT_TRUE(Utils::RemoveFileOrDirectoryRelativePath("inside.txt"));
    EXPECT_FALSE(fs::exists(Data() / "inside.txt"));
    // A successful deletion is reported at Error level, so an error line does not by itself mean
    // failure here.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Deleted " + RealData() + "/inside.txt"));

    EXPECT_TRUE(Utils::RemoveFileOrDirectoryRelativePath("tree/sub"));
    EXPECT_FALSE(fs::exists(Data() / "tree" / "sub"));
    EXPECT_TRUE(fs::exists(Data() / "tree" / "a.txt"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Deleted " + RealData() + "/tree/sub"));

    // Drops the two deletion lines above, so the empty log below speaks for the missing path
    // alone: it gives false and no message.
    log.Clear();
    EXPECT_FALSE(Utils::RemoveFileOrDirectoryRelativePath("tree/missing.txt"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UtilsFileToolsTest, RemovingALinkThatStaysInsideRemovesTheLinkAndKeepsItsTarget) {
    EXPECT_TRUE(Utils::RemoveFileOrDirectoryRelativePath("file-link-in"));
    // symlink_status does not follow the link. Plain exists(path) would also be false for a link
    // left behind with its target deleted, and so could not tell the two outcomes apart.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Data() / "file-link-in")));
    EXPECT_EQ(DataFolderSandbox::Read(Data() / "inside.txt"), "in");
}

TEST_F(UtilsFileToolsTest, TheDataFolderItselfIsNeverRemoved) {
    // Three spellings of the data folder: "tree/.." enters tree and steps straight back out. They
    // stay inside the folder, so they get their own message instead of the one from Refusal.
    for (const char* path : {"", ".", "tree/.."}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Utils::RemoveFileOrDirectoryRelativePath(path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Utils-RemoveFileOrDirectoryRelativePath refused ") +
                                                      path + ": it is the data folder itself"));
    }
    EXPECT_TRUE(fs::exists(Data() / "inside.txt"));
}

TEST_F(UtilsFileToolsTest, CopyingAFolderCopiesTheTreeLogsEachStepAndCountsFoldersAndFiles) {
    // The counters are static and keep running from one call to the next, so only the difference
    // across the copy is meaningful.
    const int filesBefore = Utils::CopiedFiles;
    const int foldersBefore = Utils::CopiedFolders;

    Utils::CopyFolder("tree", "copy");

    EXPECT_EQ(DataFolderSandbox::Snapshot(Data() / "copy"), DataFolderSandbox::Snapshot(Data() / "tree"));
    // Files are a.txt, b.txt and c.txt; folders are copy itself, sub and deeper.
    EXPECT_EQ(Utils::CopiedFiles - filesBefore, 3);
    EXPECT_EQ(Utils::CopiedFolders - foldersBefore, 3);
    const std::string copy = RealData() + "/copy";
    // The whole list is compared, so order counts: a folder is announced before its contents, and
    // tree's own file before its subfolder. The two-argument call logs these steps, so logging is
    // on by default.
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{
                                             "Creating Directory... " + copy,
                                             "Copying... " + copy + "/a.txt",
                                             "Creating Directory... " + copy + "/sub",
                                             "Copying... " + copy + "/sub/b.txt",
                                             "Creating Directory... " + copy + "/sub/deeper",
                                             "Copying... " + copy + "/sub/deeper/c.txt",
                                         }));
}

TEST_F(UtilsFileToolsTest, CopyingAFolderKeepsExistingFilesUnlessToldToOverwrite) {
    // Also creates the copy folder beforehand, which leaves sub and deeper as the 2 folders and
    // b.txt and c.txt as the 2 files to be counted below.
    DataFolderSandbox::Write(Data() / "copy" / "a.txt", "mine");
    const int filesBefore = Utils::CopiedFiles;
    const int foldersBefore = Utils::CopiedFolders;

    Utils::CopyFolder("tree", "copy", false);

    EXPECT_EQ(DataFolderSandbox::Read(Data() / "copy" / "a.txt"), "mine");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Utils-CopyFolder: " + RealData() + "/copy/a.txt already exists and is kept"));
    EXPECT_EQ(DataFolderSandbox::Read(Data() / "copy" / "sub" / "b.txt"), "B");
    EXPECT_EQ(Utils::CopiedFiles - filesBefore, 2) << "the kept file is not counted";
    EXPECT_EQ(Utils::CopiedFolders - foldersBefore, 2) << "the folder that was there is not counted";
    EXPECT_TRUE(log.Texts(LogLevel::Info).empty()) << "without debug nothing is logged";

    // The fourth argument is the overwrite switch; the third only controls the Info lines.
    Utils::CopyFolder("tree", "copy", false, true);
    EXPECT_EQ(DataFolderSandbox::Read(Data() / "copy" / "a.txt"), "A");
}

TEST_F(UtilsFileToolsTest, AFolderCopyLeavesOutLinksThatPointOutside) {
    // From tree/sub three steps up reach the folder that holds the data folder; from tree, as in
    // the next link, two are enough.
    fs::create_directory_symlink("../../../outside", Data() / "tree" / "sub" / "escape");
    fs::create_symlink("../../outside/victim.txt", Data() / "tree" / "leak.txt");

    Utils::CopyFolder("tree", "copy");

    EXPECT_TRUE(log.Contains(LogLevel::Error, Refusal("CopyFolder", RealData() + "/tree/leak.txt")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, Refusal("CopyFolder", RealData() + "/tree/sub/escape")));
    EXPECT_FALSE(fs::exists(Data() / "copy" / "leak.txt"));
    EXPECT_FALSE(fs::exists(Data() / "copy" / "sub" / "escape"));
    // A refused entry is skipped without ending the copy: the rest of the tree, down to its
    // deepest file, still arrives.
    EXPECT_EQ(DataFolderSandbox::Read(Data() / "copy" / "sub" / "deeper" / "c.txt"), "C");
    EXPECT_EQ(Neighbours(), outsideBefore);
}

TEST_F(UtilsFileToolsTest, AFolderCopyEndsWhenTheTreeLoopsBackOnItself) {
    // The link in tree/sub points back to tree, so following it would give tree/sub/loop/sub/loop
    // without end. It never leaves the data folder, so the outside check cannot stop it.
    fs::create_directory_symlink("..", Data() / "tree" / "sub" / "loop");

    Utils::CopyFolder("tree", "copy", false);
    EXPECT_EQ(DataFolderSandbox::Read(Data() / "copy" / "sub" / "b.txt"), "B");
    EXPECT_FALSE(fs::exists(Data() / "copy" / "sub" / "loop"));

    log.Clear();
    // Here the destination lies inside the source, so the walk could meet the folders it is
    // creating. The call is refused before inner is made.
    Utils::CopyFolder("tree", "tree/sub/inner", false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Utils-CopyFolder refused " + RealData() +
                                                  "/tree/sub/inner: it lies inside " + RealData() +
                                                  "/tree, which is being copied"));
    EXPECT_FALSE(fs::exists(Data() / "tree" / "sub" / "inner"));
}

TEST_F(UtilsFileToolsTest, CopyingAFileCreatesItsFolderAndKeepsAnExistingCopyUnlessToldToOverwrite) {
    Utils::CopyFile("inside.txt", "new/place/copy.txt");
    EXPECT_EQ(DataFolderSandbox::Read(Data() / "new" / "place" / "copy.txt"), "in");

    // Changing the source makes a kept copy ("in") distinguishable from a fresh one ("changed").
    DataFolderSandbox::Write(Data() / "inside.txt", "changed");
    Utils::CopyFile("inside.txt", "new/place/copy.txt");
    EXPECT_EQ(DataFolderSandbox::Read(Data() / "new" / "place" / "copy.txt"), "in");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Utils-CopyFile: " + RealData() + "/new/place/copy.txt already exists and is kept"));

    Utils::CopyFile("inside.txt", "new/place/copy.txt", true);
    EXPECT_EQ(DataFolderSandbox::Read(Data() / "new" / "place" / "copy.txt"), "changed");
}

TEST_F(UtilsFileToolsTest, CopyingAMissingFileDoesNothing) {
    Utils::CopyFile("missing.txt", "elsewhere/copy.txt");
    // The missing source must be noticed before the destination's folder is created, and it counts
    // as neither an error nor a step to log.
    EXPECT_FALSE(fs::exists(Data() / "elsewhere"));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace CopperleafSDK
