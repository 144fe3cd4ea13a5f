/*
 * Forks a copy of the test process, listens to it through a pipe, and ends it with SIGKILL, which
 * lets no handler or destructor run. Both functions build a Copy, wait for word from the child,
 * and then call kill(), which also reaps it.
 */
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
namespace {

/// A copy of this process that runs `work` with the end of a pipe to write to, and the other end for this one.
struct Copy {
    pid_t pid = 0;
    int told = -1;

    explicit Copy(const std::function<void(int tell)>& work)
    {
        int ends[2]{};
        if (pipe(ends) != 0 || (pid = fork()) < 0)
            throw std::runtime_error("cannot fork");
        if (pid == 0) {
            // The child dies with its parent, so an aborted test run leaves no copy behind.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            try {
                work(ends[1]);
            } catch (...) {
            }
            _exit(EXIT_FAILURE); // Never back into the tests: they are the parent's to run.
        }
        // The parent must give up its writing end. Otherwise read() would never report the end of
        // the pipe once the child is dead, and the loop that drains it would block.
        close(ends[1]);
        told = ends[0];
    }

    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() { close(told); }

    void kill() const
    {
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Fails when the child had already exited by itself, as it does when the work returns or
        // throws.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
};

} // namespace

int saveUntilKilled(int count, int percent, const std::function<void(int count)>& save)
{
    const Copy saver([&](int tell) {
        // After the fork this count is the child's own, so the increments reach the parent only
        // through the pipe.
        for (; write(tell, &count, sizeof count) > 0; ++count)
            save(count);
    });

    const auto hearsCount = [&] { return read(saver.told, &count, sizeof count) > 0; };
    EXPECT_TRUE(hearsCount());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(hearsCount());
    // The second number arrives when the first save is done, so the difference is that save's
    // length. If it took 40 ms, a percentage of 250 lets the child live for another 100 ms.
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * percent / 100);
    saver.kill();

    // Numbers told before the kill may still wait in the pipe. The last one read stays in count,
    // since a read at the end of the pipe writes nothing.
    while (hearsCount()) {
    }
    return count;
}

void killWhere(const std::function<void(const std::function<void()>& killHere)>& work)
{
    const Copy worker([&](int tell) {
        work([tell] {
            const char here = 1;
            // Once the parent has been told, this never returns to the work. The loop is there
            // because pause() returns after a handled signal.
            if (write(tell, &here, 1) == 1)
                for (;;)
                    pause();
        });
    });

    char here = 0;
    EXPECT_EQ(read(worker.told, &here, 1), 1) << "the work ended before it came to where it is killed";
    worker.kill();
}

} // namespace test
