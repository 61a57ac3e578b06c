#include "bench/baselines.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/frame_window.h"

namespace bench {
namespace {

constexpr std::size_t kBlock = 2048;

}  // namespace

std::size_t RawRead(const std::string& name) {
  std::vector<char> buffer(kBlock);
  platform::File file;
  std::size_t total = 0;
  if (!file.open(name, platform::OpenMode::Read)) return total;
  for (long got; (got = file.read(buffer.data(), buffer.size())) > 0;)
    total += static_cast<std::size_t>(got);
  return total;
}

void RawWrite(const std::string& name, const std::string& bytes, const std::string& renamed) {
  platform::File file;
  bool written = file.open(name, platform::OpenMode::Create);
  for (std::size_t at = 0; written && at < bytes.size(); at += kBlock)
    written = file.write(bytes.data() + at, std::min(kBlock, bytes.size() - at)) > 0;
  written = file.close() == 0 && written;
  if (written) (void)platform::RenameFile(name, renamed);  // the measure is the same either way
}

void RunInChild(benchmark::State& state, const std::function<void()>& start) {
  for (auto _ : state) {
    pid_t child = fork();
    if (child == 0) {
      start();
      std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the child failed");
  }
}

void StartEmptyDialog(int cx, int cy) {
  platform::Application app("StartBench");
  platform::DialogTemplate empty;
  empty.name = "EMPTY";
  empty.cx = cx;
  empty.cy = cy;
  platform::FrameWindow frame("Empty");
  frame.create(std::make_unique<platform::Dialog>(empty));
  platform::Application::processEvents();
}

}  // namespace bench
