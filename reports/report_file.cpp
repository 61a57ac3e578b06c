/*
 * Streams a report's text form into a new file through an adapter that turns file writes into a
 * yes or no. A refused piece makes the whole write count as failed.
 */
#include "reports/report_file.h"

#include "platform/file.h"
#include "reports/report_messages.h"

namespace reports {
namespace {

class FileOutput : public TextOutput {
 public:
  explicit FileOutput(platform::File& file) : file_(file) {}
  bool put(std::string_view bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      // A write may take only part of the bytes, so the next one continues at done; a result of 0
      // must count as failure or the loop would not end.
      const long n = file_.write(bytes.data() + done, bytes.size() - done);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  platform::File& file_;
};

}  // namespace

bool WriteReportFile(Report& report, const std::string& fileName, platform::Window* owner) {
  if (fileName.empty()) return false;
  platform::File file;
  if (!file.open(fileName, platform::OpenMode::Create)) {
    ShowReportError(owner, kCannotCreateFile);
    return false;
  }
  FileOutput out(file);
  const bool written = report.writeTextForm(out);
  if (file.close() == 0 && written) return true;
  (void)platform::DeleteFile(
      fileName);  // a cut report is not left to look whole; the message says so either way
  ShowReportError(owner, kCannotWriteFile);
  return false;
}

}  // namespace reports
