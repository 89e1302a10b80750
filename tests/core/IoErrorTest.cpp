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
  }
  os::ClearFaults();
  EXPECT_EQ(kit::ReadBytes(W + "/R.DTA"), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_FALSE(kit::Exists(W + "/R.DTA.uj~"));

  // A file created with its first record: no file at all rather than a short one.
  os::FailNthCall(os::Op::Rename, 1, ENOSPC);
  EXPECT_THROW(CreateWithRecords(W + "/UJ.DTA", 4, [](RecordFile& f) {
                 uint8_t b[4] = {5, 5, 5, 5};
                 f.WriteRaw(b);
               }),
               IoError);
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
