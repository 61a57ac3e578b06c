/*
 * Builds one shell command that enters the folder, drops the display variables and starts the
 * program with its output sent to two files. Once the shell returns, the files are read into the
 * result and removed.
 */
#include "tests/support/program_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {
namespace {

// The text in single quotes for the shell.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and opens
  // them again: it's becomes 'it'\''s'.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string ReadAndRemove(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  std::remove(name.c_str());
  return content.str();
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder) {
  // Both files lie in the folder while the program runs, so a program that lists the folder sees
  // them.
  const std::string out = folder + "/.run-out";
  const std::string err = folder + "/.run-err";
  std::string line =
      "cd " + Quoted(folder) + " && env -u DISPLAY -u QT_QPA_PLATFORM " + Quoted(program);
  for (const std::string& argument : arguments) line += " " + Quoted(argument);
  line += " >" + Quoted(out) + " 2>" + Quoted(err);
  const int status = std::system(line.c_str());
  ProgramRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAndRemove(out);
  run.err = ReadAndRemove(err);
  return run;
}

}  // namespace testsupport
