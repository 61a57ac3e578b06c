/*
 * Wraps the default printer of a printing module loaded at run time and runs print jobs on it.
 * RunPrintJob() names the job, asks for an output file where the device prints to one, disables
 * the owner and has the program's drawer called page by page, checking for a cancel after each.
 * Every failure travels back as a PrintFailure and ends in one message box. Without the module,
 * page sizes come from a fixed page at screen resolution and a job fails at once. A test printer
 * can steer the file, the orientation and a cancel.
 */
#include "platform/ui/printer.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

#include "platform/modules/printing.h"
#include "platform/os/module_loader.h"
#include "platform/testing/print_testing.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt/drawing_context_impl.h"
#include "platform/ui/qt/file_names.h"
#include "platform/ui/qt/script_state.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/window_impl.h"
#include "platform/ui/window.h"

namespace platform {

namespace {

// Read both when a Printer is constructed and again while its job runs, so a test has to keep it
// set from before the construction until the job is over.
std::optional<testing::TestPrinter> testPrinter;

// What a machine without printers saves its printouts as.
constexpr const char* kPdfCaption = "Save Printout As";
constexpr const char* kPdfPattern = "*.pdf";
constexpr int kFallbackScreenDpi = 96;
// Without the printing module the reports still lay out, on this page at the screen's resolution;
// a job on it fails.
constexpr QPageSize::PageSizeId kPageWithoutModule = QPageSize::A4;

// The abort dialog: the document's name and a Cancel button, shown while the pages are made.
class AbortDialog {
 public:
  AbortDialog(const std::string& document, Window* owner) {
    // Without a dialog only cancel() can set the flag, so a test never waits for a click.
    if (testing::UnderTest()) return;
    dialog_ = std::make_unique<QDialog>(TopLevelOf(owner));
    dialog_->setWindowTitle(QStringLiteral("Printing"));
    auto* layout = new QVBoxLayout(dialog_.get());
    layout->addWidget(new QLabel(QStringLiteral("Printing '%1'").arg(qt::ToQt(document))));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    layout->addWidget(cancel);
    // Both ways out only set the flag, which the page loop reads after the current page. The
    // handlers capture this, so the object must stay where it was constructed.
    QObject::connect(cancel, &QPushButton::clicked, [this] { cancelled_ = true; });
    QObject::connect(dialog_.get(), &QDialog::rejected, [this] { cancelled_ = true; });
    dialog_->show();
  }
  // Lets the dialog take the user's click; true once the user cancelled.
  bool cancelled() {
    // The page loop holds up the message loop, so waiting clicks and repaints are handled here,
    // once per page.
    if (dialog_) Application::processEvents();
    return cancelled_;
  }
  void cancel() { cancelled_ = true; }

 private:
  std::unique_ptr<QDialog> dialog_;
  bool cancelled_ = false;
};

// The owner stays disabled while the job runs.
class DisabledOwner {
 public:
  explicit DisabledOwner(Window* owner) : owner_(owner), wasEnabled_(owner && owner->isEnabled()) {
    if (owner_ != nullptr) owner_->enable(false);
  }
  ~DisabledOwner() {
    // An owner that was already disabled before the job stays disabled after it.
    if (owner_ != nullptr && wasEnabled_) owner_->enable(true);
  }
  DisabledOwner(const DisabledOwner&) = delete;
  DisabledOwner& operator=(const DisabledOwner&) = delete;

 private:
  Window* owner_;
  bool wasEnabled_;
};

// A machine without printers writes the job to the PDF file the user names; false when none.
bool NameOutputFile(modules::PrintDevice& printer, Window* owner) {
  // A test names its file directly, unless it wants to go through the file dialog as a user does.
  if (testPrinter && !testPrinter->fileFromDialog) {
    printer.setOutputFile(qt::FileNameToQt(testPrinter->pdfFile));
    return true;
  }
  const std::optional<std::string> name = SaveFileDialog(owner, kPdfCaption, kPdfPattern);
  // An empty name counts as a dismissed dialog; PrintOn() turns both into Canceled.
  if (!name || name->empty()) return false;
  printer.setOutputFile(qt::FileNameToQt(*name));
  return true;
}

PrintFailure PrintPages(modules::PrintDevice& printer, int pageCount, const PageDrawer& drawPage,
                        AbortDialog& abort) {
  QPainter painter;
  if (!printer.takesJobs() || !painter.begin(&printer.paintDevice())) return PrintFailure::Error;
  const int cancelAfter = testPrinter ? testPrinter->cancelAfterPage : 0;
  // A count of 0 or less still draws one page, so a drawer must cope with page 1 of an empty
  // document.
  for (int page = 1; page <= std::max(pageCount, 1); ++page) {
    // begin() has already opened the first page, so only later pages are asked for.
    if (page > 1 && !printer.newPage()) {
      painter.end();
      return PrintFailure::Error;
    }
    painter.save();
    {
      // The inner scope ends the context before restore(), so pen, font or transform changes of
      // one page do not carry over to the next.
      DrawingContext dc(std::make_unique<DrawingContext::Impl>(painter));
      dc.setOpaque(false);
      drawPage(dc, page);
    }
    painter.restore();
    if (page == cancelAfter) abort.cancel();
    // A cancel counts only while pages remain. With 3 pages, a cancel seen after page 2 ends the
    // job as Canceled, but one seen after page 3 lets the finished job through. A cancelAfterPage
    // of 0 matches no page, as pages start at 1.
    if (abort.cancelled() && page < pageCount) {
      printer.abort();
      painter.end();
      return PrintFailure::Canceled;
    }
  }
  // The painter ends before the device is asked, as failures may show only when the job is closed.
  // A reason given by the device wins over the bare false of end(), which becomes Error.
  const bool ended = painter.end();
  const PrintFailure state = printer.jobFailure();
  if (state != PrintFailure::None) return state;
  return ended ? PrintFailure::None : PrintFailure::Error;
}

PrintFailure PrintOn(modules::PrintDevice& printer, const std::string& document, Window* owner,
                     int pageCount, const PageDrawer& drawPage) {
  printer.setDocument(qt::ToQt(document), QStringLiteral("Car Books"));
  // The file is settled before the owner is disabled and the abort dialog appears, so a dismissed
  // file dialog leaves nothing to undo.
  if (printer.printsToFile() && !NameOutputFile(printer, owner)) return PrintFailure::Canceled;
  // Lives until the function returns, so the owner is enabled again on every way out, before
  // RunPrintJob() shows its message box.
  const DisabledOwner disabled(owner);
  AbortDialog abort(document, owner);
  return PrintPages(printer, pageCount, drawPage, abort);
}

// The printing module's default printer; null when the module cannot be loaded.
std::unique_ptr<modules::PrintDevice> DefaultPrinter() {
  auto* printing = LoadModule<modules::Printing>(modules::kPrintingFile, modules::kPrintingEntry);
  return printing != nullptr ? printing->defaultPrinter(testPrinter.has_value()) : nullptr;
}

}  // namespace

struct Printer::Impl {
  // Members are built in the order of their declaration, so measureSurface has to stay above
  // measuring, which is constructed from it.
  Impl() : device(DefaultPrinter()), measureSurface(1, 1), measuring(measureSurface) {}
  std::unique_ptr<modules::PrintDevice> device;  // null without the printing module
  bool fixedOrientation = false;
  Bitmap measureSurface;
  DrawingContext measuring;

