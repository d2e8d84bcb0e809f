#pragma once

#include "engine/input/ControlLine.h"
#include "engine/input/DeviceEvent.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

// Writes a session's input as an input script (see InputScript) that `brawl sim --input` replays:
// the setup lines first, then each command at the start time of the frame it arrived in, then
// `end` where the session stopped. Every line is flushed as it is written, so a session that is
// cut short by a kill still leaves whole lines.
class InputRecorder {
public:
    // False, with an error naming the file, when it cannot be written or a setup line cannot be
    // written so that it reads back (see Writable).
    bool Open(const std::filesystem::path& path, unsigned long long seed, const std::vector<std::string>& settings,
              const std::vector<ControlLine>& setup = {});
    bool IsOpen() const { return m_File.is_open(); }
    // A device event that takes effect in frame `frame` (0 is the first).
    void Record(int frame, const DeviceEvent& event);
    // A timed control line; one that cannot be written to read back the same stops the recording,
    // as a failed write does, since its replay would differ.
    void Record(int frame, const ControlLine& line);
    // The session ended before frame `frames`. False when any line or the close failed (a full
    // disk, a file-size limit, a device that takes nothing); the partial file is removed then.
    bool Close(int frames);
    bool Failed() const { return m_Failed; }

    // The script text of one device event or control line, without its time.
    static std::string Describe(const DeviceEvent& event);
    static std::string Describe(const ControlLine& line);
    // A control line reads back as written when its name and words are non-empty and hold no
    // space, tab, line break or '#'.
    static bool Writable(const ControlLine& line);
    // Frame N's start, as the script writes it.
    static std::string FrameTime(int frame);

private:
    void WriteLine(const std::string& text);

    std::ofstream m_File;
    std::filesystem::path m_Path;
    bool m_Failed = false;
};

}  // namespace engine
