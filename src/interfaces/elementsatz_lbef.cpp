// A teacher's teaching qualifications in the interchange record: one record
// per teacher and entry, with the entry's subject, its grades and the
// subject's foreign key and own alias.

#include <algorithm>
#include <cstdint>
#include <string>

#include "interfaces/detail/elementsaetze.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/elementimex.h"
#include "model/elliste.h"
#include "model/imexsatzkern.h"
#include "model/lbef.h"
#include "model/le.h"

namespace {

constexpr int kLbefZeileFremdschluessel = 1;
constexpr int kLbefZeileKurzname = 0;

// A grade field: the number, or the unset mark when it is not given; a
// refused one keeps the grade as it was.
void LbefStufeLesen(CImExSatzKern& satz, CImExFeld n, std::uint8_t& stufe, std::uint8_t& flags, std::uint8_t leer)
{
    const int gelesen = satz.FeldZahlNehmen(n, stufe);
    if (gelesen == 0) {
        flags = static_cast<std::uint8_t>(flags & ~leer);
    } else if (gelesen > 0) {
        flags = static_cast<std::uint8_t>(flags | leer);
    }
}

}  // namespace

void WriteLbefFelder(const CLe& le, CImExSatzKern& satz)
{
    if (!le.m_strFremdschluessel.empty()) {
        satz.SetZeile(kLbefZeileFremdschluessel, le.m_strFremdschluessel, CImExSatzKern::kFeldErsetzen);
    } else {
        satz.SetZeile(kLbefZeileKurzname, le.m_strName, CImExSatzKern::kFeldErsetzen);
    }
    satz.SetFeld(CLbefFeld::Lehrer, le.m_strName);
    const int index = satz.GetSub1();
    if (index < 0 || index >= static_cast<int>(le.m_aLbef.size())) return;
    const CLbef& lbef = le.m_aLbef[static_cast<std::size_t>(index)];
    satz.SetFeld(CLbefFeld::Fach, lbef.m_strFach);
    if ((lbef.m_nFlags & CLbef::kVonLeer) == 0) satz.SetFeldInt(CLbefFeld::Von, lbef.m_nVon);
    if ((lbef.m_nFlags & CLbef::kBisLeer) == 0) satz.SetFeldInt(CLbefFeld::Bis, lbef.m_nBis);
    const CElListe* faecher = TheDaten().GetListe('F');
    CElement* fach = faecher != nullptr ? const_cast<CElListe*>(faecher)->FindByName(lbef.m_strFach, 0) : nullptr;
    if (fach == nullptr) return;
    satz.SetFeld(CLbefFeld::FachFremdschluessel, fach->m_strFremdschluessel);
    if (const CAlias* alias = FindAliasEl(fach, {}, CAliasIter::kAktuellePeriode, 0); alias != nullptr) {
        satz.SetFeld(CLbefFeld::FachAlias, alias->m_strName);
        satz.SetFeldInt(CLbefFeld::FachAliasFlags, ImExAliasFlags(*alias));
    }
}

void ReadLbefFelder(CLe& le, CImExSatzKern& satz)
{
    std::string fach;
    satz.ApplyFeld(CLbefFeld::Fach, fach);
    if (fach.empty()) return;
    auto it = std::ranges::find_if(le.m_aLbef, [&fach](const CLbef& lbef) { return lbef.m_strFach == fach; });
    if (it == le.m_aLbef.end()) {
        CLbef neu;
        neu.m_strFach = fach;
        le.m_aLbef.push_back(neu);
        it = le.m_aLbef.end() - 1;
    }
    it->m_strText.clear();
    LbefStufeLesen(satz, CLbefFeld::Von, it->m_nVon, it->m_nFlags, CLbef::kVonLeer);
    LbefStufeLesen(satz, CLbefFeld::Bis, it->m_nBis, it->m_nFlags, CLbef::kBisLeer);
}
