// The checked-in reference outputs (import files, list files, printouts) never carry a box's
// prompt as a value: "Válasszon!" in a file a clerk hands on means a field was left unset and
// written anyway.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(GoldenFiles, NoBoxPromptIsWrittenAsData) {
  // The literal compiles to the Windows-1250 bytes the files hold.
  const std::string prompt = "Válasszon";
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(SALVIX_SOURCE_DIR) / "tests")) {
    if (!e.is_regular_file() || e.path().parent_path().string().find("/data") == std::string::npos) continue;
    std::ifstream in(e.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ++files;
    EXPECT_EQ(text.find(prompt), std::string::npos) << e.path();
  }
  EXPECT_GT(files, 20);  // the scan found the reference files at all
}

}  // namespace
