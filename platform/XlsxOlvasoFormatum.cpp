#include "platform/XlsxOlvasoFormatum.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

using Token = NumberFormat::Token;
using Section = NumberFormat::Section;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool StartsNoCase(const std::string& s, size_t at, const char* word) {
  for (size_t k = 0; word[k]; ++k)
    if (at + k >= s.size() || Lower(s[at + k]) != word[k]) return false;
  return true;
}

void AddLiteral(Section& sec, const std::string& t) {
  if (!sec.tokens.empty() && sec.tokens.back().kind == Token::Literal) sec.tokens.back().text += t;
  else sec.tokens.push_back({Token::Literal, t});
}

// "[Red]", "[$Ft-40E]", "[h]", "[>=100]": colours and locales show nothing, a currency its symbol.
void Bracket(const std::string& in, Section& sec) {
  if (in.empty()) return;
  if (in[0] == '$') {
    AddLiteral(sec, in.substr(1, in.find('-') == std::string::npos ? std::string::npos : in.find('-') - 1));
    return;
  }
  char l = Lower(in[0]);
  if ((l == 'h' || l == 'm' || l == 's') &&
      std::all_of(in.begin(), in.end(), [l](char c) { return Lower(c) == l; })) {
    sec.tokens.push_back({Token::DatePart, "[" + std::string(in.size(), l) + "]"});
    sec.date = true;
    return;
  }
  if (l == '<' || l == '>' || l == '=') {
    size_t n = 1;
    char op = in[0];
    if (in.size() > 1 && (in[1] == '=' || in[1] == '>')) {
      op = in[1] == '>' ? 'n' : (in[0] == '<' ? 'l' : 'g');
      n = 2;
    }
    sec.condOp = op;
    sec.condValue = std::strtod(in.c_str() + n, nullptr);
  }
}

void Layout(Section& sec);

Section ParseSection(const std::string& s) {
  Section sec;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i], l = Lower(c);
    if (c == '"') {
      size_t e = s.find('"', i + 1);
      if (e == std::string::npos) e = s.size();
      AddLiteral(sec, s.substr(i + 1, e - i - 1));
      i = e;
    } else if (c == '\\') {
      if (i + 1 < s.size()) AddLiteral(sec, std::string(1, s[++i]));
    } else if (c == '_') {
      ++i;  // room for the next character: a blank to a person
      AddLiteral(sec, " ");
    } else if (c == '*') {
      ++i;  // fill to the column width: nothing in a cell's text
    } else if (c == '[') {
      size_t e = s.find(']', i);
      if (e == std::string::npos) e = s.size();
      Bracket(s.substr(i + 1, e - i - 1), sec);
      i = e;
    } else if (StartsNoCase(s, i, "general")) {
      sec.tokens.push_back({Token::General, ""});
      i += 6;
    } else if (StartsNoCase(s, i, "am/pm")) {
      sec.tokens.push_back({Token::AmPm, "AM/PM"});
      i += 4;
    } else if (StartsNoCase(s, i, "a/p")) {
      sec.tokens.push_back({Token::AmPm, "A/P"});
      i += 2;
    } else if (l == 'e' && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
      sec.tokens.push_back({Token::Exp, std::string(1, s[++i])});
    } else if (c == '0' || c == '#' || c == '?') {
      sec.tokens.push_back({Token::Digit, std::string(1, c)});
    } else if (c == '.') {
      sec.tokens.push_back({Token::Point, "."});
    } else if (c == ',') {
      sec.tokens.push_back({Token::Comma, ","});
    } else if (c == '%') {
      sec.tokens.push_back({Token::Percent, "%"});
    } else if (c == '@') {
      sec.tokens.push_back({Token::Text, ""});
    } else if (l == 'y' || l == 'm' || l == 'd' || l == 'h' || l == 's' || l == 'e') {
      size_t n = 1;
      while (i + n < s.size() && Lower(s[i + n]) == l) ++n;
      sec.tokens.push_back({Token::DatePart, l == 'e' ? std::string("yyyy") : std::string(n, l)});
      sec.date = true;
      i += n - 1;
    } else {
      AddLiteral(sec, std::string(1, c));
    }
  }
  if (!sec.date) {
    Layout(sec);
    return sec;
  }

  // In a date the number signs are text, except the tenths after the seconds; and "m" is the
  // minute next to an hour or a second.
  std::vector<Token> out;
  for (size_t i = 0; i < sec.tokens.size(); ++i) {
    Token t = sec.tokens[i];
    if (t.kind == Token::Point && !out.empty() && out.back().kind == Token::DatePart &&
        out.back().text.back() == 's' && i + 1 < sec.tokens.size() && sec.tokens[i + 1].text == "0") {
      size_t n = 0;
      while (i + 1 + n < sec.tokens.size() && sec.tokens[i + 1 + n].text == "0" && n < 3) ++n;
      out.push_back({Token::SubSec, std::string(n, '0')});
      i += n;
      continue;
    }
    if (t.kind == Token::Digit || t.kind == Token::Point || t.kind == Token::Comma || t.kind == Token::Percent ||
        t.kind == Token::Exp) {
      t = {Token::Literal, t.kind == Token::Exp ? "E" + t.text : t.text};
    }
    if (t.kind == Token::Literal && !out.empty() && out.back().kind == Token::Literal) {
      out.back().text += t.text;
      continue;
    }
    out.push_back(t);
  }
  auto partNear = [&](size_t i, int dir) -> char {
    for (long k = static_cast<long>(i) + dir; k >= 0 && k < static_cast<long>(out.size()); k += dir)
      if (out[k].kind == Token::DatePart) return out[k].text[0] == '[' ? out[k].text[1] : out[k].text[0];
    return 0;
  };
  for (size_t i = 0; i < out.size(); ++i)
    if (out[i].kind == Token::DatePart && out[i].text[0] == 'm' && (partNear(i, -1) == 'h' || partNear(i, 1) == 's'))
      std::fill(out[i].text.begin(), out[i].text.end(), 'n');
  sec.tokens = std::move(out);
  return sec;
}

