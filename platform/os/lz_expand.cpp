#include "platform/os/lz_expand.h"

#include <mspack.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/os/file.h"

namespace platform {
namespace {

// The signatures that open an SZDD file: the one of EXPAND and the one of QBasic's variant. A file
// that holds at least the first kShortestCut bytes of one, and nothing else, is a header cut short.
constexpr std::size_t kSignatureLength = 8;
constexpr std::array<std::array<unsigned char, kSignatureLength>, 2> kSignatures = {{
    {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33},
    {0x53, 0x5A, 0x20, 0x88, 0xF0, 0x27, 0x33, 0xD1},
}};
constexpr std::size_t kShortestCut = 4;

// libmspack reads and writes through our file layer, so names are found without regard to case and
// write faults reach the expansion too. Its output goes to the one file that the system is given;
// it writes a byte at a time, so writes are gathered. The system remembers what went wrong, since
// libmspack's own codes do not tell a full disk from a damaged stream.
struct System {
  mspack_system base;
  File* output = nullptr;
  std::int64_t limit = 0;  // the length the header records
  std::int64_t written = 0;
  bool readFailed = false;
  bool writeFailed = false;
  bool overrun = false;  // the stream gave more than its header records
};

struct Handle {
  System* system;
  File own;             // an input opened by name
  File* file;           // `own`, or the system's output
  std::string pending;  // output not yet written

  bool flush() {
    if (pending.empty()) return true;
    bool ok = file->write(pending.data(), pending.size()) == static_cast<long>(pending.size());
    pending.clear();
    if (!ok) system->writeFailed = true;
    return ok;
  }
};

constexpr std::size_t kGathered = 1 << 16;

Handle* AsHandle(mspack_file* file) {
  return reinterpret_cast<Handle*>(file);
}

mspack_file* Open(mspack_system* self, const char* name, int mode) {
  auto handle = std::make_unique<Handle>();
  handle->system = reinterpret_cast<System*>(self);
  if (mode == MSPACK_SYS_OPEN_WRITE) {
    if (!handle->system->output) return nullptr;
    handle->file = handle->system->output;
  } else {
    if (mode != MSPACK_SYS_OPEN_READ || !handle->own.open(name, OpenMode::Read)) return nullptr;
    handle->file = &handle->own;
  }
  return reinterpret_cast<mspack_file*>(handle.release());
}

// Closing the output only writes what is gathered: the caller closes the file it gave.
void Close(mspack_file* file) {
  Handle* handle = AsHandle(file);
  if (handle->flush() && handle->own.close() != 0) handle->system->readFailed = true;
  delete handle;
}

int Read(mspack_file* file, void* buffer, int bytes) {
  Handle* handle = AsHandle(file);
  long got = handle->file->read(buffer, static_cast<std::size_t>(bytes));
  if (got < 0) handle->system->readFailed = true;
  return static_cast<int>(got);
}

int Write(mspack_file* file, void* buffer, int bytes) {
  Handle* handle = AsHandle(file);
  System& system = *handle->system;
  if (system.written + bytes > system.limit) {
    system.overrun = true;
    return -1;
  }
  system.written += bytes;
  handle->pending.append(static_cast<const char*>(buffer), static_cast<std::size_t>(bytes));
  if (handle->pending.size() >= kGathered && !handle->flush()) return -1;
  return bytes;
}

int Seek(mspack_file* file, off_t offset, int mode) {
  Handle* handle = AsHandle(file);
  if (!handle->flush()) return -1;
  File& f = *handle->file;
  std::int64_t base = mode == MSPACK_SYS_SEEK_CUR   ? f.position()
                      : mode == MSPACK_SYS_SEEK_END ? f.size()
                                                    : 0;
  return base >= 0 && f.seek(base + offset) ? 0 : -1;
}

off_t Tell(mspack_file* file) {
  Handle* handle = AsHandle(file);
  return static_cast<off_t>(handle->file->position() + static_cast<off_t>(handle->pending.size()));
}

void Message(mspack_file*, const char*, ...) {}
void* Alloc(mspack_system*, size_t bytes) {
  return std::malloc(bytes);
}
void Free(void* pointer) {
  std::free(pointer);
}
void Copy(void* from, void* to, size_t bytes) {
  std::memmove(to, from, bytes);
}

// One decompressor and the header of one open compressed file.
class SzddFile {
 public:
  explicit SzddFile(const std::string& name)
      : decompressor_(mspack_create_szdd_decompressor(&system_.base)) {
    if (decompressor_) header_ = decompressor_->open(decompressor_, ResolveName(name).c_str());
  }
  SzddFile(const SzddFile&) = delete;
  SzddFile& operator=(const SzddFile&) = delete;
  ~SzddFile() {
    if (header_) decompressor_->close(decompressor_, header_);
    if (decompressor_) mspack_destroy_szdd_decompressor(decompressor_);
  }

