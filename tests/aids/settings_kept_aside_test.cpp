// Every settings file of the entry aids that was not read whole is kept as <name>.bad before it
// is replaced; one that was read whole is replaced as it always was.
#include <gtest/gtest.h>

#include "aids/category_list.h"
#include "aids/color_scheme.h"
#include "aids/color_template_list.h"
#include "tests/support/hex.h"

namespace aids {
namespace {

using testsupport::Hex;
using testsupport::TempFolder;

// Loads and saves one settings file as the programs do.
class Settings {
 public:
  void load(const std::string& file) {
    if (file == kCategoryFile) return LoadCategories();
    if (file == "color.lst") return (void)LoadColorScheme(file);
    (void)ReadColorTemplateList(file, templates_);
  }
  void save(const std::string& file) {
    if (file == kCategoryFile) return SaveCategories();
    if (file == "color.lst") return (void)SaveColorScheme(file);
    (void)WriteColorTemplateList(file, templates_);
  }

 private:
  ColorTemplateList templates_;
};

TEST(SettingsKeptAside, DamagedFilesAreKeptBeforeTheyAreReplaced) {
  const struct {
    const char* file;
    const char* bytes;
  } cases[] = {
      {"car.cat", "03 00 03 00 01 00 04 00 46 75 65 6C"},  // cut after its first text
      {"car.cat", "FF FF 03 00 01 00 04 00 46 75 65 6C 00"},
      {"color.lst", "0F 00 00 00 0B 00"},
      {"color_t.lst", "02 00 02 00 01 00 23 23 01 00 41 00"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.write(c.file, Hex(c.bytes));
    Settings settings;
    settings.load(c.file);
    settings.save(c.file);
    EXPECT_EQ(folder.read(std::string(c.file) + ".bad"), Hex(c.bytes)) << c.file << ": " << c.bytes;
    EXPECT_NE(folder.read(c.file), Hex(c.bytes)) << c.file;
  }
}

TEST(SettingsKeptAside, FilesReadWholeAreReplacedWithoutACopy) {
  const struct {
    const char* file;
    const char* bytes;
  } cases[] = {
      {"car.cat", "01 00 01 00 01 00 03 00 4F 69 6C 00"},
      {"color_t.lst", "00 00 01 00 01 00 00"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.write(c.file, Hex(c.bytes));
    Settings settings;
    settings.load(c.file);
    settings.save(c.file);
    EXPECT_FALSE(folder.exists(std::string(c.file) + ".bad")) << c.file;
    EXPECT_EQ(folder.read(c.file), Hex(c.bytes)) << c.file;
  }
}

}  // namespace
}  // namespace aids
