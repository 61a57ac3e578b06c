#include "aids/category_list.h"

#include "aids/aids_state.h"
#include "core/object_stream.h"
#include "core/settings_file.h"

namespace aids {
namespace {

// A damaged file may hold texts out of order or twice; the list is put back in order so that its
// searches hold, keeping the file's counters.
void KeepInOrder(CategoryList& list) {
  for (int i = 1; i < list.count(); ++i) {
    if (list.compare(list.at(i - 1), list.at(i)) < 0) continue;
    std::vector<std::string> texts = list.takeAll();
    for (std::string& text : texts) list.insert(std::move(text));
    return;
  }
}

}  // namespace

CategoryList& Categories() {
  return TheAidsState().categories;
}

FilterCategorySet& FilterCategories() {
  return TheAidsState().filterCategories;
}

void LoadCategories() {
  CategoryList& list = Categories();
  list = CategoryList();
  std::string bytes;
  if (core::ReadSettingsFile(kCategoryFile, bytes)) {
    core::ObjectStream stream;
    stream.openBytes(std::move(bytes));
    list.load(stream);
    core::SettingsFileReadWhole(kCategoryFile, stream);
    // The flag is the file's, but the list never takes duplicates.
    list.setDuplicates(false);
    KeepInOrder(list);
  }
  FilterCategories() = FilterCategorySet();
  for (const std::string& text : list) FilterCategories().insert(text);
}

void SaveCategories() {
  core::ObjectStream stream;
  stream.openBytes({});
  Categories().store(stream);
  // A list that cannot be written is left as it was, silently, as every settings file at exit.
  if (stream.status() == core::stOk) (void)core::WriteSettingsFile(kCategoryFile, stream.bytes());
  // Both lists stay: when the book cannot be saved and the user stays, the next exit writes them
  // again, whole.
}

}  // namespace aids
