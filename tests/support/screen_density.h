#pragma once
// Dialogs at twice the scale: a test keeps the dialogs it shows, and the same test, run again at
// QT_SCALE_FACTOR=2, must give every control twice the place in device pixels (the same layout in
// dialog units) with every text still fitting its control. Screenshots of both runs are kept in
// the build's screenshots folder (NAME-1x.png, NAME-2x.png) for a look.
#include <map>
#include <string>
#include <vector>

#include "platform/testing/testing.h"

namespace platform {
class Bitmap;
class Dialog;
class PopupWindow;
}  // namespace platform

namespace testsupport {

using Layout = std::vector<platform::testing::ControlPlace>;

class DialogShots {
 public:
  // The dialog's layout as it is now, its own place first (kNoControl), and its screenshot.
  void keep(const std::string& name, platform::Dialog& dialog);
  // A window drawn by the program as one picture: its size and its screenshot.
  void keep(const std::string& name, const platform::Bitmap& picture);
  // A popup window: the screenshot of its client area and its outer size, since the window
  // manager's frame around it keeps its width in device pixels at every scale.
  void keep(const std::string& name, platform::PopupWindow& window);
  const std::map<std::string, Layout>& layouts() const { return layouts_; }

 private:
  std::map<std::string, Layout> layouts_;
};

// At the end of the test: in the test's own run, runs the test again at twice the scale and
// compares the layouts; in that second run, hands its layouts over.
void ExpectTheSameLayoutAtTwiceTheScale(const DialogShots& shots);

}  // namespace testsupport
