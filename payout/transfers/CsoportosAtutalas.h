#pragma once
// The group-transfer files the banks' terminal programs import: one header record, the item
// records and a trailer, fixed-width lines ended by CR LF. "c<NN>.dat" keeps the header and
// "t<NN>.dat" the items of every export; "b_export.txt" holds the latest export whole, closed by
// one Ctrl-Z byte. The items come from the transfer list's lines (name TAB account TAB amount).
//
// These files move money: every line is checked before anything is written, and a list with a
// wrong line writes no file at all.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TextFileSet;

// What the header record says about the sender.
struct CsoportosFejlec {
  std::string adoszam;      // the company's tax number; its first 8 characters identify it
  std::string telephely;    // "T" and the 3-character site identifier, or 4 blanks
  std::string keszites;     // creation date, yyyy.mm.dd
  std::string kuldoSzamla;  // the sender account as typed, hyphens and all
  std::string kuldes;       // sending date, yyyy.mm.dd
  std::string cegnev;       // company name, Windows-1250
};

// One item line of the transfer list, taken apart.
struct AtutalasiTetel {
  std::string nev;      // beneficiary, Windows-1250
  std::string szamla;   // digits only
  std::string szamlaSzoveg;  // as the list wrote it, hyphens and all
  std::string osszeg;   // the 10-digit amount field
  int64_t ertek = 0;    // the amount in forints
  std::string kulcs;    // the calculation whose pay it is (SzamitasKulcs); empty for any other money
  char fajta = 0;       // a pay's calculation kind ('E' a one-off, 'N' any other), 0 unknown
};

// What a pay item of the month is known by, whatever its amount or account: the calculation whose
// net it sends (employee, relationship, the calculation's ordinal in the month). A calculation
// deleted and done again is the same item; a second one-off calculation of the month is another.
std::string SzamitasKulcs(int32_t ssz, int32_t jvssz, int32_t hanyadik);
// What a garnishment's transfer is known by: the calculation that deducted it and the decision
// (`hatsz`), so that it is asked about as that calculation's pay is. Empty for a movement of no
// recorded calculation (number 0), which is known by amount and account.
std::string LetiltasAtutalasKulcs(int32_t ssz, int32_t jvssz, int32_t hanyadik, const std::string& hatsz);

// What money is held against, whatever calculation sends or deducts it: the pay of a
// relationship's month by the calculation's kind (a one-off or any other), and a garnishment by its
// decision and the beneficiary's account (a split's row), in whatever month, relationship or kind
// it is deducted.
std::string BerFizetesKulcs(int32_t ssz, int32_t jvssz, bool egyedi);
std::string LetiltasFizetesKulcs(int32_t ssz, const std::string& hatsz, const std::string& szamla);

// What is due now, by what it pays, over the whole month the transfer list was made from (not
// only the lines a batch takes): each pay's bank part, a calculation below nothing lessening it;
// each garnishment payment with an account, for every month of the year.
struct HaviTartozas {
  std::map<std::string, int64_t> ber;                       // BerFizetesKulcs -> forints
  std::map<std::pair<int, std::string>, int64_t> letiltas;  // month, LetiltasFizetesKulcs -> forints
};

// The transfer list as a run of the summary made it: its lines and, line by line, the key of the
// calculation each pay line sends (empty for section markers and other payments).
struct AtutalasiLista {
  std::vector<std::string> sorok;
  std::vector<std::string> kulcsok;
  HaviTartozas tartozas;
};

// How much of a payee's name the bank's item record holds: the transfer list keeps as much, so
// that the bank gets every character it can take.
constexpr size_t kAtutalasNevHossz = 35;

// The site code of the header: "T" and the identifier when it has exactly 3 characters.
std::string TelephelyKod(const std::string& azonosito);

// The three records, each exactly as long as the bank's table says (174, 249, 24 bytes).
std::string FejlecRekord(const CsoportosFejlec& f);
std::string TetelRekord(int sorszam, const std::string& jovairas, const AtutalasiTetel& t);
std::string ZaroRekord(int darab, int64_t osszeg);

// Whether a line of the transfer list is an item line: one holding a TAB. A section marker is a
// whole line of its own with no TAB, so no payee's name, whatever it begins with, makes its line one.
bool AtutalasiSor(const std::string& sor);
// Whether `sor` is the section marker `jel` ("[VEGE]" ...): the whole line, nothing else.
bool SzakaszJel(const std::string& sor, const char* jel);
// Takes an item line apart (the account and the amount are its last two fields, the name all
// before them); an empty result means the line is right, otherwise it says what is wrong with it,
// in the words the operator is shown.
std::string TetelBontas(const std::string& sor, AtutalasiTetel& t);

