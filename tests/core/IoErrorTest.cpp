#include <gtest/gtest.h>

#include <cerrno>

#include "core/files/AdatUnit.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"

namespace os = platform::os;

// The one mapping from the system's error numbers to the codes the error handler explains.
TEST(IoErrorMapping, EveryErrnoGetsItsCode) {
  struct Case {
    const char* name;
    int err, code;
  } cases[] = {
      {"none", 0, 0},
      {"ENOENT", ENOENT, 2},
      {"ENOTDIR", ENOTDIR, 21},      {"ENODEV", ENODEV, 21},        {"ENXIO", ENXIO, 21},
      {"ENOMEDIUM", ENOMEDIUM, 21},  {"EHOSTDOWN", EHOSTDOWN, 21},  {"EHOSTUNREACH", EHOSTUNREACH, 21},
      {"ESTALE", ESTALE, 21},
      {"EACCES", EACCES, 5},         {"EPERM", EPERM, 5},           {"EROFS", EROFS, 5},
      {"EISDIR", EISDIR, 5},
      {"EBUSY", EBUSY, 32},          {"ETXTBSY", ETXTBSY, 32},      {"EAGAIN", EAGAIN, 32},
      {"EDEADLK", EDEADLK, 32},
      {"EMFILE", EMFILE, 4},         {"ENFILE", ENFILE, 4},
      {"ENOSPC", ENOSPC, 101},       {"EDQUOT", EDQUOT, 101},       {"EFBIG", EFBIG, 101},
      {"EIO", EIO, 100},
      {"EINVAL, outside the explained codes", EINVAL, 1000 + EINVAL},
  };
  for (const auto& c : cases) EXPECT_EQ(IoCodeFromErrno(c.err), c.code) << c.name;
}

class IoErrorFileTest : public kit::TestEnv {};

// A missing file in an existing folder is code 2; when the folder is missing too the path is
// unreachable (21). The message names the code, its explanation and the file.
TEST_F(IoErrorFileTest, MissingFileOrMissingFolderAndTheMessage) {
  EXPECT_EQ(IoCodeFromErrno(ENOENT, W + "/NINCS.DTA"), 2);
  EXPECT_EQ(IoCodeFromErrno(ENOENT, W + "/NINCS/X.DTA"), 21);
  EXPECT_STREQ(IoError(2, W + "/A.DTA").what(), ("I/O error 2: A fájl nem található. \"" + W + "/A.DTA\"").c_str());
}

// A rename that fails at the end of a rewrite leaves the old file whole and no work file.
TEST_F(IoErrorFileTest, AFailedRenameLeavesTheOldFileAndNoWorkFile) {
  kit::WriteBytes(W + "/R.DTA", {1, 2, 3, 4});
  os::FailNthCall(os::Op::Rename, 1, EIO);
  try {
    ReplaceFileByWriting(W + "/R.DTA", 4, [](RecordFile& f) {
      uint8_t b[4] = {9, 9, 9, 9};
      f.WriteRaw(b);
    });
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.Code(), 100);
    EXPECT_EQ(e.Path(), W + "/R.DTA");
    EXPECT_EQ(std::string(e.what()), "I/O error 100: Az átnevezés nem sikerült. \"" + W + "/R.DTA\"");
  }
  os::ClearFaults();
  EXPECT_EQ(kit::ReadBytes(W + "/R.DTA"), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_FALSE(kit::Exists(W + "/R.DTA.uj~"));

  // A file created with its first record: no file at all rather than a short one.
  os::FailNthCall(os::Op::Rename, 1, ENOSPC);
  try {
    CreateWithRecords(W + "/UJ.DTA", 4, [](RecordFile& f) {
      uint8_t b[4] = {5, 5, 5, 5};
      f.WriteRaw(b);
    });
    ADD_FAILURE() << "no error";
  } catch (const IoError& e) {
    // Named by the file's real name, and still as the rename that failed.
    EXPECT_NE(std::string(e.what()).find("Az átnevezés nem sikerült."), std::string::npos) << e.what();
    EXPECT_EQ(e.Path(), W + "/UJ.DTA");
  }
  os::ClearFaults();
  EXPECT_FALSE(kit::Exists(W + "/UJ.DTA"));
  EXPECT_FALSE(kit::Exists(W + "/UJ.DTA.uj~"));
}

