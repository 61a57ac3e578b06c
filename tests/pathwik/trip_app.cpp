#include "tests/pathwik/trip_app.h"

namespace pathwik::testing {

platform::Application& TripApp() {
  // Kept to the end of the process: destroyed among the exit handlers, it would outlive parts of
  // the toolkit that it still releases.
  static auto* app = new platform::Application("PathwikTest");
  return *app;
}

}  // namespace pathwik::testing
