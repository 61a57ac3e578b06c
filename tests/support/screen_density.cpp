/*
 * Compares a test's window layouts at two scales by running the test twice. Each keep() saves a
 * screenshot and records places in device pixels under a name. The final check then starts the
 * same executable again for the current test alone, with a doubled scale factor and the path of a
 * temporary file in its environment. That second run writes its layouts to the file and stops
 * there; the first reads them back and matches them control by control.
 */
#include "tests/support/screen_density.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ui/bitmap.h"
#include "platform/ui/dialog.h"
#include "platform/ui/popup_window.h"

namespace testsupport {
namespace {

namespace fs = std::filesystem;
using platform::testing::ControlPlace;

// Set in the run at twice the scale: the file that takes its layouts.
constexpr const char* kHandOver = "CARBOOKS_LAYOUT_AT_DOUBLE_SCALE";

// One line a control: its text goes on one line too.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// A "dialog NAME" line opens each layout, then one line a control: id, left, top, right, bottom,
// fit flag, text. Read depends on this order.
void Write(std::ostream& out, const std::map<std::string, Layout>& layouts) {
  for (const auto& [name, layout] : layouts) {
    out << "dialog " << name << "\n";
    for (const ControlPlace& p : layout) {
      out << p.id << ' ' << p.pixels.left << ' ' << p.pixels.top << ' ' << p.pixels.right << ' '
          << p.pixels.bottom << ' ' << p.textFits << ' ' << OneLine(p.text) << "\n";
    }
  }
}

std::map<std::string, Layout> Read(std::istream& in) {
  std::map<std::string, Layout> layouts;
  Layout* layout = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("dialog ")) {
      layout = &layouts[line.substr(7)];
      continue;
    }
    std::istringstream fields(line);
    ControlPlace p{};
    fields >> p.id >> p.pixels.left >> p.pixels.top >> p.pixels.right >> p.pixels.bottom >>
        p.textFits;
    // Drops the one space after the flag, so that the text keeps its own leading spaces and may be
    // empty.
    fields.get();
    std::getline(fields, p.text);
    if (layout != nullptr) layout->push_back(p);
  }
  return layouts;
}

// Runs this test alone in a new process at QT_SCALE_FACTOR=2; its layouts, or none when it failed.
std::map<std::string, Layout> RunAtTwiceTheScale() {
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter =
      std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
  // The parent's process id keeps test processes that run side by side from sharing a file.
  const fs::path out = fs::temp_directory_path() / ("layout-" + std::to_string(::getpid()));
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("QT_SCALE_FACTOR", "2", 1);
    ::setenv(kHandOver, out.c_str(), 1);
    ::execl("/proc/self/exe", "density", filter.c_str(), nullptr);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // An exit status of 0 also means that the second run's own checks passed.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run at scale 2 failed";
  std::ifstream in(out);
  std::map<std::string, Layout> layouts = Read(in);
  fs::remove(out);
  return layouts;
}

// One device pixel of rounding is allowed: 33 at scale 1 matches 65 to 67 at scale 2.
bool Twice(int single, int doubled) {
  return std::abs(doubled - 2 * single) <= 1;
}

void ExpectTwice(const std::string& dialog, const Layout& single, const Layout& doubled) {
  // Guards the indexing below; a mismatch ends only this dialog's comparison, and the caller goes
  // on with the next.
  ASSERT_EQ(single.size(), doubled.size()) << dialog;
  for (std::size_t i = 0; i < single.size(); ++i) {
    const ControlPlace& a = single[i];
    const ControlPlace& b = doubled[i];
    const std::string where = dialog + " control " + std::to_string(a.id) + " \"" + a.text + "\"";
    EXPECT_EQ(a.id, b.id) << where;
    EXPECT_TRUE(Twice(a.pixels.left, b.pixels.left) && Twice(a.pixels.top, b.pixels.top) &&
                Twice(a.pixels.right, b.pixels.right) && Twice(a.pixels.bottom, b.pixels.bottom))
        << where << ": " << a.pixels.left << "," << a.pixels.top << "-" << a.pixels.right << ","
        << a.pixels.bottom << " became " << b.pixels.left << "," << b.pixels.top << "-"
        << b.pixels.right << "," << b.pixels.bottom;
    EXPECT_TRUE(a.textFits) << where << " is cut at scale 1";
    EXPECT_TRUE(b.textFits) << where << " is cut at scale 2";
  }
}

}  // namespace

void DialogShots::keep(const std::string& name, platform::Dialog& dialog) {
  // This overload replaces whatever stood under the name, so it must run before the controls are
  // appended.
  keep(name, platform::testing::Snapshot(dialog, platform::kNoControl));
  for (const ControlPlace& p : platform::testing::ControlPlaces(dialog))
    layouts_[name].push_back(p);
}

void DialogShots::keep(const std::string& name, const platform::Bitmap& picture) {
  const fs::path folder = CARBOOKS_SCREENSHOTS;
  fs::create_directories(folder);
  const int scale = static_cast<int>(picture.ratio() + 0.5);
  EXPECT_TRUE(picture.save((folder / (name + "-" + std::to_string(scale) + "x.png")).string()));
  layouts_[name] = {{platform::kNoControl,
                     name,
                     {0, 0, picture.pixelSize().width, picture.pixelSize().height},
                     true}};
}

void DialogShots::keep(const std::string& name, platform::PopupWindow& window) {
  const platform::Bitmap picture = window.snapshot();
  keep(name, picture);
  const platform::Rect outer = window.screenRect();
  // The entry made from the client picture takes the outer size instead, rounded to device pixels:
  // 301 wide at ratio 1.5 is 451.5, kept as 452.
  layouts_[name].front().pixels = {0, 0, static_cast<int>(outer.width() * picture.ratio() + 0.5),
                                   static_cast<int>(outer.height() * picture.ratio() + 0.5)};
}

void ExpectTheSameLayoutAtTwiceTheScale(const DialogShots& shots) {
  // Only the second run has this variable; returning here keeps it from starting a third.
  if (const char* handOver = std::getenv(kHandOver)) {
    std::ofstream out(handOver);
    Write(out, shots.layouts());
    return;
  }
  ASSERT_FALSE(shots.layouts().empty());
  const std::map<std::string, Layout> doubled = RunAtTwiceTheScale();
  for (const auto& [name, layout] : shots.layouts()) {
    ASSERT_TRUE(doubled.contains(name)) << name << " was not shown at scale 2";
    ExpectTwice(name, layout, doubled.at(name));
  }
}

}  // namespace testsupport
