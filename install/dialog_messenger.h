#pragma once
// Messages shown as message boxes owned by a window, each stop-icon message after a beep.
#include "install/messages.h"

namespace platform {
class Window;
}

namespace install {

class DialogMessenger : public Messenger {
 public:
  explicit DialogMessenger(platform::Window* owner) : owner_(owner) {}
  platform::Answer show(const Message& message) override;
  platform::Answer show(const std::string& text, const Message& kind) override;
  void beep() override;

 private:
  platform::Window* owner_;
};

}  // namespace install
