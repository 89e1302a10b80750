#pragma once
// Record files of a test: written whole from records, read back whole as records.
#include <string>
#include <vector>

#include "kit/TestEnv.h"

namespace kit {

template <class R>
void WriteRecords(const std::string& path, std::vector<R> records) {
  std::vector<uint8_t> b;
  for (auto& r : records) {
    auto x = r.ToBytes();
    b.insert(b.end(), x.begin(), x.end());
  }
  WriteBytes(path, b);
}

// Every whole record of the file; none when it is missing.
template <class R>
std::vector<R> ReadRecords(const std::string& path) {
  std::vector<R> v;
  if (!Exists(path)) return v;
  auto b = ReadBytes(path);
  for (size_t i = 0; i + R::kSize <= b.size(); i += R::kSize) {
    R r;
    r.FromBytes(&b[i]);
    v.push_back(r);
  }
  return v;
}

}  // namespace kit