// The lowest NN from 01 to 99 that is no whole export of the folder ("c<NN>.dat" and "t<NN>.dat"
// both there); 0 when all are.
int KovetkezoFeladasSzam(const std::string& mappa);
// What the closing message tells of the items an earlier batch already sent, name by name, in the
// order first named (each with its forints): what stayed unsent though still due (`hiany`), and
// what went, with the earlier batches, beyond what is due (`tobblet`); empty when both are.
std::string KorabbiFeladasMaradek(const std::vector<std::pair<std::string, int64_t>>& hiany,
                                  const std::vector<std::pair<std::string, int64_t>>& tobblet);
// The message of a batch left with no item once the items sent before are taken off: `jarMeg` when
// some of them stayed unsent though due; `maradek` is KorabbiFeladasMaradek's text.
std::string MindenKorabbanElkuldveUzenet(bool jarMeg, const std::string& maradek);

// The files of half exports in the folder (one of "c<NN>.dat" and "t<NN>.dat" without the
// other), each named with the one missing.
std::vector<std::string> FelbemaradtFeladasok(const std::string& mappa);

// How many items a message of the bank export names before it counts the rest: a whole office's
// list would make a box taller than the screen, with its question below the edge.
constexpr size_t kFelsoroltTetelek = 20;
// The refusal of a list with wrong lines, each line's fault named.
std::string HibasAdatUzenet(const std::vector<std::string>& hibak);
// The warning naming the half exports of the output folder.
std::string FelbemaradtFigyelmeztetes(const std::vector<std::string>& felbe);

// The calculations of a batch's month as the payroll holds them, by key (SzamitasKulcs). Numbers
// are never given twice in a month, so a deletion notes the highest number its relationship had
// then: every calculation above it was made after it, whatever the workstations' clocks said.
struct HonapSzamitasai {
  std::map<std::string, char> fajta;       // living and deleted alike: 'E' a one-off, 'N' any other
  std::map<std::string, int32_t> torolve;  // deleted: the highest number of its relationship then (0: unknown)
  std::set<std::string> el;                // the keys the month holds now
};

// How the clerk answers for the items an earlier batch of the month already sent.
enum class IsmeteltValasz {
  Nem,         // left out of this batch
  Kulonbozet,  // what is due now beyond what was sent goes; nothing where it is not more
  Egesz,       // sent again whole, on purpose
};

// What an export adds to the plain writing of its batch.
struct CsoportosBeallitas {
  // The month the batch pays (1..12) and the company's record of what was sent ("HAVIUTAL.TXT"
  // of the year folder). With both, the record is read, checked and written under the company's
  // exclusive lock in one step with the batch: an item an earlier batch holds (by what it pays,
  // `tartozas`, or by its calculation's key, whatever its amount and account now; an item without
  // a key by its amount and account, each earlier item matched once), in whatever folder that
  // batch was written and whether or not its files are still there, is named through
  // `ismeteltek` where what is due now leaves no room for all the batch's lines of it, one text
  // each ("name account már elküldve X Ft (batch), most <due> Ft", and the difference or the
  // overpayment where they differ); no question is "Nem". Each text names every batch that sent
  // the item, in the order they went. The batch goes into the record with each of its items (a
  // pay's with its calculation's kind), a difference with the amount it sent.
  int honap = 0;
  std::string haviNaplo;
  // The key of each line of `sorok` (AtutalasiLista::kulcsok), or empty: every item unkeyed.
  std::vector<std::string> kulcsok;
  std::function<IsmeteltValasz(const std::vector<std::string>& tetelek)> ismeteltek;
  // The month's calculations: the kind of each, for its lines and for the record's lines that do
  // not carry it.
  std::optional<HonapSzamitasai> szamitasok;
  // What the month owes now (the whole transfer list's). With it, money is held by what it pays
  // (BerFizetesKulcs, LetiltasFizetesKulcs): what is due for a key is compared with everything the
  // record holds for it, whatever calculation numbers carried it (a deleted, restored away or
  // redone calculation's included; a garnishment's over the months the record holds it in), and
  // only what is due beyond it goes unasked; each key the record holds for the month and sent
  // beyond what is due is named with its batches. Without it each calculation is its own item.
  std::optional<HaviTartozas> tartozas;
  // Asked when a whole batch of the folder that the record does not place in a month (one made
  // before the record was kept) holds exactly the items of this one (the same amounts to the same
  // accounts and names, whatever their dates): its header file ("c01.dat") and its total. True
  // writes the batch again; without it the batch is written unasked.
  std::function<bool(const std::string& fajl, int64_t osszeg)> ismetles;
  // Under the same lock, before anything is asked or written: the keys (SzamitasKulcs, a
  // garnishment's with its decision) of the batch's items whose calculation is no longer the one
  // the transfer list was made from (deleted, or changed since); any named stops the batch, each
  // item's payee named. Without it the list is taken as it stands.
  std::function<std::set<std::string>(const std::vector<std::string>& kulcsok)> valtozottak;
  // "Raiffeisen_feladas.121", a byte copy of "b_export.txt", goes into the same set.
  bool raiffeisen = false;
  // Adds files of its own to the batch's set (`szam` is its NN, `tetelek` the items its file holds,
  // each with its key from `kulcsok`), so that they appear with it or not at all: a record of
  // what was sent names exactly these.
  std::function<void(TextFileSet&, int szam, const std::vector<AtutalasiTetel>& tetelek)> kiegeszites;
  // The folder of the company record `kiegeszites` adds to (its caller holds the company's
  // exclusive lock and has called FeladasiNaploElott there): the set's own record lies there, so
  // that a set a killed export left halfway is put right before that record is read again,
  // whatever folder the next batch goes to.
  std::string kiegeszitesMappa;
};

