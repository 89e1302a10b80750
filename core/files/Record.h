#pragma once
// Fixed-size binary records. A record type is a plain struct with typed members plus the raw
// bytes it was read from; its layout table says where each member lives. Decoding fills the
// members from the bytes; encoding writes the members over a copy of the raw bytes, so reserved
// bytes, gaps and old text tails come back unchanged after a read-modify-write.
//
//   struct PELTAtype : rec::Record<PELTAtype, 235> {
//     int32_t ssz = 0; std::string nev; ...
//     static const rec::Layout<PELTAtype>& layout();
//   };
//   const rec::Layout<PELTAtype>& PELTAtype::layout() {
//     static const auto L = rec::Layout<PELTAtype>("PELTAtype", 235)
//         .i32("ssz", 0, &PELTAtype::ssz).text("nev", 8, 50, &PELTAtype::nev);
//     return L;
//   }
//   SALVIX_RECORD(PELTAtype)   // in the .cpp: registers the layout for the generic layout test
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rec {

enum class Kind { Text, Int32, Int16, UInt16, Byte, Flag, Real, Single, Bytes };

struct FieldInfo {
  std::string name;
  int offset = 0;
  int width = 0;     // bytes taken in the record
  Kind kind = Kind::Bytes;
  int capacity = 0;  // texts: characters after the length byte
};

// Little-endian primitives on raw record bytes.
inline int32_t GetI32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
inline void PutI32(uint8_t* p, int32_t v) {
  auto u = static_cast<uint32_t>(v);
  p[0] = u & 0xFF; p[1] = (u >> 8) & 0xFF; p[2] = (u >> 16) & 0xFF; p[3] = (u >> 24) & 0xFF;
}
inline int16_t GetI16(const uint8_t* p) { return static_cast<int16_t>(uint16_t(p[0]) | uint16_t(p[1]) << 8); }
inline void PutI16(uint8_t* p, int16_t v) {
  auto u = static_cast<uint16_t>(v);
  p[0] = u & 0xFF; p[1] = (u >> 8) & 0xFF;
}
inline double GetReal(const uint8_t* p) { double d; std::memcpy(&d, p, 8); return d; }
inline void PutReal(uint8_t* p, double d) { std::memcpy(p, &d, 8); }
inline float GetSingle(const uint8_t* p) { float f; std::memcpy(&f, p, 4); return f; }
inline void PutSingle(uint8_t* p, float f) { std::memcpy(p, &f, 4); }
// A text field: length byte, then `cap` characters; a length beyond the capacity is cut.
inline std::string GetText(const uint8_t* p, int cap) {
  int len = p[0] > cap ? cap : p[0];
  return std::string(reinterpret_cast<const char*>(p + 1), static_cast<size_t>(len));
}
// The same into a string already there, keeping its room: what decoding a record into a buffer
// that is read again and again does. Many text fields are empty: those are cleared without a call.
inline void SetText(std::string& t, const uint8_t* p, int cap) {
  const int len = p[0] > cap ? cap : p[0];
  if (len == 0) t.clear();
  else t.assign(reinterpret_cast<const char*>(p + 1), static_cast<size_t>(len));
}
// Writes the length byte and the characters; bytes after the text keep what they held. A text
// that did not change is not touched at all, so even an out-of-range length byte survives.
inline void PutText(uint8_t* p, int cap, const std::string& s) {
  const size_t tarolt = p[0] > cap ? static_cast<size_t>(cap) : p[0];
  if (s.size() == tarolt && std::memcmp(p + 1, s.data(), tarolt) == 0) return;
  size_t len = s.size() > static_cast<size_t>(cap) ? static_cast<size_t>(cap) : s.size();
  p[0] = static_cast<uint8_t>(len);
  std::memcpy(p + 1, s.data(), len);
}

template <class R>
class Layout {
 public:
  using Decoder = std::function<void(const uint8_t*, R&)>;
  using Encoder = std::function<void(const R&, uint8_t*)>;

  Layout(const char* typeName, int size) : name_(typeName), size_(size) {}

  const std::string& name() const { return name_; }
  int size() const { return size_; }
  const std::vector<FieldInfo>& fields() const { return infos_; }

  // Plain fields are read and written through a switch on their kind; only fields with functions
  // of their own (and whole arrays, one loop each) go through a function object. Reading every
  // record of a file is mostly this loop, so it avoids a call per field.
  void decode(const uint8_t* raw, R& r) const {
    for (const auto& e : entries_) {
      const uint8_t* p = raw + e.offset;
      switch (e.op) {
        case Op::Text: SetText(r.*e.m.text, p, e.cap); break;
        case Op::Int32: r.*e.m.i32 = GetI32(p); break;
        case Op::Int16: r.*e.m.i16 = GetI16(p); break;
        case Op::UInt16: r.*e.m.u16 = static_cast<uint16_t>(GetI16(p)); break;
        case Op::Byte: r.*e.m.byte = p[0]; break;
        case Op::Flag: r.*e.m.flag = p[0] != 0; break;
        case Op::Real: r.*e.m.real = GetReal(p); break;
        case Op::Single: r.*e.m.single = GetSingle(p); break;
        case Op::Custom: e.dec(p, r); break;
      }
    }
  }
  void encode(const R& r, uint8_t* raw) const {
    for (const auto& e : entries_) {
      uint8_t* p = raw + e.offset;
      switch (e.op) {
        case Op::Text: PutText(p, e.cap, r.*e.m.text); break;
        case Op::Int32: PutI32(p, r.*e.m.i32); break;
        case Op::Int16: PutI16(p, r.*e.m.i16); break;
        case Op::UInt16: PutI16(p, static_cast<int16_t>(r.*e.m.u16)); break;
        case Op::Byte: p[0] = r.*e.m.byte; break;
        case Op::Flag:
          if ((p[0] != 0) != (r.*e.m.flag)) p[0] = (r.*e.m.flag) ? 1 : 0;
          break;
        case Op::Real: PutRealKeep(p, r.*e.m.real); break;
        case Op::Single: PutSingleKeep(p, r.*e.m.single); break;
        case Op::Custom: e.enc(r, p); break;
      }
    }
  }

  // Each text member of `r`, its text arrays' elements included, in layout order: for a copy whose
  // texts are changed as strings, unbounded by their fields' capacity.
  void forEachText(R& r, const std::function<void(std::string&)>& f) const {
    for (const auto& e : entries_) {
      if (e.op == Op::Text) f(r.*e.m.text);
      else if (e.szovegek) e.szovegek(r, f);
    }
  }

  // A field read and written by the caller's own functions (for shapes the others don't cover).
  Layout& custom(const std::string& name, int off, int width, Kind kind, int cap, Decoder dec, Encoder enc) {
    infos_.push_back({name, off, width, kind, cap});
    entries_.push_back(Entry::Sajat(off, std::move(dec), std::move(enc)));
    return *this;
  }

  Layout& text(const char* name, int off, int cap, std::string R::*m) {
    Tag t;
    t.text = m;
    return plain(name, off, cap + 1, Kind::Text, cap, Op::Text, t);
  }
  Layout& i32(const char* name, int off, int32_t R::*m) {
    Tag t;
    t.i32 = m;
    return plain(name, off, 4, Kind::Int32, 0, Op::Int32, t);
  }
  Layout& i16(const char* name, int off, int16_t R::*m) {
    Tag t;
    t.i16 = m;
    return plain(name, off, 2, Kind::Int16, 0, Op::Int16, t);
  }
  Layout& u16(const char* name, int off, uint16_t R::*m) {
    Tag t;
    t.u16 = m;
    return plain(name, off, 2, Kind::UInt16, 0, Op::UInt16, t);
  }
  Layout& byte(const char* name, int off, uint8_t R::*m) {
    Tag t;
    t.byte = m;
    return plain(name, off, 1, Kind::Byte, 0, Op::Byte, t);
  }
  // A flag byte: non-zero is true. A stored non-zero value other than 1 is kept while the flag
  // stays true, so a rewrite changes nothing the program did not change.
  Layout& flag(const char* name, int off, bool R::*m) {
    Tag t;
    t.flag = m;
    return plain(name, off, 1, Kind::Flag, 0, Op::Flag, t);
  }
  Layout& real(const char* name, int off, double R::*m) {
    Tag t;
    t.real = m;
    return plain(name, off, 8, Kind::Real, 0, Op::Real, t);
  }
  Layout& single(const char* name, int off, float R::*m) {
    Tag t;
    t.single = m;
    return plain(name, off, 4, Kind::Single, 0, Op::Single, t);
  }
  template <size_t N>
  Layout& bytes(const char* name, int off, std::array<uint8_t, N> R::*m) {
    return custom(name, off, static_cast<int>(N), Kind::Bytes, 0,
                  [=](const uint8_t* p, R& r) { std::memcpy((r.*m).data(), p, N); },
                  [=](const R& r, uint8_t* p) { std::memcpy(p, (r.*m).data(), N); });
  }

  // Arrays: element i lives at off + i * stride (stride defaults to the element's width, so
  // interleaved cells of a repeated group are described as parallel arrays with a larger stride).
  // Each element is a field of its own in the field list; the whole array is read in one loop.
  template <size_t N>
  Layout& textArray(const char* name, int off, int cap, std::array<std::string, N> R::*m, int stride = 0) {
    int st = stride ? stride : cap + 1;
    for (size_t i = 0; i < N; ++i) infos_.push_back({Indexed(name, i), off + static_cast<int>(i) * st, cap + 1, Kind::Text, cap});
    entries_.push_back(Entry::Sajat(
        off,
        [=](const uint8_t* p, R& r) {
          for (size_t i = 0; i < N; ++i) SetText((r.*m)[i], p + i * static_cast<size_t>(st), cap);
        },
        [=](const R& r, uint8_t* p) {
          for (size_t i = 0; i < N; ++i) PutText(p + i * static_cast<size_t>(st), cap, (r.*m)[i]);
        }));
    entries_.back().szovegek = [=](R& r, const std::function<void(std::string&)>& f) {
      for (std::string& t : r.*m) f(t);
    };
    return *this;
  }
  template <size_t N>
  Layout& i32Array(const char* name, int off, std::array<int32_t, N> R::*m, int stride = 4) {
    return array<N>(name, off, stride, 4, Kind::Int32, [=](const uint8_t* p, R& r, size_t i) { (r.*m)[i] = GetI32(p); },
                    [=](const R& r, uint8_t* p, size_t i) { PutI32(p, (r.*m)[i]); });
  }
  template <size_t N>
  Layout& realArray(const char* name, int off, std::array<double, N> R::*m, int stride = 8) {
    return array<N>(name, off, stride, 8, Kind::Real, [=](const uint8_t* p, R& r, size_t i) { (r.*m)[i] = GetReal(p); },
                    [=](const R& r, uint8_t* p, size_t i) { PutRealKeep(p, (r.*m)[i]); });
  }
  template <size_t N>
  Layout& flagArray(const char* name, int off, std::array<bool, N> R::*m, int stride = 1) {
    return array<N>(name, off, stride, 1, Kind::Flag, [=](const uint8_t* p, R& r, size_t i) { (r.*m)[i] = p[0] != 0; },
                    [=](const R& r, uint8_t* p, size_t i) {
                      if ((p[0] != 0) != (r.*m)[i]) p[0] = (r.*m)[i] ? 1 : 0;
                    });
  }
  template <size_t N>
  Layout& byteArray(const char* name, int off, std::array<uint8_t, N> R::*m, int stride = 1) {
    return array<N>(name, off, stride, 1, Kind::Byte, [=](const uint8_t* p, R& r, size_t i) { (r.*m)[i] = p[0]; },
                    [=](const R& r, uint8_t* p, size_t i) { p[0] = (r.*m)[i]; });
  }
  // Row-major matrix of Reals (for example twelve months of twenty amounts).
  template <size_t Rows, size_t Cols>
  Layout& realMatrix(const char* name, int off, std::array<std::array<double, Cols>, Rows> R::*m) {
    for (size_t i = 0; i < Rows; ++i)
      for (size_t j = 0; j < Cols; ++j)
        infos_.push_back({Indexed(name, i) + "[" + std::to_string(j) + "]", off + static_cast<int>((i * Cols + j) * 8), 8,
                          Kind::Real, 0});
    entries_.push_back(Entry::Sajat(
        off,
        [=](const uint8_t* p, R& r) {
          for (size_t i = 0; i < Rows; ++i)
            for (size_t j = 0; j < Cols; ++j) (r.*m)[i][j] = GetReal(p + (i * Cols + j) * 8);
        },
        [=](const R& r, uint8_t* p) {
          for (size_t i = 0; i < Rows; ++i)
            for (size_t j = 0; j < Cols; ++j) PutRealKeep(p + (i * Cols + j) * 8, (r.*m)[i][j]);
        }));
    return *this;
  }

 private:
  enum class Op : uint8_t { Text, Int32, Int16, UInt16, Byte, Flag, Real, Single, Custom };
  union Tag {
    std::string R::*text;
    int32_t R::*i32;
    int16_t R::*i16;
    uint16_t R::*u16;
    uint8_t R::*byte;
    bool R::*flag;
    double R::*real;
    float R::*single;
  };
  struct Entry {
    int offset = 0;
    Op op = Op::Custom;
    int cap = 0;
    Tag m{};
    Decoder dec;
    Encoder enc;
    std::function<void(R&, const std::function<void(std::string&)>&)> szovegek;  // a text array's elements
    static Entry Sajat(int off, Decoder d, Encoder e) {
      Entry x;
      x.offset = off;
      x.dec = std::move(d);
      x.enc = std::move(e);
      return x;
    }
  };
  Layout& plain(const char* name, int off, int width, Kind kind, int cap, Op op, Tag m) {
    infos_.push_back({name, off, width, kind, cap});
    Entry e;
    e.offset = off;
    e.op = op;
    e.cap = cap;
    e.m = m;
    entries_.push_back(std::move(e));
    return *this;
  }
  // N elements of `width` bytes, `stride` apart from `off`: one field each in the list, one entry
  // that reads or writes them all in order.
  template <size_t N, class Dec, class Enc>
  Layout& array(const char* name, int off, int stride, int width, Kind kind, Dec dec, Enc enc) {
    for (size_t i = 0; i < N; ++i) infos_.push_back({Indexed(name, i), off + static_cast<int>(i) * stride, width, kind, 0});
    const size_t st = static_cast<size_t>(stride);
    entries_.push_back(Entry::Sajat(
        off, [=](const uint8_t* p, R& r) { for (size_t i = 0; i < N; ++i) dec(p + i * st, r, i); },
        [=](const R& r, uint8_t* p) { for (size_t i = 0; i < N; ++i) enc(r, p + i * st, i); }));
    return *this;
  }
  static std::string Indexed(const char* name, size_t i) { return std::string(name) + "[" + std::to_string(i) + "]"; }
  // Numbers are rewritten only when their value changed, so a NaN or a negative zero that was
  // read keeps its exact bits.
  static void PutRealKeep(uint8_t* p, double v) {
    double old = GetReal(p);
    if (old == v && std::signbit(old) == std::signbit(v)) return;
    PutReal(p, v);
  }
  static void PutSingleKeep(uint8_t* p, float v) {
    float old = GetSingle(p);
    if (old == v && std::signbit(old) == std::signbit(v)) return;
    PutSingle(p, v);
  }

  std::string name_;
  int size_;
  std::vector<FieldInfo> infos_;
  std::vector<Entry> entries_;
};

// Base of every record type: N raw bytes plus the derived type's members.
template <class Derived, int N>
struct Record {
  static constexpr int kSize = N;
  std::array<uint8_t, N> raw{};

  void FromBytes(const uint8_t* p) {
    std::memcpy(raw.data(), p, N);
    DecodeRaw();
  }
  // The members from the raw bytes already held (a reader that copied the record there itself).
  void DecodeRaw() { Derived::layout().decode(raw.data(), static_cast<Derived&>(*this)); }
  std::array<uint8_t, N> ToBytes() const {
    std::array<uint8_t, N> out = raw;
    Derived::layout().encode(static_cast<const Derived&>(*this), out.data());
    return out;
  }
  // Takes the members into the raw bytes (after a write, what was written is what is held).
  void Sync() { raw = ToBytes(); }
};

// Registry of every record layout, for the generic layout and round-trip tests.
// `recode` decodes `size` bytes into a record and encodes it again, either over the bytes it was
// read from (a read-modify-write) or over a blank record (what a freshly filled buffer writes).
using Recoder = std::function<std::vector<uint8_t>(const std::vector<uint8_t>& bytes, bool overBlank)>;
struct RegisteredLayout {
  std::string name;
  int size;
  std::function<std::vector<FieldInfo>()> fields;
  Recoder recode;
};
bool Register(const std::string& name, int size, std::function<std::vector<FieldInfo>()> fields,
              Recoder recode = {});

template <class T>
std::vector<uint8_t> Recode(const std::vector<uint8_t>& bytes, bool overBlank) {
  T r;
  r.FromBytes(bytes.data());
  if (overBlank) r.raw.fill(0);
  auto out = r.ToBytes();
  return {out.begin(), out.end()};
}
const std::vector<RegisteredLayout>& Registered();

// Field `name` of record type T as its layout places it ("anyugdd", "napszamlalo[13]"), for a
// pass that reads or stamps a few fields where they lie instead of decoding whole records; a name
// T has not is a programming error.
template <class T>
const FieldInfo& Field(const std::string& name) {
  for (const FieldInfo& f : T::layout().fields())
    if (f.name == name) return f;
  throw std::logic_error("no field " + name + " in " + T::layout().name());
}
// The same, for code that reads the field as one kind: a layout changed under it fails at once
// instead of reading the wrong bytes.
template <class T>
const FieldInfo& Field(const std::string& name, Kind kind) {
  const FieldInfo& f = Field<T>(name);
  if (f.kind != kind) throw std::logic_error("field " + name + " of " + T::layout().name() + " is of another kind");
  return f;
}
template <class T>
int FieldOffset(const std::string& name) {
  return Field<T>(name).offset;
}

}  // namespace rec



#define SALVIX_RECORD(T)                                                                        \
  static const bool salvix_record_registered_##T = ::rec::Register(#T, T::kSize, [] {          \
    if (T::layout().size() != T::kSize) return std::vector<::rec::FieldInfo>{{"<size mismatch>", 0, -1, ::rec::Kind::Bytes, 0}}; \
    return T::layout().fields();                                                                \
  }, &::rec::Recode<T>);
