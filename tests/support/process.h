#pragma once

#include <sys/types.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/engine/engine_test.h"

namespace corvadine {

/// Asks again and again, in real time. The limit is generous, as the machine may be busy with other tests.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, float seconds = 120);
void Sleep(float seconds);

/// Another program. It is ended when this goes, and when the test's process dies.
class Process {
public:
    /// `environment` holds "NAME=value" to set a variable, and "NAME" to unset it.
    explicit Process(std::vector<std::string> command, const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    ~Process();

    /// Its exit status. Nothing if it died of a signal, or does not end.
    std::optional<int> Wait();
    /// Asks it to end first, by this signal.
    std::optional<int> Stop(int signal = SIGTERM);
    bool HasEnded();
    /// What it has written to either stream so far.
    std::string Output() const;

private:
    TemporaryFolder folder;
    pid_t id = 0;
    std::optional<int> waitStatus;
};

}  // namespace corvadine
