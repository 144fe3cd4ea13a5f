#include "support/KillHarness.hpp"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace test {

int saveUntilKilled(int count, int percent, const std::function<void(int count)>& save)
{
    int ends[2]{};
    EXPECT_EQ(pipe(ends), 0);
    const pid_t saver = fork();
    if (saver < 0)
        throw std::runtime_error("cannot fork");
    if (saver == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            for (; write(ends[1], &count, sizeof count) > 0; ++count)
                save(count);
        } catch (...) {
        }
        _exit(EXIT_FAILURE); // Never back into the tests: they are the parent's to run.
    }
    close(ends[1]);

    const auto hearsCount = [&] { return read(ends[0], &count, sizeof count) > 0; };
    EXPECT_TRUE(hearsCount());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(hearsCount());
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * percent / 100);
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    while (hearsCount()) {
    }
    close(ends[0]);
    return count;
}

void killWhere(const std::function<void(const std::function<void()>& killHere)>& work)
{
    int ends[2]{};
    EXPECT_EQ(pipe(ends), 0);
    const pid_t worker = fork();
    if (worker < 0)
        throw std::runtime_error("cannot fork");
    if (worker == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            work([&] {
                const char here = 1;
                if (write(ends[1], &here, 1) == 1)
                    for (;;)
                        pause();
            });
        } catch (...) {
        }
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);

    char here = 0;
    EXPECT_EQ(read(ends[0], &here, 1), 1) << "the work ended before it came to where it is killed";
    kill(worker, SIGKILL);
    int status = 0;
    waitpid(worker, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    close(ends[0]);
}

} // namespace test
