#pragma once
// The program-wide state: what a book program keeps from start-up to exit outside its windows.
// One object owns all of it, core's parts and those of the layers above, so that one reset gives
// the state of a program that has just started (a test runs from there, also when it runs twice
// in one process). Each part keeps its own accessor (ProgramSearchState(), BookSortKey(),
// CurrentDateFormat(), Categories(), ...), which hands out the part inside this owner.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include "core/data_file.h"
#include "core/record_collection.h"
#include "core/search.h"

namespace core {

class ProgramState {
 public:
  // Core's parts.
  std::int32_t lastSequenceNumber = 0;  // of the records made so far
  SortKey sortKey;
  SearchState search;
  ReservedBlock reservedBlock{};  // the data file's, kept between loads and saves
  // The settings files (full paths) that were not read whole: each is kept aside before it is
  // replaced (core/settings_file.h).
  std::set<std::string> settingsNotReadWhole;

  // The part of a layer above core, made on first use as a default-made `Part`.
  template <typename Part>
  Part& part() {
    std::unique_ptr<PartBase>& slot = parts_[std::type_index(typeid(Part))];
    if (!slot) slot = std::make_unique<Holder<Part>>();
    return static_cast<Holder<Part>&>(*slot).value;
  }

  // Every part back to how a fresh start finds it. The parts stay where they are, so references
  // to them remain valid.
  void reset();

 private:
  struct PartBase {
    virtual ~PartBase() = default;
    virtual void reset() = 0;
  };
  template <typename Part>
  struct Holder final : PartBase {
    Part value{};
    void reset() override { value = Part{}; }
  };

  std::map<std::type_index, std::unique_ptr<PartBase>> parts_;
};

// The program's one owner of its state.
ProgramState& TheProgramState();

}  // namespace core
