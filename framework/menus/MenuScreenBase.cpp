/*
 * Runs a screen's opening and closing as start, animation and end steps, each calling the next.
 * The manager hears of the start before the scene object changes and of the end after it. Without
 * a manager the screen still opens and closes, but its state is not recorded.
 */
#include "framework/menus/MenuScreenBase.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "framework/core/GameConfig.h"
#include "game/screens/MenuManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace CopperleafSDK {

namespace {
MenuManagerBase* Manager() { return MenuManager::Instance(); }
}  // namespace

bool MenuScreenBase::EnableDebug() const {
    const GameConfig* config = GameConfig::Instance();
    return config && config->Debug.IsDebugMode();
}

std::string MenuScreenBase::ClassName() const {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. If it fails, the raw type
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(*this).name();
    const auto colon = name.rfind("::");
    // Skips both colons: "A::Screen_Shop" becomes "Screen_Shop", and a name without a namespace is
    // kept whole.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void MenuScreenBase::Reset() { gameObject().SetActive(!HideOnReset); }

void MenuScreenBase::Open() { OnScreenOpenStart(); }

void MenuScreenBase::OnScreenOpenStart() {
    if (MenuManagerBase* manager = Manager()) manager->OnMenu_ScreenOpenStart(this);
    OpenAnim();
}

void MenuScreenBase::OpenAnim() {
    // Activated first, so the scene object is already active when the manager adds the screen to
    // its opened list.
    gameObject().SetActive(true);
    OnScreenOpenEnd();
}

void MenuScreenBase::OnScreenOpenEnd() {
    if (MenuManagerBase* manager = Manager()) manager->OnMenu_ScreenOpenEnd(this);
}

void MenuScreenBase::Close() { OnScreenCloseStart(); }

void MenuScreenBase::OnScreenCloseStart() {
    if (MenuManagerBase* manager = Manager()) manager->OnMenu_ScreenCloseStart(this);
    CloseAnim();
}

void MenuScreenBase::CloseAnim() {
    gameObject().SetActive(false);
    OnScreenCloseEnd();
}

void MenuScreenBase::OnScreenCloseEnd() {
    if (MenuManagerBase* manager = Manager()) manager->OnMenu_ScreenCloseEnd(this);
}

void MenuScreenBase::OpenDebug() {
    if (engine::Application::IsPlaying()) Open();
}

void MenuScreenBase::CloseDebug() {
    if (engine::Application::IsPlaying()) Close();
}

}  // namespace CopperleafSDK
