/*
 * Expands SZDD files with libmspack, whose file callbacks are replaced by ones that work on File.
 * An SzddFile opens its file on construction, and a file that libmspack does not open this way is
 * handled as a plain one by the public functions. Output passes through a buffer in Handle, and a
 * failed write is remembered in System, where extractTo looks for it after the library has
 * finished.
 */
#include "platform/lz_expand.h"

#include <mspack.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/file.h"

namespace platform {
namespace {

// libmspack reads and writes through our file layer, so names are found without regard to case and
// write faults reach the expansion too. It writes its output a byte at a time, so writes are
// gathered here; a write that fails, even the last one at closing, marks the system as failed.
struct System {
  // Must stay the first member: the library hands back a pointer to it, which Open casts to the
  // whole System.
  mspack_system base;
  bool writeFailed = false;
};

struct Handle {
  File file;
  System* system;
  std::string pending;  // output not yet written

  bool flush() {
    if (pending.empty()) return true;
    bool ok = file.write(pending.data(), pending.size()) == static_cast<long>(pending.size());
    // Cleared even after a failure, so the same bytes are not written twice; writeFailed keeps the
    // failure.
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
  OpenMode openMode = mode == MSPACK_SYS_OPEN_READ    ? OpenMode::Read
                      : mode == MSPACK_SYS_OPEN_WRITE ? OpenMode::Create
                                                      : OpenMode::ReadWrite;
  if (!handle->file.open(name, openMode)) return nullptr;
  // The library now owns the handle as an opaque pointer, and Close deletes it.
  return reinterpret_cast<mspack_file*>(handle.release());
}

void Close(mspack_file* file) {
  Handle* handle = AsHandle(file);
  // The library's close callback returns nothing, so an error in this last flush or in the closing
  // can only be passed on through writeFailed.
  handle->flush();
  if (handle->file.close() != 0) handle->system->writeFailed = true;
  delete handle;
}

int Read(mspack_file* file, void* buffer, int bytes) {
  return static_cast<int>(AsHandle(file)->file.read(buffer, static_cast<std::size_t>(bytes)));
}

int Write(mspack_file* file, void* buffer, int bytes) {
  Handle* handle = AsHandle(file);
  handle->pending.append(static_cast<const char*>(buffer), static_cast<std::size_t>(bytes));
  if (handle->pending.size() >= kGathered && !handle->flush()) return -1;
  // Success here may mean only that the bytes are gathered; an error in writing them can surface
  // in a later Write, Seek or Close.
  return bytes;
}

int Seek(mspack_file* file, off_t offset, int mode) {
  Handle* handle = AsHandle(file);
  // The gathered bytes belong at the old position, so they go out before the file moves.
  if (!handle->flush()) return -1;
  File& f = handle->file;
  std::int64_t base = mode == MSPACK_SYS_SEEK_CUR   ? f.position()
                      : mode == MSPACK_SYS_SEEK_END ? f.size()
                                                    : 0;
  // The offset may be negative: -4 from the end of a 100-byte file seeks to 96.
  return base >= 0 && f.seek(base + offset) ? 0 : -1;
}

off_t Tell(mspack_file* file) {
  Handle* handle = AsHandle(file);
  // Counts the gathered bytes as written: a file at 100 with 20 pending tells 120.
  return static_cast<off_t>(handle->file.position() + static_cast<off_t>(handle->pending.size()));
}

void Message(mspack_file*, const char*, ...) {}
void* Alloc(mspack_system*, size_t bytes) {
  return std::malloc(bytes);
}
void Free(void* pointer) {
  std::free(pointer);
}
// The library passes the source first, the reverse of memmove.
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
  // The decompressor keeps the address of system_, and a copy would close the same header a second
  // time.
  SzddFile(const SzddFile&) = delete;
  SzddFile& operator=(const SzddFile&) = delete;
  ~SzddFile() {
    // The header is released through the decompressor, so it has to go first.
    if (header_) decompressor_->close(decompressor_, header_);
    if (decompressor_) mspack_destroy_szdd_decompressor(decompressor_);
  }

  bool isOpen() const { return header_ != nullptr; }
  const msszddd_header& header() const { return *header_; }
  // Call only when isOpen(). The library's own result is not enough, since the last bytes are
  // written in Close, which cannot report an error to it.
  bool extractTo(const std::string& name) {
    system_.writeFailed = false;
    return decompressor_->extract(decompressor_, header_, name.c_str()) == MSPACK_ERR_OK &&
           !system_.writeFailed;
  }

 private:
  // Declared before decompressor_, whose initializer passes its address to the library; members
  // are initialized in this order.
  System system_{{Open, Close, Read, Write, Seek, Tell, Message, Alloc, Free, Copy, nullptr}};
  msszdd_decompressor* decompressor_;
  msszddd_header* header_ = nullptr;
};

std::string LastComponent(const std::string& name) {
  std::size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool PlainCopy(const std::string& source, const std::string& destination) {
  File in;
  File out;
  if (!in.open(source, OpenMode::Read) || !out.open(destination, OpenMode::Create)) return false;
  char buffer[16384];
  for (;;) {
    long got = in.read(buffer, sizeof buffer);
    if (got < 0) return false;
    if (got == 0) break;
    // A short write counts as a failure too.
    if (out.write(buffer, static_cast<std::size_t>(got)) != got) return false;
  }
  return out.close() == 0;
}

}  // namespace

bool IsCompressed(const std::string& name) {
  return SzddFile(name).isOpen();
}

std::string ExpandedName(const std::string& name) {
  std::string own = LastComponent(ResolveName(name));
  SzddFile file(name);
  if (!file.isOpen() || !own.ends_with('_')) return own;
  own.pop_back();
  // "SETUP.EX_" with a kept "E" gives "SETUP.EXE"; a zero character means none was kept and leaves
  // "SETUP.EX".
  if (char kept = file.header().missing_char) own += kept;
  return own;
}

std::int64_t ExpandedSize(const std::string& name) {
  SzddFile file(name);
  // Taken from the header, so nothing is expanded to learn it.
  if (file.isOpen()) return file.header().length;
  File plain;
  return plain.open(name, OpenMode::Read) ? plain.size() : -1;
}

bool CopyExpanding(const std::string& source, const std::string& destination) {
  std::string target = ResolveName(destination);
  // The temporary lies in the target's own folder, so the rename does not have to cross file
  // systems.
  std::string temporary = target + ".~new";
  SzddFile compressed(source);
  bool ok = compressed.isOpen() ? compressed.extractTo(temporary) : PlainCopy(source, temporary);
  if (ok && RenameFile(temporary, target)) return true;
  (void)DeleteFile(temporary);  // a temporary that stays is replaced by the next copy
  return false;
}

}  // namespace platform
