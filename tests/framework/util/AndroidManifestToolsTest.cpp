/*
 * Runs the manifest tools on a real file inside a temporary data folder and checks both what they
 * log and what is on disk afterwards. SetUp writes a fresh manifest for each test; the tools find
 * it through the data folder that the sandbox has set. Results are read back either as raw text,
 * to prove that nothing changed, or parsed anew with pugixml. The tools log successes at Error
 * level as well, so a line at that level does not by itself mean failure.
 */
#include "engine/core/Log.h"
#include "framework/util/AndroidManifestTools.h"
#include "tests/framework/util/DataFolderSandbox.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace CopperleafSDK {
namespace {

using brawl_tests::DataFolderSandbox;
using engine::LogLevel;

// The entries are chosen for the edge cases: a meta-data nested in an activity of the same name,
// one with an empty value, and a comment that a careless save would lose. Tests compare the file
// with this text byte for byte, so even its white space matters.
constexpr const char* kManifest = R"(<?xml version="1.0" encoding="utf-8"?>
<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="com.copperleaf.old">
  <!-- kept through every save -->
  <application android:label="Brawl" android:networkSecurityConfig="@xml/network_security_config">
    <activity android:name="com.copperleaf.MainActivity">
      <meta-data android:name="com.copperleaf.MainActivity" android:value="nested"/>
    </activity>
    <meta-data android:name="sdk.key" android:value="old-key"/>
    <meta-data android:name="sdk.id" android:value=""/>
  </application>
</manifest>
)";

class AndroidManifestToolsTest : public ::testing::Test {
protected:
    // The sandbox member is built before SetUp runs, so its data folder is already set here.
    void SetUp() override { DataFolderSandbox::Write(Path(), kManifest); }

    std::filesystem::path Path() const { return sandbox.Data() / "Plugins" / "Android" / "AndroidManifest.xml"; }
    std::string Text() const { return DataFolderSandbox::Read(Path()); }

    // The manifest as it is on disk now.
    pugi::xml_node Application() {
        // Each call reloads the file into the shared document, which invalidates nodes returned
        // earlier. EXPECT is used because ASSERT needs a function returning void.
        EXPECT_TRUE(saved.load_file(Path().c_str(), pugi::parse_full));
        return saved.child("manifest").child("application");
    }

    DataFolderSandbox sandbox;
    engine::LogCapture log;
    pugi::xml_document saved;
};

TEST_F(AndroidManifestToolsTest, FetchingGivesTheValueOfTheFirstMatchingMetaData) {
    struct Fetch {
        const char* Node;
        const char* Value;
        const char* Line;
    };
    // An entry with an empty value is reported just like an absent one. The second row shows that
    // the search also reaches meta-data nested inside an activity.
    const Fetch fetches[] = {
        {"android:name='sdk.key'", "old-key", "AndroidManifest fetched succesfully. Node: android:name='sdk.key' Value: old-key"},
        {"android:name='com.copperleaf.MainActivity'", "nested",
         "AndroidManifest fetched succesfully. Node: android:name='com.copperleaf.MainActivity' Value: nested"},
        {"android:name='sdk.id'", "", "AndroidManifest couldn't fetch: android:name='sdk.id', got: "},
        {"android:name='absent'", "", "AndroidManifest couldn't fetch: android:name='absent', got: "},
    };
    for (const Fetch& fetch : fetches) {
        SCOPED_TRACE(fetch.Node);
        log.Clear();
        EXPECT_EQ(AndroidManifestTools::FetchAndroidManifestData(fetch.Node), fetch.Value);
        // Comparing the whole list also proves that a fetch logs exactly one line at this level.
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{fetch.Line});
    }
    EXPECT_EQ(Text(), kManifest) << "reading never rewrites the file";
}

TEST_F(AndroidManifestToolsTest, AMalformedNodeTestIsReportedNotThrown) {
    // The unclosed quote makes the node test an invalid path. That logs two errors, one for the
    // path and then the usual one for the failed fetch, and the result is an empty string.
    EXPECT_EQ(AndroidManifestTools::FetchAndroidManifestData("android:name='unclosed"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AndroidManifest couldn't fetch: android:name='unclosed, got: "));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u) << "the path error comes first";
}

TEST_F(AndroidManifestToolsTest, SavingChangesOnlyADifferentValueAndKeepsTheRestOfTheFile) {
    AndroidManifestTools::SaveAndroidManifestData("new-key", "android:name='sdk.key'");

    EXPECT_TRUE(log.Contains(LogLevel::Error, "AndroidManifest saved succesfully, Node: android:name='sdk.key' Value: new-key"));
    EXPECT_STREQ(Application().find_child_by_attribute("meta-data", "android:name", "sdk.key").attribute("android:value").value(),
                 "new-key");
    EXPECT_NE(Text().find("<!-- kept through every save -->"), std::string::npos);

    log.Clear();
    const std::string before = Text();
    // Saving the value that is already there must neither log nor alter the file, so repeated
    // saves cause no needless changes.
    AndroidManifestTools::SaveAndroidManifestData("new-key", "android:name='sdk.key'");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Text(), before);
}

TEST_F(AndroidManifestToolsTest, ThePackageNameIsReadAndReplacedOnlyByADifferentNonEmptyName) {
    EXPECT_EQ(AndroidManifestTools::GetAndroidManifestPackageName(), "com.copperleaf.old");

    // Neither an empty name nor the current one may touch the file, hence the check against the
    // original text after both calls.
    AndroidManifestTools::UpdateAndroidManifestPackageName("");
    AndroidManifestTools::UpdateAndroidManifestPackageName("com.copperleaf.old");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Text(), kManifest);

    AndroidManifestTools::UpdateAndroidManifestPackageName("com.copperleaf.brawl");
    EXPECT_EQ(AndroidManifestTools::GetAndroidManifestPackageName(), "com.copperleaf.brawl");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AndroidManifest saved succesfully, New PackageName: com.copperleaf.brawl"));
}

