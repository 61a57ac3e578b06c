/*
 * Starts the application and runs the installer from its own directory.
 */
#include "install/installer.h"
#include "platform/os/disk.h"
#include "platform/ui/application.h"

int main() {
  platform::Application application("install");
  return install::RunInstaller(platform::OwnDirectory());
}