// |a| with `dec` decimals, rounded half away from zero on the 15 significant digits a
// spreadsheet keeps, so 2.675 shows as 2,68 the way the spreadsheet program shows it.
void Digits(double a, int dec, std::string& whole, std::string& frac) {
  char buf[48];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
  *end = '\0';
  std::string m(1, buf[0]);
  m.append(buf + 2, 14);
  int e = std::atoi(std::strchr(buf, 'e') + 1);
  long keep = e + 1L + dec;
  std::string kept;
  bool up = false;
  if (keep >= 0) {
    kept = keep <= 15 ? m.substr(0, keep) : m + std::string(keep - 15, '0');
    up = keep < 15 && m[keep] >= '5';
  }
  if (up) {
    long k = static_cast<long>(kept.size()) - 1;
    while (k >= 0 && kept[k] == '9') kept[k--] = '0';
    if (k >= 0) ++kept[k];
    else kept.insert(kept.begin(), '1');
  }
  if (static_cast<long>(kept.size()) < dec) kept.insert(0, dec - kept.size(), '0');
  frac = kept.substr(kept.size() - dec);
  whole = kept.substr(0, kept.size() - dec);
  size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? std::string() : whole.substr(nz);
}

bool Matches(const Section& s, double v) {
  switch (s.condOp) {
    case '<': return v < s.condValue;
    case '>': return v > s.condValue;
    case '=': return v == s.condValue;
    case 'l': return v <= s.condValue;
    case 'g': return v >= s.condValue;
    case 'n': return v != s.condValue;
    default: return true;
  }
}

void Layout(Section& sec) {
  const auto& tk = sec.tokens;
  sec.point = sec.exp = tk.size();
  for (size_t i = 0; i < tk.size(); ++i) {
    if (tk[i].kind == Token::Percent) ++sec.percent;
    sec.hasDigit |= tk[i].kind == Token::Digit;
    if (tk[i].kind == Token::Point && sec.point == tk.size() && sec.exp == tk.size()) sec.point = i;
    if (tk[i].kind == Token::Exp && sec.exp == tk.size()) sec.exp = i;
  }
  size_t intEnd = std::min(sec.point, sec.exp);
  for (size_t i = 1; i + 1 < tk.size(); ++i)
    sec.fraction |= tk[i].kind == Token::Literal && tk[i].text.find('/') != std::string::npos &&
                    tk[i - 1].kind == Token::Digit && tk[i + 1].kind == Token::Digit;
  for (size_t i = 0; i < tk.size(); ++i) {
    if (tk[i].kind != Token::Digit) continue;
    (i < intEnd ? sec.intPh : i < sec.exp ? sec.decPh : sec.expPh).push_back(i);
  }
  // A comma between integer places groups thousands; commas right after the last one scale by 1000.
  if (!sec.intPh.empty()) {
    for (size_t i = sec.intPh.front(); i < sec.intPh.back(); ++i) sec.group |= tk[i].kind == Token::Comma;
    for (size_t i = sec.intPh.back() + 1; i < intEnd && tk[i].kind == Token::Comma; ++i) ++sec.scale;
  }
}

