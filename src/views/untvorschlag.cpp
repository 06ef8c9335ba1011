#include "views/untvorschlag.h"

#include <algorithm>

#include "model/daten.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "views/editsperre.h"

namespace {

// The teacher's lessons that are not deleted.
std::vector<CUnt*> LehrerUnterrichte(const CLe* le)
{
    std::vector<CUnt*> unterrichte;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht() && unt->IsBeteiligt(le, nullptr, 0)) unterrichte.push_back(unt.get());
    }
    return unterrichte;
}

bool HatOffenenLehrer(const CUnt& unt)
{
    return std::ranges::any_of(unt.m_apLe, [](const CLe* le) { return IsLePlatzhalter(le); });
}

}  // namespace

std::vector<CUntVorschlagEintrag> UntVorschlaege(CLe* le, bool nurLehrbef, const CAbt* abt)
{
    std::vector<CUntVorschlagEintrag> eintraege;
    if (le == nullptr) return eintraege;
    const bool strikt = CLe::SchuleHatLehrbefaehigungen();
    for (const auto& zeiger : TheUntListe().Unterrichte()) {
        CUnt* unt = zeiger.get();
        if (unt->IsGeloescht() || !HatOffenenLehrer(*unt) || unt->IsBeteiligt(le, nullptr, 0)) continue;
        if (abt != nullptr && !unt->m_apKla.empty() && (unt->m_apKla.front() == nullptr || !unt->m_apKla.front()->IsInAbt(abt))) {
            continue;
        }
        for (int zeile = 0; zeile < static_cast<int>(unt->m_aKoppZeilen.size()); ++zeile) {
            const auto* offen = static_cast<const CLe*>(unt->GetZeilenElement('L', zeile));
            if (offen == nullptr || !IsLePlatzhalter(offen)) continue;
            if (nurLehrbef && !le->IstLehrbefaehigt(*unt, zeile, strikt)) continue;
            CUntVorschlagEintrag& eintrag = eintraege.emplace_back(CUntVorschlagEintrag{unt, zeile});
            unt->CheckTeam(*le, offen, eintrag.bG, eintrag.bS);
        }
    }
    return eintraege;
}

std::string UntVorschlagKlassen(const CUntVorschlagEintrag& eintrag)
{
    std::string text;
    if (eintrag.pUnt == nullptr || eintrag.nZeile >= static_cast<int>(eintrag.pUnt->m_aKoppZeilen.size())) return text;
    std::vector<CKla*> klassen;
    eintrag.pUnt->m_aKoppZeilen[static_cast<std::size_t>(eintrag.nZeile)].GetKlassen(*eintrag.pUnt, klassen);
    for (const CKla* kla : klassen) {
        if (kla == nullptr) continue;
        if (!text.empty()) text += ',';
        text += kla->m_strName;
    }
    return text;
}

bool UntVorschlagHatKlasse(const CUntVorschlagEintrag& eintrag, const CLe* le)
{
    if (eintrag.pUnt == nullptr || le == nullptr || eintrag.nZeile >= static_cast<int>(eintrag.pUnt->m_aKoppZeilen.size())) {
        return false;
    }
    std::vector<CKla*> klassen;
    eintrag.pUnt->m_aKoppZeilen[static_cast<std::size_t>(eintrag.nZeile)].GetKlassen(*eintrag.pUnt, klassen);
    const std::vector<CUnt*> unterrichte = LehrerUnterrichte(le);
    return std::ranges::any_of(klassen, [&unterrichte](const CKla* kla) {
        return kla != nullptr && std::ranges::any_of(unterrichte, [kla](const CUnt* unt) {
                   return std::ranges::find(unt->m_apKla, kla) != unt->m_apKla.end();
               });
    });
}

bool UntVorschlagUebernehmen(const CUntVorschlagEintrag& eintrag, const CLe* le)
{
    CUnt* unt = eintrag.pUnt;
    if (unt == nullptr || le == nullptr) return false;
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreFeld, 12118) != 0) return false;
    if (CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 0, CDb::kModusAendern) == 0) return false;
    CUntPuffer puffer(unt);
    CUntZeileText* zeile = puffer.GetZeile(eintrag.nZeile);
    if (zeile == nullptr) return false;
    zeile->m_strLehrer = le->m_strName;
    puffer.SetGeaendert(true);
    ApplyUntPuffer(puffer, unt);
    return true;
}
