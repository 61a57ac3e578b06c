/*
 * Carries a number and two pointer-sized integers as a Qt event, all fixed at construction and
 * recognisable by a type above QEvent::User.
 */
#pragma once
// A program-defined message posted to a window.
#include <QEvent>
#include <cstdint>

namespace platform::qt {

class MessageEvent : public QEvent {
 public:
  static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 24);
  MessageEvent(int number, std::intptr_t wParam, std::intptr_t lParam)
      : QEvent(kType), number(number), wParam(wParam), lParam(lParam) {}
  const int number;
  const std::intptr_t wParam;
  const std::intptr_t lParam;
};

}  // namespace platform::qt
