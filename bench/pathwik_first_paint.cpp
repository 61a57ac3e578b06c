// The trip book program as it starts, ending once its first spread is painted.
#include "pathwik/pathwik_app.h"
#include "platform/application.h"
#include "platform/first_paint.h"

int main() {
  pathwik::RegisterPathwikTypes();
  platform::Application app("PathwikApp");
  platform::EndProcessAfterFirstPaint();
  return aids::RunBookProgram(app, pathwik::PathwikProgram());
}
