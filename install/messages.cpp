#include "install/messages.h"

namespace install {

std::string InstalledText(const std::string& group) {
  return "The application installed on your hard disk! Open Program Manager and double-click on "
         "the program icon in the " +
         group + " Group.";
}

}  // namespace install
