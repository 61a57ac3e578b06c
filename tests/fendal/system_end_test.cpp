// The system ends the program: a signal or the session's end closes the book as the user's close
// would, the open detail spread stores its pages asking nothing, a failed save at exit lets the
// user stay, and a book held by another copy is left alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "aids/category_list.h"
#include "aids/register_category.h"
#include "book/book_program.h"
#include "core/data_file_messages.h"
#include "core/expense_record.h"
#include "fendal/detail_dialog.h"
#include "fendal/expense_record_page.h"
#include "fendal/fendal_app.h"
#include "platform/testing/testing.h"
#include "platform/ui/first_paint.h"
#include "reports/summary/summary_dialog.h"
#include "tests/fendal/book_fixture.h"
#include "tests/support/file_version.h"
#include "tests/support/other_process_lock.h"
#include "tests/support/program_signals.h"

namespace fendal::testing {
namespace {

namespace fs = std::filesystem;
namespace text = core::data_file_messages;
using platform::Answer;
using testsupport::ExitCode;
using testsupport::TempFolder;
using testsupport::ToHex;

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr auto kWaitForStart = std::chrono::seconds(20);

// Runs the program itself in `folder` (its current directory, and the runtime folder of its
// instance lock) and ends it with `signal` once it catches it; its exit code.
int RunRealProgramUntil(int signal, const TempFolder& folder) {
  const pid_t program = platform::testing::ForkForToolkit();
  if (program == 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // An instance lock of its own: no other copy on the machine makes it the second one.
    ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    ::execl(FENDAL_PROGRAM, FENDAL_PROGRAM, nullptr);
    ::_exit(127);
  }
  const bool started = testsupport::WaitUntilCaught(program, FENDAL_PROGRAM, signal);
  ::kill(program, started ? signal : SIGKILL);
  const int code = ExitCode(program);
  return started ? code : -1;
}

// The program itself, on a book of one entry: each signal saves it (the backup appears).
TEST(SystemEnd, EachSignalSavesTheRealProgramsBook) {
  for (int signal : kEndSignals) {
    SCOPED_TRACE(signal);
    TempFolder folder;
    WriteBook(1);
    const std::string before = folder.read("DATA.dat");
    EXPECT_EQ(RunRealProgramUntil(signal, folder), 0);
    EXPECT_EQ(folder.read("DATA.$$$"), before);
    EXPECT_TRUE(folder.read("DATA.dat").starts_with(testsupport::Hex("12 94")));
    EXPECT_FALSE(folder.exists("DATA.dat.~lock"));  // the book's lock went with the program
  }
}

// The end of the real program leaves what a full teardown leaves: the book saved whole with its
// backup, the settings files whose bytes did not change untouched and a damaged one replaced
// (kept aside first), no lock file and no temporary.
TEST(SystemEnd, TheRealProgramLeavesTheBookAndItsSettingsWholeAndNoLock) {
  TempFolder folder;
  WriteBook(3);
  ASSERT_EQ(RunRealProgramUntil(SIGTERM, folder), 0);  // the settings files are made
  const std::string book = folder.read("DATA.dat");
  const std::vector<std::string> settings = {"color.lst", "car.cat", "CAR.opt"};
  std::map<std::string, testsupport::FileVersion> versions;
  std::map<std::string, std::string> bytes;
  for (const std::string& name : settings) {
    versions[name] = testsupport::VersionOf(folder.file(name));
    bytes[name] = folder.read(name);
  }
  // The colours cut short: the first ten elements stay, the rest become white (zeros).
  const std::string cut = bytes["color.lst"].substr(0, 40);
  folder.write("color.lst", cut);

  EXPECT_EQ(RunRealProgramUntil(SIGTERM, folder), 0);
  EXPECT_EQ(folder.read("DATA.dat"), book);
  EXPECT_EQ(folder.read("DATA.$$$"), book);
  for (const char* name : {"car.cat", "CAR.opt"}) {
    EXPECT_EQ(testsupport::VersionOf(folder.file(name)), versions[name]) << name;
    EXPECT_EQ(folder.read(name), bytes[name]) << name;
  }
  EXPECT_EQ(ToHex(folder.read("color.lst")), ToHex(cut + std::string(32, '\0')));
  EXPECT_EQ(folder.read("color.lst.bad"), cut);
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".~new"), std::string::npos) << name;
    EXPECT_EQ(name.find("lock"), std::string::npos) << name;  // the book's and the instance's
  }
}

