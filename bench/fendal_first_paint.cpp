// The expense book program as it starts, ending once its first spread is painted.
#include "fendal/fendal_app.h"
#include "platform/application.h"
#include "platform/first_paint.h"

int main() {
  fendal::RegisterFendalTypes();
  platform::Application app("FendalApp");
  platform::EndProcessAfterFirstPaint();
  return fendal::RunFendal(app);
}
