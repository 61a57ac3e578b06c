/*
 * Implements the printing interfaces on top of QPrinter and hands them out through one C entry
 * point. The entry returns a shared factory, which makes a new device for each request. A device
 * is bound to a printer queue or to PDF output when constructed, and its other methods pass
 * straight to its QPrinter.
 */
#include "platform/modules/printing.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform::modules {
namespace {

// Falls back on the first queue listed when no default is set; a null result means there is no
// printer.
QPrinterInfo DefaultQueue() {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) return info;
  const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
  return all.isEmpty() ? QPrinterInfo() : all.front();
}

class QtPrintDevice final : public PrintDevice {
 public:
  explicit QtPrintDevice(bool toFile) : printer_(QPrinter::HighResolution) {
    const QPrinterInfo queue = toFile ? QPrinterInfo() : DefaultQueue();
    // PDF is also the fallback when no queue exists, so callers need printsToFile() to learn what
    // they got, even after passing false.
    if (queue.isNull()) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
    } else {
      printer_.setPrinterName(queue.printerName());
    }
  }

  bool printsToFile() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }
  void setPortrait(bool portrait) override {
    printer_.setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
  }
  bool isPortrait() const override {
    return printer_.pageLayout().orientation() == QPageLayout::Portrait;
  }
  int pageWidth() const override { return printer_.width(); }
  int pageHeight() const override { return printer_.height(); }
  int dpiY() const override { return printer_.logicalDpiY(); }
  void setDocument(const QString& name, const QString& creator) override {
    printer_.setDocName(name);
    printer_.setCreator(creator);
  }
  void setOutputFile(const QString& path) override { printer_.setOutputFileName(path); }
  bool takesJobs() const override {
    if (printsToFile()) return true;
    // Looked up afresh on each call, since a queue can vanish or fail after the device was made.
    const QPrinterInfo queue = QPrinterInfo::printerInfo(printer_.printerName());
    return !queue.isNull() && queue.state() != QPrinter::Error;
  }
  QPaintDevice& paintDevice() override { return printer_; }
  bool newPage() override { return printer_.newPage(); }
  void abort() override { printer_.abort(); }
  PrintFailure jobFailure() const override {
    switch (printer_.printerState()) {
      case QPrinter::Error:
        return PrintFailure::Error;
      case QPrinter::Aborted:
        return PrintFailure::AbortedInManager;
      default:
        return PrintFailure::None;
    }
  }

 private:
  QPrinter printer_;
};

class QtPrinting final : public Printing {
 public:
  std::unique_ptr<PrintDevice> defaultPrinter(bool toFile) override {
    return std::make_unique<QtPrintDevice>(toFile);
  }
};

}  // namespace
}  // namespace platform::modules

extern "C" __attribute__((visibility("default"))) void* CarbooksPrintingModule() {
  // Lives until the program ends and belongs to the module, so callers must not delete it.
  static platform::modules::QtPrinting printing;
  // The loader casts the void pointer straight back to the interface, so it must hold the address
  // of the Printing base.
  return static_cast<platform::modules::Printing*>(&printing);
}
