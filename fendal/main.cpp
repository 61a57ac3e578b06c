#include "fendal/fendal_app.h"
#include "platform/application.h"

int main() {
  fendal::RegisterFendalTypes();
  platform::Application app("FendalApp");
  return fendal::RunFendal(app);
}
