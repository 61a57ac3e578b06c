#include "books_cli/run_command_line.h"
#include "fendal/fendal_app.h"
#include "fendal/fendal_command_line.h"
#include "platform/os/program_end.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  fendal::RegisterFendalTypes();
  // A command on the command line runs without any window.
  if (const auto status = books_cli::RunCommandLine(argc, argv, fendal::FendalCommandLine()))
    return *status;
  platform::Application app("FendalApp");
  return platform::EndProgram(fendal::RunFendal(app));
}
