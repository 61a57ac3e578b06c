#pragma once
// A program's own process told to end by a signal: when it catches the signal, and how it ended.
#include <sys/types.h>

#include <string>

namespace testsupport {

// Waits until process `pid` runs `program` and catches `signal` (its handler is installed);
// false when that does not come in time.
bool WaitUntilCaught(pid_t pid, const std::string& program, int signal);

// The exit code of `pid`, or 128 + the signal that ended it; a process that does not end in time
// is killed.
int ExitCode(pid_t pid);

}  // namespace testsupport
