#include "kit/Xlsx.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "kit/TestEnv.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace kit {

void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& parts) {
  int err = 0;
  zip_t* z = zip_open(platform::os::ToSystemPath(path).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) throw std::runtime_error("zip_open failed");
  for (const auto& [name, text] : parts) {
    std::string utf8 = platform::Cp1250ToUtf8(text);
    // libzip takes the buffer over (freep = 1) so it outlives this loop until zip_close.
    char* copy = static_cast<char*>(malloc(utf8.size() + 1));
    std::copy(utf8.begin(), utf8.end(), copy);
    zip_source_t* src = zip_source_buffer(z, copy, utf8.size(), 1);
    if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE) < 0) {
      zip_discard(z);
      throw std::runtime_error("zip_file_add failed");
    }
  }
  if (zip_close(z) != 0) throw std::runtime_error("zip_close failed");
}

std::vector<std::pair<std::string, std::string>> XlsxParts(
    const std::string& sheetData, const std::vector<std::pair<std::string, std::string>>& extra) {
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  std::vector<std::pair<std::string, std::string>> parts = {
      {"[Content_Types].xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"xml\" "
       "ContentType=\"application/xml\"/></Types>"},
      {"_rels/.rels",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"" +
           rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
      {"xl/_rels/workbook.xml.rels",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
       "<Relationship Id=\"rId2\" Type=\"" + rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
       "<Relationship Id=\"rId3\" Type=\"" + rel + "/styles\" Target=\"styles.xml\"/></Relationships>"},
      {"xl/workbook.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rel +
                              "\"><sheets><sheet name=\"Munka1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/worksheets/sheet1.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + ns +
                                       "\"><sheetData>" + sheetData + "</sheetData></worksheet>"},
  };
  parts.insert(parts.end(), extra.begin(), extra.end());
  return parts;
}

namespace {
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}
}  // namespace

void WriteSimpleXlsx(const std::string& path, const std::vector<std::vector<std::string>>& rows) {
  std::string data;
  for (size_t r = 0; r < rows.size(); ++r) {
    data += "<row r=\"" + std::to_string(r + 1) + "\">";
    for (size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c].empty()) continue;
      std::string ref = std::string(1, static_cast<char>('A' + c)) + std::to_string(r + 1);
      data += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" + Escape(rows[r][c]) + "</t></is></c>";
    }
    data += "</row>";
  }
  WriteZip(path, XlsxParts(data));
}

void WriteNumberXlsx(const std::string& path, const std::vector<NumberCell>& cells, int column, bool date1904) {
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  std::string fmts, xfs = "<xf numFmtId=\"0\"/>", data;
  std::string col(1, static_cast<char>('A' + column - 1));
  for (size_t i = 0; i < cells.size(); ++i) {
    int id = cells[i].builtin;
    if (!cells[i].format.empty()) {
      id = 164 + static_cast<int>(i);
      fmts += "<numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"" + Escape(cells[i].format) + "\"/>";
    }
    xfs += "<xf numFmtId=\"" + std::to_string(id) + "\" applyNumberFormat=\"1\"/>";
    std::string r = std::to_string(i + 1);
    data += "<row r=\"" + r + "\"><c r=\"" + col + r + "\" s=\"" + std::to_string(i + 1) + "\"><v>" + cells[i].value +
            "</v></c></row>";
  }
  std::string styles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"" + ns + "\"><numFmts>" + fmts +
                       "</numFmts><cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs><cellXfs>" + xfs +
                       "</cellXfs></styleSheet>";
  auto parts = XlsxParts(data, {{"xl/styles.xml", styles}});
  if (date1904)
    for (auto& [name, text] : parts)
      if (name == "xl/workbook.xml") text.replace(text.find("<sheets>"), 8, "<workbookPr date1904=\"1\"/><sheets>");
  WriteZip(path, parts);
}

namespace {
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void Record(std::vector<uint8_t>& b, uint16_t type, const std::vector<uint8_t>& data) {
  Put16(b, type);
  Put16(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
}
std::vector<uint8_t> Bof(uint16_t kind) {
  std::vector<uint8_t> d;
  Put16(d, 0x0600);  // BIFF8
  Put16(d, kind);
  Put16(d, 0x0DBB);
  Put16(d, 0x07CC);
  Put32(d, 0);
  Put32(d, 6);
  return d;
}
// A text as UTF-16LE: the Windows-1250 literal through UTF-8.
std::vector<uint8_t> Utf16(const std::string& cp1250) {
  std::string u = platform::Cp1250ToUtf8(cp1250);
  std::vector<uint8_t> out;
  for (size_t i = 0; i < u.size();) {
    unsigned c = static_cast<unsigned char>(u[i]);
    unsigned cp = c;
    int n = 1;
    if (c >= 0xE0) cp = c & 0x0F, n = 3;
    else if (c >= 0xC0) cp = c & 0x1F, n = 2;
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(u[i + k]) & 0x3F);
    Put16(out, cp);
    i += n;
  }
  return out;
}
}  // namespace