// An entry typed in the detail spread is in the data file after SIGTERM.
TEST(SystemEnd, AnEntryTypedBeforeSigtermIsSaved) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t program = platform::testing::ForkForToolkit();
  if (program == 0) {
    BookFixture book(1);
    book.script().onDialog("DETAIL_DLG", [](platform::Dialog& d) {
      d.type(detail::LeftDate, "19990315");
      d.type(aids::kLeftCategoryField, "Oil");
      d.type(detail::LeftCost, "12");
      d.click(core::spread::TableOfContents);
    });
    book.window().openDetailSpread(1);
    aids::CloseWhenTheSystemEnds(App(), book.frame());
    const std::string folder = book.folder().path().string() + "\n";
    if (::write(ready[1], folder.data(), folder.size()) != static_cast<ssize_t>(folder.size()))
      ::_exit(2);
    const int code = App().run();
    ::_exit(code == 0 && !book.window().hasBook() ? 0 : 3);
  }
  ::close(ready[1]);  // a child that ends early ends the read
  std::string folder;
  for (char c; ::read(ready[0], &c, 1) == 1 && c != '\n';) folder += c;
  ::close(ready[0]);
  ::kill(program, SIGTERM);
  EXPECT_EQ(ExitCode(program), 0);
  ASSERT_FALSE(folder.empty());
  std::ifstream in(folder + "/DATA.dat", std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(saved.find("1999/03/15"), std::string::npos);
  fs::remove_all(folder);
}

// How the system ends the program while the spread is open.
enum class End {
  Signal,       // SIGTERM: the frame closes, the spread first
  DisplayLost,  // the book is closed at once, the spread still open
};

using Texts = std::vector<std::string>;

struct SpreadEndCase {
  const char* name;
  End end;
  int index;                          // the spread opens on this entry of a book of two
  void (*edit)(platform::Dialog& d);  // what the user did before the end
  std::size_t boxes;                  // the boxes the user answered before the end
  Texts headers;                      // of the saved book, whose categories and totals stay
};

void PrintTo(const SpreadEndCase& c, std::ostream* os) {
  *os << c.name;
}

const Texts kHeadersAsTheyWere{"Entry 1", "Entry 2"};

Texts Column(core::DataFile& book, int field) {
  Texts texts;
  for (int i = 0; i < book.count(); ++i) texts.push_back(book.recordAt(i).field(field));
  return texts;
}

void ExpectSaved(const SpreadEndCase& c) {
  core::DataFile saved(kBookKind, 1);
  ASSERT_EQ(saved.load(), core::LoadOutcome::Loaded);
  EXPECT_EQ(Column(saved, core::kExpenseHeader), c.headers);
  EXPECT_EQ(Column(saved, core::kExpenseCategory), (Texts{"Fuel", "Oil"}));
  EXPECT_EQ(Column(saved, core::kExpenseTotal), (Texts{"1.00", "2.01"}));
}

// The child's end: its folder goes, its failures are its exit code.
[[noreturn]] void EndChild(BookFixture& book) {
  fs::remove_all(book.folder().path());
  ::_exit(::testing::Test::HasFailure() ? 1 : 0);
}

// In a child process, since the system's end cannot be taken back: `c.edit` works the spread,
// then the system ends the program, and the child checks the book it saved.
void RunSpreadEnd(const SpreadEndCase& c) {
  BookFixture book(2);
  aids::CloseWhenTheSystemEnds(App(), book.frame());
  // Only a question that the case itself asks before the end is answered.
  book.script().answer(kIncompleteEntryQuestion, "WARNING", Answer::No);
  book.script().onDialog("DETAIL_DLG", [&](platform::Dialog& d) {
    c.edit(d);
    if (c.end == End::DisplayLost) {
      (void)book.window().closeBook(core::Closing::Unattended);
      EXPECT_EQ(book.script().boxes().size(), c.boxes);
      ExpectSaved(c);
      EndChild(book);
    }
    ::raise(SIGTERM);
    const auto until = std::chrono::steady_clock::now() + kWaitForStart;
    while (!platform::Application::endRequestedBySystem() &&
           std::chrono::steady_clock::now() < until) {
      platform::Application::processEvents();
    }
  });
  book.window().openDetailSpread(c.index);
  EXPECT_TRUE(book.frame().isClosed());
  EXPECT_FALSE(book.window().hasBook());
  EXPECT_EQ(book.script().boxes().size(), c.boxes);
  ExpectSaved(c);
  EndChild(book);
}

