/*
 * Checks what the clerk is told when an export fails with its files already in place. The flush
 * check runs the export twice from the same files: the clean run counts the folder's flushes and
 * keeps the resulting files, the second fails the flush with that number. Its messages then go
 * through the message check, and its folder must match the clean run's.
 */
#include "kit/ExportZaras.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "kit/FaultSweep.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace kit {

void ExpectFailureAfterFilesAreIn(const std::vector<std::string>& uzenetek, const std::string& mi) {
  std::vector<std::string> helyukon;
  for (const std::string& m : uzenetek) {
    EXPECT_EQ(m.find("sikeresen lezajlott"), std::string::npos) << m;
    // rfind from position 0 matches only at the start, so the error text may still stand further
    // inside a message.
    EXPECT_NE(m.rfind("I/O error", 0), 0u) << m;
    if (m.rfind("Az export mappába írt bevallás fájlok a helyükön vannak, de utánuk hiba történt:\r", 0) == 0)
      helyukon.push_back(m);
  }
  // Stops here on any other count, as the lines below read the first element.
  ASSERT_EQ(helyukon.size(), 1u) << testing::PrintToString(uzenetek);
  EXPECT_NE(helyukon[0].find(mi), std::string::npos) << helyukon[0];
  EXPECT_NE(helyukon[0].find("I/O error"), std::string::npos) << helyukon[0];
}

void ExpectFolderFlushFailureAfterFilesAreIn(const std::string& mappa, const std::function<void()>& futas,
                                            const std::function<std::vector<std::string>()>& uzenetek) {
  const FolderSnapshot elotte = TakeSnapshot({mappa});
  int flushok = 0;
  os::SetFaultHook([&](os::Op op, const std::string& ut) {
    flushok += op == os::Op::Sync && ut == mappa;
    return 0;
  });
  futas();
  os::ClearFaults();
  int sikerek = 0;
  for (const std::string& m : uzenetek()) sikerek += m.rfind("Az exportálás sikeresen lezajlott.\r", 0) == 0;
  ASSERT_EQ(sikerek, 1) << testing::PrintToString(uzenetek());
  // The files are made ready before they go in and the folder flushed after them: its last flush.
  ASSERT_GE(flushok, 2);
  const FolderSnapshot kesz = TakeSnapshot({mappa});
  // Had the clean run changed nothing, the closing comparison would hold even with no files
  // written.
  ASSERT_NE(SnapshotDifference(kesz, elotte), "");

  RestoreSnapshot({mappa}, elotte);
  int n = 0;
  os::SetFaultHook([&](os::Op op, const std::string& ut) {
    // With flushok 2, the first flush of the folder makes n 1 and passes, the second gets EIO;
    // other calls leave n alone.
    return op == os::Op::Sync && ut == mappa && ++n == flushok ? EIO : 0;
  });
  EXPECT_NO_THROW(futas());
  os::ClearFaults();
  ASSERT_EQ(n, flushok);
  ExpectFailureAfterFilesAreIn(uzenetek(), "Az export mappa lemezre írását a rendszer nem erősítette meg");
  EXPECT_EQ(SnapshotDifference(TakeSnapshot({mappa}), kesz), "");
}

}  // namespace kit
