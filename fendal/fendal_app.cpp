#include "fendal/fendal_app.h"

#include <cstdio>

#include "core/book_frame.h"
#include "core/book_types.h"
#include "fendal/fendal_book_window.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/previous_instance.h"

namespace fendal {
namespace {

constexpr const char* kTitle = "Fendal";

// The standard report of a failed start: Yes goes on to the end, No ends at once with the code.
int ReportStartError(int status) {
  char text[64];
  std::snprintf(text, sizeof text, "Error code = %d. Continue?", status);
  platform::MessageBox(nullptr, text, "Application Error", platform::Icon::Stop, platform::Buttons::YesNo);
  return status;
}

}  // namespace

void RegisterFendalTypes() { core::RegisterBookTypes(); }

int RunFendal(platform::Application& app) {
  if (platform::PreviousInstance("fendal")) {
    platform::MessageBox(nullptr, "Program is already running.", "INFO", platform::Icon::Information,
                         platform::Buttons::Ok);
    return 0;
  }
  core::BookFrame frame(kTitle);
  if (!frame.create(std::make_unique<FendalBookWindow>(kTitle))) return ReportStartError(-1);
  return app.run();
}

}  // namespace fendal
