/*
 * Checks a frame window built around a client dialog: how the two line up, how accelerator keys
 * reach the dialog, when the icon is drawn and how closing is settled. Each test starts a Script,
 * hands a new Book to a Frame through create, and from then on reaches the dialog through
 * client(). The Book notes its commands in a vector that the test owns.
 */
#include "platform/ui/frame_window.h"

#include <gtest/gtest.h>

#include "platform/testing/testing.h"
#include "platform/ui/accelerator_table.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dialog.h"

namespace platform {
namespace {

class Book : public Dialog {
 public:
  explicit Book(std::vector<std::pair<int, int>>& commands)
      : Dialog({.name = "BOOK_DLG",
                .caption = "",
                .cx = 342,
                .cy = 268,
                .controls = {{110, ControlKind::PushButton, "Pg&Dn", 287, 224, 28, 14}}}),
        commands_(commands) {}
  void command(int id, int code) override { commands_.emplace_back(id, code); }

 private:
  // The vector must outlive the dialog, so each test declares it before the frame.
  std::vector<std::pair<int, int>>& commands_;
};

class Frame : public FrameWindow {
 public:
  Frame() : FrameWindow("Fendal") {}
  // The count rises before it is compared: 1 > 1 refuses, 2 > 1 agrees.
  bool canClose() override { return ++asked > 1; }  // refuses the first request
  int asked = 0;
};

TEST(FrameWindow, ClientFillsAFixedFrame) {
  testing::Script script;
  std::vector<std::pair<int, int>> commands;
  Frame frame;
  ASSERT_TRUE(frame.create(std::make_unique<Book>(commands)));
  EXPECT_EQ(frame.caption(), "Fendal");
  const Size client = frame.client()->pixelSize();
  EXPECT_EQ(frame.client()->screenRect().width(), client.width);
  // Equal origins mean that nothing of the frame lies between its client corner and the dialog's.
  EXPECT_EQ(frame.client()->clientToScreen({0, 0}), frame.clientToScreen({0, 0}));
  frame.setCaption("Fendal - /home/u/DATA.dat");
  EXPECT_EQ(frame.caption(), "Fendal - /home/u/DATA.dat");
}

TEST(FrameWindow, AcceleratorsBecomeClientCommands) {
  testing::Script script;
  std::vector<std::pair<int, int>> commands;
  Frame frame;
  ASSERT_TRUE(frame.create(std::make_unique<Book>(commands)));
  AcceleratorTable table;
  table.add({key::PageUp}, 111).add({key::PageDown, Ctrl}, 123);
  frame.setAccelerators(table);
  frame.client()->focus(110);
  frame.client()->pressKey({key::PageDown, Ctrl});
  frame.client()->pressKey({key::PageUp});
  frame.client()->pressKey({key::PageDown});  // not in the table
  // The commands come in the order of the key presses, not of the table's entries.
  EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{123, notify::Accelerator},
                                                        {111, notify::Accelerator}}));
  // Zero stands for no entry: modifiers must match exactly, so Shift with PageUp is not PageUp.
  EXPECT_EQ(table.find({key::PageUp, Shift}), 0);
}

TEST(FrameWindow, IconIsDrawnAfterTheFirstPaint) {
  testing::Script script;
  std::vector<std::pair<int, int>> commands;
  Frame frame;
  ASSERT_TRUE(frame.create(std::make_unique<Book>(commands)));
  int drawn = 0;
  frame.setIconAfterFirstPaint([&drawn] {
    ++drawn;
    return std::vector<Bitmap>{Bitmap(16, 16), Bitmap(32, 32)};
  });
  // Setting the callback does not run it.
  EXPECT_TRUE(frame.iconSizes().empty());
  frame.repaint();
  // Several passes give the work put off by the paint time to run, and would show a second
  // drawing.
  for (int pass = 0; pass < 3; ++pass) Application::processEvents();
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(frame.iconSizes(), (std::vector<Size>{{16, 16}, {32, 32}}));
}

TEST(FrameWindow, CloseAsksTheProgramFirst) {
  testing::Script script;
  std::vector<std::pair<int, int>> commands;
  Frame frame;
  ASSERT_TRUE(frame.create(std::make_unique<Book>(commands)));
  frame.close();
  EXPECT_FALSE(frame.isClosed());
  EXPECT_TRUE(frame.isVisible());
  frame.close();
  EXPECT_TRUE(frame.isClosed());
  EXPECT_FALSE(frame.isVisible());
}

}  // namespace
}  // namespace platform