  // A4 is about 8.3 by 11.7 inches, so at 96 dots per inch this is roughly 790 by 1120 pixels.
  QSize pageWithoutModule() const { return QPageSize(kPageWithoutModule).sizePixels(ScreenDpiY()); }
};

std::string PrintFailureText(const std::string& document, PrintFailure failure) {
  const char* reason = "Error encountered during print.";
  switch (failure) {
    case PrintFailure::OutOfMemory:
      reason = "Out of memory";
      break;
    case PrintFailure::OutOfDiskSpace:
      reason = "Out of disk space";
      break;
    case PrintFailure::Canceled:
      reason = "Printing canceled.";
      break;
    case PrintFailure::AbortedInManager:
      reason = "Printing aborted in Print Manager.";
      break;
    case PrintFailure::None:
    case PrintFailure::Error:
      break;
  }
  // For a document "Report", OutOfMemory gives "'Report' not printed. Out of memory." with the
  // stop added below, while Canceled gives "'Report' not printed. Printing canceled." as it is.
  std::string text = "'" + document + "' not printed. " + reason;
  // The reasons that end in a full stop already have it.
  if (text.back() != '.') text += '.';
  return text;
}

Printer::Printer() : impl_(std::make_unique<Impl>()) {
  // A null device always counts as fixed; setPortrait() relies on this when it uses the device
  // without a check of its own.
  impl_->fixedOrientation = !impl_->device || (testPrinter && testPrinter->fixedOrientation);
}

Printer::~Printer() = default;

bool Printer::printsToFile() const {
  return impl_->device && impl_->device->printsToFile();
}

bool Printer::canChangeOrientation() const {
  return !impl_->fixedOrientation;
}

void Printer::setPortrait(bool portrait) {
  if (canChangeOrientation()) impl_->device->setPortrait(portrait);
}

bool Printer::isPortrait() const {
  // Portrait without a device, in keeping with the upright page that the size methods then report.
  return !impl_->device || impl_->device->isPortrait();
}

int Printer::pageWidth() const {
  return impl_->device ? impl_->device->pageWidth() : impl_->pageWithoutModule().width();
}

int Printer::pageHeight() const {
  return impl_->device ? impl_->device->pageHeight() : impl_->pageWithoutModule().height();
}

int Printer::dpiY() const {
  return impl_->device ? impl_->device->dpiY() : ScreenDpiY();
}

DrawingContext& Printer::measuringContext() {
  return impl_->measuring;
}

int ScreenDpiY() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Adding a half rounds to the nearest whole number: 95.6 becomes 96 and 120.4 becomes 120.
  return screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY() + 0.5)
                           : kFallbackScreenDpi;
}

PrintFailure RunPrintJob(Printer& printer, const std::string& document, Window* owner,
                         int pageCount, const PageDrawer& drawPage) {
  modules::PrintDevice* device = printer.impl().device.get();
  // Without the printing module no job starts, and the user is told as of a printer that failed.
  const PrintFailure failure = device != nullptr
                                   ? PrintOn(*device, document, owner, pageCount, drawPage)
                                   : PrintFailure::Error;
  if (failure != PrintFailure::None) {
    // Also shown when the user cancelled the job or dismissed the file dialog, with the text for
    // Canceled.
    MessageBox(owner, PrintFailureText(document, failure), kPrintErrorCaption, Icon::Stop,
               Buttons::Ok);
  }
  return failure;
}

namespace testing {

void UseTestPrinter(const TestPrinter& printer) {
  // A Printer that already exists keeps the device and orientation rule it was constructed with;
  // only the file and cancel settings reach its next job.
  testPrinter = printer;
}

void ClearTestPrinter() {
  testPrinter.reset();
}

}  // namespace testing

}  // namespace platform
