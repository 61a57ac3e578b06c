#pragma once
// A program-defined message that carries one value by reference. The sender keeps the value alive
// while the message is handled (it is sent, never posted); the receiver reads it back through the
// same message object, so sender and receiver cannot disagree on what the long parameter holds.
#include <cstdint>

#include "platform/ui/window.h"

namespace platform {

template <typename Value>
struct ValueMessage {
  int number;

  // The long parameter that carries `value`.
  std::intptr_t param(const Value& value) const { return reinterpret_cast<std::intptr_t>(&value); }
  // Sends the message to `to` at once; `value` is valid until the receiver has returned.
  std::intptr_t send(Window& to, const Value& value) const {
    return to.sendMessage(number, 0, param(value));
  }
  // The value that a received message carries when it is this message, else none.
  const Value* valueOf(int received, std::intptr_t lParam) const {
    if (received != number || lParam == 0) return nullptr;
    return reinterpret_cast<const Value*>(lParam);
  }
};

}  // namespace platform
