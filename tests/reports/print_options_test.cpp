// "PRINT OPTIONS" with the expense book's fields: layouts, page mode, the OK checks and the width
// test, and report templates in data.rpt.
#include <gtest/gtest.h>

#include "core/collection.h"
#include "fendal/expense_report_layout.h"
#include "platform/testing/testing.h"
#include "reports/engine/line_style.h"
#include "reports/engine/report_settings.h"
#include "reports/engine/width_test.h"
#include "reports/print_options/print_options_dialog.h"
#include "reports/print_options/print_options_templates.h"
#include "reports/print_options/report_template.h"
#include "reports/print_options/template_dialogs.h"
#include "tests/reports/pdf_printout.h"
#include "tests/support/hex.h"

namespace reports {
namespace {

using platform::Dialog;
using platform::kChecked;
using platform::kUnchecked;
using platform::testing::Script;
namespace po = printopt;

// Field check boxes have consecutive ids from po::FirstField, so the offset is the field's number:
// 2 here matches word 2 of the stored options, which the first test turns off to get this box
// unchecked.
constexpr int kDescription = po::FirstField + 2;
constexpr int kPlace = po::FirstField + 7;

// The settings behind TheReportSettings() are shared by the whole program, so SetUp() starts them
// afresh for each test. The printer and the script are members and so outlive every dialog a test
// opens; pdf.folder is also where the tests read and plant data.rpt.
class PrintOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { StartReports(fendal::ExpenseReportLayout()); }
  // Runs the dialog, `work` drives it; the options it hands back on OK.
  std::optional<PrintOptions> run(const std::function<void(Dialog&)>& work,
                                  PrintOptionsMode mode = PrintOptionsMode::Book) {
    // The handler has to be registered before RunPrintOptions() opens the dialog. `work` must
    // finish with a click that closes it, Cancel or an OK that is accepted.
    script.onDialog("PRINT_OPT", work);
    return RunPrintOptions(nullptr, mode);
  }

