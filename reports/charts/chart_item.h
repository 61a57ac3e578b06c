#pragma once
// The values of a chart: labelled numbers in the order they were added, or in descending order of
// value.
#include <cstdint>
#include <memory>
#include <string>

#include "core/collection.h"
#include "core/streamable.h"

namespace reports {

constexpr std::uint16_t kChartItemType = 1980;
constexpr std::uint16_t kChartItemListType = 1981;

struct ChartItem : core::Streamable {
  ChartItem() = default;
  ChartItem(std::string label, double value) : label(std::move(label)), value(value) {}

  std::string label;
  double value = 0;

  std::uint16_t typeNumber() const override { return kChartItemType; }
  void store(core::ObjectStream& stream) const override;
  void load(core::ObjectStream& stream) override;
};

class ChartItemList : public core::Collection<std::unique_ptr<ChartItem>>, public core::Streamable {
 public:
  explicit ChartItemList(bool byValue = false) : Collection(10, 5), byValue_(byValue) {}

  bool byValue() const { return byValue_; }
  const ChartItem& item(int index) const { return *at(index); }

  // An item with exactly this label takes the new value (and, by value, its new place); otherwise
  // a new item goes in before the first smaller value (by value) or at the end.
  void addItem(const std::string& label, double value);

  std::uint16_t typeNumber() const override { return kChartItemListType; }
  void store(core::ObjectStream& stream) const override;
  // Reads the items in the stream's order; reading stops at the first failure.
  void load(core::ObjectStream& stream) override;

 private:
  void place(std::unique_ptr<ChartItem> item);

  bool byValue_;
};

}  // namespace reports
