#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brawl {

// Runs programs as child processes, a few at a time, and hands over what each writes to its
// standard output line by line. Each child's standard error goes to a file of its own and its
// standard input is empty.
class WorkerProcesses {
public:
    struct Job {
        std::vector<std::string> Args;  // the program first
        std::filesystem::path ErrorFile;
    };
    // A line of the job's standard output, without its newline.
    using LineHandler = std::function<void(std::size_t i_Job, const std::string& i_Line)>;
    // The job ended with that exit status (-1: killed by a signal or never started); false stops
    // every other job.
    using DoneHandler = std::function<bool(std::size_t i_Job, int i_Status)>;

    // Runs every job, at most `parallel` at once, in their order; false when a handler stopped them.
    static bool Run(const std::vector<Job>& jobs, int parallel, const LineHandler& onLine, const DoneHandler& onDone);
};

}  // namespace brawl