  reportstest::PdfPrinter pdf;
  Script script;
};

// The Columns layout takes the long fields out and locks their boxes; going back to Rows fills
// them from the stored options and not from the clicks made in between. The stored word and the
// clicked box are given opposite values here, so the two sources can be told apart.
TEST_F(PrintOptionsTest, RowsLayoutRestoresTheLongFieldsOfTheLastOk) {
  TheReportSettings().options.setWord(2, 0);  // Repair/Service off at the last OK
  run([](Dialog& d) {
    EXPECT_EQ(d.check(kDescription), kUnchecked);
    // Turns the box on while the stored word says off. The unchecked box after Rows can then only
    // have come from the stored word.
    d.click(kDescription);
    d.click(kPlace);
    d.click(po::PageBreak);
    d.click(po::FieldNames);
    d.click(po::Columns);
    for (int id : {kDescription, kPlace, po::FieldNames, po::PageBreak}) {
      EXPECT_FALSE(d.isControlEnabled(id)) << id;
    }
    EXPECT_EQ(d.check(kDescription), kUnchecked);
    EXPECT_EQ(d.check(po::FieldNames), kChecked);
    // All Fields passes over locked boxes: field 1 is turned on, while the description stays off
    // as long as Columns is chosen.
    d.click(po::AllFields);
    EXPECT_EQ(d.check(kDescription), kUnchecked);
    EXPECT_EQ(d.check(po::FirstField + 1), kChecked);
    d.click(po::Rows);
    EXPECT_EQ(d.check(kDescription), kUnchecked);
    EXPECT_EQ(d.check(kPlace), kChecked);
    EXPECT_EQ(d.check(po::FieldNames), kChecked);
    // The click on the page break before Columns is lost as well; Rows brings back the stored
    // value and unlocks the box.
    EXPECT_EQ(d.check(po::PageBreak), kUnchecked);
    EXPECT_TRUE(d.isControlEnabled(po::PageBreak));
    d.click(platform::kCancel);
  });
  EXPECT_FALSE(TheReportSettings().options.isSet(2));
}

// Page mode has no use for grouping or order. Both settings start with other values, so the test
// sees them being reset and not just left at their defaults.
TEST_F(PrintOptionsTest, PageModeKeepsGroupOrderAndPageBreaksOff) {
  TheReportSettings().groupField = 3;
  TheReportSettings().orderField = 1;
  const auto chosen = run(
      [](Dialog& d) {
        // Rows unlocks the page break in book mode, as the test above shows; in page mode it has
        // to stay locked under both layouts.
        for (int layout : {po::Columns, po::Rows}) {
          d.click(layout);
          for (int id : {po::GroupBy, po::OrderBy, po::PageBreak}) {
            EXPECT_FALSE(d.isControlEnabled(id)) << id;
          }
        }
        d.click(platform::kOk);
      },
      PrintOptionsMode::Page);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(TheReportSettings().groupField, kNoGrouping);
  EXPECT_EQ(TheReportSettings().orderField, 0);
}

// Four OKs are clicked and only the last is accepted: no field in rows, no field in columns, a
// font too large for portrait, then the same font in landscape. The first three each show one box
// and leave the dialog open.
TEST_F(PrintOptionsTest, OkWantsAFieldAndAReportThatFits) {
  script.answer(kSelectOneField, "Warning", platform::Answer::Ok);
  script.answer(kReportTooWide, "Warning", platform::Answer::Ok);
  // 13 screen pixels fit the page in portrait; 20 only in landscape.
  script.chooseFont({"Times New Roman", 20});
  const auto chosen = run([](Dialog& d) {
    // Index 1 in the list is not field 1: it stands for field 3, as the group setting shows after
    // the first OK.
    d.chooseIndex(po::GroupBy, 1);
    d.click(po::NoFields);
    d.click(platform::kOk);
    EXPECT_EQ(TheReportSettings().groupField, 3);  // kept although the dialog stays open
    d.click(po::Columns);
    d.click(platform::kOk);
    d.click(po::AllFields);
    d.click(po::Fonts);
    d.click(platform::kOk);
    // A failed width test must not leave its columns behind, because a later report would take
    // them from the shared settings.
    EXPECT_TRUE(TheReportSettings().columns.empty());
    d.click(po::Landscape);
    d.click(platform::kOk);
  });
  ASSERT_TRUE(chosen);
  ASSERT_EQ(script.boxes().size(), 3u);
  EXPECT_EQ(script.boxes()[0].text, kSelectOneField);
  EXPECT_EQ(script.boxes()[1].text, kSelectOneField);
  EXPECT_EQ(script.boxes()[2].text, kReportTooWide);
  EXPECT_EQ(script.boxes()[2].icon, platform::Icon::Stop);
  EXPECT_FALSE(TheReportSettings().portrait);
  const ColumnList& columns = TheReportSettings().columns;
  // Six columns for the six printable fields checked at the end. They stay in the settings after
  // the accepted OK, ready for the table report to use.
  ASSERT_EQ(columns.size(), 6u);
  EXPECT_EQ(columns[0].title, std::string(1, kItalicUnderlined) + "Date");
  EXPECT_EQ(columns[1].title, "Header");
  // Text width counts characters and is used for files, while width is for the printed page; the
  // header column is twice as wide on paper as the date column.
  EXPECT_EQ(columns[1].textWidth, 28);
  EXPECT_EQ(columns[1].width, 2 * columns[0].width);
  // Fields 2 and 7, the description and the place, are missing although All Fields was clicked,
  // since Columns locks them. Field 3 is printed even though the report is grouped by it.
  EXPECT_EQ(chosen->printableFields(), (std::vector<int>{0, 1, 3, 4, 5, 6}));
}

// The settings hold the font height in printer pixels, while the font dialog works in screen
// pixels, so the height is converted on the way in. With 300 dpi on paper and 96 on screen, 13 is
// stored as 41, and 41 * 96 / 300 comes back as 13. Cancelling must leave the stored font exactly
// as it was, with no rounding from the trip.
TEST_F(PrintOptionsTest, FontChooserSeesScreenPixels) {
  script.cancelFontDialog();
  run([](Dialog& d) {
    d.click(po::Fonts);
    d.click(platform::kCancel);
  });
  ASSERT_EQ(script.fontDialogs().size(), 1u);
  EXPECT_EQ(script.fontDialogs()[0].height, 13);
  EXPECT_EQ(script.fontDialogs()[0].face, "Times New Roman");
  ReportPrinter printer;
  EXPECT_EQ(TheReportSettings().font,
            DefaultReportFont(printer.printerDpiY(), printer.screenDpiY()));
}

// Stands outside the fixture because it needs a printer of its own, and so it has to start the
// reports itself. OK is still accepted in the orientation the printer has.
TEST(PrintOptionsPrinter, LandscapeIsOffWhenTheDriverCannotTurnThePage) {
  StartReports(fendal::ExpenseReportLayout());
  platform::testing::TestPrinter fixed;
  fixed.fixedOrientation = true;
  reportstest::PdfPrinter pdf(fixed);
  Script script;
  script.onDialog("PRINT_OPT", [](Dialog& d) {
    EXPECT_FALSE(d.isControlEnabled(po::Landscape));
    d.click(platform::kOk);
  });
  EXPECT_TRUE(RunPrintOptions(nullptr, PrintOptionsMode::Book));
}

// data.rpt as the options dialog writes it.
class TemplateTest : public PrintOptionsTest {
 protected:
  // Saves the current choices as a template through both dialogs. Save writes data.rpt at once, so
  // the Cancel that follows does not take it back. A question or error box that the name will
  // cause must have its answer scripted before the call.
  void save(const std::string& name, const std::function<void(Dialog&)>& before = {}) {
    script.onDialog("RPT_SAVE", [name](Dialog& d) {
      d.setText(rpt::Name, name);
      d.click(platform::kOk);
    });
    run([&](Dialog& d) {
      // Calling an empty std::function throws, and most callers pass none.
      if (before) before(d);
      d.click(po::Save);
      d.click(platform::kCancel);
    });
  }
  // Reads data.rpt anew on each call, so it shows what reached the disk and not what a dialog
  // still holds. For a damaged file it gives the templates that could be read.
  std::vector<std::string> names() {
    ReportTemplateList list;
    ReadReportTemplates(list);
    std::vector<std::string> out;
    for (const auto& t : list) out.push_back(t->name);
    return out;
  }
};

TEST_F(TemplateTest, DataFileLayoutAndReplacingAfterTheQuestion) {
  save("Fuel");
  const std::string first = pdf.folder.read(kReportTemplateFile);
  ReportPrinter printer;
  // The font's height depends on the resolution of the test printer, so its bytes are computed
  // here and not written out with the others.
  const auto font =
      EncodeReportFont(DefaultReportFont(printer.printerDpiY(), printer.screenDpiY()));
  const std::string expected =
      testsupport::Hex("01 00 01 00 01 00 1E 23 04 00") + "Fuel" +
      testsupport::Hex(
          "01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 00 00 01 00 01 00 00 00 00 00 01 00 "
          "FF FF 00 00") +
      std::string(font.begin(), font.end()) + testsupport::Hex("00");
  EXPECT_EQ(testsupport::ToHex(first), testsupport::ToHex(expected));

  // The same question comes twice and the answers are used in this order: No for FUEL, which
  // leaves every byte alone, then Yes for fuel. Names are compared without regard to case, and the
  // replacement takes the new spelling.
  script.answer(kReplaceTemplateQuestion, "Question", platform::Answer::No)
      .answer(kReplaceTemplateQuestion, "Question", platform::Answer::Yes);
  save("FUEL");
  EXPECT_EQ(pdf.folder.read(kReportTemplateFile), first);
  save("fuel");
  EXPECT_EQ(names(), std::vector<std::string>{"fuel"});
  // A new name is not simply put at the end: this one goes in front of fuel.
  save("Anti-freeze");
  EXPECT_EQ(names(), (std::vector<std::string>{"Anti-freeze", "fuel"}));

  // A save that cannot be written says so and keeps the file as it was.
  const std::string before = pdf.folder.read(kReportTemplateFile);
  script.answer(kCannotSaveTemplate, "ERROR", platform::Answer::Ok);
  // The fault is set after the file has been read for comparison and cleared straight after the
  // save, so it hits only the write under test.
  platform::testing::FailNthWrite(1);
  save("Brakes");
  platform::testing::ClearFileFaults();
  EXPECT_EQ(pdf.folder.read(kReportTemplateFile), before);
  EXPECT_EQ(script.boxes().back().text, kCannotSaveTemplate);

  // So does one over a data.rpt that is there but cannot be read: its templates are not lost.
  const std::size_t shown = script.boxes().size();
  script.answer(kCannotSaveTemplate, "ERROR", platform::Answer::Ok);
  platform::testing::SimulateUnreadableFile(kReportTemplateFile);
  save("Brakes");
  // Has to come before the comparison, which reads the same file.
  platform::testing::ClearFileFaults();
  EXPECT_EQ(pdf.folder.read(kReportTemplateFile), before);
  ASSERT_EQ(script.boxes().size(), shown + 1);
  EXPECT_EQ(script.boxes().back().text, kCannotSaveTemplate);
}

// Loading has to set the layout first and the single options after it, because choosing a layout
// changes some of them. The template is given values that differ from what the layout leaves, so
// the wrong order would show.
TEST_F(TemplateTest, LoadedTemplateIsAppliedInItsOrder) {
  script.chooseFont({"Arial", 20, platform::kBoldWeight, true, false});
  // Landscape, in columns, grouped by category, ordered by header, with a font of its own.
  save("Wide", [](Dialog& d) {
    d.click(po::Landscape);
    d.click(po::Columns);
    d.chooseIndex(po::GroupBy, 1);
    d.chooseIndex(po::OrderBy, 1);
    d.click(po::Fonts);
  });
  ReportTemplateList list;
  ReadReportTemplates(list);
  ASSERT_EQ(list.count(), 1);
  // Word 8 on and word 9 off, which the columns layout itself would never leave.
  list.at(0)->options.setWord(8, 1);
  list.at(0)->options.setWord(9, 0);
  ASSERT_TRUE(WriteReportTemplates(list));
  // A copy, to compare with the settings after they have been started anew and the template has
  // been loaded from the file.
  const ReportFontDescription savedFont = list.at(0)->font;

  // As after a restart.
  StartReports(fendal::ExpenseReportLayout());
  script.onDialog("RPT_LOAD", [](Dialog& d) {
    EXPECT_EQ(d.count(rpt::Names), 1);
    EXPECT_EQ(d.selectedIndex(rpt::Names), 0);
    d.click(platform::kOk);
  });
  run([](Dialog& d) {
    d.click(po::Load);
    EXPECT_EQ(d.check(po::Landscape), kChecked);
    EXPECT_EQ(d.check(po::Columns), kChecked);
    // The locked box shows that the columns layout was applied. The next two checks show that the
    // stored words came after it: the layout alone would have left the field names on and the page
    // break off.
    EXPECT_FALSE(d.isControlEnabled(kDescription));
    EXPECT_EQ(d.check(po::FieldNames), kUnchecked);
    EXPECT_EQ(d.check(po::PageBreak), kChecked);
    EXPECT_EQ(d.selectedIndex(po::GroupBy), 1);
    EXPECT_EQ(d.selectedIndex(po::OrderBy), 1);
    d.click(platform::kCancel);
  });
  // The dialog was cancelled, yet the font and the orientation of the loaded template remain: Load
  // puts them into the settings at once.
  EXPECT_EQ(TheReportSettings().font, savedFont);
  EXPECT_EQ(savedFont.face(), "Arial");
  EXPECT_EQ(savedFont.italic, 1);
  EXPECT_FALSE(TheReportSettings().portrait);
}

// Deletes twice, first with a write that fails and then with one that works. Each time the load
// dialog opens with the first line selected, so Delete applies to A without a choice being made.
TEST_F(TemplateTest, DeleteRewritesTheFileAndAFailedWriteKeepsIt) {
  save("A");
  save("B");
  const std::string both = pdf.folder.read(kReportTemplateFile);
  script.answer(kDeleteTemplateQuestion, "Question", platform::Answer::Yes);
  script.answer(kCannotDeleteTemplate, "ERROR", platform::Answer::Ok);
  script.onDialog("RPT_LOAD", [](Dialog& d) {
    platform::testing::FailNthWrite(1);
    d.click(rpt::Delete);
    platform::testing::ClearFileFaults();
    // The list on screen has lost the line even though the write failed; the file still holds
    // both, and the next load dialog shows them again.
    EXPECT_EQ(d.count(rpt::Names), 1);
    d.click(platform::kCancel);
  });
  run([](Dialog& d) {
    d.click(po::Load);
    d.click(platform::kCancel);
  });
  EXPECT_EQ(pdf.folder.read(kReportTemplateFile), both);
  script.onDialog("RPT_LOAD", [](Dialog& d) {
    d.click(rpt::Delete);
    EXPECT_EQ(d.lineText(rpt::Names, 0), "B");
    // Cancel does not bring the template back: Delete has already written the file.
    d.click(platform::kCancel);
  });
  run([](Dialog& d) {
    d.click(po::Load);
    d.click(platform::kCancel);
  });
  EXPECT_EQ(names(), std::vector<std::string>{"B"});
}

// data.rpt written from a list in the order given (as another program may have left it).
void WriteTemplates(const std::vector<std::string>& names) {
  // Goes around the dialogs, because a save there finds its own place for a new name and asks
  // before replacing one that differs only in case. appendLoaded() takes the templates as they
  // come and becomes their owner. Apart from the name they keep their default values.
  ReportTemplateList list;
  list.setLoadedCounters(static_cast<int>(names.size()), static_cast<int>(names.size()), 1);
  for (const std::string& name : names) {
    auto made = std::make_unique<ReportTemplate>();
    made->name = name;
    list.appendLoaded(std::move(made));
  }
  ASSERT_TRUE(WriteReportTemplates(list));
}

// The list keeps the file's order and a name that differs from another only in case; a save
// replaces a template in its place and adds a new one without losing any.
TEST_F(TemplateTest, TheFileKeepsItsOrderAndEveryNameThroughASave) {
  // Neither sorted nor free of names that match without case, so sorting or dropping anything on
  // load would change the result.
  WriteTemplates({"Bravo", "Alpha", "alpha"});
  EXPECT_EQ(names(), (std::vector<std::string>{"Bravo", "Alpha", "alpha"}));
  script.onDialog("RPT_LOAD", [](Dialog& d) {
    ASSERT_EQ(d.count(rpt::Names), 3);
    EXPECT_EQ(d.lineText(rpt::Names, 2), "alpha");
    d.click(platform::kCancel);
  });
  run([](Dialog& d) {
    d.click(po::Load);
    d.click(platform::kCancel);
  });
  save("Charlie");
  EXPECT_EQ(names(), (std::vector<std::string>{"Bravo", "Alpha", "alpha", "Charlie"}));
  script.answer(kReplaceTemplateQuestion, "Question", platform::Answer::Yes);
  // Matches Bravo at index 0 and replaces it there; the three names behind it keep their places.
  save("BRAVO");
  EXPECT_EQ(names(), (std::vector<std::string>{"BRAVO", "Alpha", "alpha", "Charlie"}));
}

// The 16381st template is refused with a box and data.rpt stays; a name the full list holds is
// still replaced.
TEST_F(TemplateTest, AFullListRefusesANewNameAndSaysSo) {
  std::vector<std::string> full;
  for (int i = 0; i < core::kMaxCollectionSize; ++i)
    full.push_back("T" + std::to_string(10000 + i));
  WriteTemplates(full);
  const std::string before = pdf.folder.read(kReportTemplateFile);
  script.answer(TemplateListFullMessage(), "WARNING", platform::Answer::Ok);
  save("New");
  ASSERT_EQ(script.boxes().size(), 1u);
  EXPECT_EQ(script.boxes().back().text, TemplateListFullMessage());
  EXPECT_EQ(pdf.folder.read(kReportTemplateFile), before);
  script.answer(kReplaceTemplateQuestion, "Question", platform::Answer::Yes);
  // Matches T10000, the first name, without regard to case. Replacing does not need a free place,
  // so the full list accepts it.
  save("t10000");
  const std::vector<std::string> after = names();
  ASSERT_EQ(after.size(), full.size());
  EXPECT_EQ(after.front(), "t10000");
}

TEST_F(TemplateTest, DamagedFilesLoadWhatCanBeRead) {
  save("Good");
  const std::string good = pdf.folder.read(kReportTemplateFile);
  // Leaves out the 6 bytes in front of the template and the single byte after it, so the cases
  // below can put it behind other leading bytes or repeat it.
  const std::string one = good.substr(6, good.size() - 7);  // the template, type number first
  std::string faceless = one;
  // The face name fills the last 32 bytes of the template; overwriting all of them removes the
  // zero that would end it.
  for (std::size_t i = faceless.size() - 32; i < faceless.size(); ++i) faceless[i] = 'x';
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> names;
  };
  // Each case gives the names expected from its bytes. A template cut short is dropped and the
  // whole ones before it are kept; a count larger than the templates that follow ends with those
  // that were read.
  const std::vector<Case> cases = {
      {"short", good.substr(0, good.size() - 20), {}},
      {"second template cut",
       testsupport::Hex("02 00 02 00 01 00") + one + one.substr(0, 9),
       {"Good"}},
      {"unknown type",
       testsupport::Hex("02 00 02 00 01 00") + one + testsupport::Hex("39 05"),
       {"Good"}},
      {"hostile count", testsupport::Hex("FF 7F FF 7F 01 00") + one, {"Good"}},
      {"name longer than the file", testsupport::Hex("01 00 01 00 01 00 1E 23 FF 7F"), {}},
      {"face without its zero byte",
       testsupport::Hex("01 00 01 00 01 00") + faceless + "\0",
       {"Good"}},
  };
  for (const Case& c : cases) {
    pdf.folder.write(kReportTemplateFile, c.bytes);
    EXPECT_EQ(names(), c.names) << c.name;
    script.onDialog("RPT_LOAD", [](Dialog& d) { d.click(platform::kCancel); });
    run([](Dialog& d) {
      d.click(po::Load);
      d.click(platform::kCancel);
    });
    // Looking at a damaged file through the dialog must not rewrite it, or the part that could not
    // be read would be gone for good.
    EXPECT_EQ(pdf.folder.read(kReportTemplateFile), c.bytes) << c.name;
  }
  ReportTemplateList list;
  pdf.folder.write(kReportTemplateFile,
                   testsupport::Hex("01 00 01 00 01 00") + faceless + std::string(1, '\0'));
  ReadReportTemplates(list);
  ASSERT_EQ(list.count(), 1);
  // With no zero byte among the 32, the face ends after 31 characters and does not run on into the
  // bytes behind it.
  EXPECT_EQ(list.at(0)->font.face(), std::string(31, 'x'));
}

}  // namespace
}  // namespace reports
