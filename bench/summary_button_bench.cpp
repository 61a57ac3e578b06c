// Painting a summary button whose amounts need narrower faces: again with the same row, whose
// layout the button keeps, beside a new row before every painting, laid out afresh.
#include <benchmark/benchmark.h>

#include <memory>

#include "aids/summary_button.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dialog.h"
#include "platform/ui/drawing_context.h"

namespace {

constexpr int kButton = core::kFirstSummaryButton;

// The expense book's row with amounts too wide for their columns in the button's own face.
aids::ColumnList WideRow() {
  return {{"1998/01/05", 65, true},
          {"Fuel", 76, true},
          {"999,999.99", 55, false},
          {"-99,999,999.99", 66, false}};
}

class Page : public platform::Dialog {
 public:
  Page() : Dialog(Template()) {
    attach(kButton, std::make_unique<aids::SummaryButton>());
    createModeless(nullptr);
  }
  aids::SummaryButton& button() {
    return static_cast<aids::SummaryButton&>(*customControl(kButton));
  }

 private:
  static platform::DialogTemplate Template() {
    platform::DialogTemplate t;
    t.name = "PAGE";
    t.cx = 170;
    t.cy = 40;
    t.controls.push_back({kButton, platform::ControlKind::Custom, "", 6, 14, 150, 12});
    return t;
  }
};

void Paint(benchmark::State& state, bool newRow) {
  Page page;
  page.button().setColumns(WideRow());
  platform::Bitmap picture(page.button().size().width, page.button().size().height);
  for (auto _ : state) {
    aids::ColumnList row = WideRow();
    if (newRow) page.button().setColumns(std::move(row));
    platform::DrawingContext dc(picture);
    page.button().paint(dc);
  }
}

void BM_PaintSameRow(benchmark::State& state) {
  Paint(state, false);
}
void BM_PaintNewRow(benchmark::State& state) {
  Paint(state, true);
}
BENCHMARK(BM_PaintSameRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintNewRow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  platform::Application app("SummaryButtonBench");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
