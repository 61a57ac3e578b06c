#include "reports/print_options/report_template.h"

#include <algorithm>

#include "core/collection_stream.h"
#include "core/object_stream.h"
#include "core/record_collection.h"
#include "core/type_registry.h"
#include "platform/os/file.h"
#include "reports/engine/report_settings.h"

namespace reports {
namespace {

// Type number, an empty name, the option words, group, order and font.
int MinTemplateBytes() {
  return 2 + 2 + 2 * TheReportSettings().options.wordCount() + 2 + 2 + kReportFontBytes;
}

template <typename T>
std::unique_ptr<core::Streamable> Create() {
  return std::make_unique<T>();
}

}  // namespace

ReportTemplate::ReportTemplate() : options(TheReportSettings().options.fieldCount()) {}

ReportTemplate::ReportTemplate(std::string name, PrintOptions options, int groupField,
                               int orderField, const ReportFontDescription& font)
    : name(std::move(name)),
      options(std::move(options)),
      groupField(groupField),
      orderField(orderField),
      font(font) {}

void ReportTemplate::store(core::ObjectStream& stream) const {
  stream.writeStr16(name);
  for (int i = 0; i < options.wordCount(); ++i) stream.writeWord(options.word(i));
  stream.writeWord(static_cast<std::uint16_t>(groupField));
  stream.writeWord(static_cast<std::uint16_t>(orderField));
  const auto bytes = EncodeReportFont(font);
  stream.write(bytes.data(), bytes.size());
}

void ReportTemplate::load(core::ObjectStream& stream) {
  name = stream.readStr16();
  for (int i = 0; i < options.wordCount(); ++i) options.setWord(i, stream.readWord());
  groupField = static_cast<std::int16_t>(stream.readWord());
  orderField = static_cast<std::int16_t>(stream.readWord());
  std::array<std::uint8_t, kReportFontBytes> bytes{};
  stream.read(bytes.data(), bytes.size());
  font = DecodeReportFont(bytes);
}

int ReportTemplateList::compare(const std::unique_ptr<ReportTemplate>& a,
                                const std::unique_ptr<ReportTemplate>& b) const {
  return core::CompareFieldTexts(a->name, b->name);
}

int ReportTemplateList::find(const std::string& name) const {
  // Item by item: a list read from a file keeps the file's order, which need not be sorted.
  for (int i = 0; i < count(); ++i) {
    if (core::CompareFieldTexts(at(i)->name, name) == 0) return i;
  }
  return -1;
}

void ReportTemplateList::store(core::ObjectStream& stream) const {
  core::WriteCollectionCounters(stream, count(), limit(), delta());
  for (const auto& item : *this) stream.put(item.get());
  stream.writeBool(duplicates());
}

void ReportTemplateList::load(core::ObjectStream& stream) {
  // A count beyond what the file can hold stops at the templates that are there.
  const int count = stream.readWord();
  const int limit = stream.readWord();
  const int delta = stream.readWord();
  const auto room =
      static_cast<int>(std::max<std::int64_t>(0, stream.remaining()) / MinTemplateBytes());
  setLoadedCounters(std::min(count, room), limit, delta);
  for (int i = 0; i < std::min(count, room) && stream.status() == core::stOk; ++i) {
    std::unique_ptr<core::Streamable> object = stream.get();
    if (stream.status() != core::stOk) break;
    auto* item = dynamic_cast<ReportTemplate*>(object.get());
    if (item == nullptr) {
      stream.fail(core::stGetError, object ? object->typeNumber() : 0);
      break;
    }
    object.release();
    // In the file's order and every one of them, a name repeated in another case too: what the
    // file holds is written back whole by the next save.
    appendLoaded(std::unique_ptr<ReportTemplate>(item));
  }
  (void)stream.readBool();  // the duplicates flag; this list never allows them
}

void RegisterReportTemplateTypes() {
  if (core::IsRegistered(kReportTemplateType)) return;
  core::RegisterType(kReportTemplateType, Create<ReportTemplate>);
  core::RegisterType(kReportTemplateListType, Create<ReportTemplateList>);
}

bool ReadReportTemplates(ReportTemplateList& list) {
  RegisterReportTemplateTypes();
  list.clear();
  std::string bytes;
  if (!platform::ReadWholeFile(kReportTemplateFile, bytes)) return false;
  core::ObjectStream stream;
  stream.openBytes(std::move(bytes));
  list.load(stream);
  return true;
}

bool WriteReportTemplates(const ReportTemplateList& list) {
  RegisterReportTemplateTypes();
  core::ObjectStream stream;
  stream.openBytes({});
  list.store(stream);
  return stream.status() == core::stOk &&
         platform::WriteWholeFile(kReportTemplateFile, stream.bytes());
}

}  // namespace reports
