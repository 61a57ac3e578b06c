// Printing and the serial port when their module cannot be loaded: missing, not a shared object,
// or a shared object without the module's entry point. The user meets the failure path of a
// printer or a port that is not there, and nothing of the job is begun.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <filesystem>

#include "platform/modules/printing.h"
#include "platform/modules/serial_line.h"
#include "platform/os/module_loader.h"
#include "platform/os/serial_port.h"
#include "platform/testing/print_testing.h"
#include "platform/testing/testing.h"
#include "platform/ui/printer.h"
#include "tests/support/hex.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

const fs::path kBuiltModules = CARBOOKS_MODULE_FOLDER;

enum class Fault { Missing, NotASharedObject, NoEntryPoint };
constexpr Fault kFaults[] = {Fault::Missing, Fault::NotASharedObject, Fault::NoEntryPoint};

// While it lives, modules are looked for in a folder where `file` is missing, is not a shared
// object, or is a copy of the built module `other`, which has another entry point.
class BrokenModuleFolder {
 public:
  BrokenModuleFolder(const std::string& file, Fault fault, const std::string& other) {
    if (fault == Fault::NotASharedObject)
      folder_.write(file,
                    "\x7f"
                    "ELF and no more");
    if (fault == Fault::NoEntryPoint) fs::copy_file(kBuiltModules / other, folder_.path() / file);
    testing::SetModuleFolder(folder_.path().string());
  }
  ~BrokenModuleFolder() { testing::SetModuleFolder(""); }

 private:
  testsupport::TempFolder folder_;
};

TEST(Modules, APrintJobWithoutThePrintingModuleFailsWithThePrintingLayersMessage) {
  for (const Fault fault : kFaults) {
    SCOPED_TRACE(static_cast<int>(fault));
    testsupport::TempFolder out;
    BrokenModuleFolder folder(modules::kPrintingFile, fault, modules::kSerialFile);
    // As on a machine without printers, where the job would first ask for the file's name.
    testing::UseTestPrinter({.pdfFile = out.file("out.pdf"), .fileFromDialog = true});
    testing::Script script;
    script.answer("'Book' not printed. Error encountered during print.", kPrintErrorCaption,
                  Answer::Ok);
    Printer printer;
    EXPECT_GT(printer.pageWidth(), 0);
    EXPECT_GT(printer.pageHeight(), printer.pageWidth());
    EXPECT_GT(printer.dpiY(), 0);
    EXPECT_FALSE(printer.canChangeOrientation());
    printer.setPortrait(false);
    EXPECT_TRUE(printer.isPortrait());
    int pagesDrawn = 0;
    EXPECT_EQ(RunPrintJob(printer, "Book", nullptr, 2, [&](DrawingContext&, int) { ++pagesDrawn; }),
              PrintFailure::Error);
    EXPECT_EQ(pagesDrawn, 0);
    EXPECT_TRUE(script.fileDialogs().empty());
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].icon, Icon::Stop);
    EXPECT_FALSE(out.exists("out.pdf"));
    testing::ClearTestPrinter();
  }
}

TEST(Modules, WithoutTheSerialModuleAPortCannotBeOpened) {
  int modem = -1;
  int device = -1;
  char name[128];
  ASSERT_EQ(openpty(&modem, &device, name, nullptr, nullptr), 0);
  testing::SetSerialDeviceMap({{"COM2", name}});
  for (const Fault fault : kFaults) {
    SCOPED_TRACE(static_cast<int>(fault));
    BrokenModuleFolder folder(modules::kSerialFile, fault, modules::kPrintingFile);
    SerialPort port;
    EXPECT_FALSE(port.open("COM2", 1024));
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.applySettings("COM2:12,n,8,1"));
    EXPECT_EQ(port.write("ATDT123\r"), 0);
    EXPECT_TRUE(port.close()) << "nothing is held";
  }
  // Where the module is found, the same port opens.
  SerialPort port;
  EXPECT_TRUE(port.open("COM2", 1024));
  testing::ClearSerialDeviceMap();
  ::close(modem);
  ::close(device);
}

}  // namespace
}  // namespace platform