struct CsoportosEredmeny {
  bool ok = false;
  bool lemondva = false;    // not written: the operator chose not to send an earlier batch again
  bool tetelNelkul = false; // not written: no item was left to send
  std::string uzenet;       // when not ok: what to tell the operator (every wrong line listed, or
                            // that no item is left to send)
  int kihagyva = 0;         // items left out as sent by an earlier batch of the month
  // Per name, what stayed unsent though due and what went beyond what is due, for the closing
  // message; empty when every item named went as due.
  std::string maradt;
  int szam = 0;             // NN of the files written
  int darab = 0;            // item records
  int64_t osszeg = 0;       // their total in forints
  std::string figyelmeztetes;  // when ok: half exports of earlier failures left in the folder
  // When ok: what failed once the files were in (their folders' flush), each failure beginning
  // with "\r"; empty when the batch is on the disk.
  std::string utana;
};

// Checks the header and every item line, and only when all are right writes "c<NN>.dat",
// "t<NN>.dat" and "b_export.txt" into `mappa`, all three or none (written beside, renamed in
// together; a failure removes what was written and throws IoError). `sorok` are the lines of the
// transfer list already narrowed to the chosen sections; lines that are no item lines are passed
// over. A batch left without items writes nothing and says so. Every look at the folder that can
// fail is made before the set is renamed in: once it is in, the export is done and nothing turns
// it into an error (a retry would send it twice); the folders are then flushed, and a failed
// flush is told in `utana`.
CsoportosEredmeny CsoportosAtutalasIras(const std::string& mappa, const CsoportosFejlec& f,
                                        const std::string& jovairas, const std::vector<std::string>& sorok,
                                        const CsoportosBeallitas& b = {});

// The lines of the transfer list that belong to the ticked sections: the markers "[JARULEKOK]",
// "[TARTKOT]" and "[LAKOSSAGI]" open a section, "[VEGE]" closes the block; each is a whole line.
std::vector<std::string> SzakaszSzures(const std::vector<std::string>& sorok, bool jarulek, bool tartkot,
                                       bool lakossagi);
// The same, each line with its key.
AtutalasiLista SzakaszSzures(const AtutalasiLista& lista, bool jarulek, bool tartkot, bool lakossagi);

// Before the company's record of sent batches in `evMappa` is read (under the company's exclusive
// lock): a set a killed export left halfway there goes in whole or is taken back; one another
// process is committing right now throws IoError.
void FeladasiNaploElott(const std::string& evMappa);

// The batches of the record `haviNaplo` that hold the pay of a calculation of month `honap`, or a
// garnishment it deducted, in the order they were sent: each as "<header file> (yyyy.mm.dd hh:mm)"
// with what of the calculation's money it holds ("a bér", "a(z) <decision> letiltás", joined by
// ", "), the latter empty when it holds the pay alone; empty when none.
// A pay line that carries its kind is the calculation's when it is of the same relationship and kind
// (`egyedi`), whatever number sent it: a redo carries what its predecessors sent.
std::vector<std::pair<std::string, std::string>> SzamitasFeladasai(const std::string& haviNaplo, int honap,
                                                                   int32_t ssz, int32_t jvssz, int32_t hanyadik,
                                                                   bool egyedi);

// The forints the batches of the record `haviNaplo` sent as the pay of calculation `kulcs`
// (SzamitasKulcs) of month `honap`, its differences included; 0 when none. An unreadable record
// throws IoError.
int64_t SzamitasElkuldottBere(const std::string& haviNaplo, int honap, const std::string& kulcs);

// What the record `haviNaplo` holds as sent for the pay of month `honap`, by BerFizetesKulcs: a
// line that does not carry its calculation's kind takes it from `sz` (SzamitasokAllapota), or is
// pay. An unreadable record throws IoError.
std::map<std::string, int64_t> ElkuldottBerek(const std::string& haviNaplo, int honap, const HonapSzamitasai& sz);

// The highest calculation number of relationship `ssz`/`jvssz` in month `honap` that an item of the
// record `haviNaplo` names (its pay or a garnishment it deducted); 0 when none. A number that named
// money sent is never given again, a restore of older month files included.
int32_t KuldottLegnagyobbSzam(const std::string& haviNaplo, int honap, int32_t ssz, int32_t jvssz);
