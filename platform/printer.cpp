/*
 * Runs print jobs through Qt, either to a spooler queue or, when there is none, to a PDF file. The
 * Printer chooses between the two when it is made; RunPrintJob then asks for a file name if one is
 * needed, disables the owner window, draws page after page through the caller's PageDrawer and
 * reports any failure in a message box. Drawing runs in the calling thread, so a cancel is noticed
 * only between pages. A test printer, when set, replaces the queue and can supply the file name
 * and the cancel.
 */
#include "platform/printer.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/print_testing.h"
#include "platform/qt/drawing_context_impl.h"
#include "platform/qt/script_state.h"
#include "platform/qt/text.h"
#include "platform/qt/window_impl.h"
#include "platform/window.h"

namespace platform {

namespace {

std::optional<testing::TestPrinter> testPrinter;

// What a machine without printers saves its printouts as.
constexpr const char* kPdfCaption = "Save Printout As";
constexpr const char* kPdfPattern = "*.pdf";
constexpr int kFallbackScreenDpi = 96;

// The spooler's default queue, or any queue when none is the default; null when there is none.
QPrinterInfo DefaultQueue() {
  // The default may be null although queues exist, so the first available one is the second
  // choice.
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) return info;
  const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
  return all.isEmpty() ? QPrinterInfo() : all.front();
}

// The abort dialog: the document's name and a Cancel button, shown while the pages are made.
class AbortDialog {
 public:
  AbortDialog(const std::string& document, Window* owner) {
    // Under test no dialog is made, and cancelled() then reports only what cancel() has set.
    if (testing::UnderTest()) return;
    dialog_ = std::make_unique<QDialog>(TopLevelOf(owner));
    dialog_->setWindowTitle(QStringLiteral("Printing"));
    auto* layout = new QVBoxLayout(dialog_.get());
    layout->addWidget(new QLabel(QStringLiteral("Printing '%1'").arg(qt::ToQt(document))));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    layout->addWidget(cancel);
    // Both handlers hold this object's address, so it must stay where it was built while the
    // dialog lives. The second one also catches Escape and the closing of the window.
    QObject::connect(cancel, &QPushButton::clicked, [this] { cancelled_ = true; });
    QObject::connect(dialog_.get(), &QDialog::rejected, [this] { cancelled_ = true; });
    dialog_->show();
  }
  // Lets the dialog take the user's click; true once the user cancelled.
  bool cancelled() {
    // The page loop keeps control from the main event loop, so without this call a click on Cancel
    // would not arrive until the job had ended.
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
bool NameOutputFile(QPrinter& printer, Window* owner) {
  if (testPrinter && !testPrinter->fileFromDialog) {
    printer.setOutputFileName(qt::ToQt(testPrinter->pdfFile));
    return true;
  }
  const std::optional<std::string> name = SaveFileDialog(owner, kPdfCaption, kPdfPattern);
  // A dismissed dialog ends here, and RunPrintJob then reports the job as canceled.
  if (!name || name->empty()) return false;
  printer.setOutputFileName(qt::ToQt(*name));
  return true;
}

PrintFailure FailureOfState(const QPrinter& printer) {
  switch (printer.printerState()) {
    case QPrinter::Error:
      return PrintFailure::Error;
    case QPrinter::Aborted:
      return PrintFailure::AbortedInManager;
    default:
      return PrintFailure::None;
  }
}

// A queue that has gone since the printer was made, or that the spooler has stopped, takes no job.
bool QueueTakesJobs(const QPrinter& printer) {
  // A PDF file has no queue that could be asked.
  if (printer.outputFormat() == QPrinter::PdfFormat) return true;
  const QPrinterInfo queue = QPrinterInfo::printerInfo(printer.printerName());
  return !queue.isNull() && queue.state() != QPrinter::Error;
}

PrintFailure PrintPages(QPrinter& printer, int pageCount, const PageDrawer& drawPage,
                        AbortDialog& abort) {
  QPainter painter;
  if (!QueueTakesJobs(printer) || !painter.begin(&printer)) return PrintFailure::Error;
  // Pages count from 1, so 0 means that no page triggers the simulated cancel.
  const int cancelAfter = testPrinter ? testPrinter->cancelAfterPage : 0;
  // A page count of zero or less still prints one page.
  for (int page = 1; page <= std::max(pageCount, 1); ++page) {
    // Beginning the painter has already opened page 1, so only later pages need a new one.
    if (page > 1 && !printer.newPage()) {
      painter.end();
      return PrintFailure::Error;
    }
    // Saving and restoring keeps a page's pen, font or transform from reaching the next page. The
    // inner block ends the drawing context before the painter's state is restored.
    painter.save();
    {
      DrawingContext dc(std::make_unique<DrawingContext::Impl>(painter));
      dc.setOpaque(false);
      drawPage(dc, page);
    }
    painter.restore();
    if (page == cancelAfter) abort.cancel();
    // A cancel during the last page comes too late and the job completes: with three pages, a
    // cancel after page 2 aborts, one after page 3 does not. Asking cancelled() first lets the
    // dialog handle its events after the last page too.
    if (abort.cancelled() && page < pageCount) {
      printer.abort();
      painter.end();
      return PrintFailure::Canceled;
    }
  }
  const bool ended = painter.end();
  // The printer's state is asked first because it can tell an abort from an error, while a failed
  // end() only says that something went wrong.
  const PrintFailure state = FailureOfState(printer);
  if (state != PrintFailure::None) return state;
  return ended ? PrintFailure::None : PrintFailure::Error;
}

}  // namespace

struct Printer::Impl {
  // Members are built in the order of their declaration, so the bitmap must stay declared before
  // the context that is made on it.
  Impl() : printer(QPrinter::HighResolution), measureSurface(1, 1), measuring(measureSurface) {}
  QPrinter printer;
  bool toFile = false;
  bool fixedOrientation = false;
  Bitmap measureSurface;
  DrawingContext measuring;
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
  // Gives "'Report' not printed. Out of memory." for a document named Report; "Printing canceled."
  // keeps its single full stop.
  std::string text = "'" + document + "' not printed. " + reason;
  // The reasons that end in a full stop already have it.
  if (text.back() != '.') text += '.';
  return text;
}

Printer::Printer() : impl_(std::make_unique<Impl>()) {
  QPrinter& printer = impl_->printer;
  // With a test printer the queue is left null on purpose, which leads to the PDF branch and keeps
  // tests away from real queues.
  const QPrinterInfo queue = testPrinter ? QPrinterInfo() : DefaultQueue();
  if (queue.isNull()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    impl_->toFile = true;
  } else {
    printer.setPrinterName(queue.printerName());
  }
  if (testPrinter) impl_->fixedOrientation = testPrinter->fixedOrientation;
}

Printer::~Printer() = default;

bool Printer::printsToFile() const {
  return impl_->toFile;
}

bool Printer::canChangeOrientation() const {
  return !impl_->fixedOrientation;
}

void Printer::setPortrait(bool portrait) {
  // On a printer with fixed orientation the request is dropped silently, so callers that need to
  // know must ask canChangeOrientation first.
  if (!canChangeOrientation()) return;
  impl_->printer.setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

bool Printer::isPortrait() const {
  return impl_->printer.pageLayout().orientation() == QPageLayout::Portrait;
}

int Printer::pageWidth() const {
  return impl_->printer.width();
}

int Printer::pageHeight() const {
  return impl_->printer.height();
}

int Printer::dpiY() const {
  return impl_->printer.logicalDpiY();
}

DrawingContext& Printer::measuringContext() {
  return impl_->measuring;
}

int ScreenDpiY() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Adding 0.5 before the cast rounds to the nearest whole number: 95.6 becomes 96.
  return screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY() + 0.5)
                           : kFallbackScreenDpi;
}

PrintFailure RunPrintJob(Printer& printer, const std::string& document, Window* owner,
                         int pageCount, const PageDrawer& drawPage) {
  QPrinter& q = printer.impl().printer;
  q.setDocName(qt::ToQt(document));
  q.setCreator(QStringLiteral("Car Books"));
  // This value survives only when no output file was named, as PrintPages sets it otherwise.
  PrintFailure failure = PrintFailure::Canceled;
  if (!printer.printsToFile() || NameOutputFile(q, owner)) {
    // Destroyed in reverse order at the end of the block: the dialog goes first, then the owner is
    // enabled again, both before the message box appears.
    const DisabledOwner disabled(owner);
    AbortDialog abort(document, owner);
    failure = PrintPages(q, pageCount, drawPage, abort);
  }
  if (failure != PrintFailure::None) {
    MessageBox(owner, PrintFailureText(document, failure), kPrintErrorCaption, Icon::Stop,
               Buttons::Ok);
  }
  return failure;
}

namespace testing {

void UseTestPrinter(const TestPrinter& printer) {
  // A Printer takes its PDF output and fixed orientation from this when it is made, but the file
  // name and the cancel page are read when a job runs, so set it before making the Printer.
  testPrinter = printer;
}

void ClearTestPrinter() {
  testPrinter.reset();
}

}  // namespace testing

}  // namespace platform
