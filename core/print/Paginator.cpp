#include "core/print/Paginator.h"

#include "core/files/Rekordok.h"
#include "core/print/NyomtUnit.h"

double LapKeret(const NYCONFtype& r) {
  const double kozep = r.kozepMeret ? r.kozepMeret : 1;
  return static_cast<double>(r.Maxsor) * r.normalMeret / kozep;
}

Paginator::Paginator(double budget, int headerLines, std::function<void(int)> header, std::function<void()> footer)
    : budget_(budget), headerLines_(headerLines), header_(std::move(header)),
      footer_(std::move(footer)) {}

void Paginator::Open() {
  if (PageOpen()) return;
  if (header_) header_(page_);
  open_ = true;
  lines_ = headerLines_;
}

void Paginator::Line(const std::string& text) {
  Open();
  NyomtatFile.WriteLn(text);
  ++lines_;
}

void Paginator::BreakIfFull(int reserve) {
  if (PageOpen() && lines_ + reserve > budget_) Close();
}

void Paginator::Finish() {
  if (PageOpen()) Close();
}

void Paginator::Close() {
  if (footer_) footer_();
  NyomtatFile.Lapdobas(NyomtKod7);
  ++page_;
  open_ = false;
  lines_ = 0;
}