class SpreadAtTheSystemEnd : public ::testing::TestWithParam<SpreadEndCase> {};

TEST_P(SpreadAtTheSystemEnd, StoresWhatPassesAndKeepsTheRestAsItWasWithNoBox) {
  const pid_t child = platform::testing::ForkForToolkit();
  if (child == 0) RunSpreadEnd(GetParam());
  EXPECT_EQ(ExitCode(child), 0);
}

void ChangeBothHeaders(platform::Dialog& d) {
  d.setText(detail::LeftHeader, "Changed");
  d.setText(detail::RightHeader, "Second");
}

// The left entry loses its category: it fails the record check; the right one is still good.
void ClearLeftCategory(platform::Dialog& d) {
  ChangeBothHeaders(d);
  d.setText(aids::kLeftCategoryField, "");
}

void LeaveAPartDate(platform::Dialog& d) {
  ChangeBothHeaders(d);
  d.setText(detail::LeftDate, "1998/02");
}

void MakeCostTooLarge(platform::Dialog& d) {
  ChangeBothHeaders(d);
  d.setText(detail::LeftCost, "1234567");
}

// The leave-page question came and the user stayed: the refused entry is out of the book.
void StayOnARefusedPage(platform::Dialog& d) {
  d.setText(detail::LeftCost, "");
  d.click(core::spread::PageDown);
}

void TypeAnIncompleteEntry(platform::Dialog& d) {
  d.type(detail::LeftDate, "19990315");
  d.type(detail::LeftHeader, "New");
}

const Texts kBothChanged{"Changed", "Second"};
const Texts kRightChanged{"Entry 1", "Second"};

INSTANTIATE_TEST_SUITE_P(
    Pages, SpreadAtTheSystemEnd,
    ::testing::Values(
        SpreadEndCase{"ValidEdits", End::Signal, 0, ChangeBothHeaders, 0, kBothChanged},
        SpreadEndCase{"ValidEditsDisplayLost", End::DisplayLost, 0, ChangeBothHeaders, 0,
                      kBothChanged},
        SpreadEndCase{"FailedRecordCheck", End::Signal, 0, ClearLeftCategory, 0, kRightChanged},
        SpreadEndCase{"PartDate", End::Signal, 0, LeaveAPartDate, 0, kRightChanged},
        SpreadEndCase{"CostOutOfRange", End::Signal, 0, MakeCostTooLarge, 0, kRightChanged},
        SpreadEndCase{"RefusedBefore", End::Signal, 0, StayOnARefusedPage, 1, kHeadersAsTheyWere},
        SpreadEndCase{"RefusedBeforeDisplayLost", End::DisplayLost, 0, StayOnARefusedPage, 1,
                      kHeadersAsTheyWere},
        SpreadEndCase{"IncompleteNewEntry", End::Signal, 2, TypeAnIncompleteEntry, 0,
                      kHeadersAsTheyWere}),
    [](const auto& info) { return std::string(info.param.name); });

// How the program is ended while the summary and both its charts are open over the disabled book
// window.
enum class SummaryEnd {
  CloseBox,          // the frame's close box, clicked while the message loop runs
  Signal,            // SIGTERM
  SignalAfterClose,  // the close box before the loop runs, then SIGTERM
};

struct SummaryEndCase {
  const char* name;
  SummaryEnd end;
};

void PrintTo(const SummaryEndCase& c, std::ostream* os) {
  *os << c.name;
}

