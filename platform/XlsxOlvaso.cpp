#include "platform/XlsxOlvaso.h"

#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/Encoding.h"
#include "platform/Os.h"
#include "platform/XlsxOlvasoFormatum.h"

namespace platform {

std::string SheetRow::Cell(int col) const {
  for (const auto& [c, text] : cells)
    if (c == col) return text;
  return {};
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

const char* const kNemMunkafuzet = "A fájl nem olvasható munkafüzet (.xlsx vagy .xls).";

std::string Damaged(const std::string& part) { return "A munkafüzet sérült vagy nem olvasható (" + part + ")."; }

std::string Size(zip_uint64_t bytes) {
  return bytes >= 1024 * 1024 ? std::to_string(bytes / (1024 * 1024)) + " MB" : std::to_string(bytes / 1024) + " KB";
}

std::string TooBig(const std::string& part, zip_uint64_t unpacked, zip_uint64_t packed) {
  return "A munkafüzet nem olvasható be: a(z) " + part + " rész kibontva " + Size(unpacked) + " lenne (tömörítve " +
         Size(packed) + "). Ekkora táblázatot a program nem olvas be; valószínűleg sérült vagy nem táblázat.";
}

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;
struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct ParserFree {
  void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

// Element and attribute names without a namespace prefix ("x:row" and "row" are the same).
std::string_view Local(const XML_Char* name) {
  std::string_view n(name);
  size_t colon = n.rfind(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

const char* Attr(const XML_Char** atts, std::string_view local) {
  for (; atts[0]; atts += 2)
    if (Local(atts[0]) == local) return atts[1];
  return nullptr;
}

// An event reader of one XML part. Text is gathered by state, never by recursion, so nesting as
// deep as a file likes costs no stack.
struct XmlHandler {
  virtual ~XmlHandler() = default;
  virtual void Start(std::string_view name, const XML_Char** atts) = 0;
  virtual void End(std::string_view name) = 0;
  virtual void Chars(const char*, int) {}

  void Stop() {
    stopped = true;
    XML_StopParser(parser, XML_FALSE);
  }
  void Fail(std::string why) {
    failure = std::move(why);
    Stop();
  }

  XML_Parser parser = nullptr;
  bool stopped = false;
  std::string failure;
  std::exception_ptr thrown;  // from a row's receiver, carried past the C parser
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** atts) {
  auto* h = static_cast<XmlHandler*>(data);
  if (h->stopped) return;
  try {
    h->Start(Local(name), atts);
  } catch (...) {
    h->thrown = std::current_exception();
    h->Stop();
  }
}
void XMLCALL OnEnd(void* data, const XML_Char* name) {
  auto* h = static_cast<XmlHandler*>(data);
  if (h->stopped) return;
  try {
    h->End(Local(name));
  } catch (...) {
    h->thrown = std::current_exception();
    h->Stop();
  }
}
void XMLCALL OnChars(void* data, const XML_Char* s, int len) {
  auto* h = static_cast<XmlHandler*>(data);
  if (!h->stopped) h->Chars(s, len);
}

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
  auto tooBig = [&](zip_uint64_t size) {
    return unpacked + size > kMaxUnpacked || (size > kRatioFree && size / std::max<zip_uint64_t>(packed, 1) >= kMaxRatio);
  };
  if (tooBig(st.size)) {
    error = TooBig(name, st.size, packed);
    return Got::Failed;
  }
  std::unique_ptr<zip_file_t, ZipFileCloser> f(zip_fopen_index(z, static_cast<zip_uint64_t>(idx), 0));
  std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree> p(XML_ParserCreate("UTF-8"));
  if (!f || !p) {
    error = Damaged(name);
    return Got::Failed;
  }
  h.parser = p.get();
  XML_SetUserData(p.get(), &h);
  XML_SetElementHandler(p.get(), OnStart, OnEnd);
  XML_SetCharacterDataHandler(p.get(), OnChars);
  zip_uint64_t count = 0;
  for (;;) {
    void* buf = XML_GetBuffer(p.get(), kChunk);
    if (!buf) {
      error = Damaged(name);
      return Got::Failed;
    }
    zip_int64_t n = zip_fread(f.get(), buf, kChunk);
    if (n < 0) {
      error = Damaged(name);
      return Got::Failed;
    }
    count += static_cast<zip_uint64_t>(n);
    if (count > st.size || tooBig(count)) {
      error = TooBig(name, std::max(count, st.size), packed);
      return Got::Failed;
    }
    bool last = n == 0;
    if (XML_ParseBuffer(p.get(), static_cast<int>(n), last) != XML_STATUS_OK) {
      if (h.thrown) std::rethrow_exception(h.thrown);
      if (!h.failure.empty()) {
        error = h.failure;
        return Got::Failed;
      }
      if (h.stopped) break;
      error = Damaged(name);
      return Got::Failed;
    }
    if (last) break;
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
        if (v < 0x80) out += static_cast<char>(v);
        else out += '?';
        i += 6;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// "BC12" -> column 55, row 12; false for anything else.
bool ParseRef(const std::string& ref, int& row, int& col) {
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

struct WorkbookHandler : XmlHandler {
  bool date1904 = false;
  bool sheetFound = false;
  std::string relId;
  void Start(std::string_view name, const XML_Char** atts) override {
    if (name == "workbookPr") {
      const char* d = Attr(atts, "date1904");
      date1904 = d && (std::string_view(d) == "1" || std::string_view(d) == "true");
    } else if (name == "sheet" && !sheetFound) {
      sheetFound = true;
      const char* id = Attr(atts, "id");
      relId = id ? id : "";
    }
  }
  void End(std::string_view) override {}
};

struct RelsHandler : XmlHandler {
  std::string sheetId, sheetPath, sharedPath, stylesPath;
  void Start(std::string_view name, const XML_Char** atts) override {
    if (name != "Relationship") return;
    const char* id = Attr(atts, "Id");
    const char* type = Attr(atts, "Type");
    const char* target = Attr(atts, "Target");
    if (!target) return;
    std::string_view t = type ? type : "";
    if (id && !sheetId.empty() && sheetId == id) sheetPath = ResolveTarget(target);
    else if (t.ends_with("/sharedStrings")) sharedPath = ResolveTarget(target);
    else if (t.ends_with("/styles")) stylesPath = ResolveTarget(target);
  }
  void End(std::string_view) override {}
};

struct StylesHandler : XmlHandler {
  std::map<int, std::string> custom;  // format codes by number, Windows-1250
  std::vector<int> xfFormat;          // format number by cell style
  int inCellXfs = 0;
  void Start(std::string_view name, const XML_Char** atts) override {
    if (name == "numFmt") {
      const char* id = Attr(atts, "numFmtId");
      const char* code = Attr(atts, "formatCode");
      if (id && code) custom[std::atoi(id)] = Utf8ToCp1250(code);
    } else if (name == "cellXfs") {
      ++inCellXfs;
    } else if (name == "xf" && inCellXfs > 0) {
      const char* id = Attr(atts, "numFmtId");
      xfFormat.push_back(id ? std::atoi(id) : 0);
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
  void Chars(const char* s, int len) {
    if (inT) text.append(s, static_cast<size_t>(len));
  }
};

std::string Cp1250Text(const std::string& utf8) {
  return Utf8ToCp1250(utf8.find('_') == std::string::npos ? utf8 : DecodeEscapes(utf8));
}

struct SharedHandler : XmlHandler {
  SharedStrings& table;
  bool inSi = false;
  StringItem item;
  explicit SharedHandler(SharedStrings& t) : table(t) {}
  void Start(std::string_view name, const XML_Char**) override {
    if (name == "si") {
      inSi = true;
      item = {};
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
  void Chars(const char* s, int len) override {
    if (inSi) item.Chars(s, len);
  }
};

std::string ColumnName(int col) {
  std::string s;
  for (; col > 0; col = (col - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (col - 1) % 26));
  return s;
}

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
  std::string type, value;
  StringItem inline_;

  SheetHandler(const Book& b, const RowSink& s) : book(b), sink(s) {}

  void Start(std::string_view name, const XML_Char** atts) override {
    if (inCell) {
      if (name == "v") inV = true;
      else if (name == "is") inIs = true;
      else if (inIs) inline_.Start(name);
      return;
    }
    if (name == "row") {
      const char* r = Attr(atts, "r");
      int n = 0;
      if (r) std::from_chars(r, r + std::strlen(r), n);
      row.row = n > 0 ? n : row.row + 1;
      row.cells.clear();
      inRow = true;
      col = 0;
    } else if (name == "c" && inRow) {
      inCell = true;
      const char* ref = Attr(atts, "r");
      int rr = 0, cc = 0;
      col = ref && ParseRef(ref, rr, cc) ? cc : col + 1;
      const char* t = Attr(atts, "t");
      type = t ? t : "";
      const char* s = Attr(atts, "s");
      style = 0;
      if (s) std::from_chars(s, s + std::strlen(s), style);
      value.clear();
      inline_ = {};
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

  void Chars(const char* s, int len) override {
    if (inV) value.append(s, static_cast<size_t>(len));
    else if (inIs) inline_.Chars(s, len);
  }

  void EndCell() {
    inCell = inV = inIs = false;
    std::string text;
    if (!CellText(text)) return;
    if (!text.empty()) row.cells.emplace_back(col, std::move(text));
  }

  // False when the cell's number cannot be shown (the reading is then refused).
  bool CellText(std::string& out) {
    if (type == "s") {
      size_t idx = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), idx);
      if (ec == std::errc() && idx < book.shared.size()) out = book.shared[idx];
      return true;
    }
    if (type == "inlineStr") {
      out = Cp1250Text(inline_.text);
      return true;
    }
    if (type == "str" || type == "e") {
      out = Cp1250Text(value);
      return true;
    }
    if (type == "b") {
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
    std::string ref = ColumnName(col) + std::to_string(row.row);
    Fail("A(z) " + ref + " cella " + (f.IsDate() ? "dátuma" : "száma") + " érvénytelen: " + Cp1250Text(value) + ".");
    return false;
  }
};

}  // namespace

bool ReadFirstSheetRows(const std::string& path, const RowSink& sink, std::string& error) {
  int zerr = 0;
  ZipPtr zip(zip_open(os::ToSystemPath(path).c_str(), ZIP_RDONLY, &zerr));
  if (!zip) {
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
