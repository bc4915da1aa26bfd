#pragma once
// Running a piece of a test as a user who cannot write what it does not own.
//
// CI runs the tests as root, and root writes through any file mode, so a read-only file made with chmod
// proves nothing there. The body runs in a forked child instead: as root the child first becomes
// "nobody", so the system truly refuses the writes. Its stdout and stderr come back as text, and its exit
// code says whether it got that far.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace testsupport {

constexpr uid_t kNobody = 65534;

inline bool IsRoot() {
    return geteuid() == 0;
}

// Gives `path` to the user the body runs as (only root needs to; others already own their files).
inline void GiveToBody(const std::string& path) {
    if (IsRoot() && chown(path.c_str(), kNobody, kNobody) != 0) std::perror(path.c_str());
}

struct ChildRun {
    int exitCode = -1; // 126: the child could not drop its privileges
    std::string output;
};

inline ChildRun RunUnprivileged(const std::function<int()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        if (IsRoot() && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(126);
        const int code = body();
        std::fflush(nullptr);
        _exit(code);
    }
    close(fds[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

} // namespace testsupport
