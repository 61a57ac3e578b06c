#pragma once
// A book opened by a command: the program's data file, loaded under its lock, with what the load
// told kept for the command's messages instead of message boxes.
#include <memory>
#include <string>

#include "books_cli/command_line_book.h"
#include "core/data_file.h"

namespace books_cli {

class OpenedBook : public core::DataFileReporter {
 public:
  OpenedBook(const CommandLineBook& book, const std::string& fileName);

  // Loads the book; false, with the reason said, when the command cannot work on it. A missing
  // book is a new, empty one when `mayBeNew`; a book in the two-digit-year format only when
  // `mayBeOld` (it is converted in memory, never written).
  [[nodiscard]] bool load(bool mayBeNew, bool mayBeOld);
  // Saves the whole book; false, with the reason said, when the file was left as it was.
  [[nodiscard]] bool save();

  core::DataFile& dataFile() { return dataFile_; }
  const std::string& fileName() const { return dataFile_.fileName(); }

  void tell(core::DataFileNotice notice, const std::string& detail) override;
  bool ask(core::DataFileQuestion question) override;

 private:
  void say(const std::string& text) const;

  const CommandLineBook& book_;
  core::DataFile dataFile_;
  std::string otherKind_;
};

}  // namespace books_cli
