#include "book/book_program.h"

#include <cstdio>

#include "aids/bitmap_resources.h"
#include "aids/color_scheme.h"
#include "book/book_frame.h"
#include "book/hot_keys.h"
#include "platform/os/previous_instance.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace aids {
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

int CreateMainWindow(core::BookFrame& frame, const BookProgram& program) {
  if (!frame.create(program.createBookWindow())) {
    return frame.book() != nullptr && !frame.book()->hasBook() ? kBookOpenElsewhere : kNoFrame;
  }
  frame.setIconAfterFirstPaint(
      [icon = program.icon] { return ProgramIconSizes(icon, platform::kWindowIconSizes); });
  const platform::AcceleratorTable hotKeys = core::HotKeys();
  if (hotKeys.empty()) return kNoAccelerators;
  frame.setAccelerators(hotKeys);
  return kGood;
}

void CloseWhenTheSystemEnds(platform::Application& app, core::BookFrame& frame) {
  // A signal or the session's end closes the frame as the user's close would.
  app.onEndRequest([&frame] { frame.close(); });
  // One that came while the book was being opened closes it now that it is open.
  if (platform::Application::endRequestedBySystem()) frame.close();
  // Without a display no window works any more: the book is closed directly.
  app.onDisplayLost([&frame] {
    if (core::BookWindow* book = frame.book(); book != nullptr && book->hasBook()) {
      (void)book->closeBook(core::Closing::Unattended);  // the unattended close always ends
    }
  });
}

int RunBookProgram(platform::Application& app, const BookProgram& program) {
  app.setSpokenName(program.title);
  program.loadResources();
  if (platform::PreviousInstance(program.instanceName)) {
    platform::MessageBox(nullptr, "Program is already running.", "INFO",
                         platform::Icon::Information, platform::Buttons::Ok);
    return 0;
  }
  // A signal during the start closes the box that is open, as Escape would, and answers every
  // later one; the program ends as soon as its book is open.
  app.onEndRequest({});
  LoadColorScheme(program.colorFile);
  core::BookFrame frame(program.title);
  const int status = CreateMainWindow(frame, program);
  if (status == kBookOpenElsewhere) return 0;
  if (status != kGood) return ReportStartError(status);
  CloseWhenTheSystemEnds(app, frame);
  if (frame.isClosed()) return 0;
  return app.run();
}

}  // namespace aids
