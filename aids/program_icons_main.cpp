// Writes a book program's icon as PNG files in every desktop size, for the distribution disk, and
// lists their names on the standard output:
//   program_icons_tool fendal|pathwik FOLDER  ->  FOLDER/fendal-16.png ... FOLDER/fendal-256.png
#include <cstdio>
#include <cstring>
#include <string>

#include "aids/bitmap_resources.h"

int main(int argc, char** argv) {
  const bool fendal = argc == 3 && std::strcmp(argv[1], "fendal") == 0;
  const bool pathwik = argc == 3 && std::strcmp(argv[1], "pathwik") == 0;
  if (!fendal && !pathwik) {
    std::fprintf(stderr, "usage: %s fendal|pathwik FOLDER\n", argv[0]);
    return 2;
  }
  const aids::IconOf program = fendal ? aids::IconOf::Fendal : aids::IconOf::Pathwik;
  for (int pixels : platform::kDesktopIconSizes) {
    const std::string name = std::string(argv[1]) + "-" + std::to_string(pixels) + ".png";
    const std::string file = std::string(argv[2]) + "/" + name;
    if (!aids::ProgramIconOfSize(program, pixels).save(file)) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
      return 1;
    }
    std::printf("%s\n", name.c_str());
  }
  return 0;
}
