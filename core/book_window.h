#pragma once
// The book window: the borderless child dialog that fills the frame, shows the book and owns its
// data file from creation to destruction. Each program plugs its own parts into its creation and
// its closing.
#include <memory>
#include <string>

#include "core/data_file.h"
#include "platform/dialog.h"

namespace platform {
class FrameWindow;
}

namespace core {

class BookWindow : public platform::Dialog {
 public:
  BookWindow(platform::DialogTemplate dialogTemplate, std::string title);
  ~BookWindow() override;

  // The creation steps: the program's book set-up, loading the data file, the program's remaining
  // set-up. Called once, before the window is shown.
  void createBook();
  // The first showing: the frame's caption becomes the title, " - " and the data file's name.
  void firstShow(platform::FrameWindow& frame);
  // The closing: the program's own steps, then the data file is saved and released.
  void closeBook();

  const std::string& title() const { return title_; }
  DataFile& dataFile() { return *dataFile_; }
  bool hasBook() const { return dataFile_ != nullptr; }
  std::string frameCaption() const;

 protected:
  // Sets the book up: creates the DataFile (identifier, field count), sets the sort key and
  // loads the program's own lists.
  virtual std::unique_ptr<DataFile> setUpBook() = 0;
  virtual void remainingSetUp() {}
  virtual void closingSteps() {}

 private:
  std::string title_;
  std::unique_ptr<DataFile> dataFile_;
};

}  // namespace core
