#pragma once
// An index of records already read, by a key built from each record: built in one pass, then a
// look-up costs O(1) however large the file. A window or report that looks up many records by key
// reads the file once per pass and builds one of these, instead of scanning the file for every
// look-up. Positions are record numbers in file order; a key may stand for several records.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

// Hash of the usual key types: anything std::hash knows, and tuples of those.
struct RecordKeyHash {
  template <class T>
  size_t operator()(const T& v) const {
    return std::hash<T>{}(v);
  }
  template <class... T>
  size_t operator()(const std::tuple<T...>& t) const {
    size_t h = 0;
    std::apply([&](const auto&... e) { ((h = h * 1000003u ^ (*this)(e)), ...); }, t);
    return h;
  }
};

template <class K, class Hash = RecordKeyHash>
class RecordIndex {
 public:
  RecordIndex() = default;
  template <class R, class KeyOf>
  RecordIndex(const std::vector<R>& records, KeyOf keyOf) {
    helyek_.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) helyek_[keyOf(records[i])].push_back(i);
  }

  // Every record with the key, in file order (empty when none).
  const std::vector<size_t>& All(const K& key) const {
    static const std::vector<size_t> nincs;
    auto it = helyek_.find(key);
    return it == helyek_.end() ? nincs : it->second;
  }
  std::optional<size_t> First(const K& key) const {
    const auto& v = All(key);
    return v.empty() ? std::nullopt : std::optional<size_t>(v.front());
  }
  std::optional<size_t> Last(const K& key) const {
    const auto& v = All(key);
    return v.empty() ? std::nullopt : std::optional<size_t>(v.back());
  }
  bool Contains(const K& key) const { return helyek_.count(key) != 0; }

 private:
  std::unordered_map<K, std::vector<size_t>, Hash> helyek_;
};
