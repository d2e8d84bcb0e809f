#pragma once

#include <filesystem>
#include <string>

namespace CopperleafSDK {

// The build tooling's edits of the application manifest, the XML file at
// "Plugins/Android/AndroidManifest.xml" in the data folder. Each operation loads the file, changes
// it and saves it in place; every outcome goes to the error log, where the build tooling reads it.
class AndroidManifestTools {
public:
    static constexpr const char* k_AndroidNamespace = "http://schemas.android.com/apk/res/android";

    static std::filesystem::path ManifestPath();

    // "android:value" of the first meta-data element with the attribute test i_Node
    // (for example "android:name='sdk.key'"); empty when there is none.
    static std::string FetchAndroidManifestData(const std::string& i_Node);
    // Writes "android:value" of that element when it has one that differs.
    static void SaveAndroidManifestData(const std::string& i_Value, const std::string& i_Node);
    // Whether any attribute value in the manifest contains i_Text.
    static bool IsAttributionExists(const std::string& i_Text);
    static std::string GetAndroidManifestPackageName();
    static void UpdateAndroidManifestPackageName(const std::string& i_PackageName);
    // A meta-data element under the application, unless some attribute already names it.
    static void AddManifestNode(const std::string& i_Name, const std::string& i_Value);
    // An android attribute on the application, unless one whose name contains i_Name is there.
    static void AddManifestAttributeNew(const std::string& i_Name, const std::string& i_Value);
    // Drops the application's network security attribute, whatever i_Name says.
    static void RemoveManifestAttributeNew(const std::string& i_Name);
    // Drops the activity and meta-data elements whose android name is i_Name.
    static void RemoveManifestAttribute(const std::string& i_Name);
};

}  // namespace CopperleafSDK
