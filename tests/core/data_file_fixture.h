#pragma once
// A data file in a fresh folder, its messages shown as the program shows them, and the byte
// tables of small books.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "book/data_file_message_boxes.h"
#include "core/data_file.h"
#include "platform/testing/file_faults.h"
#include "tests/support/hex.h"

namespace core {

constexpr const char* kFendal = "Fendal Registry";
// "Fendal Registry" as Str8, and the sort key 0..0.
constexpr const char* kIdentity = "0F 46 65 6E 64 61 6C 20 52 65 67 69 73 74 72 79 00 00";
constexpr const char* kReserved = "12 94 00 00 00 00 00 00 00 00 00 00";
constexpr const char* kEmptyBook = "00 00 01 00 01 00 01";
// One record: 1998/02/01 and a second field "Oil".
constexpr const char* kOneRecordBook =
    "01 00 01 00 01 00 07 27 02 00 02 00 01 00 "
    "0A 00 31 39 39 38 2F 30 32 2F 30 31 03 00 4F 69 6C 01";

inline std::string Bytes(std::initializer_list<const char*> parts) {
  std::string bytes;
  for (const char* p : parts) bytes += testsupport::Hex(p);
  return bytes;
}

inline platform::Window* MainWindow() {
  static char stand_in;
  return reinterpret_cast<platform::Window*>(&stand_in);
}

class DataFileTest : public ::testing::Test {
 public:
  void SetUp() override {
    BookSortKey() = {};
    DataFile::reservedBlock() = {};
    platform::testing::ClearFileFaults();
  }
  void TearDown() override { platform::testing::ClearFileFaults(); }

  std::unique_ptr<DataFile> Book(const char* kind = kFendal) {
    auto book = std::make_unique<DataFile>(kind, 1);
    book->setReporter(messages_);
    return book;
  }
  std::unique_ptr<DataFile> Loaded(const char* kind = kFendal) {
    auto book = Book(kind);
    loaded_ = book->load();
    return book;
  }

  DataFileMessageBoxes messages_{MainWindow()};
  LoadOutcome loaded_ = LoadOutcome::Loaded;  // what the last Loaded() found

  testsupport::TempFolder folder;
};

}  // namespace core
