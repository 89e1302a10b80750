#pragma once
// Record types of the tax-authority return export.
#include <cstdint>
#include <string>

#include "core/files/Record.h"

// The employer's master data for the returns ("ABEVCONF.DTA", one record), 1088 bytes.
struct ABEVCONFtype : rec::Record<ABEVCONFtype, 1088> {
  std::string adoazon;
  std::string allamp;
  std::string adoszam;
  std::string jogeado;
  std::string tartalek1;
  std::string torzs_sz;
  bool kulfoldi = false;
  std::string kulf_all;
  std::string tartalek2;
  std::string ostermsz;
  std::string csalgazd;
  std::string reg_szam;
  std::string tartalek3;
  std::string tartalek4;
  std::string titulus1;
  std::string vez_nev1;
  std::string ker_nev1;
  std::string titulus2;
  std::string vez_nev2;
  std::string ker_nev2;
  std::string cegnev;
  std::string azonosito;
  std::string all_irsz;
  std::string all_varos;
  std::string all_utca;
  int32_t all_jell = 0;
  std::string all_hazsz;
  std::string all_epul;
  std::string all_lh;
  std::string all_em;
  std::string all_ajto;
  std::string lev_irsz;
  std::string lev_varos;
  std::string lev_utca;
  int32_t lev_jell = 0;
  std::string lev_hazsz;
  std::string lev_epul;
  std::string lev_lh;
  std::string lev_em;
  std::string lev_ajto;
  std::string th_irsz;
  std::string th_varos;
  std::string th_utca;
  int32_t th_jell = 0;
  std::string th_hazsz;
  std::string th_epul;
  std::string th_lh;
  std::string th_em;
  std::string th_ajto;
  std::string telefon;
  std::string email;
  std::string uinev;
  std::string szlaszam;
  std::string banknev;
  std::string asz_nev;
  std::string asz_tel;
  std::string asz_asz;
  std::string MNYPaszN;
  static const rec::Layout<ABEVCONFtype>& layout();
};
