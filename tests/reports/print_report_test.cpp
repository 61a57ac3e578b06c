/*
 * Prints and saves text and table reports, then checks the pages of the PDF, the bytes of the
 * file, or the boxes shown when it goes wrong. PrintReport() goes to the printer,
 * WriteReportFile() to a named file, and OutputReport() asks which of the two is wanted. A
 * PdfPrinter stands in for the system's printer and has to exist before the ReportPrinter that
 * uses it. Columns and orientation travel through the shared report settings. File faults are
 * shared as well, so a test clears them before it looks at the result.
 */
#include "reports/engine/print_report.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"
#include "reports/engine/line_style.h"
#include "reports/engine/output_report.h"
#include "reports/engine/report_file.h"
#include "reports/engine/report_settings.h"
#include "reports/engine/report_target.h"
#include "reports/engine/table_report.h"
#include "reports/engine/text_report.h"
#include "tests/reports/pdf_printout.h"

namespace reports {
namespace {

using platform::testing::Script;
using reportstest::PdfPrinter;

class PrintReportTest : public ::testing::Test {
 protected:
  // The table test ends with landscape set; without the reset, that would reach the tests after
  // it.
  void SetUp() override { ResetReportSettings(); }
};

TEST_F(PrintReportTest, TextReportLinesInOrderBlocksOnNewPages) {
  PdfPrinter pdf;
  ReportPrinter printer;
  ResetReportFont(printer);
  TextReport report("Printing Data");
  // A style code is the first character of its line. It changes how the line is drawn and is not
  // printed itself, so the expected lines have neither codes nor leading blanks.
  report.currentBlock() = {std::string(1, kItalicUnderlined) + "Date", "   1996/01/02",
                           std::string(1, kBold) + "Header", "   Oil change"};
  report.startBlock();
  // startBlock() has made a new block the current one, so this fills the second and leaves the
  // first as it was.
  report.currentBlock() = {"Second block"};
  ASSERT_TRUE(PrintReport(report, printer, nullptr));
  EXPECT_EQ(pdf.pages(), 2);
  EXPECT_EQ(pdf.lines(1), (std::vector<std::string>{"Date", "1996/01/02", "Header", "Oil change"}));
  EXPECT_EQ(pdf.lines(2), (std::vector<std::string>{"Second block"}));
}

TEST_F(PrintReportTest, TableHeaderRowOnEveryPageAndLandscapeTurnsThePage) {
  for (bool portrait : {true, false}) {
    PdfPrinter pdf;
    // Set before the ReportPrinter is made, so the printer already has the orientation when the
    // font is measured.
    TheReportSettings().portrait = portrait;
    ReportPrinter printer;
    ResetReportFont(printer);
    platform::DrawingContext& dc = printer.measuringWithReportFont();
    const int w = dc.textExtent("W").width;
    // Widths are given in the printer's pixels, half a W for each character: 14 characters take 7
    // * w and 16 take 8 * w.
    TheReportSettings().columns = {{std::string(1, kItalicUnderlined) + "Date", 7 * w, 14},
                                   {"Cost", 8 * w, 16}};
    TableReport report("Printing Data");
    for (int i = 0; i < 150; ++i) report.rows().push_back({"row" + std::to_string(i), "1.00"});
    ASSERT_TRUE(PrintReport(report, printer, nullptr));
    // Printing uses up the shared columns, so they are set anew on each pass of the loop.
    EXPECT_TRUE(TheReportSettings().columns.empty());
    ASSERT_GE(pdf.pages(), 2);
    for (int page = 1; page <= pdf.pages(); ++page) {
      const std::vector<std::string> lines = pdf.lines(page);
      ASSERT_FALSE(lines.empty());
      EXPECT_NE(lines[0].find("Date"), std::string::npos) << "page " << page;
      EXPECT_NE(lines[0].find("Cost"), std::string::npos) << "page " << page;
    }
    EXPECT_NE(pdf.lines(1)[1].find("row0"), std::string::npos);
    const std::string size = pdf.pageSize();
    // std::stoi stops at the first character that is no digit, so the text up to the x gives the
    // width; the height is taken from behind it.
    const int width = std::stoi(size);
    const int height = std::stoi(size.substr(size.find('x') + 1));
    EXPECT_EQ(portrait, width < height) << size;
  }
}

TEST_F(PrintReportTest, FailedAndCancelledJobsAreReported) {
  struct Case {
    platform::testing::TestPrinter printer;
    const char* reason;
  };
  // The first job fails because its folder does not exist, the second is cancelled. Both make
  // PrintReport() return false, and only the reason in the box differs.
  const std::vector<Case> cases = {
      {{"/nonexistent/folder/out.pdf", false, 0}, "Error encountered during print."},
      {{"", false, 1}, "Printing canceled."},
  };
  for (const Case& c : cases) {
    PdfPrinter pdf(c.printer);
    ReportPrinter printer;
    ResetReportFont(printer);
    TextReport report("Printing Data");
    // Enough lines for several pages; in the table test, 150 rows already need at least two.
    report.currentBlock() = std::vector<std::string>(400, "line");
    Script script;
    const std::string text = std::string("'Printing Data' not printed. ") + c.reason;
    script.answer(text, "Print Error", platform::Answer::Ok);
    EXPECT_FALSE(PrintReport(report, printer, nullptr)) << c.reason;
    ASSERT_EQ(script.boxes().size(), 1u) << c.reason;
    EXPECT_EQ(script.boxes()[0].icon, platform::Icon::Stop);
  }
}

TEST_F(PrintReportTest, WithoutPrintersTheUserNamesThePdfFile) {
  platform::testing::TestPrinter none;
  none.fileFromDialog = true;
  PdfPrinter pdf(none);
  ReportPrinter printer;
  ResetReportFont(printer);
  TextReport report("Printing Data");
  report.currentBlock() = {"to a file"};
  // In a folder whose name is not ASCII (the system's UTF-8).
  const std::string folder =
      "B\xC3\xBC"
      "cher & Caf\xC3\xA9";
  const std::string named = folder + "/named.pdf";
  // The folder has to be there first: a missing one makes the job fail, as in the test above.
  std::filesystem::create_directory(pdf.folder.path() / folder);
  Script script;
  // The dialogs are answered in this order: the first PrintReport() gets a file name, the second a
  // cancel.
  script.chooseFile(pdf.folder.file(named)).cancelFileDialog();
  script.answer("'Printing Data' not printed. Printing canceled.", "Print Error",
                platform::Answer::Ok);
  EXPECT_TRUE(printer.device().printsToFile());
  EXPECT_TRUE(PrintReport(report, printer, nullptr));
  EXPECT_TRUE(pdf.folder.exists(named));
  EXPECT_EQ(script.fileDialogs().at(0).pattern, "*.pdf");
  EXPECT_FALSE(PrintReport(report, printer, nullptr));
  // The only box belongs to the cancelled job; the first one printed without a message.
  EXPECT_EQ(script.boxes().size(), 1u);
}

TEST_F(PrintReportTest, TargetDialogChoosesPrinterFileOrNothing) {
  PdfPrinter pdf;
  ReportPrinter printer;
  ResetReportFont(printer);
  // A row holds the button for the target, the button that ends the dialog, whether a file is then
  // named, and whether a report is expected.
  struct Case {
    int radio;
    int end;
    bool chooseFile;
    bool written;
  };
  const std::vector<Case> cases = {
      {target::ToFile, platform::kOk, true, true},
      {target::ToFile, platform::kOk, false, false},
      {target::ToFile, platform::kCancel, false, false},
  };
  for (const Case& c : cases) {
    const std::string name = pdf.folder.file("report.txt");
    // Takes away the file of an earlier case, so that its existence says something about this one.
    std::remove(name.c_str());
    Script script;
    script.onDialog("PRT_TARGET", [&](platform::Dialog& d) {
      EXPECT_EQ(d.check(target::ToPrinter), platform::kChecked);
      d.click(c.radio);
      d.click(c.end);
    });
    if (c.chooseFile) script.chooseFile(name);
    // Nothing is scripted for a cancelled target dialog, since no file dialog follows it.
    if (!c.chooseFile && c.end == platform::kOk) script.cancelFileDialog();
    TextReport report("Printing Data");
    report.currentBlock() = {"one"};
    EXPECT_EQ(OutputReport(report, printer, nullptr), c.written);
    EXPECT_EQ(pdf.folder.exists("report.txt"), c.written);
    if (c.written) {
      EXPECT_EQ(pdf.folder.read("report.txt"), "one\r\n");
      EXPECT_EQ(script.fileDialogs().at(0).caption, "File Save As");
    }
  }
}

TEST_F(PrintReportTest, PrinterTargetPrints) {
  PdfPrinter pdf;
  ReportPrinter printer;
  ResetReportFont(printer);
  Script script;
  // OK without choosing a target prints, because the printer is selected when the dialog opens.
  script.onDialog("PRT_TARGET", [](platform::Dialog& d) { d.click(platform::kOk); });
  TextReport report("Printing Data");
  report.currentBlock() = {"printed"};
  EXPECT_TRUE(OutputReport(report, printer, nullptr));
  EXPECT_EQ(pdf.allLines(), std::vector<std::string>{"printed"});
}

TEST_F(PrintReportTest, FileThatCannotBeCreatedOrWrittenIsReported) {
  testsupport::TempFolder folder;
  TextReport report("Printing Data");
  report.currentBlock() = {"one"};
  {
    // Each half has a script of its own, so each count of boxes starts from zero.
    Script script;
    script.answer(kCannotCreateFile, "ERROR", platform::Answer::Ok);
    EXPECT_FALSE(WriteReportFile(report, folder.file("missing/report.txt"), nullptr));
    EXPECT_EQ(script.boxes().size(), 1u);
  }
  {
    Script script;
    script.answer(kCannotWriteFile, "ERROR", platform::Answer::Ok);
    platform::testing::FailNthWrite(1);
    EXPECT_FALSE(WriteReportFile(report, folder.file("full.txt"), nullptr));
    platform::testing::ClearFileFaults();
    EXPECT_EQ(script.boxes().size(), 1u);
    // The file could be created and only the write failed, so what had been started must be
    // removed.
    EXPECT_FALSE(folder.exists("full.txt"));
  }
}

// A report that cannot be written whole never costs what the name held: an earlier file stays as
// it was and no temporary is left beside it; a named pipe (like a device) is written in place,
// never replaced by a file nor removed when the writing fails.
TEST_F(PrintReportTest, AFailedReportKeepsWhatItsNameHeld) {
  testsupport::TempFolder folder;
  TextReport report("Printing Data");
  report.currentBlock() = {"new"};
  folder.write("old.txt", "earlier report\r\n");
  ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
  // lstat() looks at the entry itself, and the type is checked too: a regular file put in the
  // pipe's place would still exist but fail here.
  const auto isPipe = [&folder] {
    struct stat st;
    return ::lstat(folder.file("pipe").c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
  };
  {
    Script script;
    script.answer(kCannotWriteFile, "ERROR", platform::Answer::Ok)
        .answer(kCannotWriteDevice, "ERROR", platform::Answer::Ok);
    // Stays in force for both reports. The file and the pipe fail with different messages, one box
    // each.
    platform::testing::SimulateFullDisk(true);
    EXPECT_FALSE(WriteReportFile(report, folder.file("old.txt"), nullptr));
    EXPECT_FALSE(WriteReportFile(report, folder.file("pipe"), nullptr));
    platform::testing::ClearFileFaults();
    EXPECT_EQ(script.boxes().size(), 2u);
  }
  EXPECT_EQ(folder.read("old.txt"), "earlier report\r\n");
  EXPECT_TRUE(isPipe());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no particular order. The exact list also shows that no temporary file
  // was left.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"old.txt", "pipe"}));

  // Written whole: the pipe's reader gets the report, and the pipe stays a pipe.
  const int reader = ::open(folder.file("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  // The reader is opened before the report is written, and with O_NONBLOCK, because opening a pipe
  // for reading would otherwise wait for a writer.
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(WriteReportFile(report, folder.file("pipe"), nullptr));
  // Filled with zeros, so the 5 bytes of "new\r\n" are followed by an end when they are turned
  // into a string.
  char got[16] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 5);
  ::close(reader);
  EXPECT_EQ(std::string(got), "new\r\n");
  EXPECT_TRUE(isPipe());
}

// A process stopped at any change to the disk while it writes a report leaves the earlier file or
// the new report under the name, never a cut one.
TEST_F(PrintReportTest, AReportStoppedAtAnyStepLeavesTheEarlierFileOrTheWholeReport) {
  TextReport report("Printing Data");
  for (int i = 0; i < 3; ++i) report.currentBlock().push_back("line " + std::to_string(i));
  const std::string whole = "line 0\r\nline 1\r\nline 2\r\n";
  Script script;
  // Which message appears depends on how far the writing got, so both are answered.
  script.answer(kCannotCreateFile, "ERROR", platform::Answer::Ok)
      .answer(kCannotWriteFile, "ERROR", platform::Answer::Ok);
  bool finished = false;
  // Allows one more step on each pass, starting with none, until a report is written to its end.
  // This reaches every point of stopping without knowing how many there are.
  for (int steps = 0; !finished; ++steps) {
    testsupport::TempFolder folder;
    folder.write("report.txt", "earlier\r\n");
    platform::testing::StopAfterSteps(steps);
    finished = WriteReportFile(report, folder.file("report.txt"), nullptr);
    platform::testing::ClearFileFaults();
    const std::string left = folder.read("report.txt");
    // The new text is accepted only together with a return of true; if the call reports failure,
    // the earlier file has to be there.
    EXPECT_TRUE(left == "earlier\r\n" || (left == whole && finished)) << steps << ": " << left;
    // Ends the loop if the writing never succeeds, however many steps it is given.
    ASSERT_LT(steps, 50);
  }
}

// A report named through a link replaces the link's target; the link stays.
TEST_F(PrintReportTest, AReportThroughALinkReplacesItsTarget) {
  testsupport::TempFolder folder;
  folder.write("real.txt", "earlier\r\n");
  // The target is relative and is looked up in the link's own folder, not in the folder the test
  // runs in.
  std::filesystem::create_symlink("real.txt", folder.path() / "link.txt");
  TextReport report("Printing Data");
  report.currentBlock() = {"new"};
  EXPECT_TRUE(WriteReportFile(report, folder.file("link.txt"), nullptr));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.txt"));
  EXPECT_EQ(folder.read("real.txt"), "new\r\n");
}

// A report much larger than what goes to the file at once: it arrives whole, codes left out, or
// a write that fails after the first pieces leaves no file and is reported.
TEST_F(PrintReportTest, ALargeReportReachesItsFileWholeOrNotAtAll) {
  testsupport::TempFolder folder;
  TextReport report("Printing Data");
  std::string expected;
  for (int i = 0; i < 60000; ++i) {
    const std::string text = "line " + std::to_string(i);
    report.currentBlock().push_back(i % 3 ? text : std::string(1, kBold) + text);
    // The lines after number 30000 go into a second block. A new block leaves no mark in a file,
    // so `expected` simply goes on.
    if (i == 30000) report.startBlock();
    expected += text + "\r\n";
  }
  ASSERT_TRUE(WriteReportFile(report, folder.file("big.txt"), nullptr));
  EXPECT_EQ(folder.read("big.txt"), expected);

  Script script;
  script.answer(kCannotWriteFile, "ERROR", platform::Answer::Ok);
  // The first write succeeds, so part of the report is already on disk when the second fails and
  // has to be removed again.
  platform::testing::FailNthWrite(2);
  EXPECT_FALSE(WriteReportFile(report, folder.file("cut.txt"), nullptr));
  platform::testing::ClearFileFaults();
  EXPECT_EQ(script.boxes().size(), 1u);
  EXPECT_FALSE(folder.exists("cut.txt"));
}

}  // namespace
}  // namespace reports
