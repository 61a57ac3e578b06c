// Writes the starter car.cat of the distribution disk to the file named on the command line.
#include <cstdio>

#include "install/starter_categories.h"
#include "platform/os/file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s car.cat\n", argv[0]);
    return 2;
  }
  std::string bytes = install::CategoryFile(install::StarterCategories());
  return platform::WriteWholeFile(argv[1], bytes) ? 0 : 1;
}
