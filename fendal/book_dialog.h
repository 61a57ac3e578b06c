#pragma once
// The expense book's book window template.
#include "platform/ui/dialog_template.h"

namespace fendal {

platform::DialogTemplate BookDialogTemplate();

}  // namespace fendal