TEST_F(AndroidManifestToolsTest, AnAttributionExistsWhenAnyAttributeValueContainsTheText) {
    // Part of a value is enough: this text lies inside com.copperleaf.MainActivity.
    EXPECT_TRUE(AndroidManifestTools::IsAttributionExists("copperleaf.Main"));
    EXPECT_TRUE(AndroidManifestTools::IsAttributionExists("network_security"));
    EXPECT_FALSE(AndroidManifestTools::IsAttributionExists("android:name")) << "names are not values";
}

TEST_F(AndroidManifestToolsTest, ANodeIsAddedToTheApplicationUnlessItsNameIsAlreadyThere) {
    AndroidManifestTools::AddManifestNode("sdk.token", "abc");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AndroidManifest: Created New Node, Name: sdk.token Value: abc"));
    EXPECT_STREQ(Application().find_child_by_attribute("meta-data", "android:name", "sdk.token").attribute("android:value").value(),
                 "abc");

    log.Clear();
    const std::string before = Text();
    // The name alone decides. sdk.key exists with another value, and that value is kept rather
    // than replaced.
    AndroidManifestTools::AddManifestNode("sdk.key", "other");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Text(), before);
}

TEST_F(AndroidManifestToolsTest, AnAttributeIsAddedUnlessOneWithTheNameInsideItIsThere) {
    AndroidManifestTools::AddManifestAttributeNew("allowBackup", "false");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AndroidManifest: Added allowBackup:false to AndroiodManifest.xml"));
    EXPECT_STREQ(Application().attribute("android:allowBackup").value(), "false");

    log.Clear();
    // Backup is found inside android:allowBackup, added above, so it counts as present and no
    // android:Backup appears. A short name can thus be blocked by a longer one.
    AndroidManifestTools::AddManifestAttributeNew("Backup", "true");
    AndroidManifestTools::AddManifestAttributeNew("label", "Other");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(Application().attribute("android:Backup"));
    EXPECT_STREQ(Application().attribute("android:label").value(), "Brawl");
}

TEST_F(AndroidManifestToolsTest, RemovingTheNewAttributeDropsTheNetworkSecurityConfiguration) {
    AndroidManifestTools::RemoveManifestAttributeNew("networkSecurityConfig");

    EXPECT_TRUE(log.Contains(LogLevel::Error, "AndroidManifest: Removed networkSecurityConfig from AndroiodManifest.xml"));
    EXPECT_FALSE(Application().attribute("android:networkSecurityConfig"));
    EXPECT_STREQ(Application().attribute("android:label").value(), "Brawl");
}

TEST_F(AndroidManifestToolsTest, RemovingByNameDropsActivitiesAndMetaDataEvenWhenOneHoldsTheOther) {
    // The activity and the meta-data nested in it both match the name, so removing the activity
    // takes away a second match along with it. The removal has to cope with that and still leave
    // sdk.key alone.
    AndroidManifestTools::RemoveManifestAttribute("com.copperleaf.MainActivity");

    EXPECT_TRUE(log.Contains(LogLevel::Error, "AndroidManifest saved succesfully, Removed Attribute: com.copperleaf.MainActivity"));
    pugi::xml_node application = Application();
    EXPECT_FALSE(application.child("activity"));
    EXPECT_TRUE(application.find_child_by_attribute("meta-data", "android:name", "sdk.key"));

    log.Clear();
    const std::string before = Text();
    // Nothing matches any more, so the second removal neither logs nor writes.
    AndroidManifestTools::RemoveManifestAttribute("com.copperleaf.MainActivity");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Text(), before);
}

TEST_F(AndroidManifestToolsTest, AMissingOrBrokenManifestIsReportedAndLeftAlone) {
    // The log gives the path in canonical form, which can differ from Path() when the temporary
    // folder lies behind a symbolic link.
    const std::string realPath = std::filesystem::weakly_canonical(Path()).string();
    std::filesystem::remove(Path());
    EXPECT_EQ(AndroidManifestTools::FetchAndroidManifestData("android:name='sdk.key'"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AndroidManifest couldn't load " + realPath + ": File was not found (offset 0)"));

    // Both tags are left open, so parsing fails and the add has to stop before it writes anything.
    DataFolderSandbox::Write(Path(), "<manifest><application>");
    log.Clear();
    AndroidManifestTools::AddManifestNode("sdk.token", "abc");
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    // A result of 0 from rfind with start 0 means that the line begins with this text; the
    // parser's own message after it is left open.
    EXPECT_EQ(log.Texts(LogLevel::Error)[0].rfind("AndroidManifest couldn't load " + realPath + ": ", 0), 0u);
    EXPECT_EQ(Text(), "<manifest><application>");
}

}  // namespace
}  // namespace CopperleafSDK
