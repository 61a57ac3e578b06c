#pragma once
// Regular Entries: trips made again and again, each kept once as a template with a header, a
// description and a distance. The list is ordered by header and kept in regtrips.std.
#include <cstdint>
#include <memory>
#include <string>

#include "core/sorted_collection.h"
#include "core/streamable.h"

namespace platform {
class DurableTogether;
class Window;
}  // namespace platform

namespace pathwik {

constexpr std::uint16_t kRegularEntryType = 1991;
constexpr std::uint16_t kRegularEntryListType = 1992;
constexpr int kRegularHeaderLimit = 79;
constexpr int kRegularDescriptionLimit = 4095;
constexpr int kRegularDistanceLimit = 11;

inline constexpr const char* kRegularEntriesFile = "regtrips.std";
inline constexpr const char* kRegularEntriesSaveError = "Error Saving Regular Entries to a file";

class RegularEntry : public core::Streamable {
 public:
  RegularEntry() = default;
  RegularEntry(std::string header, std::string description, std::string distance)
      : header(std::move(header)),
        description(std::move(description)),
        distance(std::move(distance)) {}

  std::uint16_t typeNumber() const override { return kRegularEntryType; }
  void store(core::ObjectStream& stream) const override;
  void load(core::ObjectStream& stream) override;

  std::string header;
  std::string description;
  std::string distance;
};

using RegularEntryPtr = std::unique_ptr<RegularEntry>;

// Ordered by header with only a-z folded to A-Z; no two headers equal that way.
class RegularEntryList : public core::SortedCollection<RegularEntryPtr>, public core::Streamable {
 public:
  static constexpr int kInitialLimit = 31;
  static constexpr int kDelta = 1;
  RegularEntryList() : SortedCollection(kInitialLimit, kDelta, false) {}

  int compare(const RegularEntryPtr& a, const RegularEntryPtr& b) const override;
  // The position of the entry whose header equals `header` that way, or -1.
  int find(const std::string& header) const;

  std::uint16_t typeNumber() const override { return kRegularEntryListType; }
  void store(core::ObjectStream& stream) const override;
  // Keeps the file's order. Reading stops at the first entry that cannot be read whole, whatever
  // the count says; the entries before it stay, with the counters of a new list.
  void load(core::ObjectStream& stream) override;

 private:
  static RegularEntryPtr readEntry(core::ObjectStream& stream);
  void startAgainFromDamage();
};

// Registers both stream types once.
void RegisterRegularEntryTypes();

// Reads the list from `fileName`; a file that does not open leaves it empty. A file not read
// whole is kept aside when the list is next written.
void LoadRegularEntries(const std::string& fileName, RegularEntryList& list);
// Replaces the file by the list (the previous file stays when that fails, and one that was not
// read whole is kept aside first); false on failure.
bool WriteRegularEntries(const std::string& fileName, const RegularEntryList& list);
// The save at exit: a failure is reported to `owner`. As the last of the settings files that
// reach the disk `together`, it finishes them; its own folder that cannot be flushed is a failure,
// another one is not (the other settings files fail silently).
void SaveRegularEntries(platform::Window* owner, const std::string& fileName,
                        const RegularEntryList& list,
                        platform::DurableTogether* together = nullptr);

}  // namespace pathwik
