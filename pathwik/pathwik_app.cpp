/*
 * Joins the trip book's own parts to the shared book program: it registers the stream types, hooks
 * up pictures and help dialogs, and describes the program to be run.
 */
#include "pathwik/pathwik_app.h"

#include "aids/bitmap_resources.h"
#include "aids/color_template_list.h"
#include "core/book_types.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/regular_entry.h"
#include "pathwik/trip_help_texts.h"
#include "platform/ui/bitmap.h"
#include "reports/charts/chart_types.h"
#include "reports/print_options/report_template.h"

namespace pathwik {

void RegisterPathwikTypes() {
  core::RegisterBookTypes();
  aids::RegisterColorTemplateTypes();
  reports::RegisterChartTypes();
  RegisterRegularEntryTypes();
  reports::RegisterReportTemplateTypes();
}

void LoadResources() {
  platform::SetBitmapProvider(aids::BookBitmap);
  RegisterTripHelpDialogs();
}

aids::BookProgram PathwikProgram() {
  // LoadResources and the lambda are passed on without being called here, so the book window is
  // made only when the lambda is run.
  return {"pathwik",     kTitle,
          kColorFile,    aids::IconOf::Pathwik,
          LoadResources, [] { return std::make_unique<PathwikBookWindow>(kTitle); }};
}

}  // namespace pathwik
