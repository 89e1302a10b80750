#pragma once
// What the bank export window does apart from its controls: its three settings files in the
// company folder, the weekly advances' transfer list, and the ticked employees' transfers of the
// selective export.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "payout/Rekordok.h"
#include "payout/transfers/CsoportosAtutalas.h"

// The output folder of a company that never chose one (or chose it on Windows): the proposed
// "import" folder, ending in "/".
std::string BankAlapUtvonal();

// The sender account, "utal_bsz.dta": one line, as the field shows it (hyphens and all); a
// missing file is created holding zeros.
std::string KuldoSzamlaBetoltes();
void KuldoSzamlaMentes(const std::string& szamla);
// The output format and folder, "utalasdt.dta"; a missing file is created holding format 1 and
// the default folder.
UTALDTtype KimenetBetoltes();
void KimenetMentes(int formatum, const std::string& utvonal);
// The site identifier, "bank_exp_tazon.txt"; empty when there is none. The window's leave
// stores it.
std::string TelephelyBetoltes();

// A line of the window's list of the employees' transfers.
std::string ValaszthatoSor(const DUTALtype& d);
// Whether a line of the transfer list is the transfer of an employee of "dolgozoutalas.dta": a
// line with its calculation's key (`kulcs`) is that calculation's pay to that account; a line
// without one (a list another run has replaced) is known by name (as the list cuts it), account
// digits and amount.
bool ValaszthatoEgyezik(const std::string& sor, const std::string& kulcs, const DUTALtype& d);

// The selective export: of the item lines, each ticked entry's own line, every line chosen once
// and every entry once: two equal pays to one account are two lines, and ticking one sends one.
// Every ticked entry that found its line is printed on the list of transfers to the employees'
// accounts (into the open print file). The lines come with their keys, in the list's order.
// `talalt` gets, entry by entry, whether a line matched it.
AtutalasiLista SzelektivSorok(const AtutalasiLista& lista, const std::vector<DUTALtype>& valaszthatok,
                              const std::vector<bool>& jelolt, std::vector<bool>* talalt = nullptr);

// The weekly export's transfer list: for every weekly item paid in [kezd, vege] with a bank part,
// one line per valid account of the employee with the whole bank part. Prints the list into the
// open print file and gives the lines of "bankexpf.txt". `kimaradt` gets "name (code) date" of
// every item with a bank part that no valid account takes.
// Items whose key is in `kihagy` are left out; an item whose key is in `kulonbozet` sends that
// amount in place of its bank part (what is due beyond what an earlier export sent); `elkuldott`
// gets every item that gave a line, with the amount it sent, and `sorKulcsok` the key
// (HetiTetelKulcs) of each line given, empty for the section markers.
std::vector<std::string> HetiAtutalasiLista(const std::string& kezd, const std::string& vege,
                                            const std::function<void(int)>& csik,
                                            std::vector<std::string>* kimaradt = nullptr,
                                            const std::set<std::string>* kihagy = nullptr,
                                            std::vector<HBtype>* elkuldott = nullptr,
                                            std::vector<std::string>* sorKulcsok = nullptr,
                                            const std::map<std::string, int64_t>* kulonbozet = nullptr);

// What the weekly export remembers of the items it sent ("HETIUTAL.TXT" of the year folder): one
// line per item and sending, "employee;relationship;serial;date;bank part;sent at;batch file".
// An item is known by its serial (employee, relationship, serial), as a monthly pay is by its
// calculation: an advance stored again with another amount or date is the money already sent.
std::string HetiTetelKulcs(const HBtype& t);
// The record's line for item `t` sent at `feladva` ("yyyy.mm.dd hh:mm") in the batch `fajl`.
std::string HetiFeladasSor(const HBtype& t, const std::string& feladva, const std::string& fajl);
// An item of a weekly range that an earlier weekly export sent.
struct HetiKorabbiTetel {
  std::string kulcs;   // HetiTetelKulcs
  std::string nev;     // "name (code) date", as the closing message names it
  // For the operator: the name, every sending with its amount, date, time and batch, the amount
  // due by bank now, and the difference or the overpayment where they differ.
  std::string szoveg;
  int64_t kuldott = 0;  // forints every sending of it sent together
  int64_t jar = 0;      // forints its bank part comes to now (HetiBankonJar)
  int64_t utalva = 0;   // its bank part as it stands, what "send whole" sends
};
// What of a weekly item is due by bank now, given what was sent of it (`kuldott`): its bank part as
// it stands, until the monthly payroll has taken back all that was paid of it; from then on the
// month has paid the rest, and what the bank owes is what the month took back beyond the cash part
// (what was sent, or more where the month took back more than went).
double HetiBankonJar(const HBtype& t, double kuldott);
// The items of [kezd, vege] with a bank part now or before that an earlier weekly export sent, in
// the store's order.
std::vector<HetiKorabbiTetel> HetiMarFeladottak(const std::string& kezd, const std::string& vege);
// An item of a weekly range whose month holds a recorded calculation of its relationship: that
// calculation took back of the month's advances what was paid when it was recorded, so money sent
// for the item now would be paid beside the month.
struct HetiRogzitettTetel {
  std::string nev;   // "name (code) date"
  double utalva = 0; // its bank part as it stands
  std::string ok;    // the month rule's words naming the calculation (HetiHonapAkadaly)
};
// Those items of [kezd, vege], by key (HetiTetelKulcs). Read under the export's company lock.
std::map<std::string, HetiRogzitettTetel> HetiRogzitettHonapTetelei(const std::string& kezd, const std::string& vege);
