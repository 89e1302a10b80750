#pragma once
// The citizenship list of the return master data: a three-letter code, a blank and the country
// name, in the order of the names. Only the first two letters of the chosen entry are stored.
#include <string>
#include <vector>

const std::vector<std::string>& AbevAllampolgarsagLista();
