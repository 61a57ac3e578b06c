/*
 * Holds the help templates in one program-wide map that registration fills and lookups read.
 */
#include "aids/help_resources.h"

#include <map>
#include <string>
#include <utility>

namespace aids {
namespace {

// Built on first use, so registering works even during static initialization.
std::map<int, platform::DialogTemplate>& Resources() {
  static std::map<int, platform::DialogTemplate> resources;
  return resources;
}

}  // namespace

void RegisterHelpResource(int number, platform::DialogTemplate resource) {
  resource.name = std::to_string(number);
  Resources().insert_or_assign(number, std::move(resource));
}

// The pointer leads into the map: clearing ends it, and registering the number again changes the
// template it points to.
const platform::DialogTemplate* FindHelpResource(int number) {
  auto it = Resources().find(number);
  return it != Resources().end() ? &it->second : nullptr;
}

void ClearHelpResources() {
  Resources().clear();
}

}  // namespace aids
