#pragma once
// "SAVE TEMPLATE" and "LOAD TEMPLATE" for colour templates. Each operation reads the template file
// anew and lets the list go at its end.
#include "aids/color_scheme.h"
#include "platform/ui/dialog_template.h"

namespace platform {
class Window;
}

namespace aids {

// The name of a template to save, the names of the templates to load from, and Delete there.
constexpr int kTemplateNameEdit = 101;
constexpr int kTemplateNameList = 101;
constexpr int kDeleteTemplate = 235;

// "RPT_SAVE": the name of a template to save.
platform::DialogTemplate SaveTemplateDialogTemplate();
// "RPT_LOAD": the names of the templates, with Delete.
platform::DialogTemplate LoadTemplateDialogTemplate();

// Asks for a name and saves `values` under it, replacing a template of that name when the user
// agrees. True when the file was written.
bool SaveColorTemplate(platform::Window* owner, const ColorValues& values);
// Lets the user choose a template (and delete some); true and its values when one was chosen.
bool LoadColorTemplate(platform::Window* owner, ColorValues& values);

}  // namespace aids
