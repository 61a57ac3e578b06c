#pragma once
// The data file's notices and questions as the message boxes of the book programs.
#include "core/data_file_reporter.h"

namespace platform {
class Window;
}

namespace core {

class DataFileMessageBoxes : public DataFileReporter {
 public:
  // `owner`: the main window, which owns the boxes that have an owner.
  explicit DataFileMessageBoxes(platform::Window* owner) : owner_(owner) {}

  void tell(DataFileNotice notice, const std::string& detail) override;
  bool ask(DataFileQuestion question) override;

 private:
  platform::Window* owner_;
};

}  // namespace core
