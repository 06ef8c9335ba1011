// The weekly periods a teacher gives in the subjects a pattern names.

#include "base/kennbuchstaben.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/unt.h"

int CLe::SummeStundenFach(std::string_view muster) const
{
    if (m_cArt != 'L') return 0;
    int summe = 0;
    for (const CUnt* unt : m_apUnterrichte) {
        const CKoppZeile* zeile = unt->FindKoppZeile(this);
        if (zeile == nullptr) continue;
        const auto* fa = dynamic_cast<const CFa*>(zeile->GetElement(*unt, 'F'));
        if (fa == nullptr) continue;
        if (MatchWildcard(fa->m_strName, muster) || MatchWildcard(fa->m_strFachgruppe, muster)) {
            summe += unt->GetStunden10();
        }
    }
    return summe;
}
