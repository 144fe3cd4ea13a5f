/*
 * Starts a job under a name that is already taken, where cancelling the old job starts 200 others
 * in the same table. The new job must still end up under the name, and each job must be cancelled
 * exactly once. The ids collected in `cancelled` show both, in order.
 */
#include "rkgamekit/core/time/Pausables.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rk {
namespace {

/// Runs `onCancel` when it is cancelled, as a transition's callback would.
struct Job {
    int id = 0;
    bool isRunning = true;
    std::function<void()> onCancel;

    void pause() {}
    void resume() {}
    void cancel()
    {
        // The job counts as over before its callback runs, so a table that sweeps during the
        // callback sees it as dead.
        isRunning = false;
        if (onCancel)
            onCancel();
    }
    bool isLive() const { return isRunning; }
};

using Jobs = PausableTable<std::shared_ptr<Job>, &Job::isLive>;

TEST(PausableTableTest, ACancelThatStartsOthersStillLeavesTheNewJobUnderTheName)
{
    Jobs jobs;
    std::vector<int> cancelled;
    const auto job = [&](int id, std::function<void()> then = {}) {
        return std::make_shared<Job>(Job{id, true, [&cancelled, id, then] {
                                             cancelled.push_back(id);
                                             if (then)
                                                 then();
                                         }});
    };
    // Enough jobs from inside the cancel that the table sweeps and grows before the new one is stored.
    std::vector<int> expected{1, 2};
    jobs.start("wave", [&] {
        return job(1, [&] {
            for (int index = 0; index < 200; ++index)
                jobs.start("enemy" + std::to_string(index), [&] { return job(100 + index); });
        });
    });
    // This cancels job 1, whose callback adds jobs 100 to 299 before job 2 is stored.
    jobs.start("wave", [&] { return job(2); });

    jobs.cancel("wave");
    for (int index = 0; index < 200; ++index) {
        const std::string name = "enemy" + std::to_string(index);
        jobs.cancel(name);
        // The name is free after the first cancel, so this one must record nothing.
        jobs.cancel(name);
        expected.push_back(100 + index);
    }
    // Nothing is left to cancel; a job that was lost from its name but still listed would add its
    // id here.
    jobs.cancelAll();

    EXPECT_EQ(cancelled, expected);
}

} // namespace
} // namespace rk
