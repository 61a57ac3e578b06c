/*
 * Checks how FILES.DAT is read and when it is refused. Each test puts a list on the temporary disk
 * and looks at the boolean result of ReadFileList and, where the contents matter, at what it left
 * in list_. A list is a marker line, a default directory and then sections of group, title,
 * subdirectory, executable, number, file names and a terminator. Many refusal cases start from an
 * accepted list and spoil one part of it.
 */
#include "install/file_list.h"

#include "install_fixture.h"

namespace install_test {
namespace {

using install::FileList;
using install::ReadFileList;

// Lines joined by CR LF.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> Section(const std::string& name, std::vector<std::string> files,
                                 const std::string& terminator) {
  // With a marker and a directory before it, a section built here has its group at index 2, the
  // number at 6 and the first file name at 7; the refusal cases count on that.
  std::vector<std::string> lines = {"Car Books", name + " Book", name + "\\", name + ".EXE", "150"};
  lines.insert(lines.end(), files.begin(), files.end());
  lines.push_back(terminator);
  return lines;
}

class FileListTest : public InstallTest {
 protected:
  bool ReadLines(const std::vector<std::string>& lines) {
    Write(disk_ / "FILES.DAT", Lines(lines));
    return ReadFileList(source_, list_);
  }
  FileList list_;
};

TEST_F(FileListTest, ReadsOneSectionWithEmptySubdirectory) {
  ASSERT_TRUE(ReadLines({"INSTALL", "C:\\TRIPS\\", "Car Books", "Trip Book", "", "TRIPS.EXE",
                         "42 kilobytes", "TRIPS.EX_", "DATA.DAT", "<<", "ignored", ">>"}));
  EXPECT_FALSE(list_.asksMode);
  EXPECT_EQ(list_.defaultDirectory, "C:\\TRIPS\\");
  ASSERT_EQ(list_.sections.size(), 1u);
  const install::ProgramSection& section = list_.sections[0];
  EXPECT_EQ(section.group, "Car Books");
  EXPECT_EQ(section.title, "Trip Book");
  EXPECT_EQ(section.subdirectory, "");
  EXPECT_EQ(section.executable, "TRIPS.EXE");
  EXPECT_EQ(section.number, 42);
  EXPECT_EQ(section.files, (std::vector<std::string>{"TRIPS.EX_", "DATA.DAT"}));
}

TEST_F(FileListTest, MarkerAndTerminators) {
  // The fifth character decides; ">>" is looked for before "<<"; a ">>" after the eighth section
  // ends the list; a file ending without a final CR LF still gives its last line.
  std::vector<std::string> lines = {"INSTS", "C:\\CAR\\"};
  for (int i = 0; i < 8; ++i) {
    // Each terminator line holds both marks. Were "<<" looked for first, the list would end after
    // the first section instead of the eighth.
    std::vector<std::string> section = Section('P' + std::to_string(i), {"A.TXT"}, "<< >>");
    lines.insert(lines.end(), section.begin(), section.end());
  }
  lines.push_back("garbage after the eighth section");
  ASSERT_TRUE(ReadLines(lines));
  EXPECT_TRUE(list_.asksMode);
  ASSERT_EQ(list_.sections.size(), 8u);
  EXPECT_EQ(list_.sections[7].executable, "P7.EXE");

  // The fifth character is a small "s", which does not count as "S"; the lines end in a bare LF,
  // and "<<" closes a section without files.
  Write(disk_ / "FILES.DAT", "XXXXs\nC:\\CAR\\\nG\nT\n\nT.EXE\n1\n<<");
  ASSERT_TRUE(ReadFileList(source_, list_));
  EXPECT_FALSE(list_.asksMode);
  EXPECT_TRUE(list_.sections[0].files.empty());
}

TEST_F(FileListTest, RefusesMalformedLists) {
  auto with = [](std::size_t line, const std::string& text) {
    std::vector<std::string> lines = {"INSTALL", "C:\\CAR\\"};
    std::vector<std::string> section = Section("FENDAL", {"FENDAL_", "car.cat"}, "<<");
    lines.insert(lines.end(), section.begin(), section.end());
    if (line < lines.size()) lines[line] = text;
    return lines;
  };
  std::vector<std::string> tooMany = with(99, "");
  tooMany.insert(tooMany.begin() + 8, 24, "MORE.TXT");  // 26 file names
  std::vector<std::string> cut = with(8, std::string(256, 'A'));
  // Lengths count every character: the directory of 82 is 3 + 78 + 1, and the subdirectory's 81
  // include its backslash. 4294967296 is 2 to the 32nd and would become 0 if cut to 32 bits.
  struct Case {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"no section", {"INSTALL", "C:\\CAR\\"}},
      {"ends before the number", {"INSTALL", "C:\\CAR\\", "G", "T", "", "T.EXE"}},
      {"no terminator", {"INSTALL", "C:\\CAR\\", "G", "T", "", "T.EXE", "1", "T.EXE"}},
      {"number not a number", with(6, "many")},
      {"number 0", with(6, "0")},
      {"number below 0", with(6, "-5")},
      {"number beyond 32 bits", with(6, "4294967296")},
      {"group of 31", with(2, std::string(31, 'G'))},
      {"title of 81", with(3, std::string(81, 'T'))},
      {"subdirectory of 81", with(4, std::string(80, 'S') + "\\")},
      {"executable of 83", with(5, std::string(83, 'E'))},
      {"default directory of 82", with(1, "C:\\" + std::string(78, 'D') + "\\")},
      {"26 files", tooMany},
      {"empty line among the names", with(7, "")},
      {"file name cut at 255", cut},
      {"file name in another folder", with(7, "..\\..\\.bashrc")},
      {"file name with a slash", with(7, "sub/FENDAL_")},
      {"file name ..", with(7, "..")},
      {"subdirectory going up", with(4, "..\\")},
      {"subdirectory with a slash", with(4, "A/B\\")},
      {"executable in another folder", with(5, "..\\FENDAL")},
      {"empty executable", with(5, "")},
      {"default directory going up", with(1, "C:\\CAR\\..\\..\\")},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadLines(c.lines)) << c.what;
  // If this list were refused too, the cases above would prove nothing about their own faults.
  ASSERT_TRUE(ReadLines(with(99, ""))) << "the list the cases start from";
  fs::remove(disk_ / "FILES.DAT");
  EXPECT_FALSE(ReadFileList(source_, list_)) << "missing";
}

TEST_F(FileListTest, RefusesACompressedFileThatRecordsAPath) {
  // The character a compressed file keeps for its name's end must not make it a path.
  Write(disk_ / "x", "content");
  fs::path compressed = Compress(disk_ / "x");
  std::string bytes = Read(compressed);
  // Byte 9 of the header stands in for the underscore, so "x_" would expand to "x/"; with "y" the
  // same list is accepted, which shows that this byte alone caused the refusal.
  bytes[9] = '/';
  Write(compressed, bytes);
  EXPECT_FALSE(ReadLines({"INSTALL", "C:\\CAR\\", "G", "T", "", "X.EXE", "1", "x_", "<<"}));
  bytes[9] = 'y';
  Write(compressed, bytes);
  EXPECT_TRUE(ReadLines({"INSTALL", "C:\\CAR\\", "G", "T", "", "X.EXE", "1", "x_", "<<"}));
}

}  // namespace
}  // namespace install_test
