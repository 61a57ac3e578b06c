/*
 * Works out the spine's size from two page rectangles: facing edges at 300 and 320 give a width of
 * 20.
 */
#include "book/book_controls.h"

#include "platform/ui/dialog.h"

namespace core {

platform::Size GapBetweenPages(const platform::Dialog& dialog) {
  const platform::Rect left = dialog.controlScreenRect(kLeftPage);
  const platform::Rect right = dialog.controlScreenRect(kRightPage);
  return {right.left - left.right, left.bottom - right.top};
}

}  // namespace core
