#pragma once
// Controls and commands that the table of contents and the detail spread share: both are the
// two facing pages of the open book, with the spine between them and a page number under each.
#include "platform/ui/geometry.h"

namespace platform {
class Dialog;
}

namespace core {

// The framed pages, the spine between them and the page-number labels.
constexpr int kLeftPage = 127;
constexpr int kRightPage = 128;
constexpr int kSpine = 803;
constexpr int kLeftPageLabel = 270;
constexpr int kRightPageLabel = 271;

// The gap between the pages of `dialog` that the spine fills, measured on the screen: from the
// right edge of the left page to the left edge of the right one, and from the top of the right
// page to the bottom of the left one.
platform::Size GapBetweenPages(const platform::Dialog& dialog);

// Commands of both views.
namespace command {
constexpr int Search = 113;
constexpr int First = 122;
constexpr int Last = 123;
constexpr int New = 131;
}  // namespace command

}  // namespace core
