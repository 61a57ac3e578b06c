// An import's CSV read from a pipe, from /dev/stdin and from standard input ("-"), to its end.
#include "books_cli/csv_input.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

namespace books_cli {
namespace {

// A pipe whose writer sends `bytes` in small pieces and closes, as another program would.
class Pipe {
 public:
  explicit Pipe(std::string bytes) {
    EXPECT_EQ(::pipe(ends_), 0);
    writer_ = std::thread([this, bytes = std::move(bytes)] {
      for (std::size_t at = 0; at < bytes.size(); at += 1000) {
        const std::size_t n = std::min<std::size_t>(1000, bytes.size() - at);
        EXPECT_EQ(::write(ends_[1], bytes.data() + at, n), static_cast<ssize_t>(n));
      }
      ::close(ends_[1]);
    });
  }
  ~Pipe() {
    writer_.join();
    ::close(ends_[0]);
  }
  int readEnd() const { return ends_[0]; }

 private:
  int ends_[2] = {-1, -1};
  std::thread writer_;
};

// Standard input taken from the pipe while it lives.
class StandardInputFrom {
 public:
  explicit StandardInputFrom(int fd) : saved_(::dup(STDIN_FILENO)) {
    std::clearerr(stdin);
    EXPECT_EQ(::dup2(fd, STDIN_FILENO), STDIN_FILENO);
  }
  ~StandardInputFrom() {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
    std::clearerr(stdin);
  }

 private:
  int saved_;
};

TEST(CsvInput, ReadsPipesAndStandardInputToTheirEnd) {
  std::string bytes = "Trip Date,Trip Name,Distance\r\n";
  while (bytes.size() < 200000) bytes += "2001-03-01,Coast,12.50\r\n";
  for (const bool dash : {true, false}) {
    Pipe pipe(bytes);
    const StandardInputFrom input(pipe.readEnd());
    std::string text;
    ASSERT_TRUE(ReadCsvInput(dash ? kStandardInputName : "/dev/stdin", text)) << dash;
    EXPECT_EQ(text, bytes) << dash;
  }
  {
    Pipe pipe(bytes);
    std::string text;
    ASSERT_TRUE(ReadCsvInput("/dev/fd/" + std::to_string(pipe.readEnd()), text));
    EXPECT_EQ(text, bytes);
  }
  std::string text;
  EXPECT_FALSE(ReadCsvInput("/nonexistent/rows.csv", text));
  EXPECT_EQ(CsvInputShownName(kStandardInputName), "standard input");
  EXPECT_EQ(CsvInputShownName("rows.csv"), "rows.csv");
}

}  // namespace
}  // namespace books_cli