// In a child process, since the end cannot be taken back: the book is saved, the summary and its
// charts close with the frame, and the message loop ends.
void RunSummaryEnd(const SummaryEndCase& c) {
  BookFixture book(2);
  aids::CloseWhenTheSystemEnds(App(), book.frame());
  book.window().click(kSummaryCommand);
  reports::SummaryWindow* summary = book.window().summaryWindow();
  ASSERT_NE(summary, nullptr);
  summary->click(reports::summary::CountChart);
  summary->click(reports::summary::SumChart);
  ASSERT_NE(summary->sumChart(), nullptr);
  switch (c.end) {
    case SummaryEnd::CloseBox:
      platform::AfterFirstPaint([&] { platform::testing::CloseFromWindowManager(book.window()); });
      break;
    case SummaryEnd::Signal:
      ::raise(SIGTERM);
      break;
    case SummaryEnd::SignalAfterClose:
      platform::testing::CloseFromWindowManager(book.window());
      EXPECT_TRUE(book.frame().isClosed());
      ::raise(SIGTERM);
      break;
  }
  EXPECT_EQ(App().run(), 0);
  EXPECT_TRUE(book.frame().isClosed());
  EXPECT_FALSE(book.window().hasBook());
  EXPECT_TRUE(book.folder().exists("DATA.$$$"));
  EXPECT_FALSE(summary->isOpen());
  EXPECT_EQ(summary->countChart(), nullptr);
  EXPECT_EQ(summary->sumChart(), nullptr);
  EXPECT_TRUE(platform::testing::VisibleWindowCaptions().empty());
  EndChild(book);
}

class SummaryAtTheEnd : public ::testing::TestWithParam<SummaryEndCase> {};

