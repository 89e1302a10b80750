#include "kit/TestEnv.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/files/AdatUnit.h"
#include "core/files/Rekordok.h"
#include "core/runtime/HibaKezelo.h"
#include "core/runtime/RunState.h"
#include "core/text/MezoEllenorzes.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace fs = std::filesystem;

namespace kit {

void FixToday(int year, int month, int day, int hour, int minute, int second) {
  clock_::Rogzit({year, month, day, hour, minute, second});
  MunkaDatum = MaiDatum();
}

void TestEnv::SetUp() {
  std::string tmpl = (fs::temp_directory_path() / "salvix-XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  ASSERT_NE(::mkdtemp(buf.data()), nullptr);
  root = platform::Utf8ToCp1250(buf.data());
  P = root + "/P";
  W = root + "/W";
  fs::create_directories(platform::Cp1250ToUtf8(P));
  fs::create_directories(platform::Cp1250ToUtf8(W));
  // Folders the program proposes in the user's home land in the test's own home.
  home = root + "/home";
  fs::create_directories(platform::Cp1250ToUtf8(home));
  if (const char* h = std::getenv("HOME")) eredetiHome_ = h;
  ::setenv("HOME", platform::Cp1250ToUtf8(home).c_str(), 1);

  ResetRunState();
  platform::os::ClearFaults();
  ui::headless::Reset();
  HibaKezeloTelepites();
  DatumMezokTelepitese();
  OpenRetry() = OpenRetryPolicy{3, 150, 10};
  ProgramKonyvtar = P;
  MunkaKonyvtar = W;
  FixToday(2015, 3, 10);
}


void TestEnv::TearDown() {
  ::setenv("HOME", eredetiHome_.c_str(), 1);
  platform::os::ClearFaults();
  clock_::Rendszer();
  std::error_code ec;
  fs::remove_all(platform::Cp1250ToUtf8(root), ec);
  if (!rovid_.empty()) fs::remove_all(platform::Cp1250ToUtf8(rovid_), ec);
  rovid_.clear();
}

std::string TestEnv::RovidMappa() {
  if (rovid_.empty()) {
    char buf[] = "/tmp/svx-XXXXXX";
    if (::mkdtemp(buf) == nullptr) ADD_FAILURE() << "no short folder under /tmp";
    rovid_ = buf;
  }
  return rovid_;
}

void TestEnv::MakeCompany(const std::string& c) {
  CegKonyvtar = c;
  PELTArek.konyvt = c;
  for (const auto& d : {CegUtvonal(), EvUtvonal(), HelyiCegUtvonal(), HelyiEvUtvonal()})
    fs::create_directories(platform::Cp1250ToUtf8(d));
}

void TestEnv::UseProgramFolderAsWork() { MunkaKonyvtar = P; W = P; }

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(platform::os::ToSystemPath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(platform::Cp1250ToUtf8(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadText(const std::string& path) {
  auto b = ReadBytes(path);
  return std::string(b.begin(), b.end());
}

void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Exists(const std::string& path) { return platform::os::FileExists(path) || platform::os::DirExists(path); }

LookFails::LookFails(const std::string& path)
    : path_(platform::Cp1250ToUtf8(path)), aside_(path_ + ".look-aside") {
  had_ = fs::exists(fs::symlink_status(path_));
  if (had_) fs::rename(path_, aside_);
  fs::create_symlink(fs::path(path_).filename(), path_);
}

LookFails::~LookFails() {
  std::error_code e;
  fs::remove(path_, e);
  if (had_) fs::rename(aside_, path_, e);
}

long long FileLength(const std::string& path) {
  int64_t size = -1;
  if (platform::os::FileSize(path, size) != 0) return -1;
  return size;
}

}  // namespace kit