std::string RenderNumber(const Section& sec, double a) {
  const auto& tk = sec.tokens;
  const auto &intPh = sec.intPh, &decPh = sec.decPh, &expPh = sec.expPh;
  const size_t point = sec.point, exp = sec.exp;
  const bool hasDigit = sec.hasDigit, group = sec.group;
  for (int k = 0; k < sec.percent; ++k) a *= 100;
  for (int k = 0; k < sec.scale; ++k) a /= 1000;

  int expValue = 0;
  if (exp < tk.size() && hasDigit) {
    int step = std::max<int>(1, static_cast<int>(intPh.size()));
    auto shift = [&](int e) { return static_cast<int>(std::floor(static_cast<double>(e) / step)) * step; };
    expValue = a == 0 ? 0 : shift(static_cast<int>(std::floor(std::log10(a))));
    double mant = a / std::pow(10.0, expValue);
    std::string w, f;
    Digits(mant, static_cast<int>(decPh.size()), w, f);
    if (w.size() > static_cast<size_t>(step)) expValue += step;  // rounding carried into a new place
    a /= std::pow(10.0, expValue);
  }
  std::string whole, frac;
  Digits(a, static_cast<int>(decPh.size()), whole, frac);

  std::vector<std::string> text(tk.size());
  if (group) {
    size_t zeros = std::count_if(intPh.begin(), intPh.end(), [&](size_t i) { return tk[i].text == "0"; });
    std::string d = whole.size() < zeros ? std::string(zeros - whole.size(), '0') + whole : whole;
    std::string g;
    for (size_t k = 0; k < d.size(); ++k) {
      if (k > 0 && (d.size() - k) % 3 == 0) g += ' ';
      g += d[k];
    }
    text[intPh.front()] = g;
  } else {
    long left = static_cast<long>(whole.size());
    for (size_t k = intPh.size(); k-- > 0;) {
      const std::string& ph = tk[intPh[k]].text;
      std::string& cell = text[intPh[k]];
      if (left > 0) cell = whole[--left];
      else cell = ph == "0" ? "0" : ph == "?" ? " " : "";
      if (k == 0 && left > 0) cell = whole.substr(0, left) + cell;
    }
  }
  // Trailing zeros of optional decimal places are not shown.
  bool trailing = true;
  for (size_t k = decPh.size(); k-- > 0;) {
    const std::string& ph = tk[decPh[k]].text;
    if (trailing && frac[k] == '0' && ph != "0") {
      text[decPh[k]] = ph == "?" ? " " : "";
      continue;
    }
    trailing = false;
    text[decPh[k]] = frac[k];
  }
  if (!expPh.empty()) {
    std::string e = std::to_string(std::abs(expValue));
    size_t zeros = std::count_if(expPh.begin(), expPh.end(), [&](size_t i) { return tk[i].text == "0"; });
    if (e.size() < zeros) e.insert(0, zeros - e.size(), '0');
    text[expPh.front()] = e;
  }

  std::string out;
  for (size_t i = 0; i < tk.size(); ++i) {
    const Token& t = tk[i];
    switch (t.kind) {
      case Token::Literal: out += t.text; break;
      case Token::Digit: out += text[i]; break;
      case Token::Point:
        if (i == point) {
          if (intPh.empty()) out += whole;
          out += ',';
        } else {
          out += '.';
        }
        break;
      case Token::Percent: out += '%'; break;
      case Token::Exp: out += std::string("E") + (expValue < 0 ? "-" : t.text == "+" ? "+" : ""); break;
      case Token::General: out += GeneralNumber(a); break;
      default: break;
    }
  }
  return out;
}

const char* const kHonapok[] = {"január", "február", "március", "április", "május",    "június",
                                "július", "augusztus", "szeptember", "október", "november", "december"};
const char* const kHonapRovid[] = {"jan.", "febr.", "márc.", "ápr.", "máj.", "jún.",
                                   "júl.", "aug.", "szept.", "okt.", "nov.", "dec."};
const char* const kNapok[] = {"vasárnap", "hétfő", "kedd", "szerda", "csütörtök", "péntek", "szombat"};
const char* const kNapRovid[] = {"V", "H", "K", "Sze", "Cs", "P", "Szo"};

// The largest serial a spreadsheet shows as a date: 9999.12.31 in the 1900 system.
constexpr double kLastSerial1900 = 2958465;
constexpr double kLastSerial1904 = kLastSerial1900 - 1462;

