#pragma once
// The right-click help: a small modal dialog drawn in cyan with black labels and a grey drop
// shadow below and to the right of it, which follows the dialog when it moves.
#include <memory>

#include "platform/ui/color.h"
#include "platform/ui/dialog.h"

namespace platform {
class ShadowWindow;
class MoveWatch;
}  // namespace platform

namespace aids {

constexpr platform::Color kHelpBackground{0, 255, 255};
constexpr platform::Color kHelpText = platform::kBlack;
constexpr int kShadowDepth = 10;

class HelpDialog : public platform::Dialog {
 public:
  explicit HelpDialog(platform::DialogTemplate resource);
  ~HelpDialog() override;

  void setUp() override;

  // The two shadows' screen rectangles; empty while there are none.
  platform::Rect shadowBelow() const;
  platform::Rect shadowRight() const;

 private:
  // Creates both shadows again at the dialog's present place.
  void placeShadows();
  void removeShadows();
  // Only a move to another place makes them again.
  void followMove();

  std::unique_ptr<platform::ShadowWindow> below_;
  std::unique_ptr<platform::ShadowWindow> right_;
  std::unique_ptr<platform::MoveWatch> watch_;
  platform::Rect placedAt_;
};

// Runs help resource `helpNumber` (aids/help_resources.h) modally to `owner`; the result is not
// used. A number without a resource shows nothing.
void ShowHelp(platform::Window* owner, int helpNumber);

}  // namespace aids
