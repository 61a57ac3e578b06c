/*
 * Watches a process from outside by polling: /proc tells whether it catches a signal yet, waitpid
 * how it ended.
 */
#include "tests/support/program_signals.h"

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace testsupport {

namespace {

namespace fs = std::filesystem;

constexpr auto kWaitForProcess = std::chrono::seconds(20);
constexpr auto kPoll = std::chrono::milliseconds(20);

bool Catches(pid_t pid, const std::string& program, int signal) {
  std::error_code error;
  // Between fork and exec the link still names the parent's program, whose handlers must not
  // count.
  if (fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error) != fs::path(program))
    return false;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The mask is hexadecimal with signal n at bit n - 1: SIGTERM, 15, is bit 14, so 4000 means
    // caught.
    if (line.starts_with("SigCgt:"))
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  }
  return false;
}

}  // namespace

bool WaitUntilCaught(pid_t pid, const std::string& program, int signal) {
  const auto until = std::chrono::steady_clock::now() + kWaitForProcess;
  while (!Catches(pid, program, signal)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

int ExitCode(pid_t pid) {
  const auto until = std::chrono::steady_clock::now() + kWaitForProcess;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    // Past the deadline the loop goes on until waitpid has reaped the killed child, which then
    // gives 128 + 9 = 137.
    if (std::chrono::steady_clock::now() > until) ::kill(pid, SIGKILL);
    std::this_thread::sleep_for(kPoll);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace testsupport
