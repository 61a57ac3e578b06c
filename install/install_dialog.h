#pragma once
// "INSTALL_DLG": the target directory, "Continue" once per program, then the copying under the
// timer with its progress bar. Ends with kOk when everything was copied and the Program Manager
// step ran, with kCancel otherwise, the installation's changes then undone.
#include <memory>

#include "install/dialog_messenger.h"
#include "install/installation.h"
#include "platform/ui/dialog.h"

namespace install {

class ProgressBar;

class InstallDialog : public platform::Dialog {
 public:
  InstallDialog(FileList list, std::string sourceDirectory, Mode mode, char ownDrive);
  ~InstallDialog() override;

  const Installation& installation() const { return *installation_; }

 private:
  void setUp() override;
  void command(int id, int notifyCode) override;
  void timer(int id) override;

  void showProposal();
  void continueClicked();
  void endUnfinished();
  void startCopying();
  void showProgress();

  DialogMessenger messenger_;
  std::unique_ptr<Installation> installation_;
  ProgressBar* progressBar_;  // owned by the dialog
};

}  // namespace install
