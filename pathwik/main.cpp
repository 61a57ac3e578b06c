#include "pathwik/pathwik_app.h"
#include "platform/application.h"

int main() {
  pathwik::RegisterPathwikTypes();
  platform::Application app("PathwikApp");
  return aids::RunBookProgram(app, pathwik::PathwikProgram());
}