TEST_P(SummaryAtTheEnd, ClosesWithTheFrameAndTheProgramEnds) {
  const pid_t child = platform::testing::ForkForToolkit();
  if (child == 0) {
    RunSummaryEnd(GetParam());
    ::_exit(2);  // a fatal failure left the child before its end
  }
  EXPECT_EQ(ExitCode(child), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, SummaryAtTheEnd,
                         ::testing::Values(SummaryEndCase{"CloseBox", SummaryEnd::CloseBox},
                                           SummaryEndCase{"Signal", SummaryEnd::Signal},
                                           SummaryEndCase{"SignalAfterClose",
                                                          SummaryEnd::SignalAfterClose}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the system has asked the program to end, a box that comes (a file of the closing steps
// that cannot be written) is answered as Escape answers it, without waiting for anybody.
TEST(SystemEnd, ABoxAfterTheEndRequestWaitsForNobody) {
  const pid_t child = platform::testing::ForkForToolkit();
  if (child == 0) {
    App().onEndRequest({});
    platform::testing::SetFailureHandler({});  // the real boxes, as the program shows them
    ::raise(SIGTERM);
    while (!platform::Application::endRequestedBySystem()) platform::Application::processEvents();
    const bool answered =
        platform::MessageBox(nullptr, "Question", "Question", platform::Icon::Question,
                             platform::Buttons::YesNo) == Answer::No &&
        platform::MessageBox(nullptr, "Notice", "ERROR", platform::Icon::Exclamation,
                             platform::Buttons::Ok) == Answer::Ok;
    ::_exit(answered ? 0 : 1);
  }
  EXPECT_EQ(ExitCode(child), 0);
}

// SIGTERM that comes while the running program is busy is taken at its next event: at a question
// that waits for its answer, or when the exit's save is done.
enum class BusyMoment { QuestionOpen, ExitSave };

// In a child process, with the real boxes: the book is saved as it was and the program ends.
void RunBusyMoment(BusyMoment moment) {
  App();
  TempFolder folder;
  WriteBook(2);
  const std::string before = folder.read("DATA.dat");
  LoadResources();
  core::BookFrame frame(kTitle);
  ASSERT_EQ(CreateMainWindow(frame), 0);
  aids::CloseWhenTheSystemEnds(App(), frame);
  platform::testing::SetFailureHandler({});
  auto& book = static_cast<FendalBookWindow&>(*frame.book());
  platform::AfterFirstPaint([&] {
    ::raise(SIGTERM);
    if (moment == BusyMoment::QuestionOpen) {
      book.deleteRecord(0);  // its question closes as Escape would: nothing is deleted
    } else {
      book.click(core::command::Exit);
    }
  });
  EXPECT_EQ(App().run(), 0);
  EXPECT_TRUE(frame.isClosed());
  EXPECT_EQ(folder.read("DATA.$$$"), before);
  const std::string saved = folder.read("DATA.dat");
  EXPECT_NE(saved.find("Entry 1"), std::string::npos);
  EXPECT_NE(saved.find("Entry 2"), std::string::npos);
  fs::remove_all(folder.path());
  ::_exit(::testing::Test::HasFailure() ? 1 : 0);
}

TEST(SystemEnd, SigtermWhileTheProgramIsBusyEndsItWithTheBookSaved) {
  for (BusyMoment moment : {BusyMoment::QuestionOpen, BusyMoment::ExitSave}) {
    SCOPED_TRACE(static_cast<int>(moment));
    const pid_t child = platform::testing::ForkForToolkit();
    if (child == 0) {
      RunBusyMoment(moment);
      ::_exit(2);  // a fatal failure left the child before its end
    }
    EXPECT_EQ(ExitCode(child), 0);
  }
}

TEST(SystemEnd, AFailedSaveAtExitLetsTheUserStay) {
  {
    BookFixture book(1);
    const std::string categories = book.folder().read(aids::kCategoryFile);
    book.script()
        .answer(text::kSaveError, "ERROR", Answer::Ok)
        .answer(text::kKeepOpen, text::kKeepOpenCaption, Answer::Yes);
    platform::testing::SimulateFullDisk(true);
    book.window().click(core::command::Exit);
    platform::testing::ClearFileFaults();
    EXPECT_FALSE(book.frame().isClosed());
    ASSERT_TRUE(book.window().hasBook());
    EXPECT_EQ(book.window().dataFile().count(), 1);
    EXPECT_TRUE(book.folder().exists("DATA.dat.~lock"));  // the book is still this copy's
    EXPECT_EQ(aids::Categories().count(), 2);
    // Room again: the next Exit saves and closes, and writes the categories whole.
    book.window().click(core::command::Exit);
    EXPECT_TRUE(book.frame().isClosed());
    EXPECT_EQ(book.script().boxes().size(), 2u);
    EXPECT_TRUE(book.folder().exists("DATA.$$$"));
    EXPECT_FALSE(book.folder().exists("DATA.dat.~lock"));
    EXPECT_EQ(ToHex(book.folder().read(aids::kCategoryFile)), ToHex(categories));
  }
}

// A read-only folder takes neither the book nor the copy beside it: leaving is asked once more.
TEST(SystemEnd, ABookThatGoesNowhereIsNotLeftWithoutAWord) {
  BookFixture book(2);
  const std::string before = book.folder().read("DATA.dat");
  book.script()
      .answer(text::kSaveError, "ERROR", Answer::Ok)
      .answer(text::kKeepOpen, text::kKeepOpenCaption, Answer::No)
      .answer(text::kKeepOpenNothingWritten, text::kKeepOpenCaption, Answer::Yes);
  book.window().dataFile().removeAndDestroy(0);
  platform::testing::SimulateReadOnlyFolders(true);
  book.window().click(core::command::Exit);
  platform::testing::ClearFileFaults();
  EXPECT_FALSE(book.frame().isClosed());
  EXPECT_EQ(book.script().boxes().back().text, text::kKeepOpenNothingWritten);
  EXPECT_EQ(book.folder().read("DATA.dat"), before);
  EXPECT_FALSE(book.folder().exists("DATA.dat.unsaved"));
  // The folder is writable again: the next Exit saves the deletion.
  book.window().click(core::command::Exit);
  EXPECT_TRUE(book.frame().isClosed());
  core::DataFile saved("Fendal Registry", 1);
  EXPECT_EQ(saved.load(), core::LoadOutcome::Loaded);
  EXPECT_EQ(saved.count(), 1);
}

TEST(SystemEnd, ABookOpenInAnotherCopyIsNotOpened) {
  TempFolder folder;
  WriteBook(1);
  const std::string before = folder.read("DATA.dat");
  testsupport::OtherProcessLock other(folder.file("DATA.dat"));
  ASSERT_TRUE(other.held());
  {
    platform::testing::Script script;
    script.answer(text::kOpenElsewhereBefore + folder.file("DATA.dat") + text::kOpenElsewhereAfter,
                  "INFO", Answer::Ok);
    App();
    LoadResources();
    core::BookFrame frame(kTitle);
    EXPECT_NE(CreateMainWindow(frame), 0);  // the program ends at once
    ASSERT_NE(frame.book(), nullptr);
    EXPECT_FALSE(frame.book()->hasBook());
    EXPECT_EQ(script.boxes().size(), 1u);
  }
  EXPECT_EQ(folder.read("DATA.dat"), before);
  EXPECT_FALSE(folder.exists("DATA.$$$"));
}

}  // namespace
}  // namespace fendal::testing
