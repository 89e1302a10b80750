#include "payout/spreadsheet/BerKepletek.h"

#include "core/text/QFuggvenyekUnit.h"

double MunkaltatoiTeher(const BJtype& r) {
  return static_cast<double>(KerekitParosra(0.2 * r.EKHOalap)) + r.szocado + r.euszolg + r.Szakk;
}
