#include "install/file_list.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "platform/os/file.h"
#include "platform/os/lz_expand.h"

namespace install {
namespace {

constexpr std::size_t kLineLength = 255;
constexpr std::size_t kGroupLength = 30;
constexpr std::size_t kTitleLength = 80;
constexpr std::size_t kSubdirectoryLength = 80;
constexpr std::size_t kExecutableLength = 82;
constexpr std::size_t kDirectoryLength = 81;

// The lines of the file one after the other, each cut at 255 characters.
class LineReader {
 public:
  explicit LineReader(const std::string& text) : text_(text) {}
  // False at the end of the file, and at a line holding a NUL byte: no text line does, and a name
  // with one would not be the name that was checked.
  bool next(std::string& line) {
    if (at_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', at_);
    if (end == std::string::npos) end = text_.size();
    line = text_.substr(at_, end - at_);
    at_ = end + 1;
    if (line.find('\0') != std::string::npos) return false;
    if (line.ends_with('\r')) line.pop_back();
    cut_ = line.size() > kLineLength;
    if (cut_) line.resize(kLineLength);
    return true;
  }
  bool lastWasCut() const { return cut_; }

 private:
  const std::string& text_;
  std::size_t at_ = 0;
  bool cut_ = false;
};

// A decimal number at the start of the line, as a signed 32-bit value; the rest is ignored.
bool LeadingNumber(const std::string& line, long& number) {
  std::size_t i = 0;
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  bool negative = i < line.size() && line[i] == '-';
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  if (i >= line.size() || !std::isdigit(static_cast<unsigned char>(line[i]))) return false;
  long long value = 0;
  for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i) {
    value = value * 10 + (line[i] - '0');
    if (value > INT_MAX + 1LL) return false;
  }
  value = negative ? -value : value;
  if (value > INT_MAX) return false;
  number = static_cast<long>(value);
  return true;
}

// Every name between the backslashes is plain (or empty), so the path stays below where it starts.
bool StaysBelow(const std::string& path) {
  std::size_t start = 0;
  for (;;) {
    std::size_t end = path.find('\\', start);
    std::string piece = path.substr(start, end == std::string::npos ? end : end - start);
    if (!piece.empty() && !IsPlainFileName(piece)) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

bool DefaultDirectoryIsSound(const std::string& directory) {
  if (directory.size() > kDirectoryLength) return false;
  bool hasDrive = directory.size() >= 2 && directory[1] == ':';
  return StaysBelow(hasDrive ? directory.substr(2) : directory);
}

enum class Terminator { None, Next, Last };

Terminator TerminatorOf(const std::string& line) {
  if (line.find(">>") != std::string::npos) return Terminator::Next;
  if (line.find("<<") != std::string::npos) return Terminator::Last;
  return Terminator::None;
}

// The four text lines and the number of a section.
bool ReadHeading(LineReader& lines, ProgramSection& section) {
  std::string number;
  if (!lines.next(section.group) || !lines.next(section.title) ||
      !lines.next(section.subdirectory) || !lines.next(section.executable) || !lines.next(number))
    return false;
  return section.group.size() <= kGroupLength && section.title.size() <= kTitleLength &&
         section.subdirectory.size() <= kSubdirectoryLength &&
         section.executable.size() <= kExecutableLength && StaysBelow(section.subdirectory) &&
         IsPlainFileName(section.executable) && LeadingNumber(number, section.number) &&
         section.number > 0;
}

// The file names up to the terminator, which it reports.
bool ReadFileNames(LineReader& lines, ProgramSection& section, Terminator& terminator) {
  std::string line;
  while (lines.next(line)) {
    terminator = TerminatorOf(line);
    if (terminator != Terminator::None) return true;
    if (lines.lastWasCut() || !IsPlainFileName(line) ||
        section.files.size() == static_cast<std::size_t>(kMaxFiles))
      return false;
    section.files.push_back(line);
  }
  return false;  // the file ended before the terminator
}

// A compressed file on the disk must record a plain name for itself too.
bool RecordedNamesArePlain(const std::string& sourceDirectory, const FileList& list) {
  for (const ProgramSection& section : list.sections)
    for (const std::string& file : section.files)
      if (!IsPlainFileName(platform::ExpandedName(sourceDirectory + file))) return false;
  return true;
}

}  // namespace

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("\\/:") == std::string::npos;
}

bool ReadFileList(const std::string& sourceDirectory, FileList& list) {
  list = FileList{};
  std::string text;
  if (!platform::ReadWholeFile(sourceDirectory + "FILES.DAT", text)) return false;
  LineReader lines(text);
  std::string marker;
  if (!lines.next(marker) || !lines.next(list.defaultDirectory)) return false;
  list.asksMode = marker.size() >= 5 && marker[4] == 'S';
  if (!DefaultDirectoryIsSound(list.defaultDirectory)) return false;
  Terminator terminator = Terminator::Next;
  while (terminator == Terminator::Next && list.sections.size() < kMaxSections) {
    ProgramSection& section = list.sections.emplace_back();
    if (!ReadHeading(lines, section) || !ReadFileNames(lines, section, terminator)) return false;
  }
  return RecordedNamesArePlain(sourceDirectory, list);
}

}  // namespace install