std::string Pad(long v, size_t width) {
  std::string s = std::to_string(v);
  return s.size() < width ? std::string(width - s.size(), '0') + s : s;
}

bool RenderDate(const Section& sec, double v, bool date1904, std::string& out) {
  if (v < 0 || v >= (date1904 ? kLastSerial1904 : kLastSerial1900) + 1) return false;
  size_t sub = 0;
  bool ampm = false;
  for (const auto& t : sec.tokens) {
    if (t.kind == Token::SubSec) sub = std::max(sub, t.text.size());
    ampm |= t.kind == Token::AmPm;
  }
  long long unit = sub == 0 ? 1 : sub == 1 ? 10 : sub == 2 ? 100 : 1000;
  long long day = static_cast<long long>(std::floor(v));
  long long ticks = std::llround((v - std::floor(v)) * 86400.0 * static_cast<double>(unit));
  if (ticks >= 86400 * unit) {
    ++day;
    ticks -= 86400 * unit;
  }
  long long secs = ticks / unit, part = ticks % unit;
  long hour = static_cast<long>(secs / 3600), minute = static_cast<long>(secs / 60 % 60), second = static_cast<long>(secs % 60);

  using namespace std::chrono;
  int y = 1900;
  unsigned mo = 1, d = 0;
  if (date1904 || day != 0) {
    sys_days base;
    if (date1904) base = sys_days{year{1904} / January / 1} + days{day};
    // The 1900 system counts a 29 February 1900 that never was (serial 60).
    else if (day >= 61) base = sys_days{year{1899} / December / 30} + days{day};
    else base = sys_days{year{1899} / December / 31} + days{day};
    year_month_day ymd{base};
    y = static_cast<int>(ymd.year());
    mo = static_cast<unsigned>(ymd.month());
    d = static_cast<unsigned>(ymd.day());
    if (!date1904 && day == 60) mo = 2, d = 29;
  }
  int weekday = static_cast<int>((day + (date1904 ? 5 : 6)) % 7);  // 0 is Sunday

  out.clear();
  for (const auto& t : sec.tokens) {
    const std::string& p = t.text;
    size_t n = p.size();
    switch (t.kind) {
      case Token::Literal: out += p; break;
      case Token::AmPm:
        if (p == "A/P") out += hour < 12 ? "A" : "P";
        else out += hour < 12 ? "de." : "du.";
        break;
      case Token::SubSec: out += "," + Pad(static_cast<long>(part), sub).substr(0, n); break;
      case Token::DatePart:
        if (p[0] == '[') {
          long long total = p[1] == 'h' ? day * 24 + hour : p[1] == 'm' ? (day * 24 + hour) * 60 + minute
                                                                         : ((day * 24 + hour) * 60 + minute) * 60 + second;
          out += Pad(static_cast<long>(total), n - 2);
        } else if (p[0] == 'y') {
          out += n <= 2 ? Pad(y % 100, 2) : Pad(y, 4);
        } else if (p[0] == 'm') {
          out += n == 1 ? std::to_string(mo) : n == 2 ? Pad(mo, 2) : n == 3 ? kHonapRovid[mo - 1]
                 : n == 5 ? std::string(1, kHonapok[mo - 1][0]) : kHonapok[mo - 1];
        } else if (p[0] == 'd') {
          out += n == 1 ? std::to_string(d) : n == 2 ? Pad(d, 2) : n == 3 ? kNapRovid[weekday] : kNapok[weekday];
        } else if (p[0] == 'h') {
          long h = ampm ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
          out += Pad(h, std::min<size_t>(n, 2));
        } else if (p[0] == 'n') {
          out += Pad(minute, std::min<size_t>(n, 2));
        } else if (p[0] == 's') {
          out += Pad(second, std::min<size_t>(n, 2));
        }
        break;
      default: break;
    }
  }
  return true;
}

}  // namespace

std::string GeneralNumber(double v) {
  if (v == 0) return "0";
  // Whole numbers, the most common by far, without the general conversion.
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    return std::string(buf, end);
  }
  char buf[48];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  std::string s(buf, end);
  for (char& c : s) {
    if (c == '.') c = ',';
    else if (c == 'e') c = 'E';
  }
  return s;
}

