#pragma once
// The routines of an employee's bank accounts without their windows: the file in use, the list
// lines, the percentage sums of the working month, and storing, deleting and moving an account.
// Every change finds its account again by the bytes it was read with, so an account another
// workstation moved is still found, and one it changed or removed is not written over.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"

// The accounts' file of employee `ssz`: W/C/Y/DOLGBANK.DTA, or the work file P/C/dbmunk.dta
// while the employee has no code yet (0).
std::string BankFajl(int32_t ssz);
// The store of deleted accounts, W/C/Y/DBANTORL.DTA.
std::string BankTorloltFajl();

extern const char* const kBankListaFejlec;
// The list line of account `r`, record `n` of its file.
std::string BankListaSor(const DBtype& r, int64_t n);

struct BankszamlaTetel {
  DBtype rekord;
  int64_t n = 0;  // its record number
};
// The accounts of employee `ssz` in file order (of the work file: every record).
std::vector<BankszamlaTetel> Bankszamlak(int32_t ssz);

// The percentages of `szamlak` valid in the working month, added up in single precision like
// the stored fields. The bar on transfers of a relationship does not take part: the accounts
// share at most 100 % of whatever pay is transferred.
float SzazalekOsszeg(const std::vector<BankszamlaTetel>& szamlak);
bool SzazalekTullepes(const std::vector<BankszamlaTetel>& szamlak);

// A new account of employee `ssz` as the list window adds it: 100 %, used from the working date.
DBtype UjBankszamla(int32_t ssz);

// The account as the editor stores it: account and IBAN padded, bank name and address cut or
// padded to 36, a currency that is not three characters long becomes "HUF".
void BankszamlaIgazitas(DBtype& r);
// The currency as stored: "HUF" unless the trimmed text is exactly three characters long.
std::string Devizanem(const std::string& dev);

enum class BankMuveletEredmeny { Kesz, NemTalalhato };

// Appends a new account to the file of its employee.
void BankszamlaFelvetel(DBtype& r);
// The digits of an account, so that "8-8" and "8-8-" with blanks after it compare equal.
std::string SzamlaJegyek(const std::string& szla);
// Writes `r` back over the account read as `olvasott` near record `n`, while it is unchanged
// (`RekordVisszairas`); a changed one is known again by its employee and number.
VisszairasEredmeny BankszamlaVisszairas(DBtype& r, int64_t& n, OlvasottRekord<DBtype>& olvasott);
// Deletes the account read as `eredeti` near record `n`; from DOLGBANK.DTA it goes to the store
// first, from the work file it goes.
BankMuveletEredmeny BankszamlaTorles(const DBtype& eredeti, int64_t n);
// The pay of employee `ssz` that his accounts `szamlak` receive and the bank has not had whole:
// one text for each recorded calculation of an open month, naming its month, its number and what
// is unsent. Without any account his pay goes in cash, silently at the bank export, so deleting
// his last account tells the clerk of these first. The bank export's record of sent batches
// answers it (connected at start-up; none without it). Throws IoError when a file cannot be read:
// an unread record is no transfer sent.
extern std::function<std::vector<std::string>(int32_t ssz, const std::vector<DBtype>& szamlak)>
    BankszamlaKuldetlenUtalasai;

// Swaps the account read as `eredeti` near record `n` with the same employee's previous
// (`fel`) or next account in file order. False when there is none or the file moved away.
bool BankszamlaMozgatas(const DBtype& eredeti, int64_t n, bool fel);
