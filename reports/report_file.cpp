#include "reports/report_file.h"

#include "platform/file.h"
#include "reports/report_messages.h"

namespace reports {
namespace {

bool WriteAll(platform::File& file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long n = file.write(bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteReportFile(Report& report, const std::string& fileName, platform::Window* owner) {
  if (fileName.empty()) return false;
  platform::File file;
  if (!file.open(fileName, platform::OpenMode::Create)) {
    ShowReportError(owner, kCannotCreateFile);
    return false;
  }
  const bool written = WriteAll(file, report.textForm());
  if (file.close() == 0 && written) return true;
  (void)platform::DeleteFile(
      fileName);  // a cut report is not left to look whole; the message says so either way
  ShowReportError(owner, kCannotWriteFile);
  return false;
}

}  // namespace reports
