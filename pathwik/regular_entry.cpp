#include "pathwik/regular_entry.h"

#include "core/collection_stream.h"
#include "core/object_stream.h"
#include "core/record_collection.h"
#include "core/settings_file.h"
#include "core/type_registry.h"
#include "platform/message_box.h"

namespace pathwik {
namespace {

// The type number and three empty texts.
constexpr int kMinEntryBytes = 2 + 3 * 2;

template <typename T>
std::unique_ptr<core::Streamable> Create() {
  return std::make_unique<T>();
}

}  // namespace

void RegularEntry::store(core::ObjectStream& stream) const {
  stream.writeStr16(header);
  stream.writeStr16(description);
  stream.writeStr16(distance);
}

void RegularEntry::load(core::ObjectStream& stream) {
  header = stream.readStr16();
  description = stream.readStr16();
  distance = stream.readStr16();
}

int RegularEntryList::compare(const RegularEntryPtr& a, const RegularEntryPtr& b) const {
  return core::CompareFieldTexts(a->header, b->header);
}

int RegularEntryList::find(const std::string& header) const {
  auto key = std::make_unique<RegularEntry>(header, "", "");
  int index = 0;
  return search(key, index) ? index : -1;
}

void RegularEntryList::store(core::ObjectStream& stream) const {
  core::WriteCollectionCounters(stream, count(), limit(), delta());
  for (const RegularEntryPtr& entry : *this) stream.put(entry.get());
  stream.writeBool(duplicates());
}

void RegularEntryList::load(core::ObjectStream& stream) {
  const core::CollectionCounters counters = core::ReadCollectionCounters(stream, kMinEntryBytes);
  setLoadedCounters(counters.count, counters.limit, counters.delta);
  for (int i = 0; i < counters.count && stream.status() == core::stOk; ++i) {
    std::unique_ptr<core::Streamable> object = stream.get();
    if (stream.status() != core::stOk) break;
    auto* entry = dynamic_cast<RegularEntry*>(object.get());
    if (entry == nullptr) {
      stream.fail(core::stGetError, object ? object->typeNumber() : 0);
      break;
    }
    object.release();
    appendLoaded(RegularEntryPtr(entry));
  }
  (void)stream.readBool();  // the duplicates flag; this list never allows them
}

void RegisterRegularEntryTypes() {
  if (core::IsRegistered(kRegularEntryType)) return;
  core::RegisterType(kRegularEntryType, Create<RegularEntry>);
  core::RegisterType(kRegularEntryListType, Create<RegularEntryList>);
}

void LoadRegularEntries(const std::string& fileName, RegularEntryList& list) {
  RegisterRegularEntryTypes();
  list.setLoadedCounters(0, RegularEntryList::kInitialLimit, 1);
  std::string bytes;
  if (!core::ReadSettingsFile(fileName, bytes)) return;
  core::ObjectStream stream;
  stream.openBytes(std::move(bytes));
  list.load(stream);
  core::SettingsFileReadWhole(fileName, stream);
}

bool WriteRegularEntries(const std::string& fileName, const RegularEntryList& list) {
  RegisterRegularEntryTypes();
  core::ObjectStream stream;
  stream.openBytes({});
  list.store(stream);
  return stream.status() == core::stOk && core::WriteSettingsFile(fileName, stream.bytes());
}

void SaveRegularEntries(platform::Window* owner, const std::string& fileName,
                        const RegularEntryList& list) {
  if (WriteRegularEntries(fileName, list)) return;
  platform::MessageBox(owner, kRegularEntriesSaveError, "ERROR", platform::Icon::Exclamation,
                       platform::Buttons::Ok);
}

}  // namespace pathwik
