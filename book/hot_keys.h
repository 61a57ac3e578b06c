#pragma once
// "HOTKEYS": the paging keys of the table of contents.
#include "platform/ui/accelerator_table.h"

namespace core {

platform::AcceleratorTable HotKeys();

}  // namespace core
