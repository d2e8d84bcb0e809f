/*
 * Reads and edits the Android manifest as an XML tree. Each operation on its content builds its
 * own Manifest, which finds and parses the file anew, works on the tree in memory and, for an
 * edit, writes the whole tree back with Save. No tree is kept between calls, so a call sees what
 * the one before it saved. When the file cannot be loaded, readers return an empty string or false
 * and editors do nothing.
 */
#include "framework/util/AndroidManifestTools.h"

#include "engine/core/Log.h"
#include "framework/util/Constants.h"
#include "framework/util/DataFolderPath.h"

#include <pugixml.hpp>

#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace CopperleafSDK {
namespace {

constexpr const char* kValue = "android:value";
constexpr const char* kName = "android:name";

// The manifest as loaded from its file; empty (with the reason logged) when it cannot be read.
class Manifest {
public:
    // Leaves m_Loaded false when the path cannot be resolved or the file cannot be parsed, so
    // callers test the object before they use the tree.
    Manifest() {
        const std::optional<fs::path> path = DataFolderPath::Resolve(RelativePath(), "AndroidManifest");
        if (!path) return;
        m_Path = *path;
        // Full parsing keeps comments, the declaration and processing instructions, which pugixml
        // drops by default and which would then be lost on saving.
        const pugi::xml_parse_result result = m_Document.load_file(m_Path.c_str(), pugi::parse_full);
        if (!result) {
            engine::Log::Error("AndroidManifest couldn't load {}: {} (offset {})", m_Path.string(),
                               result.description(), result.offset);
            return;
        }
        m_Loaded = true;
    }

    static std::string RelativePath() {
        // The project path without its leading "Assets/".
        std::string_view path = Constants::k_AndroidManifestPath;
        // Cuts the prefix by its length without comparing it, so the constant must begin with it.
        path.remove_prefix(std::strlen("Assets/"));
        return std::string(path);
    }

    explicit operator bool() const { return m_Loaded; }
    pugi::xml_document& Document() { return m_Document; }

    // The first meta-data element matching the attribute test; empty for a malformed test.
    pugi::xml_node MetaData(const std::string& i_Node) {
        // The argument is the inside of the test: android:name='x' becomes
        // descendant::meta-data[@android:name='x'].
        const std::string query = "descendant::meta-data[@" + i_Node + "]";
        try {
            return m_Document.select_node(query.c_str()).node();
        } catch (const pugi::xpath_exception& error) {
            engine::Log::Error("AndroidManifest can't read the path {}: {}", query, error.what());
            return {};
        }
    }

    pugi::xml_node Application() {
        // The search goes depth first and stops at the first match; with none, the node is empty
        // and the callers give up.
        pugi::xml_node application = m_Document.find_node(
            [](pugi::xml_node node) { return std::strcmp(node.name(), "application") == 0; });
        if (!application) engine::Log::Error("AndroidManifest has no application element: {}", m_Path.string());
        return application;
    }

    // Attributes written with the "android" prefix need it declared on the root.
    void DeclareAndroidNamespace() {
        pugi::xml_node root = m_Document.document_element();
        // Added only when missing, since XML forbids the same attribute twice on one element.
        if (!root.attribute("xmlns:android")) root.append_attribute("xmlns:android") = AndroidManifestTools::k_AndroidNamespace;
    }

    bool Save() {
        // Rewrites the whole file indented by four spaces, whatever its layout was before.
        if (m_Document.save_file(m_Path.c_str(), "    ")) return true;
        engine::Log::Error("AndroidManifest couldn't save {}", m_Path.string());
        return false;
    }

private:
    fs::path m_Path;
    pugi::xml_document m_Document;
    bool m_Loaded = false;
};

// Drops a namespace prefix: "android:label" gives "label", and a name without a colon comes back
// whole. The result points into the argument's characters and must not outlive them.
std::string_view LocalName(std::string_view i_Name) {
    const std::size_t colon = i_Name.find(':');
    return colon == std::string_view::npos ? i_Name : i_Name.substr(colon + 1);
}

// Looks for the text inside attribute values, not names, first on the node itself and then down
// through its children. Called with the document it covers the whole tree, and it stops at the
// first hit.
bool AnyAttributeContains(pugi::xml_node i_Node, std::string_view i_Text) {
    for (pugi::xml_attribute attribute : i_Node.attributes()) {
        if (std::string_view(attribute.value()).find(i_Text) != std::string_view::npos) return true;
    }
    for (pugi::xml_node child : i_Node.children()) {
        if (AnyAttributeContains(child, i_Text)) return true;
    }
    return false;
}

}  // namespace

fs::path AndroidManifestTools::ManifestPath() { return DataFolderPath::Root() / Manifest::RelativePath(); }

std::string AndroidManifestTools::FetchAndroidManifestData(const std::string& i_Node) {
    Manifest manifest;
    if (!manifest) return "";
    // Null nodes and attributes in pugixml read as empty strings, so a missing element, a missing
    // android:value and an empty one all end up as "".
    const std::string value = manifest.MetaData(i_Node).attribute(kValue).value();
    if (!value.empty()) {
        engine::Log::Error("AndroidManifest fetched succesfully. Node: {} Value: {}", i_Node, value);
    } else {
        engine::Log::Error("AndroidManifest couldn't fetch: {}, got: {}", i_Node, value);
    }
    return value;
}