void WriteXls(const std::string& path, const std::vector<XlsCell>& cells) {
  // Cell styles: 0 General, then one per built-in format the cells name.
  std::vector<int> formats = {0};
  std::vector<std::string> strings;
  for (const auto& c : cells) {
    if (!c.text.empty()) strings.push_back(c.text);
    else if (std::find(formats.begin(), formats.end(), c.format) == formats.end()) formats.push_back(c.format);
  }
  std::vector<uint8_t> globals, sheet, d;
  Record(globals, 0x0809, Bof(0x0005));
  Record(globals, 0x0042, {0xB0, 0x04});  // code page: UTF-16
  Record(globals, 0x0022, {0, 0});        // dates from 1900
  for (int f : formats) {
    d.assign(20, 0);
    d[2] = f & 0xFF;
    d[3] = (f >> 8) & 0xFF;
    Record(globals, 0x00E0, d);
  }
  d.clear();
  Put32(d, static_cast<uint32_t>(strings.size()));
  Put32(d, static_cast<uint32_t>(strings.size()));
  for (const auto& s : strings) {
    auto u = Utf16(s);
    Put16(d, static_cast<uint32_t>(u.size() / 2));
    d.push_back(1);
    d.insert(d.end(), u.begin(), u.end());
  }
  Record(globals, 0x00FC, d);
  const std::string name = "Munka1";
  size_t boundsheet = globals.size() + 4;  // where the sheet's position is written
  d.assign(6, 0);
  d.push_back(static_cast<uint8_t>(name.size()));
  d.push_back(0);
  d.insert(d.end(), name.begin(), name.end());
  Record(globals, 0x0085, d);
  Record(globals, 0x000A, {});

  int rows = 0, cols = 0;
  for (const auto& c : cells) rows = std::max(rows, c.row), cols = std::max(cols, c.col);
  Record(sheet, 0x0809, Bof(0x0010));
  d.clear();
  Put32(d, 0);
  Put32(d, static_cast<uint32_t>(rows));
  Put16(d, 0);
  Put16(d, static_cast<uint32_t>(cols));
  Put16(d, 0);
  Record(sheet, 0x0200, d);
  size_t sst = 0;
  for (const auto& c : cells) {
    d.clear();
    Put16(d, static_cast<uint32_t>(c.row - 1));
    Put16(d, static_cast<uint32_t>(c.col - 1));
    if (!c.text.empty()) {
      Put16(d, 0);
      Put32(d, static_cast<uint32_t>(sst++));
      Record(sheet, 0x00FD, d);
    } else {
      Put16(d, static_cast<uint32_t>(std::find(formats.begin(), formats.end(), c.format) - formats.begin()));
      uint8_t raw[8];
      std::memcpy(raw, &c.number, 8);
      d.insert(d.end(), raw, raw + 8);
      Record(sheet, 0x0203, d);
    }
  }
  Record(sheet, 0x000A, {});

  std::vector<uint8_t> stream = globals;
  uint32_t at = static_cast<uint32_t>(globals.size());
  std::memcpy(&stream[boundsheet], &at, 4);
  stream.insert(stream.end(), sheet.begin(), sheet.end());
  // At least 4096 bytes keeps the stream out of the compound file's mini stream.
  stream.resize(std::max<size_t>(4096, (stream.size() + 511) / 512 * 512), 0);
  const uint32_t kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF;
  uint32_t sectors = static_cast<uint32_t>(stream.size() / 512);
  if (sectors + 2 > 128) throw std::runtime_error("WriteXls: too many cells for one FAT sector");

  std::vector<uint8_t> file;
  // Header: signature, version 3 with 512-byte sectors, one FAT sector (sector 0), the
  // directory in sector 1, the stream from sector 2.
  const uint8_t sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  file.insert(file.end(), sig, sig + 8);
  file.resize(24, 0);
  Put16(file, 0x003E);
  Put16(file, 0x0003);
  Put16(file, 0xFFFE);
  Put16(file, 9);
  Put16(file, 6);
  file.resize(44, 0);
  Put32(file, 1);        // FAT sectors
  Put32(file, 1);        // first directory sector
  Put32(file, 0);
  Put32(file, 0x1000);   // mini stream cut-off
  Put32(file, kEnd);     // no mini FAT
  Put32(file, 0);
  Put32(file, kEnd);     // no further FAT list
  Put32(file, 0);
  Put32(file, 0);        // the FAT's sector
  while (file.size() < 512) Put32(file, kFree);

  std::vector<uint8_t> fat;
  Put32(fat, 0xFFFFFFFD);
  Put32(fat, kEnd);
  for (uint32_t s = 0; s < sectors; ++s) Put32(fat, s + 1 < sectors ? s + 3 : kEnd);
  while (fat.size() < 512) Put32(fat, kFree);
  file.insert(file.end(), fat.begin(), fat.end());

  auto entry = [](const std::string& n, uint8_t type, uint32_t child, uint32_t start, uint32_t size) {
    std::vector<uint8_t> e;
    for (char c : n) Put16(e, static_cast<uint8_t>(c));
    e.resize(64, 0);
    Put16(e, static_cast<uint32_t>((n.size() + 1) * 2));
    e.push_back(type);
    e.push_back(1);  // black
    Put32(e, 0xFFFFFFFF);
    Put32(e, 0xFFFFFFFF);
    Put32(e, child);
    e.resize(116, 0);
    Put32(e, start);
    Put32(e, size);
    Put32(e, 0);
    return e;
  };
  auto root = entry("Root Entry", 5, 1, kEnd, 0);
  auto book = entry("Workbook", 2, 0xFFFFFFFF, 2, static_cast<uint32_t>(stream.size()));
  std::vector<uint8_t> dir = root;
  dir.insert(dir.end(), book.begin(), book.end());
  while (dir.size() < 512) {
    auto empty = entry("", 0, 0xFFFFFFFF, 0, 0);
    empty[64] = 0;
    dir.insert(dir.end(), empty.begin(), empty.end());
  }
  file.insert(file.end(), dir.begin(), dir.end());
  file.insert(file.end(), stream.begin(), stream.end());
  WriteBytes(path, file);
}

}  // namespace kit
