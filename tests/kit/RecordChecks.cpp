#include "kit/RecordChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>

#include "core/files/Record.h"

namespace kit {

void CheckRegisteredLayouts() {
  ASSERT_FALSE(rec::Registered().empty());
  for (const auto& l : rec::Registered()) {
    SCOPED_TRACE(l.name);
    auto fields = l.fields();
    std::sort(fields.begin(), fields.end(), [](auto& a, auto& b) { return a.offset < b.offset; });
    int end = 0;
    std::string prev = "<start>";
    for (const auto& f : fields) {
      EXPECT_GT(f.width, 0) << f.name;
      EXPECT_GE(f.offset, end) << f.name << " overlaps " << prev;
      EXPECT_LE(f.offset + f.width, l.size) << f.name << " runs past the record";
      end = std::max(end, f.offset + f.width);
      prev = f.name;
    }
  }
}

namespace {
void ExpectFieldStored(const rec::FieldInfo& f, const std::vector<uint8_t>& in, const std::vector<uint8_t>& out) {
  const int o = f.offset;
  switch (f.kind) {
    case rec::Kind::Text: {
      int len = std::min<int>(in[o], f.capacity);
      ASSERT_EQ(out[o], len) << f.name << ": length byte";
      EXPECT_TRUE(std::equal(in.begin() + o + 1, in.begin() + o + 1 + len, out.begin() + o + 1)) << f.name;
      EXPECT_TRUE(std::all_of(out.begin() + o + 1 + len, out.begin() + o + f.width, [](uint8_t b) { return b == 0; }))
          << f.name << ": bytes after the text";
      break;
    }
    case rec::Kind::Flag:
      EXPECT_EQ(out[o], in[o] ? 1 : 0) << f.name;
      break;
    default:
      EXPECT_TRUE(std::equal(in.begin() + o, in.begin() + o + f.width, out.begin() + o)) << f.name;
  }
}
}  // namespace

void CheckRegisteredRoundTrips() {
  std::mt19937 rng(20150101);
  for (const auto& l : rec::Registered()) {
    SCOPED_TRACE(l.name);
    ASSERT_TRUE(l.recode) << "registered without its recoder";
    const auto fields = l.fields();
    std::vector<bool> covered(static_cast<size_t>(l.size), false);
    for (const auto& f : fields)
      for (int i = f.offset; i < f.offset + f.width && i < l.size; ++i) covered[static_cast<size_t>(i)] = true;
    for (int round = 0; round < 8; ++round) {
      std::vector<uint8_t> in(static_cast<size_t>(l.size));
      for (auto& b : in) b = static_cast<uint8_t>(rng());
      EXPECT_EQ(l.recode(in, false), in) << "read-modify-write changed bytes";
      auto out = l.recode(in, true);
      ASSERT_EQ(out.size(), in.size());
      for (const auto& f : fields) ExpectFieldStored(f, in, out);
      for (int i = 0; i < l.size; ++i) {
        if (!covered[static_cast<size_t>(i)]) {
          EXPECT_EQ(out[static_cast<size_t>(i)], 0) << "gap byte " << i;
        }
      }
    }
  }
}

void CheckFieldTable(const std::string& type, int size, const std::vector<FieldRow>& table) {
  SCOPED_TRACE(type);
  const rec::RegisteredLayout* layout = nullptr;
  for (const auto& l : rec::Registered())
    if (l.name == type) layout = &l;
  ASSERT_NE(layout, nullptr) << "not registered";
  EXPECT_EQ(layout->size, size);

  std::map<std::string, rec::FieldInfo> expected;
  for (const auto& r : table) {
    const int stride = r.stride ? r.stride : r.width;
    auto add = [&](const std::string& name, int offset) {
      expected[name] = rec::FieldInfo{name, offset, r.width, r.kind, r.kind == rec::Kind::Text ? r.width - 1 : 0};
    };
    if (r.count == 1 && r.cols == 0) {
      add(r.name, r.offset);
    } else if (r.cols == 0) {
      for (int i = 0; i < r.count; ++i) add(std::string(r.name) + "[" + std::to_string(i) + "]", r.offset + i * stride);
    } else {
      for (int i = 0; i < r.count; ++i)
        for (int j = 0; j < r.cols; ++j)
          add(std::string(r.name) + "[" + std::to_string(i) + "][" + std::to_string(j) + "]",
              r.offset + (i * r.cols + j) * r.width);
    }
  }
  std::set<std::string> seen;
  for (const auto& f : layout->fields()) {
    auto it = expected.find(f.name);
    if (it == expected.end()) {
      ADD_FAILURE() << f.name << " at " << f.offset << " is not in the table";
      continue;
    }
    seen.insert(f.name);
    const rec::FieldInfo& e = it->second;
    EXPECT_EQ(f.offset, e.offset) << f.name << ": offset";
    EXPECT_EQ(f.width, e.width) << f.name << ": width";
    EXPECT_EQ(static_cast<int>(f.kind), static_cast<int>(e.kind)) << f.name << ": kind";
    if (e.kind == rec::Kind::Text) {
      EXPECT_EQ(f.capacity, e.capacity) << f.name << ": capacity";
    }
  }
  for (const auto& [name, e] : expected)
    if (!seen.count(name)) ADD_FAILURE() << name << " at " << e.offset << " is missing from the layout";
}

std::vector<uint8_t> Image(int size, const std::vector<Piece>& pieces) {
  std::vector<uint8_t> b(static_cast<size_t>(size), 0);
  for (const auto& p : pieces) std::copy(p.bytes.begin(), p.bytes.end(), b.begin() + p.offset);
  return b;
}

std::vector<uint8_t> TextBytes(const std::string& s) {
  std::vector<uint8_t> b(s.size() + 1);
  b[0] = static_cast<uint8_t>(s.size());
  std::memcpy(b.data() + 1, s.data(), s.size());
  return b;
}

std::vector<uint8_t> I32Bytes(int32_t v) {
  std::vector<uint8_t> b(4);
  rec::PutI32(b.data(), v);
  return b;
}

std::vector<uint8_t> RealBytes(double v) {
  std::vector<uint8_t> b(8);
  rec::PutReal(b.data(), v);
  return b;
}

}  // namespace kit
