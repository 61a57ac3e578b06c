/*
 * Turns the list of named colour schemes into bytes and back, and keeps the name of the template
 * file in the shared program state. Reading registers the stream types, empties the list, loads
 * the file into a memory stream and inserts its templates one at a time. Writing goes through a
 * memory stream too, and the file is written only if that stream still reports no error. The store
 * and load methods must keep the same order of fields, because the data carries no field names.
 */
#include "aids/color_template_list.h"

#include "aids/aids_state.h"
#include "core/collection_stream.h"
#include "core/object_stream.h"
#include "core/settings_file.h"
#include "core/type_registry.h"

namespace aids {
namespace {

// Type number, an empty name and the eighteen values.
constexpr int kMinTemplateBytes = 2 + 2 + kColorSchemeBytes;

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Only a to z are folded, so accented letters still differ by case. Bytes compare as unsigned,
// which puts those above 127 after the ASCII letters. When one name begins the other, the shorter
// comes first: "blue" equals "BLUE" and precedes "Blues".
int CompareNames(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(Upper(a[i]));
    auto y = static_cast<unsigned char>(Upper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

template <typename T>
std::unique_ptr<core::Streamable> Create() {
  return std::make_unique<T>();
}

}  // namespace

void ColorTemplate::store(core::ObjectStream& stream) const {
  stream.writeStr16(name);
  for (std::uint32_t value : values) stream.writeLong(value);
}

void ColorTemplate::load(core::ObjectStream& stream) {
  name = stream.readStr16();
  for (std::uint32_t& value : values) value = stream.readLong();
}

int ColorTemplateList::compare(const std::unique_ptr<ColorTemplate>& a,
                               const std::unique_ptr<ColorTemplate>& b) const {
  return CompareNames(a->name, b->name);
}

int ColorTemplateList::find(const std::string& name) const {
  // The search compares whole items, so a throwaway template carries the name; its colours play no
  // part in compare.
  auto key = std::make_unique<ColorTemplate>(name, ColorValues{});
  int index = 0;
  return search(key, index) ? index : -1;
}

void ColorTemplateList::store(core::ObjectStream& stream) const {
  core::WriteCollectionCounters(stream, count(), limit(), delta());
  for (const auto& item : *this) stream.put(item.get());
  stream.writeBool(duplicates());
}

void ColorTemplateList::load(core::ObjectStream& stream) {
  core::CollectionCounters counters = core::ReadCollectionCounters(stream, kMinTemplateBytes);
  setLoadedCounters(counters.count, counters.limit, counters.delta);
  for (int i = 0; i < counters.count && stream.status() == core::stOk; ++i) {
    std::unique_ptr<core::Streamable> object = stream.get();
    if (stream.status() != core::stOk) break;
    auto* item = dynamic_cast<ColorTemplate*>(object.get());
    // The cast gives null for a missing object as well as for one of another type; the error then
    // carries 0 or the foreign type number.
    if (item == nullptr) {
      stream.fail(core::stGetError, object ? object->typeNumber() : 0);
      break;
    }
    // Ownership is let go only after the cast has succeeded, and the new pointer below takes it
    // up. Without the release two owners would delete the same template.
    object.release();
    // Inserting (not appending) keeps the order sound whatever order the file had.
    insert(std::unique_ptr<ColorTemplate>(item));
  }
  (void)stream.readBool();  // the duplicates flag; this list never allows them
}

void RegisterColorTemplateTypes() {
  // The two types are registered together, so finding the first one stands for both.
  if (core::IsRegistered(kColorTemplateType)) return;
  core::RegisterType(kColorTemplateType, Create<ColorTemplate>);
  core::RegisterType(kColorTemplateListType, Create<ColorTemplateList>);
}

const std::string& ColorTemplateFileName() {
  return TheAidsState().colorTemplateFile;
}
void SetColorTemplateFileName(std::string name) {
  TheAidsState().colorTemplateFile = std::move(name);
}

bool ReadColorTemplateList(const std::string& name, ColorTemplateList& list) {
  RegisterColorTemplateTypes();
  list.clear();
  std::string bytes;
  if (!core::ReadSettingsFile(name, bytes)) return false;
  core::ObjectStream stream;
  stream.openBytes(std::move(bytes));
  list.load(stream);
  core::SettingsFileReadWhole(name, stream);
  return true;
}

bool WriteColorTemplateList(const std::string& name, const ColorTemplateList& list) {
  RegisterColorTemplateTypes();
  core::ObjectStream stream;
  stream.openBytes({});
  list.store(stream);
  return stream.status() == core::stOk && core::WriteSettingsFile(name, stream.bytes());
}

}  // namespace aids
