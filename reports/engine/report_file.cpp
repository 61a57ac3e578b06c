#include "reports/engine/report_file.h"

#include "platform/os/file.h"
#include "reports/engine/report_messages.h"

namespace reports {
namespace {

class FileOutput : public TextOutput {
 public:
  explicit FileOutput(platform::File& file) : file_(file) {}
  bool put(std::string_view bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const long n = file_.write(bytes.data() + done, bytes.size() - done);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  platform::File& file_;
};

enum class Outcome { Written, NotCreated, Cut };

// A file (or a name that holds none yet) gets the report as a whole: it is written beside it and
// renamed over it, so that an earlier file stays as it was when the new one cannot be written.
Outcome ReplaceFile(Report& report, const std::string& target) {
  bool created = false;
  std::string temporary;
  const bool written = platform::WriteBeside(
      target,
      [&](platform::File& file) {
        created = true;
        FileOutput out(file);
        return report.writeTextForm(out);
      },
      temporary);
  if (!written) return created ? Outcome::Cut : Outcome::NotCreated;
  if (!platform::RenameFile(temporary, target)) {
    (void)platform::DeleteFile(temporary);
    return Outcome::NotCreated;
  }
  // The report lies whole under its name already; a folder that cannot be flushed changes nothing.
  (void)platform::FlushFolderOf(target);
  return Outcome::Written;
}

// A device or a named pipe takes the report as it comes and is never removed.
Outcome WriteInPlace(Report& report, const std::string& target) {
  platform::File file;
  if (!file.open(target, platform::OpenMode::Create)) return Outcome::NotCreated;
  FileOutput out(file);
  const bool written = report.writeTextForm(out);
  return file.close() == 0 && written ? Outcome::Written : Outcome::Cut;
}

}  // namespace

bool WriteReportFile(Report& report, const std::string& fileName, platform::Window* owner) {
  if (fileName.empty()) return false;
  const std::string target = platform::FollowLinks(fileName);
  const platform::FileKind kind = platform::KindOfFile(target);
  const bool replaced = kind == platform::FileKind::Regular || kind == platform::FileKind::None;
  switch (replaced ? ReplaceFile(report, target) : WriteInPlace(report, target)) {
    case Outcome::Written:
      return true;
    case Outcome::NotCreated:
      ShowReportError(owner, kCannotCreateFile);
      return false;
    case Outcome::Cut:
      ShowReportError(owner, replaced ? kCannotWriteFile : kCannotWriteDevice);
      return false;
  }
  return false;
}

}  // namespace reports
