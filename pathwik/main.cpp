#include "books_cli/run_command_line.h"
#include "pathwik/pathwik_app.h"
#include "pathwik/pathwik_command_line.h"
#include "platform/os/program_end.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  pathwik::RegisterPathwikTypes();
  // A command on the command line runs without any window.
  if (const auto status = books_cli::RunCommandLine(argc, argv, pathwik::PathwikCommandLine()))
    return *status;
  platform::Application app("PathwikApp");
  return platform::EndProgram(aids::RunBookProgram(app, pathwik::PathwikProgram()));
}
