#pragma once
// The printer as the reports see it: the default printer with the measurements the layout needs.
// One exists per print job and one per print options dialog.
#include <memory>

#include "platform/ui/printer.h"

namespace platform {
class Window;
}

namespace reports {

class ReportPrinter {
 public:
  // The default printer; switched to landscape at once when the global portrait flag is false.
  ReportPrinter();

  platform::Printer& device() { return device_; }
  int printerDpiY() const { return printerDpiY_; }
  int screenDpiY() const { return screenDpiY_; }
  // Horizontal printable size, re-read after each orientation change.
  int pageWidth() const { return pageWidth_; }
  int pageHeight() const { return device_.pageHeight(); }
  // The printer's drawing context for measuring, with the report font selected into it.
  platform::DrawingContext& measuringWithReportFont();
  // The same context with the printer's own default font (the summary measures its columns so).
  platform::DrawingContext& measuringWithDefaultFont();

 private:
  platform::Printer device_;
  int printerDpiY_;
  int screenDpiY_;
  int pageWidth_;

  friend void SetOrientation(ReportPrinter& printer, bool portrait);
};

// When the printer supports orientation: switches it, re-reads the page width and sets the global
// portrait flag; otherwise nothing changes.
void SetOrientation(ReportPrinter& printer, bool portrait);
// The report font becomes the default report font, measured with this printer.
void ResetReportFont(const ReportPrinter& printer);
// The font chooser over the report font (heights converted to screen pixels and back); on OK the
// chosen font becomes the report font. True when the user confirmed.
bool ChooseReportFont(ReportPrinter& printer, platform::Window* owner);

}  // namespace reports
