/*
 * Shows the help in a plain modal dialog and ignores how it was closed.
 */
#include "reports/print_options/print_options_help.h"

#include "platform/ui/dialog.h"
#include "reports/print_options/print_options_templates.h"

namespace reports {

void ShowPrintOptionsHelp(platform::Window* owner) {
  platform::Dialog dialog(PrintOptionsHelpTemplate());
  dialog.runModal(owner);
}

}  // namespace reports
