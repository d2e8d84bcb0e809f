#pragma once

#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"

#include <cstddef>
#include <memory>

namespace engine {

class ScreenControls;

// Replays an input script: device commands go to the scene's Input, joystick and action-button
// commands to the on-screen controls it was given. Its clock starts at its first poll.
class ScriptedInputSource final : public InputSource {
public:
    explicit ScriptedInputSource(InputScript script, ScreenControls* controls = nullptr);
    ScriptedInputSource(InputScript script, std::unique_ptr<ScreenControls> controls);
    ~ScriptedInputSource() override;

    // Not owned: they must outlive the source.
    void SetControls(ScreenControls* controls) { m_Controls = controls; }
    void Poll(Input& input) override;

    // Every command has fired.
    bool Finished() const { return m_Next >= m_Script.Commands.size(); }
    const InputScript& Script() const { return m_Script; }

private:
    void Fire(const InputScriptCommand& command, Input& input);
    bool HasControls(const InputScriptCommand& command);

    InputScript m_Script;
    std::unique_ptr<ScreenControls> m_OwnedControls;
    ScreenControls* m_Controls = nullptr;
    std::size_t m_Next = 0;
    bool m_Started = false;
    bool m_WarnedNoControls = false;
    float m_StartTime = 0.0f;
};

}  // namespace engine
