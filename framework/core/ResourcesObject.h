#pragma once

#include <string>
#include <utility>

namespace CopperleafSDK::Extentions {

// Names an asset that is loaded by path.
class ResourcesObject {
public:
    const std::string& Path() const { return m_Path; }
    void SetPath(std::string i_Path) { m_Path = std::move(i_Path); }

    template <class V>
    void Visit(V& v) {
        v("m_FullPath", m_FullPath);
        v("m_Path", m_Path);
    }

private:
    std::string m_FullPath;  // the project path, for the editor
    std::string m_Path;      // the load path
};

}  // namespace CopperleafSDK::Extentions
