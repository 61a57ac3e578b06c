#pragma once
// The printing module: the spooler's printers through the toolkit's printing library, which only
// the module links. The printing layer (platform/ui/printer.cpp) keeps everything else: the abort
// dialog, the output file's name, the pages drawn through a QPainter on the module's device and
// the messages.
#include <QPaintDevice>
#include <QString>
#include <memory>

#include "platform/ui/printer.h"

namespace platform::modules {

inline constexpr const char* kPrintingFile = "carbooks_printing.so";
// extern "C" void* CarbooksPrintingModule(): the module's Printing, as a void pointer.
inline constexpr const char* kPrintingEntry = "CarbooksPrintingModule";

// One printer at high resolution; sizes are its pixels.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // True when the pages go to a PDF file, whose name must be set before the job starts.
  virtual bool printsToFile() const = 0;
  virtual void setPortrait(bool portrait) = 0;
  virtual bool isPortrait() const = 0;
  virtual int pageWidth() const = 0;
  virtual int pageHeight() const = 0;
  virtual int dpiY() const = 0;
  virtual void setDocument(const QString& name, const QString& creator) = 0;
  virtual void setOutputFile(const QString& path) = 0;
  // A queue that has gone since the printer was made, or that the spooler has stopped, takes no
  // job; a file always does.
  virtual bool takesJobs() const = 0;
  // What a QPainter draws the pages on.
  virtual QPaintDevice& paintDevice() = 0;
  virtual bool newPage() = 0;
  virtual void abort() = 0;
  // What the spooler says of the job: None, Error or AbortedInManager.
  virtual PrintFailure jobFailure() const = 0;
};

class Printing {
 public:
  // The spooler's default queue, or any queue when none is the default; a PDF file when there is
  // none or `toFile`.
  virtual std::unique_ptr<PrintDevice> defaultPrinter(bool toFile) = 0;

 protected:
  ~Printing() = default;
};

}  // namespace platform::modules
