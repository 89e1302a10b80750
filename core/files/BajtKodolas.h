#pragma once
// Values laid end to end in bytes and read back in the same order: a text as its length and its
// bytes. What reads back throws std::runtime_error (with the reader's word) on a short input.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

template <class T>
void BajtTesz(std::vector<uint8_t>& b, T v) {
  const auto* p = reinterpret_cast<const uint8_t*>(&v);
  b.insert(b.end(), p, p + sizeof v);
}
inline void BajtTeszSzoveg(std::vector<uint8_t>& b, const std::string& s) {
  BajtTesz<uint32_t>(b, static_cast<uint32_t>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}

class BajtOlvaso {
 public:
  BajtOlvaso(const std::vector<uint8_t>& b, const char* mi) : b_(b), mi_(mi) {}
  template <class T>
  T Vesz() {
    Kell(sizeof(T));
    T v;
    std::memcpy(&v, b_.data() + p_, sizeof v);
    p_ += sizeof v;
    return v;
  }
  std::vector<uint8_t> Bajtok(size_t n) {
    Kell(n);
    std::vector<uint8_t> v(b_.begin() + static_cast<long>(p_), b_.begin() + static_cast<long>(p_ + n));
    p_ += n;
    return v;
  }
  std::string Szoveg() {
    const auto v = Bajtok(Vesz<uint32_t>());
    return {v.begin(), v.end()};
  }
  size_t Hely() const { return p_; }

 private:
  void Kell(size_t n) const {
    if (n > b_.size() - p_) throw std::runtime_error(mi_);
  }
  const std::vector<uint8_t>& b_;
  const char* mi_;
  size_t p_ = 0;
};
