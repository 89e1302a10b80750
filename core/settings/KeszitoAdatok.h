#pragma once
// The maker's contact data shown by the help fallback text and the contact window. They are
// settings: the values below are the shipped defaults and may be replaced at start-up.
#include <string>

struct KeszitoAdatokType {
  std::string nev;               // the maker's name
  std::string cim;               // postal address
  std::string telefonFax;        // telephone and fax line
  std::string altalanosEmail;    // general information
  std::string technikaiEmail;    // technical help
  std::string nyitvatartas;      // office hours
  std::string tevekenyseg1;      // fields of business
  std::string tevekenyseg2;
  std::string weboldal;          // web page
  std::string segitsegTelefon;   // the help text's support telephone line
  std::string segitsegEmail;     // the help text's e-mail line
  std::string keszitoSor;        // the help text's credit line
};

KeszitoAdatokType& KeszitoAdatok();
