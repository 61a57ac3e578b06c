/*
 * Feeds raw bytes to the loaders, one path going through a file on disk and the other through a
 * stream in memory.
 */
#include "fuzz/loaders.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>

#include "core/data_file.h"
#include "core/record_collection.h"
#include "core/sorted_text_collection.h"

namespace fuzz {
namespace {

const std::string& Folder() {
  // Made on the first call and shared by all later ones, so each input overwrites the same
  // DATA.dat.
  static const std::string folder = [] {
    char pattern[] = "/tmp/carbooks-fuzz-XXXXXX";
    return std::string(::mkdtemp(pattern));
  }();
  return folder;
}

}  // namespace

void LoadDataFileBytes(const std::string& bytes) {
  const std::string name = Folder() + "/DATA.dat";
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // the book opens the file.
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
  core::DataFile book("Fendal Registry", 1);  // it tells nobody what it finds
  (void)book.open(name);
  for (int i = 0; i < book.count(); ++i) (void)book.recordAt(i).field(0);
}

void LoadCollectionBytes(const std::string& bytes) {
  core::ObjectStream stream;
  stream.openBytes(bytes);
  core::RecordCollection records;
  records.load(stream);
  // The second load must start over from the first byte, wherever the first one stopped.
  stream.reset();
  stream.seek(0);
  core::SortedTextCollection texts(1, 1);
  texts.load(stream);
}

}  // namespace fuzz
