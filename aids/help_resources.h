#pragma once
// The help dialog resources of a program, by number: each program registers its own at start.
#include "platform/ui/dialog_template.h"

namespace aids {

// The resource's template name becomes its number written out; a number given again replaces the
// earlier resource.
void RegisterHelpResource(int number, platform::DialogTemplate resource);
// Null when the program has no resource of that number.
const platform::DialogTemplate* FindHelpResource(int number);
void ClearHelpResources();

}  // namespace aids
