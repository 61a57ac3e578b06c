#pragma once
// The expense book's book window template.
#include "platform/dialog_template.h"

namespace fendal {

platform::DialogTemplate BookDialogTemplate();

}  // namespace fendal
