#include "fendal/book_dialog.h"

namespace fendal {

platform::DialogTemplate BookDialogTemplate() {
  platform::DialogTemplate t;
  t.name = "BOOK_DLG";
  t.cx = 342;
  t.cy = 268;
  return t;
}

}  // namespace fendal
