#include "install/install_dialog.h"

#include "install/progress_bar.h"
#include "install/templates.h"
#include "platform/ui/message_box.h"

namespace install {
namespace {

constexpr int kCopyTimer = 1;
constexpr int kCopyMilliseconds = 1000;
constexpr int kDirectoryLength = 127;

}  // namespace

InstallDialog::InstallDialog(FileList list, std::string sourceDirectory, Mode mode, char ownDrive)
    : Dialog(InstallTemplate()),
      messenger_(this),
      installation_(std::make_unique<Installation>(std::move(list), std::move(sourceDirectory),
                                                   mode, ownDrive, messenger_)) {
  auto progressBar = std::make_unique<ProgressBar>();
  progressBar_ = progressBar.get();
  attach(kProgressBar, std::move(progressBar));
}

InstallDialog::~InstallDialog() = default;

void InstallDialog::setUp() {
  setBackground(kCyan);
  setControlColors(kDirectoryField, platform::kBlack, platform::kWhite);
  setTextLimit(kDirectoryField, kDirectoryLength);
  showProposal();
}

// The program being handled, after searching for it in an upgrade.
void InstallDialog::showProposal() {
  bool upgrade = installation_->mode() == Mode::Upgrade;
  if (upgrade) {
    setCaption(kSearchingCaption);
    repaint();
  }
  Proposal proposal = installation_->propose();
  setText(kDirectoryField, proposal.directory);
  setText(kExplanation, proposal.explanation);
  if (!proposal.caption.empty()) setCaption(proposal.caption);
  if (upgrade) platform::Beep();
}

void InstallDialog::command(int id, int notifyCode) {
  if (notifyCode != platform::notify::Clicked) return;
  if (id == 1) continueClicked();
  if (id == 2) endUnfinished();
}

// Whatever this installation changed goes before the closing message is shown.
void InstallDialog::endUnfinished() {
  stopTimer(kCopyTimer);
  installation_->abandon();
  end(platform::kCancel);
}

void InstallDialog::continueClicked() {
  if (installation_->copying()) return;
  switch (installation_->continueWith(text(kDirectoryField))) {
    case Installation::Outcome::Failed:
      endUnfinished();
      break;
    case Installation::Outcome::StayOpen:
      break;
    case Installation::Outcome::NextProgram:
      showProposal();
      break;
    case Installation::Outcome::Copying:
      startCopying();
      break;
  }
}

// The accepted directory stays what the copying uses: the field and "Continue" rest meanwhile.
// The focus goes to the progress bar first, where Enter reaches no button: left to itself it would
// pass from the disabled control to "Exit Installation", and the next Enter would end the
// installation.
void InstallDialog::startCopying() {
  focus(kProgressBar);
  enableControl(1, false);
  enableControl(kDirectoryField, false);
  showProgress();
  startTimer(kCopyTimer, kCopyMilliseconds);
}

void InstallDialog::timer(int id) {
  if (id != kCopyTimer) return;
  switch (installation_->tick()) {
    case Installation::Step::Installed:
      end(platform::kOk);
      break;
    case Installation::Step::Failed:
      endUnfinished();
      break;
    case Installation::Step::Copying:
      showProgress();
      startTimer(kCopyTimer, kCopyMilliseconds);
      break;
  }
}

void InstallDialog::showProgress() {
  setCaption(installation_->caption());
  progressBar_->setPercent(installation_->progress());
}

}  // namespace install
