#pragma once
// The delete of a recorded calculation as the payroll run window's "&Törlés" runs it: the
// questions, the working-time choice, the delete itself, the usage log and the closing message.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

// The bank batches that already hold money of calculation `r` of month `honap`, each as
// "<header file> (yyyy.mm.dd hh:mm)" with what of it went there ("a bér", "a(z) <decision>
// letiltás", joined by ", "; empty when the pay alone), so that the delete's question tells the
// clerk what the bank may have; the bank export's record answers it (connected at start-up). Throws
// IoError when the record cannot be read: an unread record is no batch-free calculation.
using BankiFeladasok = std::vector<std::pair<std::string, std::string>>;
extern std::function<BankiFeladasok(int honap, const BJtype& r)> SzamfejtesBankiFeladasai;

// `pozicio`: the record number of the selected calculation in the month's list (-1 when no line
// is selected); `listazott`: the calculation as the list showed it, whose keys and recording time
// the shared month file must still hold (a colleague's deletion and new recording at that place is
// told, never deleted); `jv`: the relationship chosen in the window. True when the list is to be
// read again. `mi`: the selected line, named in the question.
bool SzamfejtesTorlesMenete(int honap, int64_t pozicio, const BJtype& listazott, const JVtype& jv,
                            const std::string& mi = {});
