#pragma once
// The application object of the trip book's tests.
#include "platform/ui/application.h"

namespace pathwik::testing {

platform::Application& TripApp();

}  // namespace pathwik::testing
