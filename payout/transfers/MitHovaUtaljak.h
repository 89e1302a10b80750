#pragma once
// The transfer summary as a report: the sections printed into the open print file, and the
// transfer list "bankexpf.txt", the section list "excelexp.txt" and the employees' transfers
// "dolgozoutalas.dta" that the bank export reads.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/print/Paginator.h"
#include "masterdata/Rekordok.h"
#include "payout/Rekordok.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "payout/transfers/UtalasOsszesito.h"

class UtalasOsszesitoNyomtatas {
 public:
  UtalasOsszesitoNyomtatas(int honap, std::string iranyitoszam);

  // One run of the summary (the whole company, or one work number) on pages of its own.
  void Iras(const UtalasOsszesito& u, bool csakLakossagi);
  // Ends the pages of a work number before the next one begins.
  void MunkaszamVege();
  // The closing line of the whole summary and its page break.
  void Vege();

  std::vector<std::string> bankexpf;
  // Line by line of `bankexpf`: the key of the calculation whose pay the line sends, or empty.
  std::vector<std::string> kulcsok;
  // What the runs' month owes, by what it pays.
  HaviTartozas tartozas;
  std::vector<std::string> excelexp;
  // The transfers of the last run as the file's records, end to end: a large office's decoded
  // would take twice the room.
  std::vector<uint8_t> dolgozoutalas;

 private:
  void Fejlec(int oldal);
  void Lista(const std::string& sor, const std::string& kulcs = {});
  void Szakasz(const std::string& cim, const std::string& vonal);
  void SzakaszKezdes(const std::string& cim);
  void Osszesen(double osszeg);
  int honap_;
  std::string irsz_;
  std::string munkaszam_;
  std::string szakaszCim_, szakaszVonal_;
  std::string zaras_;
  Paginator lap_;
};

// The dialog's choices and where the summary's files go; `allapot` shows the work number in
// progress in the report window.
struct MHVUFutas {
  UtalasOsszesitoOpciok osszesito;
  bool osszesMunkaszam = false;
  std::function<void(const std::string&)> allapot;
  // When set, gets the leavers' transfers a run without `kilepettekIs` left out.
  std::vector<LakossagiTetel>* kilepettKimaradt = nullptr;
  // When set, gets the transfer list as written, each pay line with its calculation's key.
  AtutalasiLista* lista = nullptr;
  // When set, gets the employees left out for want of a valid account (each name once, those
  // already there kept) and the run itself warns of none: a caller that builds the list twice in
  // one sending warns once, with both runs' names.
  std::vector<std::string>* szamlaNelkul = nullptr;
  // When set, gets those whose pay went to cash when their last account was deleted
  // (`UtalasOsszesito::toroltSzamlaUtan`), each name once.
  std::vector<std::string>* toroltSzamlaUtan = nullptr;
};

// The menu entry: warns when earlier months of the register are empty, runs the summary once or
// once per work number into the print file, replaces the three files and shows the preview.
// False when the run could not be made (nothing was replaced then).
bool MHVU(const MHVUFutas& o);

// P/dolgozoutalas.dta, this copy's own (SajatPeldanyFajl): the items the bank export offers.
std::string DolgozoUtalasFajl();
// The same run without the register's warnings and without the preview, as the bank export
// makes it before it turns the transfer list into the bank's files.
bool UtalasListaKeszites(const MHVUFutas& o);

// The calculations of month `honap` as the batch's check needs them: the month's and the deleted
// store's, read as of one moment.
HonapSzamitasai SzamitasokAllapota(int honap);

// Each calculation of month `honap` as it stands now, by its key (SzamitasKulcs): a digest of its
// record, taken before a transfer list is made from the month.
std::map<std::string, uint64_t> SzamitasokLenyomata(int honap);
// The keys among `kulcsok` (a garnishment's with its decision) whose calculation is no longer as
// `lenyomat` took it: deleted, or its record changed (a re-valuation, an edit).
std::set<std::string> ValtozottSzamitasok(int honap, const std::map<std::string, uint64_t>& lenyomat,
                                          const std::vector<std::string>& kulcsok);

// The pay transfers of employee `ssz` that his accounts `szamlak` receive and the record
// `haviNaplo` of sent batches does not hold whole, as `BankszamlaKuldetlenUtalasai` tells them.
std::vector<std::string> KuldetlenBerUtalasok(const std::string& haviNaplo, int32_t ssz,
                                              const std::vector<DBtype>& szamlak);

// The warning naming the employees whose pay went to no bank for want of a valid account.
std::string SzamlaNelkulFigyelmeztetes(const std::vector<std::string>& nevek);

// What the bank export adds to its "nothing to send" when these employees' pay went to cash because
// their last account was deleted.
std::string ToroltSzamlaUtanFigyelmeztetes(const std::vector<std::string>& nevek);

// The warning about months before `honap` that the register does not hold; empty when none.
std::string UresHonapokFigyelmeztetes(const std::vector<UTALtype>& sorok, int honap);
