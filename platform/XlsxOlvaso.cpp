#include "platform/XlsxOlvaso.h"

#include <zip.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "platform/Encoding.h"
#include "platform/Os.h"

namespace platform {

std::string XlsxSheet::Cell(int row, int col) const {
  auto r = cells.find(row);
  if (r == cells.end()) return {};
  auto c = r->second.find(col);
  return c == r->second.end() ? std::string() : c->second;
}

namespace {

// A part larger than this is no spreadsheet a person typed; refusing it keeps a damaged or
// hostile file from exhausting memory.
constexpr zip_uint64_t kMaxPart = 256u * 1024 * 1024;

const char* const kNemMunkafuzet =
    "A fájl nem olvasható .xlsx munkafüzet. (Régi .xls formátumú táblázatot előbb mentsen el "
    "Excel-munkafüzetként.)";

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

enum class Part { Ok, Missing, Bad };

Part ReadPart(zip_t* z, const std::string& name, std::string& out) {
  zip_int64_t idx = zip_name_locate(z, name.c_str(), ZIP_FL_NOCASE);
  if (idx < 0) return Part::Missing;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z, static_cast<zip_uint64_t>(idx), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
      st.size > kMaxPart)
    return Part::Bad;
  std::unique_ptr<zip_file_t, ZipFileCloser> f(zip_fopen_index(z, static_cast<zip_uint64_t>(idx), 0));
  if (!f) return Part::Bad;
  out.assign(st.size, '\0');
  zip_uint64_t got = 0;
  while (got < st.size) {
    zip_int64_t n = zip_fread(f.get(), out.data() + got, st.size - got);
    if (n <= 0) return Part::Bad;
    got += static_cast<zip_uint64_t>(n);
  }
  return Part::Ok;
}

bool ParseXml(const std::string& text, pugi::xml_document& doc) {
  return doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
}

// Element names without a namespace prefix ("x:row" and "row" are the same element).
std::string LocalName(const pugi::xml_node& n) {
  std::string name = n.name();
  size_t colon = name.find(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

pugi::xml_node Child(const pugi::xml_node& n, const char* local) {
  for (auto c : n.children())
    if (LocalName(c) == local) return c;
  return {};
}

// The relationship id of a <sheet>: the attribute "r:id" under whatever prefix the writer chose.
std::string RelId(const pugi::xml_node& n) {
  for (auto a : n.attributes()) {
    std::string name = a.name();
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, ":id") == 0) return a.value();
  }
  return {};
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

// Text of a string item: its <t> elements, directly or in rich-text runs; phonetic hints are not
// part of the text.
void CollectText(const pugi::xml_node& n, std::string& out) {
  for (auto c : n.children()) {
    std::string name = LocalName(c);
    if (name == "t") out += c.text().get();
    else if (name == "r") CollectText(c, out);
  }
}

enum class Format { Number, Date, Time };

Format ClassifyCustom(const std::string& code) {
  bool date = false, time = false;
  bool quoted = false;
  int bracket = 0;
  for (size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    if (quoted) {
      if (c == '"') quoted = false;
      continue;
    }
    if (c == '"') quoted = true;
    else if (c == '\\' || c == '_' || c == '*') ++i;
    else if (c == '[') ++bracket;
    else if (c == ']') --bracket;
    else if (bracket > 0) continue;
    else if (c == 'y' || c == 'Y' || c == 'd' || c == 'D') date = true;
    else if (c == 'h' || c == 'H' || c == 's' || c == 'S') time = true;
  }
  return date ? Format::Date : time ? Format::Time : Format::Number;
}

Format ClassifyBuiltin(int id) {
  if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58)) return Format::Date;
  if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return Format::Time;
  return Format::Number;
}

struct Styles {
  std::vector<Format> xf;  // by cell style index
  Format Of(int s) const { return s >= 0 && s < static_cast<int>(xf.size()) ? xf[s] : Format::Number; }
};

Styles ReadStyles(const pugi::xml_document& doc) {
  Styles st;
  auto root = doc.document_element();
  std::map<int, Format> custom;
  for (auto f : Child(root, "numFmts").children())
    if (LocalName(f) == "numFmt") custom[f.attribute("numFmtId").as_int()] = ClassifyCustom(f.attribute("formatCode").value());
  for (auto x : Child(root, "cellXfs").children()) {
    if (LocalName(x) != "xf") continue;
    int id = x.attribute("numFmtId").as_int();
    auto c = custom.find(id);
    st.xf.push_back(c != custom.end() ? c->second : ClassifyBuiltin(id));
  }
  return st;
}

