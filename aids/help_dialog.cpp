#include "aids/help_dialog.h"

#include <utility>

#include "aids/help_resources.h"
#include "platform/ui/shadow_window.h"

namespace aids {

HelpDialog::HelpDialog(platform::DialogTemplate resource) : Dialog(std::move(resource)) {}

HelpDialog::~HelpDialog() = default;

// The shadows come once the dialog is on the screen, above the windows under them; they go while
// another program is active, so that they never lie over its windows.
void HelpDialog::setUp() {
  setBackground(kHelpBackground);
  watch_ = std::make_unique<platform::MoveWatch>(
      *this, [this] { followMove(); }, [this] { placeShadows(); }, [this] { removeShadows(); });
}

platform::Rect HelpDialog::shadowBelow() const {
  return below_ ? below_->screenRect() : platform::Rect{};
}

platform::Rect HelpDialog::shadowRight() const {
  return right_ ? right_->screenRect() : platform::Rect{};
}

void HelpDialog::followMove() {
  if (exists() && (!below_ || screenRect() != placedAt_)) placeShadows();
}

void HelpDialog::placeShadows() {
  removeShadows();
  if (!exists()) return;
  const platform::Rect r = screenRect();
  placedAt_ = r;
  below_ = std::make_unique<platform::ShadowWindow>(platform::Rect{
      r.left + kShadowDepth, r.bottom, r.right + kShadowDepth, r.bottom + kShadowDepth});
  right_ = std::make_unique<platform::ShadowWindow>(platform::Rect{
      r.right, r.top + kShadowDepth, r.right + kShadowDepth, r.bottom + kShadowDepth});
}

void HelpDialog::removeShadows() {
  below_.reset();
  right_.reset();
}

void ShowHelp(platform::Window* owner, int helpNumber) {
  const platform::DialogTemplate* resource = FindHelpResource(helpNumber);
  if (resource == nullptr) return;
  HelpDialog dialog(*resource);
  dialog.runModal(owner);
}

}  // namespace aids
