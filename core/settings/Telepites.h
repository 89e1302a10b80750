#pragma once
// Settings of one installation (one program folder): the text file "telepites.txt" in the
// program folder P. It is a plain key=value list the installer or an administrator edits:
//
//   # comment (also ";")
//   kulcs = érték
//
// Windows-1250 text, one setting per line; keys are compared ignoring letter case; blanks around
// keys and values are dropped; lines without "=" are ignored; the first line of a key counts.
// The file is read on first use (and again when the program folder changes or on
// TelepitesiBeallitasokBetoltese); a missing file or key gives the caller's default, so an
// installation without the file behaves as shipped.
//
// Keys in use:
//   mesterjelszo               salted one-way digest of the master password, as
//                              MesterJelszoKivonat (core/Hozzaferes.h) makes it; empty: none
//   szervizkod_szorzo,
//   szervizkod_eltolas         constants of the daily service access code; without both: no code
//   fejleszto_munkakonyvtar,
//   fejleszto_programkonyvtar  folder-name fragments that mark a development installation;
//                              empty (the default): never
//   kezikonyv_cim              web address of the program manual (main menu, Segítség)
//   lpt1, lpt2                 the printer ports of the raw printer output: a device path or
//                              "cups:" + a raw print queue (core/DOSnyomtatas.h)
//   munkadatum                 the working date yyyy.mm.dd instead of today's (app/TFoform.cpp)
//   adatjogok                  who may use the files and folders the program creates: three
//                              octal digits as chmod takes them, folders getting the right to
//                              enter wherever reading is allowed; 660 (owner and group, nobody
//                              else) by default, so an office shares its data through a group
//   lemez_a, lemez_b           the folders of the removable media the backup window offers as
//                              drives "A:" and "B:" (default /media/floppy0, /media/floppy1)
//   levelezo_program           the program a mail is handed to, taking xdg-email's arguments
//                              (default xdg-email, the desktop's mail program)
//   ugyfelszolgalat_email      the support desk's mail address
//   partnerkod                 this installation's customer code: in the support mail, and the
//                              name the support upload gives its files
//   akcio_szam, akcio_vege,
//   akcio_oldal, akcio_cim,
//   akcio_szoveg               the start-up notice: number (7), last day (2016.01.15) exclusive,
//                              web page, title, body lines separated by "|"
//   frissites_cim              the maker's update server (maintenance/update/ProgramFrissites.h)
//   frissites_kulcs            the maker's Ed25519 public key the update's file list is checked with
#include <cstdint>
#include <string>
#include <vector>

// The settings file of the running installation: P/telepites.txt.
std::string TelepitesiFajl();

// The value of `kulcs`, or `alapertek` when the file or the key is missing.
std::string TelepitesiBeallitas(const std::string& kulcs, const std::string& alapertek = "");

// Stores `ertek` under `kulcs`: the key's line is replaced (or appended), every other line and
// comment is kept, each line with the end it had (a new line takes the file's first line end, a
// new file "\n"); the file is written beside the old one, with the old one's owner, group and
// rights, and renamed into place. Line breaks in
// the value become blanks. Throws IoError when the file cannot be written.
void TelepitesiBeallitasMentes(const std::string& kulcs, const std::string& ertek);

// This installation's customer code, setting "partnerkod": a whole number of at most five
// digits; 0 when it is not set or is not such a number.
int32_t PartnerKod();

// Reads the file again (start-up, or after someone else changed it).
void TelepitesiBeallitasokBetoltese();

// Reads the file at start-up: the message that names it and why it cannot be read (a folder in
// its place, no right to read it), or empty when it was read or is missing.
std::string TelepitesiFajlHiba();
// One message for each key of the file the program does not know, at its first line:
// "Ismeretlen beállítás a telepites.txt 4. sorában: munkadatun".
std::vector<std::string> IsmeretlenBeallitasok();

// The rights of "adatjogok" for everything the program creates from now on. Returns the message
// to show when the setting is not three octal digits; the default rights hold then.
std::string AdatJogokBeallitasa();
