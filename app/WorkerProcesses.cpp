/*
 * Starts jobs by fork and exec with their standard output on pipes, then waits on all the open
 * pipes with one poll and cuts what arrives into lines. Run owns the Running entries and calls the
 * handlers on its own thread. The end of a child's output, not a signal, tells Run to collect its
 * exit status and free the slot.
 */
#include "app/WorkerProcesses.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace brawl {
namespace {

struct Running {
    std::size_t Job = 0;
    pid_t Pid = -1;
    int Output = -1;  // read end of the child's standard output
    std::string Pending;  // a line not yet ended
};

// Starts the job with its standard output on a pipe; none when it could not be started.
bool Start(const WorkerProcesses::Job& job, std::size_t index, Running& out) {
    // Everything the child needs is made before fork: after it, only calls safe in a child.
    std::vector<char*> argv;
    for (const std::string& arg : job.Args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const std::string errorFile = job.ErrorFile.string();
    int fds[2];
    // O_CLOEXEC keeps later children from holding this pipe open. The copy that dup2 puts on
    // descriptor 1 does not carry the flag, so it survives execv.
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A failed redirection or execv ends the child with 127, so Run sees it as an ordinary
        // exit status; only a failed pipe or fork makes Start return false.
        if (in < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(fds[1], 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent's write end is closed by now, so read returns 0 once the child's side closes.
    out = Running{index, pid, fds[0], {}};
    return true;
}

int Reap(pid_t pid) {
    int raw = 0;
    while (::waitpid(pid, &raw, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Signals all the children before waiting, so they wind down together. Each pipe is closed before
// Reap, so a child still writing cannot stay blocked on a full one. No DoneHandler runs for these
// jobs.
void StopAll(std::vector<Running>& running) {
    for (Running& r : running) ::kill(r.Pid, SIGTERM);
    for (Running& r : running) {
        ::close(r.Output);
        Reap(r.Pid);
    }
    running.clear();
}

}  // namespace

bool WorkerProcesses::Run(const std::vector<Job>& jobs, int parallel, const LineHandler& onLine, const DoneHandler& onDone) {
    std::vector<Running> running;
    std::size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        // At least one slot: a parallel of 0 would otherwise start nothing and loop forever.
        while (next < jobs.size() && static_cast<int>(running.size()) < std::max(1, parallel)) {
            Running started;
            if (!Start(jobs[next], next, started)) {
                const bool goOn = onDone(next, -1);
                ++next;
                if (!goOn) {
                    StopAll(running);
                    return false;
                }
                continue;
            }
            running.push_back(std::move(started));
            ++next;
        }
        // Reached when the last jobs all failed to start; poll with no descriptors and no timeout
        // would not return.
        if (running.empty()) continue;
        std::vector<pollfd> polls;
        for (const Running& r : running) polls.push_back({r.Output, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            StopAll(running);
            return false;
        }
        // Backwards, because erasing entry i shifts only later entries, already handled, so polls
        // and running still match for the rest.
        for (std::size_t i = polls.size(); i-- > 0;) {
            if (polls[i].revents == 0) continue;
            Running& r = running[i];
            char buffer[16384];
            const ssize_t got = ::read(r.Output, buffer, sizeof buffer);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got > 0) {
                r.Pending.append(buffer, static_cast<std::size_t>(got));
                std::size_t start = 0;
                // For "ab\ncd\ne" this hands over "ab" and "cd", leaves start at 6 and keeps "e"
                // in Pending until more arrives.
                for (std::size_t end; (end = r.Pending.find('\n', start)) != std::string::npos; start = end + 1) {
                    onLine(r.Job, r.Pending.substr(start, end - start));
                }
                r.Pending.erase(0, start);
                continue;
            }
            // The child closed its output: it has ended, or is about to.
            if (!r.Pending.empty()) onLine(r.Job, r.Pending);
            ::close(r.Output);
            const int status = Reap(r.Pid);
            const std::size_t job = r.Job;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            if (!onDone(job, status)) {
                StopAll(running);
                return false;
            }
        }
    }
    return true;
}

}  // namespace brawl
