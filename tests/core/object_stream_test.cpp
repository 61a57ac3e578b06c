/*
 * Checks the byte layout that ObjectStream writes and reads, and how its status behaves when
 * something goes wrong. Table tests hand a lambda to Written, which runs it on an empty memory
 * stream and returns the bytes as hex text; the reading tests turn hex text into bytes with Hex
 * and open those. The file tests create a TempFolder before they open a stream by bare name. An
 * error stays in the stream until reset, so one look at status after a run of calls covers them
 * all.
 */
#include "core/object_stream.h"

#include <gtest/gtest.h>

#include "core/book_record.h"
#include "core/real48.h"
#include "tests/support/hex.h"

namespace core {
namespace {

using testsupport::Hex;
using testsupport::ToHex;

std::string Written(const std::function<void(ObjectStream&)>& write) {
  ObjectStream stream;
  stream.openBytes({});
  write(stream);
  EXPECT_EQ(stream.status(), stOk);
  return ToHex(stream.bytes());
}

// Numbers go out low byte first: 0x9412 becomes 12 94. A Str8 carries a one-byte count before its
// text and a Str16 a two-byte one, so an empty text is just a zero count, and a null object is a
// zero word.
TEST(ObjectStream, PrimitivesAreWrittenByteForByte) {
  struct Case {
    const char* what;
    std::function<void(ObjectStream&)> write;
    const char* bytes;
  } cases[] = {
      {"word", [](ObjectStream& s) { s.writeWord(0x9412); }, "12 94"},
      {"long", [](ObjectStream& s) { s.writeLong(0x01020304); }, "04 03 02 01"},
      {"booleans", [](ObjectStream& s) { s.writeBool(true), s.writeBool(false); }, "01 00"},
      {"Str8", [](ObjectStream& s) { s.writeStr8("Ab"); }, "02 41 62"},
      {"absent Str8", [](ObjectStream& s) { s.writeStr8(""); }, "00"},
      {"Str16", [](ObjectStream& s) { s.writeStr16("Ab"); }, "02 00 41 62"},
      {"absent Str16", [](ObjectStream& s) { s.writeStr16(""); }, "00 00"},
      {"absent object", [](ObjectStream& s) { s.put(nullptr); }, "00 00"},
      {"record",
       [](ObjectStream& s) {
         BookRecord r(0);
         r.appendField("X");
         PutRecord(s, &r);
       },
       "07 27 01 00 01 00 01 00 01 00 58"},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.write), c.bytes) << c.what;
}

// The first byte is the exponent with a bias of 129, the top bit of the last byte is the sign, and
// the rest is the fraction without its leading 1. For 100.0 = 1.5625 * 2^6 the exponent is 6 + 129
// = 0x87 and the fraction .5625 gives 0x48; -100.0 adds the sign bit, 0xC8.
TEST(ObjectStream, Real48Encoding) {
  struct Case {
    double value;
    const char* bytes;
  } cases[] = {
      {0.0, "00 00 00 00 00 00"}, {100.0, "87 00 00 00 00 48"}, {-100.0, "87 00 00 00 00 C8"},
      {1.0, "81 00 00 00 00 00"}, {0.5, "80 00 00 00 00 00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Written([&](ObjectStream& s) { s.writeReal48(c.value); }), c.bytes) << c.value;
    ObjectStream in;
    in.openBytes(Hex(c.bytes));
    EXPECT_EQ(in.readReal48(), c.value);
  }
  // Zero in the exponent byte is zero, whatever follows; odd values survive a round trip.
  EXPECT_EQ(Real48ToDouble({0, 1, 2, 3, 4, 5}), 0.0);
  // The format keeps 39 bits of fraction, a step of at most 1.8e-12 of the value, so 1e-11 allows
  // for the rounding and little more.
  for (double v : {3.14159, -1234.5678, 1e-30, 6.02e23})
    EXPECT_NEAR(Real48ToDouble(DoubleToReal48(v)), v, std::abs(v) * 1e-11);
}

TEST(ObjectStream, AbsentAndEmptyTextsReadBackAsAbsent) {
  ObjectStream in;
  in.openBytes(Hex("00 00 00 00 00"));
  EXPECT_EQ(in.readStr16(), "");
  EXPECT_EQ(in.readStr8(), "");
  EXPECT_EQ(in.get(), nullptr);
  EXPECT_EQ(in.status(), stOk);
}

TEST(ObjectStream, AFailedStreamReadsZerosAndSkipsWritesUntilReset) {
  ObjectStream stream;
  stream.openBytes(Hex("01 02 03"));
  EXPECT_EQ(stream.readWord(), 0x0201);
  EXPECT_EQ(stream.readLong(), 0u);  // past the end
  EXPECT_EQ(stream.status(), stReadError);
  stream.seek(0);
  EXPECT_EQ(stream.readByte(), 0);  // still failed: zeros, even where there is data
  stream.writeWord(0xFFFF);
  EXPECT_EQ(ToHex(stream.bytes()), "01 02 03");
  stream.reset();
  stream.seek(0);
  EXPECT_EQ(stream.readByte(), 1);
}

TEST(ObjectStream, HostileLengthsAndTypesSetTheStatus) {
  struct Case {
    const char* bytes;
    std::function<void(ObjectStream&)> read;
    int status;
    // The number behind the status: for a type that get does not know it is the type word itself,
    // 39 30 being 0x3039 = 12345; a count that runs past the end leaves 0.
    int info;
  } cases[] = {
      {"FF FF 41", [](ObjectStream& s) { s.readStr16(); }, stReadError, 0},
      {"05 41 42", [](ObjectStream& s) { s.readStr8(); }, stReadError, 0},
      {"39 30 00 00", [](ObjectStream& s) { EXPECT_EQ(s.get(), nullptr); }, stGetError, 12345},
  };
  for (const Case& c : cases) {
    ObjectStream stream;
    stream.openBytes(Hex(c.bytes));
    c.read(stream);
    EXPECT_EQ(stream.status(), c.status) << c.bytes;
    EXPECT_EQ(stream.errorInfo(), c.info) << c.bytes;
  }
}

TEST(ObjectStream, PuttingAnUnregisteredKindIsAPutError) {
  struct Stranger : Streamable {
    std::uint16_t typeNumber() const override { return 4242; }
    void store(ObjectStream&) const override {}
    void load(ObjectStream&) override {}
  } stranger;
  ObjectStream stream;
  stream.openBytes({});
  // put must refuse before it writes the type word; part of an object on the stream could not be
  // read back.
  stream.put(&stranger);
  EXPECT_EQ(stream.status(), stPutError);
  EXPECT_EQ(stream.bytes(), "");
}

TEST(ObjectStream, FileStreamBuffersAcrossItsBufferSize) {
  testsupport::TempFolder folder;
  ObjectStream out;
  ASSERT_TRUE(out.open("big.bin", platform::OpenMode::Create, 16));
  // Word i stands at offset 2 * i, so below a seek to 1998 must read 999 and one to 10 must read
  // 5. With the text's two-byte count and 100 characters the file comes to 2102 bytes.
  for (int i = 0; i < 1000; ++i) out.writeWord(static_cast<std::uint16_t>(i));
  EXPECT_EQ(out.position(), 2000);
  const std::string longText(100, 'x');  // one write across several buffers
  out.writeStr16(longText);
  out.close();
  EXPECT_EQ(out.status(), stOk);

  ObjectStream in;
  ASSERT_TRUE(in.open("BIG.BIN", platform::OpenMode::Read, 16));  // found without regard to case
  EXPECT_EQ(in.size(), 2102);
  in.seek(1998);
  EXPECT_EQ(in.readWord(), 999);
  EXPECT_EQ(in.readStr16(), longText);
  in.seek(10);
  EXPECT_EQ(in.readWord(), 5);
  EXPECT_EQ(in.status(), stOk);

  ObjectStream missing;
  EXPECT_FALSE(missing.open("none.bin", platform::OpenMode::Read));
  EXPECT_EQ(missing.status(), stInitError);
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// Three texts as they stand on a stream: "ab", an absent one and "xyz".
constexpr const char* kThreeTexts = "02 00 61 62 00 00 03 00 78 79 7A";

TEST(ObjectStream, PackedTextsComeAsTheyStandFromEveryKindOfStream) {
  testsupport::TempFolder folder;
  folder.write("texts.bin", Hex(kThreeTexts));
  ObjectStream memory, whole, buffered;
  memory.openBytes(Hex(kThreeTexts));
  ASSERT_TRUE(whole.open("texts.bin", platform::OpenMode::Read));
  ASSERT_TRUE(buffered.open("texts.bin", platform::OpenMode::ReadWrite, 16));
  for (ObjectStream* stream : {&memory, &whole, &buffered}) {
    // The packed form keeps the two-byte counts, so all 11 bytes come back, the absent middle text
    // as its 00 00.
    EXPECT_EQ(ToHex(std::string(stream->readPackedStr16s(3))), kThreeTexts);
    EXPECT_EQ(stream->status(), stOk);
    stream->seek(6);  // "xyz", then no second text
    EXPECT_TRUE(stream->readPackedStr16s(2).empty());
    EXPECT_EQ(stream->status(), stReadError);
  }
}

TEST(ObjectStream, AFileReadWholeOutlivesItsStreamAndRefusesWrites) {
  testsupport::TempFolder folder;
  folder.write("texts.bin", Hex(kThreeTexts));
  std::shared_ptr<const char> kept;
  std::string_view texts;
  {
    ObjectStream stream;
    ASSERT_TRUE(stream.open("texts.bin", platform::OpenMode::Read));
    texts = stream.readPackedStr16s(3);
    // The view does not own its bytes. This reference to the block is what keeps them alive once
    // the stream is destroyed at the end of the scope.
    kept = stream.block();
    EXPECT_EQ(texts.data(), kept.get());  // a slice of the block, not a copy
    stream.writeWord(1);
    EXPECT_EQ(stream.status(), stError);
  }
  EXPECT_EQ(ToHex(std::string(texts)), kThreeTexts);
}

}  // namespace
}  // namespace core

namespace core {
namespace {

TEST(ObjectStream, AFileLargerThanAnyBookIsReadThroughTheBuffer) {
  testsupport::TempFolder folder;
  // The texts stay in the first 11 bytes when the file grows; the added part reads as zeros.
  folder.write("huge.dat", Hex(kThreeTexts));
  // Sparse: it takes no room on the disk.
  std::filesystem::resize_file(folder.file("huge.dat"), ObjectStream::kLargestWholeRead + 1);
  ObjectStream stream;
  ASSERT_TRUE(stream.open("huge.dat", platform::OpenMode::Read));
  EXPECT_EQ(stream.block(), nullptr);
  EXPECT_EQ(ToHex(std::string(stream.readPackedStr16s(3))), kThreeTexts);
  EXPECT_EQ(stream.size(), ObjectStream::kLargestWholeRead + 1);
  EXPECT_EQ(stream.status(), stOk);
}

}  // namespace
}  // namespace core
