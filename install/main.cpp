/*
 * Creates the platform application first, then runs the installer from its own directory.
 */
#include "install/installer.h"
#include "platform/application.h"
#include "platform/disk.h"

int main() {
  platform::Application application("install");
  return install::RunInstaller(platform::OwnDirectory());
}
