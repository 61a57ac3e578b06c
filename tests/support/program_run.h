#pragma once
// A program run as a user runs it from a shell: in a folder, with arguments, without a display.
#include <string>
#include <vector>

namespace testsupport {

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program did not end by itself
  std::string out;
  std::string err;
};

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder);

}  // namespace testsupport
