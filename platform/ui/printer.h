#pragma once
// The system's default printer and print jobs on it. The printer is the spooler's default queue
// with its own page size, resolution and orientation; on a machine without any printer the pages
// go to a PDF file that the user names when the job starts. Sizes are printer pixels.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/drawing_context.h"

namespace platform {

class Window;

// The printing layer's reasons for a job that did not print.
enum class PrintFailure { None, OutOfMemory, OutOfDiskSpace, Canceled, AbortedInManager, Error };

// "'%s' not printed. %s." under the caption "Print Error".
inline constexpr const char* kPrintErrorCaption = "Print Error";
std::string PrintFailureText(const std::string& document, PrintFailure failure);

class Printer {
 public:
  // The default printer with its current device settings.
  Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer();

  // True when the machine has no printer and a job writes a PDF file.
  bool printsToFile() const;
  bool canChangeOrientation() const;
  // Switches the orientation when the printer can; the page metrics follow.
  void setPortrait(bool portrait);
  bool isPortrait() const;
  int pageWidth() const;   // horizontal printable size
  int pageHeight() const;  // vertical printable size
  int dpiY() const;
  // Text measured here has the printer's metrics; nothing is drawn.
  DrawingContext& measuringContext();

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// Vertical pixels per inch of the screen.
int ScreenDpiY();

// Draws page p (1 .. pageCount) of a document.
using PageDrawer = std::function<void(DrawingContext& dc, int page)>;

// Runs a print job named `document` on `printer`: every page started, drawn and ended in turn,
// with the abort dialog (the user can cancel between pages) and `owner` disabled while it runs. A
// job that fails or is cancelled is reported in the printing layer's message box; the result is
// None only when every page reached the printer or its file.
PrintFailure RunPrintJob(Printer& printer, const std::string& document, Window* owner,
                         int pageCount, const PageDrawer& drawPage);

}  // namespace platform
