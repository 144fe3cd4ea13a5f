// Kills a copy of this process while it saves, to show that a save is wholly old or wholly new.
#pragma once

#include <functional>

namespace test {

/// A copy of this process calls `save` with `count`, `count + 1`, ... and tells each number before its save. After the
/// first it lives on for that percentage of the time which the first save took, and is then killed. Gives the last
/// number told: every save before it is known to be done, and that one may be done or not.
int saveUntilKilled(int count, int percent, const std::function<void(int count)>& save);

/// A copy of this process runs `work`, and is killed where `work` calls the function that it is given.
void killWhere(const std::function<void(const std::function<void()>& killHere)>& work);

} // namespace test
