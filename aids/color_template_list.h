#pragma once
// Colour templates: whole colour schemes kept under a name in a template file (color_t.lst,
// color_t1.lst) as a sorted collection that has no type number in front.
#include <cstdint>
#include <memory>
#include <string>

#include "aids/color_scheme.h"
#include "core/sorted_collection.h"
#include "core/streamable.h"

namespace aids {

constexpr std::uint16_t kColorTemplateType = 8995;
constexpr std::uint16_t kColorTemplateListType = 8996;
constexpr int kColorTemplateNameLimit = 79;

class ColorTemplate : public core::Streamable {
 public:
  ColorTemplate() = default;
  ColorTemplate(std::string name, const ColorValues& values)
      : name(std::move(name)), values(values) {}

  std::uint16_t typeNumber() const override { return kColorTemplateType; }
  void store(core::ObjectStream& stream) const override;
  void load(core::ObjectStream& stream) override;

  std::string name;
  ColorValues values{};
};

// Ordered by name without regard to case; no two names equal that way.
class ColorTemplateList : public core::SortedCollection<std::unique_ptr<ColorTemplate>>,
                          public core::Streamable {
 public:
  ColorTemplateList() : SortedCollection(1, 1, false) {}

  int compare(const std::unique_ptr<ColorTemplate>& a,
              const std::unique_ptr<ColorTemplate>& b) const override;
  // The position of the template named `name` (any letter case), or -1.
  int find(const std::string& name) const;

  std::uint16_t typeNumber() const override { return kColorTemplateListType; }
  void store(core::ObjectStream& stream) const override;
  // Takes the templates that read whole; the first damaged one ends the list, and one whose name
  // repeats another is dropped.
  void load(core::ObjectStream& stream) override;
};

// Registers both stream types once; reading and writing the list make sure of it as well.
void RegisterColorTemplateTypes();

// The template file of the program: "color_t.lst" unless set otherwise.
const std::string& ColorTemplateFileName();
void SetColorTemplateFileName(std::string name);

// Reads the list from the file; false (and an empty list) when it does not open.
bool ReadColorTemplateList(const std::string& fileName, ColorTemplateList& list);
// Replaces the file by the list; false when it could not be written (the old file stays).
bool WriteColorTemplateList(const std::string& fileName, const ColorTemplateList& list);

}  // namespace aids
