#pragma once
// The number formats of a spreadsheet cell: a format code ("0%", "000", "#,##0.00",
// "yyyy\.mm\.dd\.") turned into the text a person sees in a Hungarian spreadsheet program
// (decimal comma, a blank between thousands, Hungarian month and day names). Texts are
// Windows-1250.
#include <string>
#include <vector>

namespace platform {

class NumberFormat {
 public:
  // `code` is a format code in Windows-1250, as stored in a workbook (sections split by ';').
  static NumberFormat Parse(const std::string& code);
  // The code of a built-in format number as a Hungarian spreadsheet program shows it, the
  // locale's short date as yyyy.mm.dd (the program's own dates); "General" for the fractions
  // and for numbers it does not know.
  static std::string BuiltinCode(int id);

  // True when the format shows a number as a date or a time of day.
  bool IsDate() const { return date_; }

  // The cell's text. False when the value cannot be shown in this format: not a finite number,
  // or a date outside the years a spreadsheet can hold.
  bool Render(double value, bool date1904, std::string& out) const;

  struct Token {
    enum Kind { Literal, Digit, Point, Comma, Percent, Exp, General, Text, DatePart, AmPm, SubSec } kind;
    std::string text;  // the literal, the digit placeholder, the date part's letters
  };
  struct Section {
    std::vector<Token> tokens;
    bool date = false;
    char condOp = 0;  // '<', '>', '=', 'l' (<=), 'g' (>=), 'n' (<>); 0 when none
    double condValue = 0;
    // Where the number's places are, worked out once for every cell of the format.
    std::vector<size_t> intPh, decPh, expPh;  // digit placeholders before the point, after it, in the exponent
    size_t point = 0, exp = 0;                // token index of the decimal point and of the exponent (or size)
    bool group = false, hasDigit = false;     // thousands grouped; any digit placeholder at all
    bool fraction = false;                    // "# ?/?": shown in the General format
    int percent = 0, scale = 0;               // times 100 per '%'; divided by 1000 per scaling comma
  };

 private:
  std::vector<Section> sections_;
  bool date_ = false;
  bool general_ = false;  // the plain General format
};

// The text of a number in the General format: up to 15 significant digits, decimal comma.
std::string GeneralNumber(double v);

}  // namespace platform
