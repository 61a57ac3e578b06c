#pragma once
// Whether another copy of the program runs for this user.
#include <string>

namespace platform {

// True when another process of this user holds `program`'s instance lock. Otherwise this process
// takes the lock (a lock file in the user's runtime folder) and holds it until it ends; asking
// again from the same process gives false.
bool PreviousInstance(const std::string& program);

// Gives up every instance lock this process holds, as its end does; their lock files go.
void ReleaseInstanceLocks();

namespace testing {
// Gives up every instance lock this process holds, as if it had ended: a test that runs again in
// the same process starts as a first instance.
void ReleaseInstanceLocks();
}  // namespace testing

}  // namespace platform
