#pragma once
// The application object of the trip book's tests.
#include "platform/application.h"

namespace pathwik::testing {

platform::Application& TripApp();

}  // namespace pathwik::testing
