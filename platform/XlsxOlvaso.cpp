#include "platform/XlsxOlvaso.h"

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/Encoding.h"
#include "platform/KodlapJeloles.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"
#include "platform/XlsxOlvasoFormatum.h"

namespace platform {

std::string SheetRow::Cell(int col) const {
  for (const auto& [c, text] : cells)
    if (c == col) return text;
  return {};
}

std::string CellName(int row, int col) {
  std::string s;
  for (; col > 0; col = (col - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (col - 1) % 26));
  return s + std::to_string(row);
}

std::string NemKozonsegesFajlUzenet(const std::string& path) {
  return "A(z) \"" + path + "\" nem közönséges fájl, hanem cső (FIFO), eszköz vagy más különleges bejegyzés: nem olvasom be.";
}

std::string XlsxSheet::Cell(int row, int col) const {
  auto r = cells.find(row);
  if (r == cells.end()) return {};
  auto c = r->second.find(col);
  return c == r->second.end() ? std::string() : c->second;
}

namespace {

// What a workbook may unpack to. A spreadsheet of a payroll office is a few megabytes; a part
// that unpacks a hundred times larger than it is packed, or parts of more than half a gigabyte
// together, are a damaged or hostile file, refused before it exhausts time and memory.
constexpr zip_uint64_t kMaxUnpacked = 512u * 1024 * 1024;
constexpr zip_uint64_t kMaxRatio = 100;
constexpr zip_uint64_t kRatioFree = 1024 * 1024;  // small parts compress as well as they like
// The shared strings are held for the whole reading: their texts and one offset per string.
constexpr size_t kMaxStrings = 256u * 1024 * 1024;
constexpr size_t kChunk = 64 * 1024;
constexpr int kLastColumn = 16384;
constexpr int kLastRow = 1048576;

const char* const kNemMunkafuzet = "A fájl nem olvasható munkafüzet (.xlsx vagy .xls).";

std::string Damaged(const std::string& part) { return "A munkafüzet sérült vagy nem olvasható (" + part + ")."; }

std::string Size(zip_uint64_t bytes) {
  return bytes >= 1024 * 1024 ? std::to_string(bytes / (1024 * 1024)) + " MB" : std::to_string(bytes / 1024) + " KB";
}

std::string TooBig(const std::string& part, zip_uint64_t unpacked, zip_uint64_t packed) {
  return "A munkafüzet nem olvasható be: a(z) " + part + " rész kibontva " + Size(unpacked) + " lenne (tömörítve " +
         Size(packed) + "). Ekkora táblázatot a program nem olvas be; valószínűleg sérült vagy nem táblázat.";
}

// A part refused for how far it unpacks from how little, not for its size.
std::string TooPacked(const std::string& part, zip_uint64_t unpacked, zip_uint64_t packed) {
  return "A munkafüzet nem olvasható be: a(z) " + part + " rész kibontva " + Size(unpacked) + " lenne, tömörítve " +
         Size(packed) + ", ami több mint " + std::to_string(kMaxRatio) +
         "-szoros tömörítés. Valódi táblázat nem tömöríthető ennyire; valószínűleg sérült vagy szándékosan így készült.";
}

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;
struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
// Element and attribute names without a namespace prefix ("x:row" and "row" are the same).
std::string_view Local(std::string_view n) {
  size_t colon = n.rfind(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// A start tag's attributes: local name and value, the value's references already replaced.
using Atts = std::vector<std::pair<std::string_view, std::string_view>>;

const std::string_view* Attr(const Atts& atts, std::string_view local) {
  for (const auto& a : atts)
    if (a.first == local) return &a.second;
  return nullptr;
}

int ToInt(const std::string_view* v, int otherwise = 0) {
  int n = otherwise;
  if (v) std::from_chars(v->data(), v->data() + v->size(), n);
  return n;
}

// An event reader of one XML part. Text is gathered by state, never by recursion, so nesting as
// deep as a file likes costs no stack.
struct XmlHandler {
  virtual ~XmlHandler() = default;
  virtual void Start(std::string_view name, const Atts& atts) = 0;
  virtual void End(std::string_view name) = 0;
  virtual void Chars(const char*, size_t) {}

  void Stop() { stopped = true; }
  void Fail(std::string why) {
    failure = std::move(why);
    stopped = true;
  }

  bool stopped = false;
  std::string failure;
};

// The XML that spreadsheet programs write, read as a stream of events. A general parser spends
// several times longer on a large sheet than unpacking it takes; this one reads only what a
// part of a workbook holds: elements and attributes, text with the named and numeric character
// references, comments, CDATA and processing instructions. A document type declaration (and with
// it any entity expansion) is refused: no spreadsheet part has one. Well-formedness is checked as
// far as reading needs it: every tag closed, end tags matching their start tags, one root.
class XmlScanner {
 public:
  explicit XmlScanner(XmlHandler& h) : h_(h) {}

  // Room for the next block of the part, which the caller unpacks straight into it and then
  // hands over with Feed.
  char* Room(size_t n) {
    if (pos_ > 0) {
      buf_.erase(0, pos_);
      pos_ = 0;
    }
    filled_ = buf_.size();
    buf_.resize(filled_ + n);
    return buf_.data() + filled_;
  }

  // The `n` bytes written into the room; false when the part is not well-formed.
  bool Feed(size_t n) {
    buf_.resize(filled_ + n);
    return Scan(false);
  }

  // The end of the part.
  bool Finish() {
    if (!Scan(true)) return false;
    return h_.stopped || (rootSeen_ && open_.empty());
  }

 private:
  // A start tag longer than this is no spreadsheet's.
  static constexpr size_t kMaxTag = 1024 * 1024;

  bool Scan(bool final) {
    if (!started_) {
      if (buf_.size() < 3 && !final) return true;
      started_ = true;
      if (buf_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
      // UTF-16 parts are allowed by the format but written by no spreadsheet program we know.
      else if (buf_.size() >= 2 && (buf_.compare(0, 2, "\xFF\xFE") == 0 || buf_.compare(0, 2, "\xFE\xFF") == 0)) return false;
    }
    while (pos_ < buf_.size() && !h_.stopped) {
      if (buf_[pos_] != '<') {
        size_t lt = Find('<', pos_);
        size_t end = lt == std::string::npos ? buf_.size() : lt;
        if (lt == std::string::npos && !final) {
          // A reference cut by the block's end waits for the rest.
          size_t amp = buf_.rfind('&');
          if (amp != std::string::npos && amp >= pos_ && buf_.find(';', amp) == std::string::npos) end = amp;
          if (end == pos_) return true;
        }
        if (!Text(pos_, end)) return false;
        pos_ = end;
        continue;
      }
      size_t left = buf_.size() - pos_;
      if (left < 2 && !final) return true;
      char second = left < 2 ? 0 : buf_[pos_ + 1];
      if (second != '!' && second != '?') {
        size_t next = 0;
        int r = Tag(pos_ + 1, next);
        if (r == kMore) return !final && left <= kMaxTag;
        if (r == kBad) return false;
        pos_ = next;
        continue;
      }
      if (left < 9 && !final) return true;
      std::string_view rest(buf_.data() + pos_, left);
      if (rest.starts_with("<!--")) {
        size_t e = buf_.find("-->", pos_ + 4);
        if (e == std::string::npos) return !final;
        pos_ = e + 3;
      } else if (rest.starts_with("<![CDATA[")) {
        size_t e = buf_.find("]]>", pos_ + 9);
        if (e == std::string::npos) return !final;
        if (open_.empty()) return false;
        h_.Chars(buf_.data() + pos_ + 9, e - pos_ - 9);
        pos_ = e + 3;
      } else if (rest.starts_with("<?")) {
        size_t e = buf_.find("?>", pos_ + 2);
        if (e == std::string::npos) return !final;
        pos_ = e + 2;
      } else if (rest.starts_with("<!")) {
        return false;
      } else {
        return false;
      }
    }
    return true;
  }

  // The next `c` from `from` on. The distances are mostly a few bytes (a cell's value, an
  // attribute), where a plain loop beats a library call.
  size_t Find(char c, size_t from) const {
    const char* d = buf_.data();
    size_t end = std::min(buf_.size(), from + 32);
    for (size_t i = from; i < end; ++i)
      if (d[i] == c) return i;
    if (end == buf_.size()) return std::string::npos;
    const void* at = std::memchr(d + end, c, buf_.size() - end);
    return at ? static_cast<size_t>(static_cast<const char*>(at) - d) : std::string::npos;
  }

  static bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  static bool NameEnd(char c) { return Space(c) || c == '/' || c == '>' || c == '=' || c == '<'; }

  enum { kBad = -1, kMore = 0, kOk = 1 };

  // The tag whose name starts at `b` (after the '<'), read in one pass; `next` is where the
  // text after it starts. kMore when the block ends inside the tag.
  int Tag(size_t b, size_t& next) {
    const size_t size = buf_.size();
    const char* d = buf_.data();
    if (b >= size) return kMore;
    if (d[b] == '/') {
      size_t gt = Find('>', b);
      if (gt == std::string::npos) return kMore;
      size_t n = b + 1;
      while (n < gt && !NameEnd(d[n])) ++n;
      std::string_view name(d + b + 1, n - b - 1);
      for (size_t k = n; k < gt; ++k)
        if (!Space(d[k])) return kBad;
      if (open_.empty() || std::string_view(names_).substr(open_.back()) != name) return kBad;
      names_.resize(open_.back());
      open_.pop_back();
      next = gt + 1;
      h_.End(Local(name));
      return kOk;
    }
    size_t i = b;
    while (i < size && !NameEnd(d[i])) ++i;
    if (i >= size) return kMore;
    if (i == b || (open_.empty() && rootSeen_)) return kBad;
    std::string_view name(d + b, i - b);
    // A value with references is written out into scratch_; the others are read in place.
    scratch_.clear();
    atts_.clear();
    decoded_.clear();
    bool empty = false;
    for (;;) {
      while (i < size && Space(d[i])) ++i;
      if (i >= size) return kMore;
      if (d[i] == '>') {
        next = i + 1;
        break;
      }
      if (d[i] == '/') {
        if (i + 1 >= size) return kMore;
        if (d[i + 1] != '>') return kBad;
        empty = true;
        next = i + 2;
        break;
      }
      size_t an = i;
      while (i < size && !NameEnd(d[i])) ++i;
      if (i >= size) return kMore;
      if (i == an) return kBad;
      size_t ae = i;
      while (i < size && Space(d[i])) ++i;
      if (i >= size) return kMore;
      if (d[i] != '=') return kBad;
      ++i;
      while (i < size && Space(d[i])) ++i;
      if (i >= size) return kMore;
      char q = d[i];
      if (q != '"' && q != '\'') return kBad;
      size_t ve = Find(q, i + 1);
      if (ve == std::string::npos) return kMore;
      std::string_view value(d + i + 1, ve - i - 1);
      if (value.find_first_of("&<\t\r\n") != std::string_view::npos) {
        size_t at = scratch_.size();
        if (!Decode(value, scratch_, true)) return kBad;
        decoded_.emplace_back(atts_.size(), at);
        value = {};
      }
      atts_.emplace_back(Local(std::string_view(d + an, ae - an)), value);
      i = ve + 1;
    }
    for (size_t k = 0; k < decoded_.size(); ++k) {
      size_t at = decoded_[k].second;
      size_t len = (k + 1 < decoded_.size() ? decoded_[k + 1].second : scratch_.size()) - at;
      atts_[decoded_[k].first].second = std::string_view(scratch_.data() + at, len);
    }
    rootSeen_ = true;
    open_.push_back(names_.size());
    names_.append(name);
    std::string_view local = Local(name);
    h_.Start(local, atts_);
    if (empty) {
      names_.resize(open_.back());
      open_.pop_back();
      if (!h_.stopped) h_.End(local);
    }
    return kOk;
  }

  bool Text(size_t b, size_t e) {
    std::string_view t(buf_.data() + b, e - b);
    if (open_.empty()) return t.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (t.find('&') == std::string_view::npos) {
      h_.Chars(t.data(), t.size());
      return true;
    }
    text_.clear();
    if (!Decode(t, text_, false)) return false;
    h_.Chars(text_.data(), text_.size());
    return true;
  }

  // Appends `in` with its character references replaced; in an attribute value white space
  // becomes a blank, as XML says.
  static bool Decode(std::string_view in, std::string& out, bool attribute) {
    if (in.find_first_of(attribute ? "&<\t\r\n" : "&<") == std::string_view::npos) {
      out.append(in);
      return true;
    }
    for (size_t i = 0; i < in.size(); ++i) {
      char c = in[i];
      if (c == '<') return false;
      if (attribute && (c == '\t' || c == '\r' || c == '\n')) c = ' ';
      if (c != '&') {
        out += c;
        continue;
      }
      size_t semi = in.find(';', i);
      if (semi == std::string_view::npos) return false;
      std::string_view ref = in.substr(i + 1, semi - i - 1);
      i = semi;
      if (ref == "lt") out += '<';
      else if (ref == "gt") out += '>';
      else if (ref == "amp") out += '&';
      else if (ref == "quot") out += '"';
      else if (ref == "apos") out += '\'';
      else if (ref.size() >= 2 && ref[0] == '#') {
        unsigned long cp = 0;
        bool hex = ref[1] == 'x';
        auto [p, ec] = std::from_chars(ref.data() + (hex ? 2 : 1), ref.data() + ref.size(), cp, hex ? 16 : 10);
        if (ec != std::errc() || p != ref.data() + ref.size() || cp == 0 || cp > 0x10FFFF) return false;
        AppendUtf8(cp, out);
      } else {
        return false;
      }
    }
    return true;
  }

  static void AppendUtf8(unsigned long cp, std::string& out) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  XmlHandler& h_;
  std::string buf_;
  size_t pos_ = 0, filled_ = 0;
  bool started_ = false, rootSeen_ = false;
  std::string names_;          // the open elements' names, one after the other
  std::vector<size_t> open_;   // where each starts in names_
  std::string scratch_, text_;
  Atts atts_;
  std::vector<std::pair<size_t, size_t>> decoded_;  // (attribute, where its value starts in scratch_)
};

enum class Got { Ok, Missing, Failed };

// Streams one part of the zip through `h`, block by block, counting what it unpacks against the
// limits above (the sizes in the zip's directory may lie, so the count is kept while reading).
Got ParsePart(zip_t* z, const std::string& name, zip_uint64_t& unpacked, XmlHandler& h, std::string& error) {
  zip_int64_t idx = zip_name_locate(z, name.c_str(), ZIP_FL_NOCASE);
  if (idx < 0) return Got::Missing;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z, static_cast<zip_uint64_t>(idx), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    error = Damaged(name);
    return Got::Failed;
  }
  zip_uint64_t packed = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : st.size;
  auto tooPacked = [&](zip_uint64_t size) {
    return size > kRatioFree && size / std::max<zip_uint64_t>(packed, 1) >= kMaxRatio;
  };
  auto tooBig = [&](zip_uint64_t size) { return unpacked + size > kMaxUnpacked || tooPacked(size); };
  // The message says which bound it passed: a sheet of a megabyte is not "too big".
  auto refuse = [&](zip_uint64_t size) {
    return unpacked + size > kMaxUnpacked ? TooBig(name, size, packed) : TooPacked(name, size, packed);
  };
  if (tooBig(st.size)) {
    error = refuse(st.size);
    return Got::Failed;
  }
  std::unique_ptr<zip_file_t, ZipFileCloser> f(zip_fopen_index(z, static_cast<zip_uint64_t>(idx), 0));
  if (!f) {
    error = Damaged(name);
    return Got::Failed;
  }
  XmlScanner scanner(h);
  zip_uint64_t count = 0;
  bool wellFormed = true;
  for (;;) {
    zip_int64_t n = zip_fread(f.get(), scanner.Room(kChunk), kChunk);
    if (n < 0) {
      error = Damaged(name);
      return Got::Failed;
    }
    count += static_cast<zip_uint64_t>(n);
    if (count > st.size || tooBig(count)) {
      error = refuse(std::max(count, st.size));
      return Got::Failed;
    }
    wellFormed = scanner.Feed(static_cast<size_t>(n)) && (n > 0 || scanner.Finish());
    if (!h.failure.empty()) {
      error = h.failure;
      return Got::Failed;
    }
    if (!wellFormed) {
      error = Damaged(name);
      return Got::Failed;
    }
    if (n == 0 || h.stopped) break;
  }
  unpacked += count;
  return Got::Ok;
}

// "worksheets/sheet1.xml" relative to xl/, or "/xl/worksheets/sheet1.xml" from the root.
std::string ResolveTarget(const std::string& target) {
  std::string path = target.starts_with('/') ? target.substr(1) : "xl/" + target;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (seg == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!seg.empty() && seg != ".") {
      parts.push_back(seg);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

// Writers escape control characters as _xHHHH_.
std::string DecodeEscapes(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_') {
      unsigned v = 0;
      auto [end, ec] = std::from_chars(s.data() + i + 2, s.data() + i + 6, v, 16);
      if (ec == std::errc() && end == s.data() + i + 6) {
        // As UTF-8, like the text around it: a letter of the code page comes out as itself, one
        // it lacks (or half a surrogate pair) marked by the conversion, never a plain '?'.
        if (v < 0x80) {
          out += static_cast<char>(v);
        } else if (v < 0x800) {
          out += static_cast<char>(0xC0 | (v >> 6));
          out += static_cast<char>(0x80 | (v & 0x3F));
        } else if (v < 0xD800 || v > 0xDFFF) {
          out += static_cast<char>(0xE0 | (v >> 12));
          out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (v & 0x3F));
        } else {
          out += '\xFF';  // no UTF-8 byte: the conversion marks it
        }
        i += 6;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// "BC12" -> column 55, row 12; false for anything else.
bool ParseRef(std::string_view ref, int& row, int& col) {
  size_t i = 0;
  long c = 0;
  while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
    c = c * 26 + ((ref[i] | 0x20) - 'a' + 1);
    if (c > 100000) return false;
    ++i;
  }
  if (i == 0 || i == ref.size()) return false;
  int r = 0;
  auto [end, ec] = std::from_chars(ref.data() + i, ref.data() + ref.size(), r);
  if (ec != std::errc() || end != ref.data() + ref.size() || r < 1) return false;
  row = r;
  col = static_cast<int>(c);
  return true;
}

// Whether a cell reference's row ("A2147483648") lies past the sheet's last row.
bool RowPastLast(std::string_view ref) {
  size_t i = 0;
  while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) ++i;
  if (i == 0 || i == ref.size()) return false;
  long long r = 0;
  auto [end, ec] = std::from_chars(ref.data() + i, ref.data() + ref.size(), r);
  if (end != ref.data() + ref.size()) return false;
  return ec == std::errc::result_out_of_range || (ec == std::errc() && r > kLastRow);
}

struct WorkbookHandler : XmlHandler {
  bool date1904 = false;
  bool sheetFound = false;
  std::string relId;
  void Start(std::string_view name, const Atts& atts) override {
    if (name == "workbookPr") {
      const std::string_view* d = Attr(atts, "date1904");
      date1904 = d && (*d == "1" || *d == "true");
    } else if (name == "sheet" && !sheetFound) {
      sheetFound = true;
      const std::string_view* id = Attr(atts, "id");
      relId = id ? std::string(*id) : "";
    }
  }
  void End(std::string_view) override {}
};

struct RelsHandler : XmlHandler {
  std::string sheetId, sheetPath, sharedPath, stylesPath;
  void Start(std::string_view name, const Atts& atts) override {
    if (name != "Relationship") return;
    const std::string_view* id = Attr(atts, "Id");
    const std::string_view* type = Attr(atts, "Type");
    const std::string_view* target = Attr(atts, "Target");
    if (!target) return;
    std::string_view t = type ? *type : std::string_view();
    if (id && !sheetId.empty() && sheetId == *id) sheetPath = ResolveTarget(std::string(*target));
    else if (t.ends_with("/sharedStrings")) sharedPath = ResolveTarget(std::string(*target));
    else if (t.ends_with("/styles")) stylesPath = ResolveTarget(std::string(*target));
  }
  void End(std::string_view) override {}
};

struct StylesHandler : XmlHandler {
  std::map<int, std::string> custom;  // format codes by number, Windows-1250
  std::vector<int> xfFormat;          // format number by cell style
  int inCellXfs = 0;
  void Start(std::string_view name, const Atts& atts) override {
    if (name == "numFmt") {
      const std::string_view* id = Attr(atts, "numFmtId");
      const std::string_view* code = Attr(atts, "formatCode");
      if (id && code) custom[ToInt(id)] = Utf8ToCp1250(std::string(*code));
    } else if (name == "cellXfs") {
      ++inCellXfs;
    } else if (name == "xf" && inCellXfs > 0) {
      xfFormat.push_back(ToInt(Attr(atts, "numFmtId")));
    }
  }
  void End(std::string_view name) override {
    if (name == "cellXfs") --inCellXfs;
  }
};

// The shared strings, held as one text and the offsets of its pieces.
struct SharedStrings {
  std::string pool;
  std::vector<size_t> start{0};
  size_t size() const { return start.size() - 1; }
  std::string_view operator[](size_t i) const { return std::string_view(pool).substr(start[i], start[i + 1] - start[i]); }
};

// A string item's text: its <t> elements wherever the rich-text runs put them; phonetic hints
// (<rPh>) are not part of the text.
struct StringItem {
  std::string text;
  int phonetic = 0;
  bool inT = false;
  void Start(std::string_view name) {
    if (name == "rPh") ++phonetic;
    else if (name == "t" && phonetic == 0) inT = true;
  }
  void End(std::string_view name) {
    if (name == "rPh" && phonetic > 0) --phonetic;
    else if (name == "t") inT = false;
  }
  void Chars(const char* s, size_t len) {
    if (inT) text.append(s, len);
  }
  // Ready for the next item; the text keeps its room, as every cell of a sheet passes here.
  void Reset() {
    text.clear();
    phonetic = 0;
    inT = false;
  }
};

std::string Cp1250Text(const std::string& utf8) {
  // A letter the code page cannot hold stays a mark the importing window refuses, not a '?'.
  return Utf8ToCp1250(utf8.find('_') == std::string::npos ? utf8 : DecodeEscapes(utf8), kKodlaponKivul);
}

struct SharedHandler : XmlHandler {
  SharedStrings& table;
  bool inSi = false;
  StringItem item;
  explicit SharedHandler(SharedStrings& t) : table(t) {}
  void Start(std::string_view name, const Atts&) override {
    if (name == "si") {
      inSi = true;
      item.Reset();
    } else if (inSi) {
      item.Start(name);
    }
  }
  void End(std::string_view name) override {
    if (name != "si") {
      if (inSi) item.End(name);
      return;
    }
    inSi = false;
    table.pool += Cp1250Text(item.text);
    table.start.push_back(table.pool.size());
    if (table.pool.size() + table.start.size() * sizeof(size_t) > kMaxStrings)
      Fail("A munkafüzet nem olvasható be: a szövegtáblája nagyobb, mint " + Size(kMaxStrings) + ".");
  }
  void Chars(const char* s, size_t len) override {
    if (inSi) item.Chars(s, len);
  }
};

struct Book {
  SharedStrings shared;
  std::vector<NumberFormat> formats;  // by cell style
  NumberFormat general = NumberFormat::Parse("General");
  bool date1904 = false;
  const NumberFormat& Format(int style) const {
    return style >= 0 && style < static_cast<int>(formats.size()) ? formats[style] : general;
  }
};

struct SheetHandler : XmlHandler {
  const Book& book;
  const RowSink& sink;
  SheetRow row;
  bool inRow = false;
  // The cell being read.
  bool inCell = false, inV = false, inIs = false;
  int col = 0, style = 0;
  enum class Kind { Number, Shared, Inline, Text, Bool } kind = Kind::Number;
  std::string value;
  StringItem inline_;
  // The texts of the row before, whose room the next row's cells take over.
  std::vector<std::string> spare;

  SheetHandler(const Book& b, const RowSink& s) : book(b), sink(s) {}

  void Start(std::string_view name, const Atts& atts) override {
    if (inCell) {
      if (name == "v") inV = true;
      else if (name == "is") inIs = true;
      else if (inIs) inline_.Start(name);
      return;
    }
    if (name == "row") {
      // A row number past the sheet's last row (or one that does not fit an integer) would be
      // read as another row: the workbook is refused, naming it.
      const std::string_view* r = Attr(atts, "r");
      long long n = row.row + 1LL;
      if (r) {
        auto [end, ec] = std::from_chars(r->data(), r->data() + r->size(), n);
        if (ec != std::errc() || end != r->data() + r->size() || n < 1) n = ec == std::errc::result_out_of_range ? kLastRow + 1LL : 0;
      }
      if (n > kLastRow) {
        Fail("A munkafüzet nem olvasható be: a(z) " + (r ? Cp1250Text(std::string(*r)) : std::to_string(n)) +
             ". sor a munkalap utolsó sora (" + std::to_string(kLastRow) + ") után van.");
        return;
      }
      row.row = n > 0 ? static_cast<int>(n) : row.row + 1;
      for (auto& c : row.cells) spare.push_back(std::move(c.second));
      row.cells.clear();
      inRow = true;
      col = 0;
    } else if (name == "c" && inRow) {
      inCell = true;
      // Every cell passes here: its three attributes are picked in one pass.
      const std::string_view *ref = nullptr, *t = nullptr, *s = nullptr;
      for (const auto& [an, av] : atts) {
        if (an.size() != 1) continue;
        if (an[0] == 'r') ref = &av;
        else if (an[0] == 't') t = &av;
        else if (an[0] == 's') s = &av;
      }
      int rr = 0, cc = 0;
      if (ref && RowPastLast(*ref)) {
        Fail("A munkafüzet nem olvasható be: a(z) " + Cp1250Text(std::string(*ref)) +
             " cella sora a munkalap utolsó sora (" + std::to_string(kLastRow) + ") után van.");
        return;
      }
      col = ref && ParseRef(*ref, rr, cc) ? cc : col + 1;
      kind = !t || *t == "n" ? Kind::Number : *t == "s" ? Kind::Shared : *t == "inlineStr" ? Kind::Inline
             : *t == "b" ? Kind::Bool : Kind::Text;
      style = ToInt(s);
      value.clear();
      inline_.Reset();
    }
  }

  void End(std::string_view name) override {
    if (inCell) {
      if (name == "v") inV = false;
      else if (name == "is") inIs = false;
      else if (inIs) inline_.End(name);
      else if (name == "c") EndCell();
      return;
    }
    if (name == "row" && inRow) {
      inRow = false;
      if (!sink(row)) Stop();
    }
  }

  void Chars(const char* s, size_t len) override {
    if (inV) value.append(s, len);
    else if (inIs) inline_.Chars(s, len);
  }

  void EndCell() {
    inCell = inV = inIs = false;
    // Past the last column a spreadsheet has (XFD) there is no cell a person could see; keeping
    // them would let one row grow without bound.
    if (col > kLastColumn) return;
    std::string text;
    if (!spare.empty()) {
      text = std::move(spare.back());
      spare.pop_back();
      text.clear();
    }
    if (!CellText(text)) return;
    if (!text.empty()) row.cells.emplace_back(col, std::move(text));
    else spare.push_back(std::move(text));
  }

  // False when the cell's number cannot be shown (the reading is then refused).
  bool CellText(std::string& out) {
    if (kind == Kind::Shared) {
      size_t idx = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), idx);
      if (ec == std::errc() && end == value.data() + value.size() && idx < book.shared.size()) {
        out = book.shared[idx];
        return true;
      }
      // A cell pointing past the strings the workbook holds would come back empty without a word.
      Fail("A munkafüzet nem olvasható be: a(z) " + CellName(row.row, col) + " cella a szövegtábla " +
           Cp1250Text(value) + ". elemére hivatkozik, de a táblában csak " + std::to_string(book.shared.size()) +
           " szöveg van (0-tól számozva).");
      return false;
    }
    if (kind == Kind::Inline) {
      out = Cp1250Text(inline_.text);
      return true;
    }
    if (kind == Kind::Text) {
      out = Cp1250Text(value);
      return true;
    }
    if (kind == Kind::Bool) {
      out = value == "1" ? "IGAZ" : value.empty() ? "" : "HAMIS";
      return true;
    }
    if (value.empty()) return true;
    double num = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), num);
    if (ec != std::errc() || end != value.data() + value.size()) {
      out = Cp1250Text(value);
      return true;
    }
    const NumberFormat& f = book.Format(style);
    if (f.Render(num, book.date1904, out)) return true;
    std::string ref = CellName(row.row, col);
    Fail("A(z) " + ref + " cella " + (f.IsDate() ? "dátuma" : "száma") + " érvénytelen: " + Cp1250Text(value) + ".");
    return false;
  }
};

}  // namespace

