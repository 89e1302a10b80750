#pragma once
// The four tax-advance declarations an entering employee fills in and signs: the family
// allowance, the first-marriage allowance, the costs, and the personal allowance of a severely
// disabled person. The name and tax identifier of the declarant and the employer's data are
// printed; the rest is left for handwriting. Every line after the standard header begins with
// the margin the operator chose, except the centred titles of the last two.
#include "certificates/entrants/BelepoPapirok.h"

void CsalKedvNyil(const BelepoKozos& k, const Szemely& sz, int peldany);
void ElsoHazas(const BelepoKozos& k, const Szemely& sz, int peldany);
void KoltsegNyil(const BelepoKozos& k, const Szemely& sz, int peldany);
void SzemelyiKedvNyil(const BelepoKozos& k, const Szemely& sz, int peldany);