// A read that returns less than a record is "read beyond end of file" (100); the position stays
// at the record, so the next read gets it whole.
TEST_F(IoErrorFileTest, AShortRecordReadIsAnErrorAndKeepsThePosition) {
  kit::WriteBytes(W + "/S.DTA", {1, 1, 1, 1, 2, 2, 2, 2});
  RecordFile f(4);
  f.Assign(W + "/S.DTA");
  f.Open();
  f.Seek(1);
  os::CutNthCall(os::Op::Read, 1, 3, 0);
  uint8_t b[4] = {};
  try {
    f.ReadRaw(b);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.Code(), iocode::ReadFault);
    EXPECT_EQ(e.Path(), W + "/S.DTA");
  }
  os::ClearFaults();
  EXPECT_EQ(f.FilePos(), 1);
  f.ReadRaw(b);
  EXPECT_EQ(b[0], 2);
  EXPECT_EQ(b[3], 2);
  f.Close();
}

// A failed write, flush, rename or close says which of them failed and names the file; the
// system's EIO of such a call is never shown as a read error.
TEST_F(IoErrorFileTest, TheMessageNamesTheCallThatFailedAndTheFile) {
  struct Case {
    const char* name;
    os::Op op;
    int err;
    const char* text;
  } cases[] = {
      {"write", os::Op::Write, EIO, "Az írás nem sikerült."},
      {"write on a full disk", os::Op::Write, ENOSPC, "Az írás nem sikerült. Írási hiba (megtelt a lemez?)."},
      {"flush", os::Op::Sync, EIO, "A lemezre írás (flush) nem sikerült."},
      {"rename", os::Op::Rename, EIO, "Az átnevezés nem sikerült."},
      {"close", os::Op::Close, EIO, "A lezárás nem sikerült."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::WriteBytes(W + "/R.DTA", {1, 2, 3, 4});
    os::SetFaultHook([&](os::Op op, const std::string&) { return op == c.op ? c.err : 0; });
    std::string uzenet;
    try {
      if (c.op == os::Op::Close) {
        RecordFile f(4);
        f.Assign(W + "/R.DTA");
        f.Open();
        f.Close();
      } else if (c.op == os::Op::Write) {
        RecordFile f(4);
        f.Assign(W + "/R.DTA");
        f.Open();
        f.Seek(1);
        uint8_t b[4] = {9, 9, 9, 9};
        f.WriteRaw(b);
      } else {
        ReplaceFileByWriting(W + "/R.DTA", 4, [](RecordFile& f) {
          uint8_t b[4] = {9, 9, 9, 9};
          f.WriteRaw(b);
        });
      }
    } catch (const IoError& e) {
      uzenet = e.what();
    }
    os::ClearFaults();
    EXPECT_NE(uzenet.find(std::string(c.text) + " \"" + W + "/R.DTA\""), std::string::npos) << uzenet;
    EXPECT_EQ(uzenet.find("Olvasási hiba"), std::string::npos) << uzenet;
  }
}

// A write at the end of a record file torn by a full disk is taken back: the file ends on its
// last whole record and the next record appended is whole, not begun by the torn bytes.
TEST_F(IoErrorFileTest, ATornAppendIsTakenBackAndTheNextRecordIsWhole) {
  kit::WriteBytes(W + "/A.DTA", {1, 1, 1, 1});
  RecordFile f(4);
  f.Assign(W + "/A.DTA");
  f.Open();
  f.Seek(1);
  os::CutNthCall(os::Op::Write, 1, 3, ENOSPC);
  uint8_t b[4] = {2, 2, 2, 2};
  EXPECT_THROW(f.WriteRaw(b), IoError);
  os::ClearFaults();
  EXPECT_EQ(kit::FileLength(W + "/A.DTA"), 4);
  f.Seek(f.FileSize());
  uint8_t c[4] = {3, 3, 3, 3};
  f.WriteRaw(c);
  f.Close();
  EXPECT_EQ(kit::ReadBytes(W + "/A.DTA"), (std::vector<uint8_t>{1, 1, 1, 1, 3, 3, 3, 3}));

  // A part record left by a crash (nothing could take it back) is overwritten by the next append.
  kit::WriteBytes(W + "/A.DTA", {1, 1, 1, 1, 7, 7});
  f.Open();
  f.Seek(f.FileSize());
  f.WriteRaw(c);
  f.Close();
  EXPECT_EQ(kit::ReadBytes(W + "/A.DTA"), (std::vector<uint8_t>{1, 1, 1, 1, 3, 3, 3, 3}));
}
