#pragma once
// A sorted collection of texts compared byte by byte, case-sensitive; on the stream its items are
// Str16 texts followed by the Duplicates byte.
#include <string>

#include "core/object_stream.h"
#include "core/sorted_collection.h"

namespace core {

class SortedTextCollection : public SortedCollection<std::string> {
 public:
  SortedTextCollection(int limit, int delta, bool duplicates = false)
      : SortedCollection<std::string>(limit, delta, duplicates) {}

  int compare(const std::string& a, const std::string& b) const override;
  // Whether the text is held, and where it is or belongs.
  int indexOf(const std::string& text) const;

  void store(ObjectStream& stream) const;
  void load(ObjectStream& stream);
};

}  // namespace core