std::string FormatNumber(double v) {
  if (!std::isfinite(v)) return {};
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  if (ec != std::errc()) return {};
  std::string s(buf, end);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string FormatDate(double serial, bool date1904) {
  using namespace std::chrono;
  long whole = static_cast<long>(std::floor(serial));
  sys_days d;
  if (date1904) d = sys_days{year{1904} / January / 1} + days{whole};
  // The 1900 system counts a 29 February 1900 that never was (serial 60).
  else if (whole >= 61) d = sys_days{year{1899} / December / 30} + days{whole};
  else d = sys_days{year{1899} / December / 31} + days{whole};
  year_month_day ymd{d};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d.%02u.%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return buf;
}

std::string FormatTime(double serial) {
  long secs = std::lround((serial - std::floor(serial)) * 86400.0) % 86400;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", secs / 3600, secs / 60 % 60, secs % 60);
  return buf;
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

struct Book {
  std::vector<std::string> shared;
  Styles styles;
  bool date1904 = false;
};

std::string CellText(const pugi::xml_node& c, const Book& book) {
  std::string type = c.attribute("t").value();
  pugi::xml_node v = Child(c, "v");
  std::string raw = v.text().get();
  if (type == "s") {
    int idx = -1;
    std::from_chars(raw.data(), raw.data() + raw.size(), idx);
    return idx >= 0 && idx < static_cast<int>(book.shared.size()) ? book.shared[idx] : std::string();
  }
  if (type == "inlineStr") {
    std::string out;
    CollectText(Child(c, "is"), out);
    return DecodeEscapes(out);
  }
  if (type == "str" || type == "e") return DecodeEscapes(raw);
  if (type == "b") return raw == "1" ? "IGAZ" : raw.empty() ? "" : "HAMIS";
  if (raw.empty()) return {};
  double num = 0;
  auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), num);
  if (ec != std::errc()) return raw;
  switch (book.styles.Of(c.attribute("s").as_int(-1))) {
    case Format::Date: return FormatDate(num, book.date1904);
    case Format::Time: return FormatTime(num);
    case Format::Number: break;
  }
  return FormatNumber(num);
}

}  // namespace

bool ReadFirstSheet(const std::string& path, XlsxSheet& sheet, std::string& error) {
  sheet.cells.clear();
  int zerr = 0;
  ZipPtr zip(zip_open(os::ToSystemPath(path).c_str(), ZIP_RDONLY, &zerr));
  if (!zip) {
    error = kNemMunkafuzet;
    return false;
  }
  auto bad = [&](const std::string& why) {
    error = "A munkafüzet sérült vagy nem olvasható (" + why + ").";
    return false;
  };

  std::string text;
  pugi::xml_document workbook;
  if (ReadPart(zip.get(), "xl/workbook.xml", text) != Part::Ok) {
    error = kNemMunkafuzet;
    return false;
  }
  if (!ParseXml(text, workbook)) return bad("xl/workbook.xml");
  Book book;
  auto wbRoot = workbook.document_element();
  std::string d1904 = Child(wbRoot, "workbookPr").attribute("date1904").value();
  book.date1904 = d1904 == "1" || d1904 == "true";
  pugi::xml_node firstSheet;
  for (auto s : Child(wbRoot, "sheets").children())
    if (LocalName(s) == "sheet") {
      firstSheet = s;
      break;
    }
  if (!firstSheet) {
    error = "A munkafüzetben nincs munkalap.";
    return false;
  }

  // Where the parts are: the workbook's relationships, with the customary names as fallback.
  std::string sheetPath = "xl/worksheets/sheet1.xml", sharedPath = "xl/sharedStrings.xml", stylesPath = "xl/styles.xml";
  pugi::xml_document rels;
  if (ReadPart(zip.get(), "xl/_rels/workbook.xml.rels", text) == Part::Ok && ParseXml(text, rels)) {
    std::string id = RelId(firstSheet);
    for (auto r : rels.document_element().children()) {
      std::string type = r.attribute("Type").value();
      std::string target = ResolveTarget(r.attribute("Target").value());
      if (!id.empty() && id == r.attribute("Id").value()) sheetPath = target;
      else if (type.ends_with("/sharedStrings")) sharedPath = target;
      else if (type.ends_with("/styles")) stylesPath = target;
    }
  }

  if (Part p = ReadPart(zip.get(), sharedPath, text); p == Part::Bad) {
    return bad(sharedPath);
  } else if (p == Part::Ok) {
    pugi::xml_document doc;
    if (!ParseXml(text, doc)) return bad(sharedPath);
    for (auto si : doc.document_element().children()) {
      if (LocalName(si) != "si") continue;
      std::string s;
      CollectText(si, s);
      book.shared.push_back(Utf8ToCp1250(DecodeEscapes(s)));
    }
  }
  if (Part p = ReadPart(zip.get(), stylesPath, text); p == Part::Bad) {
    return bad(stylesPath);
  } else if (p == Part::Ok) {
    pugi::xml_document doc;
    if (!ParseXml(text, doc)) return bad(stylesPath);
    book.styles = ReadStyles(doc);
  }

  pugi::xml_document ws;
  if (ReadPart(zip.get(), sheetPath, text) != Part::Ok || !ParseXml(text, ws)) return bad(sheetPath);
  int rowNo = 0;
  for (auto row : Child(ws.document_element(), "sheetData").children()) {
    if (LocalName(row) != "row") continue;
    int r = row.attribute("r").as_int(0);
    rowNo = r > 0 ? r : rowNo + 1;
    int colNo = 0;
    for (auto c : row.children()) {
      if (LocalName(c) != "c") continue;
      int cr = 0, cc = 0;
      if (ParseRef(c.attribute("r").value(), cr, cc)) colNo = cc;
      else ++colNo;
      std::string t = CellText(c, book);
      // Shared strings are converted once when read; every other text here is still UTF-8.
      if (c.attribute("t").value() != std::string("s")) t = Utf8ToCp1250(t);
      if (!t.empty()) sheet.cells[rowNo][colNo] = std::move(t);
    }
  }
  return true;
}

}  // namespace platform
