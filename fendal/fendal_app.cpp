#include "fendal/fendal_app.h"

#include "aids/color_template_list.h"

#include <cstdio>

#include "aids/bitmap_resources.h"
#include "aids/color_scheme.h"
#include "core/book_frame.h"
#include "core/book_types.h"
#include "fendal/fendal_book_window.h"
#include "fendal/help_dialogs.h"
#include "fendal/hot_keys.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/message_box.h"
#include "platform/previous_instance.h"
#include "reports/chart_types.h"

namespace fendal {
namespace {

constexpr int kGood = 0;
constexpr int kNoFrame = -1;
constexpr int kNoAccelerators = -1;

// The standard report of a failed start; either answer ends the program with the code.
int ReportStartError(int status) {
  char text[64];
  std::snprintf(text, sizeof text, "Error code = %d. Continue?", status);
  platform::MessageBox(nullptr, text, "Application Error", platform::Icon::Stop,
                       platform::Buttons::YesNo);
  return status;
}

}  // namespace

void RegisterFendalTypes() {
  core::RegisterBookTypes();
  aids::RegisterColorTemplateTypes();
  reports::RegisterChartTypes();
}

void LoadResources() {
  platform::SetBitmapProvider(aids::BookBitmap);
  RegisterHelpDialogs();
}

int CreateMainWindow(core::BookFrame& frame) {
  if (!frame.create(std::make_unique<FendalBookWindow>(kTitle))) return kNoFrame;
  frame.setIcon(aids::ProgramIcon());
  const platform::AcceleratorTable hotKeys = HotKeys();
  if (hotKeys.empty()) return kNoAccelerators;
  frame.setAccelerators(hotKeys);
  return kGood;
}

int RunFendal(platform::Application& app) {
  LoadResources();
  if (platform::PreviousInstance("fendal")) {
    platform::MessageBox(nullptr, "Program is already running.", "INFO",
                         platform::Icon::Information, platform::Buttons::Ok);
    return 0;
  }
  aids::LoadColorScheme(kColorFile);
  core::BookFrame frame(kTitle);
  const int status = CreateMainWindow(frame);
  if (status != kGood) return ReportStartError(status);
  return app.run();
}

}  // namespace fendal
