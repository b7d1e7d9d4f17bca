/*
 * Runs another program by way of env, with both its output streams going to a file that can be
 * read at any time. HasEnded collects the exit status and keeps it, and Wait, Stop and the
 * destructor rely on that.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace corvadine {

bool Eventually(const std::function<bool()>& condition, float seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition comes before the clock, so it is asked at least once even with a limit of
    // zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Sleep(0.02f);
    }
    return true;
}

void Sleep(float seconds) {
    std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
}

Process::Process(std::vector<std::string> command, const std::vector<std::string>& environment) {
    std::vector<std::string> line{"env"};
    for (const std::string& entry : environment) {
        // env wants its options before the assignments: "A=1" and "B" become env --unset=B A=1,
        // followed by the command.
        if (entry.find('=') == std::string::npos) line.insert(line.begin() + 1, "--unset=" + entry);
        if (entry.find('=') != std::string::npos) line.push_back(entry);
    }
    line.insert(line.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // These point into the strings of `line`, which must not change any more before execv.
    for (std::string& argument : line) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const int output = open((folder.Path() + "/output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    id = fork();
    if (id < 0) Fatal("cannot start a process");
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execv("/usr/bin/env", arguments.data());
        // Reached only if execv fails. It skips the exit handlers and buffers that the child
        // inherited from the test.
        _exit(EXIT_FAILURE);
    }
    close(output);
}

Process::~Process() {
    Stop();
    if (HasEnded()) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

bool Process::HasEnded() {
    // A child can be collected only once, so the status is stored and waitpid is not asked again.
    // After that the id may belong to another process, which is why Stop checks before it sends a
    // signal.
    if (int status = 0; !waitStatus && waitpid(id, &status, WNOHANG) == id) waitStatus = status;
    return waitStatus.has_value();
}

std::optional<int> Process::Wait() {
    if (!Eventually([this] { return HasEnded(); }, 30) || !WIFEXITED(*waitStatus)) return std::nullopt;
    return WEXITSTATUS(*waitStatus);
}

std::optional<int> Process::Stop(int signal) {
    if (!HasEnded()) kill(id, signal);
    return Wait();
}

std::string Process::Output() const {
    std::ifstream file(folder.Path() + "/output");
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace corvadine
