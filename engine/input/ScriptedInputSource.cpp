/*
 * Plays a parsed script against the real-time clock. The first Poll fixes the start time; each
 * Poll then fires, in script order, the commands that have come due, and m_Next remembers where to
 * go on. Fire sends device events to Input through Report and control lines to the controls, if
 * there are some.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptControls.h"

namespace engine {

namespace {
// Frame times add up in float: a command at 0.5 s must not slip a frame for a rounding error.
constexpr float kTimeTolerance = 1e-4f;
}  // namespace

ScriptedInputSource::ScriptedInputSource(InputScript script, ScriptControls* controls)
    : m_Script(std::move(script)), m_Controls(controls) {}

// m_OwnedControls is declared before m_Controls, so it already holds the object when get() is
// called.
ScriptedInputSource::ScriptedInputSource(InputScript script, std::unique_ptr<ScriptControls> controls)
    : m_Script(std::move(script)), m_OwnedControls(std::move(controls)), m_Controls(m_OwnedControls.get()) {}

// Defined here, where ScriptControls is a complete type, as unique_ptr needs to delete it.
ScriptedInputSource::~ScriptedInputSource() = default;

void ScriptedInputSource::Poll(Input& input) {
    if (!m_Started) {
        m_Started = true;
        m_StartTime = Time::UnscaledTime();
    }
    const float elapsed = Time::UnscaledTime() - m_StartTime;
    if (m_Controls) m_Controls->Follow();
    // One long frame may fire several commands: with elapsed at 0.5, those at 0.2 and 0.4 both go
    // now.
    while (!Finished() && m_Script.Commands[m_Next].Time <= elapsed + kTimeTolerance) {
        Fire(m_Script.Commands[m_Next], input);
        ++m_Next;
    }
}

bool ScriptedInputSource::HasControls(const InputScriptCommand& command) {
    if (m_Controls) return true;
    if (!m_WarnedNoControls) {
        m_WarnedNoControls = true;
        Log::Warning("{}:{}: there are no controls to drive; control lines such as '{}' are skipped", m_Script.Name,
                     command.Line, m_Script.ControlOf(command).Name);
    }
    return false;
}

void ScriptedInputSource::Fire(const InputScriptCommand& command, Input& input) {
    if (command.What == InputScriptCommand::Kind::Device) {
        Report(command.Device, input);
    } else if (HasControls(command)) {
        m_Controls->Control(m_Script.ControlOf(command));
    }
}

}  // namespace engine
