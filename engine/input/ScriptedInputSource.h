#pragma once

#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"

#include <cstddef>
#include <memory>

namespace engine {

class ScriptControls;

// Replays an input script: device commands go to the scene's Input, control lines to the
// controls it was given. Its clock starts at its first poll.
class ScriptedInputSource final : public InputSource {
public:
    explicit ScriptedInputSource(InputScript script, ScriptControls* controls = nullptr);
    ScriptedInputSource(InputScript script, std::unique_ptr<ScriptControls> controls);
    ~ScriptedInputSource() override;

    // Not owned: they must outlive the source.
    void SetControls(ScriptControls* controls) { m_Controls = controls; }
    void Poll(Input& input) override;

    // Every command has fired.
    bool Finished() const { return m_Next >= m_Script.Commands.size(); }
    const InputScript& Script() const { return m_Script; }

private:
    void Fire(const InputScriptCommand& command, Input& input);
    bool HasControls(const InputScriptCommand& command);

    InputScript m_Script;
    std::unique_ptr<ScriptControls> m_OwnedControls;
    ScriptControls* m_Controls = nullptr;
    std::size_t m_Next = 0;
    bool m_Started = false;
    bool m_WarnedNoControls = false;
    float m_StartTime = 0.0f;
};

}  // namespace engine