void AndroidManifestTools::SaveAndroidManifestData(const std::string& i_Value, const std::string& i_Node) {
    Manifest manifest;
    if (!manifest) return;
    pugi::xml_attribute value = manifest.MetaData(i_Node).attribute(kValue);
    // Only an existing android:value is changed; new meta-data elements come from AddManifestNode.
    if (!value) {
        engine::Log::Error("AndroidManifest couldn't save: {} has no {}", i_Node, kValue);
        return;
    }
    // An equal value leaves the file unwritten.
    if (i_Value == value.value()) return;
    value.set_value(i_Value.c_str());
    if (manifest.Save()) engine::Log::Error("AndroidManifest saved succesfully, Node: {} Value: {}", i_Node, i_Value);
}

bool AndroidManifestTools::IsAttributionExists(const std::string& i_Text) {
    Manifest manifest;
    // False means either that the text was not found or that the manifest could not be loaded.
    return manifest && AnyAttributeContains(manifest.Document(), i_Text);
}

std::string AndroidManifestTools::GetAndroidManifestPackageName() {
    Manifest manifest;
    if (!manifest) return "";
    return manifest.Document().document_element().attribute("package").value();
}

void AndroidManifestTools::UpdateAndroidManifestPackageName(const std::string& i_PackageName) {
    if (i_PackageName.empty()) return;
    Manifest manifest;
    if (!manifest) return;
    pugi::xml_node root = manifest.Document().document_element();
    pugi::xml_attribute package = root.attribute("package");
    // An equal name ends here without a write. Otherwise the attribute is created if missing, and
    // one set_value serves both cases.
    if (package && i_PackageName == package.value()) return;
    if (!package) package = root.append_attribute("package");
    package.set_value(i_PackageName.c_str());
    if (manifest.Save()) engine::Log::Error("AndroidManifest saved succesfully, New PackageName: {}", i_PackageName);
}

void AndroidManifestTools::AddManifestNode(const std::string& i_Name, const std::string& i_Value) {
    Manifest manifest;
    // The name counts as present when it is part of any attribute value, so "my.key" is not added
    // if "my.key.two" is already there.
    if (!manifest || AnyAttributeContains(manifest.Document(), i_Name)) return;
    pugi::xml_node application = manifest.Application();
    if (!application) return;
    // Must come before saving, as the two attributes below use the android prefix.
    manifest.DeclareAndroidNamespace();
    pugi::xml_node metaData = application.append_child("meta-data");
    metaData.append_attribute(kName) = i_Name.c_str();
    metaData.append_attribute(kValue) = i_Value.c_str();
    if (manifest.Save()) {
        engine::Log::Error("AndroidManifest: Created New Node, Name: {} Value: {}", i_Name, i_Value);
    }
}

void AndroidManifestTools::AddManifestAttributeNew(const std::string& i_Name, const std::string& i_Value) {
    Manifest manifest;
    if (!manifest) return;
    pugi::xml_node application = manifest.Application();
    if (!application) return;
    for (pugi::xml_attribute attribute : application.attributes()) {
        // A partial match is enough, with case respected: "Icon" is found in android:roundIcon,
        // and then nothing is added.
        if (LocalName(attribute.name()).find(i_Name) != std::string_view::npos) return;
    }
    manifest.DeclareAndroidNamespace();
    application.append_attribute(("android:" + i_Name).c_str()) = i_Value.c_str();
    if (manifest.Save()) {
        engine::Log::Error("AndroidManifest: Added {}:{} to AndroiodManifest.xml", i_Name, i_Value);
    }
}

void AndroidManifestTools::RemoveManifestAttributeNew(const std::string& i_Name) {
    Manifest manifest;
    if (!manifest) return;
    for (const pugi::xpath_node& match : manifest.Document().select_nodes("descendant::application")) {
        pugi::xml_node application = match.node();
        // Matches are gathered first and removed afterwards, because removing an attribute during
        // the walk would break the iteration.
        std::vector<pugi::xml_attribute> doomed;
        for (pugi::xml_attribute attribute : application.attributes()) {
            if (LocalName(attribute.name()).find("networkSecurityConfig") != std::string_view::npos) {
                doomed.push_back(attribute);
            }
        }
        for (pugi::xml_attribute attribute : doomed) application.remove_attribute(attribute);
    }
    if (manifest.Save()) engine::Log::Error("AndroidManifest: Removed {} from AndroiodManifest.xml", i_Name);
}

void AndroidManifestTools::RemoveManifestAttribute(const std::string& i_Name) {
    Manifest manifest;
    if (!manifest) return;
    pugi::xpath_node_set matches =
        manifest.Document().select_nodes("descendant::*[self::activity or self::meta-data]");
    // A pugixml result set has no promised order until it is sorted into document order, and the
    // backward walk below relies on that order.
    matches.sort();
    bool removed = false;
    // Last first, so an element inside another that goes too is removed before its parent.
    for (auto match = matches.end(); match != matches.begin();) {
        // Stepping back comes first because end() lies past the last match; the loop ends once the
        // first has been handled.
        pugi::xml_node node = (--match)->node();
        // Here the whole android:name must be equal, unlike the partial matches used when adding.
        if (i_Name != node.attribute(kName).value()) continue;
        node.parent().remove_child(node);
        removed = true;
    }
    // With no match the file is not written.
    if (removed && manifest.Save()) {
        engine::Log::Error("AndroidManifest saved succesfully, Removed Attribute: {}", i_Name);
    }
}

}  // namespace CopperleafSDK