bool ReadFirstSheetRows(const std::string& path, const RowSink& sink, std::string& error) {
  // Opened through the program's own opening, which reads only a regular file: a named pipe
  // chosen for import would otherwise keep the library waiting for a writer for ever.
  int fd = -1;
  if (const int err = os::Open(path, false, fd)) {
    error = err == os::kNemKozonsegesFajl ? NemKozonsegesFajlUzenet(path) : kNemMunkafuzet;
    return false;
  }
  int zerr = 0;
  ZipPtr zip(zip_fdopen(fd, 0, &zerr));
  if (!zip) {
    os::Close(fd);
    error = kNemMunkafuzet;
    return false;
  }
  zip_uint64_t unpacked = 0;

  WorkbookHandler wb;
  Got got = ParsePart(zip.get(), "xl/workbook.xml", unpacked, wb, error);
  if (got == Got::Missing) error = kNemMunkafuzet;
  if (got != Got::Ok) return false;
  if (!wb.sheetFound) {
    error = "A munkafüzetben nincs munkalap.";
    return false;
  }

  // Where the parts are: the workbook's relationships, with the customary names as fallback.
  RelsHandler rels;
  rels.sheetId = wb.relId;
  rels.sheetPath = "xl/worksheets/sheet1.xml";
  rels.sharedPath = "xl/sharedStrings.xml";
  rels.stylesPath = "xl/styles.xml";
  if (ParsePart(zip.get(), "xl/_rels/workbook.xml.rels", unpacked, rels, error) == Got::Failed) return false;

  Book book;
  book.date1904 = wb.date1904;
  SharedHandler shared(book.shared);
  if (ParsePart(zip.get(), rels.sharedPath, unpacked, shared, error) == Got::Failed) return false;
  StylesHandler styles;
  if (ParsePart(zip.get(), rels.stylesPath, unpacked, styles, error) == Got::Failed) return false;
  std::map<int, NumberFormat> byId;
  for (int id : styles.xfFormat) {
    auto at = byId.find(id);
    if (at == byId.end()) {
      auto c = styles.custom.find(id);
      at = byId.emplace(id, NumberFormat::Parse(c != styles.custom.end() ? c->second : NumberFormat::BuiltinCode(id))).first;
    }
    book.formats.push_back(at->second);
  }

  SheetHandler sheet(book, sink);
  got = ParsePart(zip.get(), rels.sheetPath, unpacked, sheet, error);
  if (got == Got::Missing) error = Damaged(rels.sheetPath);
  return got == Got::Ok;
}

bool ReadFirstSheet(const std::string& path, XlsxSheet& sheet, std::string& error) {
  sheet.cells.clear();
  return ReadFirstSheetRows(
      path,
      [&](const SheetRow& r) {
        for (const auto& [c, text] : r.cells) sheet.cells[r.row][c] = text;
        return true;
      },
      error);
}

}  // namespace platform
