/*
 * Ties the default printer to the report settings: it prepares the measuring context, switches the
 * orientation and lets the user change the report font. That font's height is kept in printer
 * pixels, so the dpi values read at construction serve to convert it to and from the screen.
 */
#include "reports/engine/report_printer.h"

#include "platform/ui/font_dialog.h"
#include "reports/engine/report_font.h"
#include "reports/engine/report_settings.h"

namespace reports {

ReportPrinter::ReportPrinter()
    : printerDpiY_(device_.dpiY()),
      screenDpiY_(platform::ScreenDpiY()),
      pageWidth_(device_.pageWidth()) {
  if (!TheReportSettings().portrait) SetOrientation(*this, false);
}

platform::DrawingContext& ReportPrinter::measuringWithReportFont() {
  platform::DrawingContext& dc = device_.measuringContext();
  // Both measuring functions set their font on the same context, so the latest call decides which
  // font is measured with.
  dc.setFont(platform::Font(ReportFontRequest(TheReportSettings().font)));
  return dc;
}

// The printer's own font: the platform's default face at its screen size, in printer pixels.
platform::DrawingContext& ReportPrinter::measuringWithDefaultFont() {
  platform::FontRequest request;
  request.height = ConvertHeight(request.height, printerDpiY_, screenDpiY_);
  platform::DrawingContext& dc = device_.measuringContext();
  dc.setFont(platform::Font(request));
  return dc;
}

void SetOrientation(ReportPrinter& printer, bool portrait) {
  if (!printer.device_.canChangeOrientation()) return;
  printer.device_.setPortrait(portrait);
  // The width is cached, so it has to be read again once the device has turned.
  printer.pageWidth_ = printer.device_.pageWidth();
  TheReportSettings().portrait = portrait;
}

void ResetReportFont(const ReportPrinter& printer) {
  TheReportSettings().font = DefaultReportFont(printer.printerDpiY(), printer.screenDpiY());
}

bool ChooseReportFont(ReportPrinter& printer, platform::Window* owner) {
  ReportFontDescription& font = TheReportSettings().font;
  platform::FontRequest shown = ReportFontRequest(font);
  // Replaces the printer-pixel height that ReportFontRequest filled in, as the chooser works in
  // screen pixels.
  shown.height = ConvertHeight(font.height, printer.screenDpiY(), printer.printerDpiY());
  const std::optional<platform::FontRequest> chosen = platform::ChooseFontDialog(owner, shown);
  // Starting from the present font keeps the fields that are not taken from the chooser, such as
  // charSet and strikeOut.
  ReportFontDescription result = font;
  int height = shown.height;
  if (chosen) {
    result.setFace(chosen->face);
    result.weight = static_cast<std::int16_t>(chosen->weight);
    result.italic = chosen->italic ? 1 : 0;
    result.underline = chosen->underline ? 1 : 0;
    height = chosen->height;
  }
  // The height comes back in printer pixels whether the user confirmed or not.
  result.height =
      static_cast<std::int16_t>(ConvertHeight(height, printer.printerDpiY(), printer.screenDpiY()));
  font = result;
  return chosen.has_value();
}

}  // namespace reports
