#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/eExecutionOrderBase.h"
#include "framework/menus/MenuScreenBase.h"

#include <map>
#include <string>
#include <vector>

namespace CopperleafSDK {

// The screen registry: every screen below this object, by class name, registered at creation
// so that the first level's screens can be opened.
class MenuScreensRefs : public engine::Component {
public:
    std::vector<engine::Ref<MenuScreenBase>> ScreensList;
    // In registration order, so that closing every screen goes down the hierarchy.
    std::vector<std::pair<std::string, engine::Ref<MenuScreenBase>>> MenuScreenList;

    // The first registration of a key stays; a second is refused with an error.
    void AddScreen(const std::string& i_Name, MenuScreenBase* i_MenuScreenBase);
    // Null when the key is not registered.
    MenuScreenBase* Find(const std::string& i_Name) const;
    bool Contains(const std::string& i_Name) const { return Find(i_Name) != nullptr; }
    // Maintenance for an editor; nothing calls them while the game runs.
    void HideAllScreens();
    void reloadScreensList();

    int ExecutionOrder() const override { return eExecutionOrderBase::MenuScreenRef; }

protected:
    void Awake() override;

    std::vector<MenuScreenBase*> m_DummyMenues;
};

}  // namespace CopperleafSDK