NumberFormat NumberFormat::Parse(const std::string& code) {
  NumberFormat f;
  std::string cur;
  bool quoted = false;
  for (size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '\\' && i + 1 < code.size()) {
      cur += c;
      cur += code[++i];
      continue;
    }
    if (!quoted && c == ';') {
      f.sections_.push_back(ParseSection(cur));
      cur.clear();
      continue;
    }
    cur += c;
  }
  f.sections_.push_back(ParseSection(cur));
  // A text-only section ("@") shows a number nowhere; one without any token is an empty text.
  f.general_ = f.sections_.size() == 1 && f.sections_[0].tokens.size() == 1 &&
               f.sections_[0].tokens[0].kind == Token::General;
  f.date_ = std::any_of(f.sections_.begin(), f.sections_.end(), [](const Section& s) { return s.date; });
  return f;
}

std::string NumberFormat::BuiltinCode(int id) {
  switch (id) {
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 5: return "#,##0 \"Ft\";-#,##0 \"Ft\"";
    case 6: return "#,##0 \"Ft\";[Red]-#,##0 \"Ft\"";
    case 7: return "#,##0.00 \"Ft\";-#,##0.00 \"Ft\"";
    case 8: return "#,##0.00 \"Ft\";[Red]-#,##0.00 \"Ft\"";
    case 9: return "0%";
    case 10: return "0.00%";
    case 11: return "0.00E+00";
    // The short date of the workbook's locale is written the way the program writes its dates.
    case 14: return "yyyy.mm.dd";
    case 15: return "d-mmm-yy";
    case 16: return "d-mmm";
    case 17: return "mmm-yy";
    case 18: return "h:mm AM/PM";
    case 19: return "h:mm:ss AM/PM";
    case 20: return "h:mm";
    case 21: return "h:mm:ss";
    case 22: return "yyyy.mm.dd h:mm";
    case 37: return "#,##0 ;(#,##0)";
    case 38: return "#,##0 ;[Red](#,##0)";
    case 39: return "#,##0.00;(#,##0.00)";
    case 40: return "#,##0.00;[Red](#,##0.00)";
    case 41: return "_-* #,##0_-;-* #,##0_-;_-* \"-\"_-;_-@_-";
    case 42: return "_-* #,##0 \"Ft\"_-;-* #,##0 \"Ft\"_-;_-* \"-\" \"Ft\"_-;_-@_-";
    case 43: return "_-* #,##0.00_-;-* #,##0.00_-;_-* \"-\"??_-;_-@_-";
    case 44: return "_-* #,##0.00 \"Ft\"_-;-* #,##0.00 \"Ft\"_-;_-* \"-\"?? \"Ft\"_-;_-@_-";
    case 45: return "mm:ss";
    case 46: return "[h]:mm:ss";
    case 47: return "mm:ss.0";
    case 48: return "##0.0E+0";
    case 49: return "@";
    default: break;
  }
  // The East Asian date formats: shown as the short date.
  if ((id >= 27 && id <= 36) || (id >= 50 && id <= 58)) return "yyyy.mm.dd";
  return "General";
}

bool NumberFormat::Render(double v, bool date1904, std::string& out) const {
  if (!std::isfinite(v)) return false;
  if (general_) {
    out = GeneralNumber(v);
    return true;
  }
  const Section* sec = nullptr;
  bool sign = false;
  bool conditional = std::any_of(sections_.begin(), sections_.end(), [](const Section& s) { return s.condOp != 0; });
  if (sections_.empty()) {
    out = GeneralNumber(v);
    return true;
  }
  if (conditional) {
    for (const auto& s : sections_)
      if (Matches(s, v) && (s.condOp != 0 || &s != &sections_.front())) {
        sec = &s;
        break;
      }
    if (!sec) sec = &sections_.front();
    // A section chosen by a "less than" test shows the number as written; the others keep the sign.
    sign = v < 0 && sec->condOp != '<' && sec->condOp != 'l';
  } else if (v < 0 && sections_.size() >= 2) {
    sec = &sections_[1];
  } else if (v == 0 && sections_.size() >= 3) {
    sec = &sections_[2];
  } else {
    sec = &sections_[0];
    sign = v < 0;
  }
  if (sec->date) return RenderDate(*sec, v, date1904, out);
  bool onlyText = std::all_of(sec->tokens.begin(), sec->tokens.end(), [](const Token& t) { return t.kind == Token::Text; });
  if (sec->tokens.empty() && sections_.size() == 1) {
    out = GeneralNumber(v);
    return true;
  }
  if ((onlyText && !sec->tokens.empty()) || sec->fraction) {
    out = GeneralNumber(v);
    return true;
  }
  out = RenderNumber(*sec, std::fabs(v));
  if (sign) out.insert(0, "-");
  return true;
}

}  // namespace platform
