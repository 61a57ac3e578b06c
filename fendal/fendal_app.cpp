/*
 * Assembles the expense book program: it registers the stream types, installs the bitmap and help
 * sources, and describes the program to the shared book runner. RegisterFendalTypes comes first in
 * main, while LoadResources is left for the runner to call.
 */
#include "fendal/fendal_app.h"

#include "aids/bitmap_resources.h"
#include "aids/color_template_list.h"
#include "core/book_types.h"
#include "fendal/fendal_book_window.h"
#include "fendal/help_dialogs.h"
#include "platform/ui/bitmap.h"
#include "reports/charts/chart_types.h"

namespace fendal {

void RegisterFendalTypes() {
  core::RegisterBookTypes();
  aids::RegisterColorTemplateTypes();
  reports::RegisterChartTypes();
}

void LoadResources() {
  platform::SetBitmapProvider(aids::BookBitmap);
  RegisterHelpDialogs();
}

// LoadResources and the window factory are passed as functions, so building this description
// neither loads anything nor opens a window.
aids::BookProgram FendalProgram() {
  return {"fendal",      kTitle,
          kColorFile,    aids::IconOf::Fendal,
          LoadResources, [] { return std::make_unique<FendalBookWindow>(kTitle); }};
}

int CreateMainWindow(core::BookFrame& frame) {
  return aids::CreateMainWindow(frame, FendalProgram());
}

int RunFendal(platform::Application& app) {
  return aids::RunBookProgram(app, FendalProgram());
}

}  // namespace fendal
