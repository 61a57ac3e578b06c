/*
 * Keeps the regular entries as a sorted list and moves it to and from its settings file through an
 * object stream. Saving stores the list into a stream in memory and then writes the bytes to the
 * file; loading goes the other way and keeps what could be read of a damaged list. The stream
 * types must be registered before objects pass through a stream, so the load and write functions
 * do that themselves.
 */
#include "pathwik/regular_entry.h"

#include <algorithm>

#include "core/collection_stream.h"
#include "core/object_stream.h"
#include "core/record_collection.h"
#include "core/settings_file.h"
#include "core/type_registry.h"
#include "platform/os/file.h"
#include "platform/ui/message_box.h"

namespace pathwik {
namespace {

template <typename T>
std::unique_ptr<core::Streamable> Create() {
  return std::make_unique<T>();
}

}  // namespace

// The three texts carry no names in the stream, so load must read them in this same order.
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
  // The search takes an entry rather than a text. As compare looks only at the header, the key's
  // other two texts can stay empty.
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
  const core::CollectionCounters stored = core::ReadStoredCounters(stream);
  // The stored count is capped before it is used. A file that announces more than the cap ends up
  // with fewer entries than announced and so counts as damaged below.
  const int count = std::min(stored.count, core::kMaxCollectionSize);
  setLoadedCounters(count, stored.limit, stored.delta);
  for (int i = 0; i < count; ++i) {
    RegularEntryPtr entry = readEntry(stream);
    if (!entry) break;
    appendLoaded(std::move(entry));
  }
  (void)stream.readBool();  // the duplicates flag; this list never allows them
  // The entries the count announces are not all there.
  if (stream.status() == core::stOk && this->count() < stored.count) stream.fail(core::stReadError);
  if (stream.status() != core::stOk) startAgainFromDamage();
}

// The next entry, or none (and the stream's status set) when it cannot be read whole.
RegularEntryPtr RegularEntryList::readEntry(core::ObjectStream& stream) {
  std::unique_ptr<core::Streamable> object = stream.get();
  if (stream.status() != core::stOk) return nullptr;
  auto* entry = dynamic_cast<RegularEntry*>(object.get());
  if (entry == nullptr) {
    // The stream was read without error but gave no object or one of another type; the type
    // number, or 0, goes with the error.
    stream.fail(core::stGetError, object ? object->typeNumber() : 0);
    return nullptr;
  }
  // Ownership is given up only after the type check, so an object of the wrong type is still freed
  // by `object`.
  object.release();
  return RegularEntryPtr(entry);
}

// The counters of a damaged file are no longer the list's: it keeps the entries read, in a list
// made as a new one is.
void RegularEntryList::startAgainFromDamage() {
  std::vector<RegularEntryPtr> entries = takeAll();
  setLoadedCounters(0, kInitialLimit, kDelta);
  replaceAll(std::move(entries));
}

void RegisterRegularEntryTypes() {
  // Both types are registered together, so testing one of them is enough.
  if (core::IsRegistered(kRegularEntryType)) return;
  core::RegisterType(kRegularEntryType, Create<RegularEntry>);
  core::RegisterType(kRegularEntryListType, Create<RegularEntryList>);
}

void LoadRegularEntries(const std::string& fileName, RegularEntryList& list) {
  RegisterRegularEntryTypes();
  list.setLoadedCounters(0, RegularEntryList::kInitialLimit, RegularEntryList::kDelta);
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
  // The stream's status is tested first, so a list that could not be stored whole does not replace
  // the file.
  return stream.status() == core::stOk && core::WriteSettingsFile(fileName, stream.bytes());
}

void SaveRegularEntries(platform::Window* owner, const std::string& fileName,
                        const RegularEntryList& list, platform::DurableTogether* together) {
  const bool written = WriteRegularEntries(fileName, list);
  // The shared finish comes before the test of `written`, so the other settings files are finished
  // even when writing this list failed.
  if ((together == nullptr || together->finish(fileName)) && written) return;
  platform::MessageBox(owner, kRegularEntriesSaveError, "ERROR", platform::Icon::Exclamation,
                       platform::Buttons::Ok);
}

}  // namespace pathwik