  bool isOpen() const { return header_ != nullptr; }
  const msszddd_header& header() const { return *header_; }

  // Expands the whole stream into `output`, which must then hold exactly the recorded length.
  Expansion extractTo(File& output) {
    system_.output = &output;
    system_.limit = header_->length;
    int error = decompressor_->extract(decompressor_, header_, "");
    system_.output = nullptr;
    if (system_.writeFailed) return Expansion::NotWritten;
    if (system_.readFailed) return Expansion::Unreadable;
    if (error != MSPACK_ERR_OK || system_.overrun || system_.written != system_.limit)
      return Expansion::Damaged;
    return Expansion::Done;
  }

 private:
  System system_{{Open, Close, Read, Write, Seek, Tell, Message, Alloc, Free, Copy, nullptr}};
  msszdd_decompressor* decompressor_;
  msszddd_header* header_ = nullptr;
};

std::string LastComponent(const std::string& name) {
  std::size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Whether the start of the file claims the SZDD format: a whole signature, or all that is left of
// one cut short.
bool ClaimsSzdd(const unsigned char* start, std::size_t length) {
  if (length < kShortestCut) return false;
  std::size_t compared = std::min(length, kSignatureLength);
  for (const auto& signature : kSignatures)
    if (std::memcmp(start, signature.data(), compared) == 0) return true;
  return false;
}

enum class Kind { Plain, Compressed, Unreadable };

Kind KindOf(const std::string& name) {
  File file;
  unsigned char start[kSignatureLength];
  long got = file.open(name, OpenMode::Read) ? file.read(start, sizeof start) : -1;
  if (got < 0) return Kind::Unreadable;
  return ClaimsSzdd(start, static_cast<std::size_t>(got)) ? Kind::Compressed : Kind::Plain;
}

Expansion PlainCopy(const std::string& source, File& out) {
  File in;
  if (!in.open(source, OpenMode::Read)) return Expansion::Unreadable;
  char buffer[16384];
  for (;;) {
    long got = in.read(buffer, sizeof buffer);
    if (got < 0) return Expansion::Unreadable;
    if (got == 0) return Expansion::Done;
    if (out.write(buffer, static_cast<std::size_t>(got)) != got) return Expansion::NotWritten;
  }
}

Expansion Expand(const std::string& source, File& out) {
  SzddFile compressed(source);
  return compressed.isOpen() ? compressed.extractTo(out) : Expansion::Damaged;
}

}  // namespace

bool IsCompressed(const std::string& name) {
  return KindOf(name) == Kind::Compressed;
}

std::string ExpandedName(const std::string& name) {
  std::string own = LastComponent(ResolveName(name));
  SzddFile file(name);
  if (!file.isOpen() || !own.ends_with('_')) return own;
  own.pop_back();
  if (char kept = file.header().missing_char) own += kept;
  return own;
}

std::int64_t ExpandedSize(const std::string& name) {
  SzddFile file(name);
  if (file.isOpen()) return file.header().length;
  File plain;
  return plain.open(name, OpenMode::Read) ? plain.size() : -1;
}

Expansion ExpandBeside(const std::string& source, const std::string& destination,
                       std::string& temporary) {
  temporary.clear();
  Kind kind = KindOf(source);
  if (kind == Kind::Unreadable) return Expansion::Unreadable;
  File out;
  std::string created;
  if (!out.createBeside(destination, created)) return Expansion::NotWritten;
  Expansion result = kind == Kind::Compressed ? Expand(source, out) : PlainCopy(source, out);
  if (result == Expansion::Done && !out.flushToDisk()) result = Expansion::NotWritten;
  if (out.close() != 0 && result == Expansion::Done) result = Expansion::NotWritten;
  if (result == Expansion::Done)
    temporary = created;
  else
    static_cast<void>(DeleteFile(created));  // what a folder refuses to remove is never used
  return result;
}

}  // namespace platform
