/*
 * Ends the process through _exit, first doing by hand the exit work that it skips.
 */
#include "platform/os/program_end.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "platform/os/previous_instance.h"
#include "platform/ui/clipboard.h"

namespace platform {

int EndProgram(int code) {
#ifdef CARBOOKS_QUICK_END
  if (ProgramOwnsClipboard()) return code;
  // _exit runs no static destructors, so the held lock files would otherwise stay behind.
  ReleaseInstanceLocks();
  std::cout.flush();
  std::cerr.flush();
  std::clog.flush();
  std::fflush(nullptr);
  ::_exit(code);
#else
  return code;
#endif
}

}  // namespace platform
