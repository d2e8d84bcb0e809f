#pragma once

#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrderBase.h"
#include "framework/menus/MenuScreensRefs.h"

#include <string>
#include <vector>

class MenuManager;

namespace CopperleafSDK {

class MenuScreenBase;

// Opens and closes the registered screens by name, remembers which have finished opening, and
// puts every screen back to its rest state when a level is reset.
class MenuManagerBase : public Singleton<::MenuManager> {
public:
    engine::Ref<CopperleafSDK::MenuScreensRefs> MenuScreensRefs;
    // Scene-object names of the screens whose opening completed, in order; a closing removes one.
    std::vector<std::string> OpenedScreens;

    void OpenMenuScreen(const std::string& i_MenuScreen);
    void CloseMenuScreen(const std::string& i_MenuScreen);
    void CloseAll();
    bool IsScreenOpened(const std::string& i_MenuScreen) const;
    // The registered screen keyed by T's class name; null without a registry or such a key.
    template <typename T>
    T* GetMenuScreen() const {
        const CopperleafSDK::MenuScreensRefs* refs = MenuScreensRefs.Get();
        if (!refs) return nullptr;
        static const std::string name = [] {
            std::string full = engine::FullTypeName<T>();
            const auto dot = full.rfind('.');
            return dot == std::string::npos ? full : full.substr(dot + 1);
        }();
        return dynamic_cast<T*>(refs->Find(name));
    }

    virtual void OnCoreLoop_Reset();
    virtual void OnMenu_ScreenOpenStart(MenuScreenBase* i_Screen);
    virtual void OnMenu_ScreenOpenEnd(MenuScreenBase* i_Screen);
    virtual void OnMenu_ScreenCloseStart(MenuScreenBase* i_Screen);
    virtual void OnMenu_ScreenCloseEnd(MenuScreenBase* i_Screen);

    int ExecutionOrder() const override { return eExecutionOrderBase::MenuManager; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace CopperleafSDK
