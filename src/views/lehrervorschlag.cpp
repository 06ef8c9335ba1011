#include "views/lehrervorschlag.h"

#include <algorithm>
#include <string>

#include "base/werteinstellungen.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untpuffer.h"
#include "views/editsperre.h"

namespace {

// 30 hours in value units: the lesson's own teachers sort behind.
constexpr int kImUntAbzug = 3000000;

// Sets the value setting "Jahreswerte" for its lifetime.
class CJahreswerteAuswahl {
public:
    explicit CJahreswerteAuswahl(bool an) : m_Vorher(GetWertEinstellungen())
    {
        WertEinstellungen neu = m_Vorher;
        neu.m_nFlags = an ? neu.m_nFlags | WertEinstellungen::kJahreswerte
                          : neu.m_nFlags & static_cast<std::uint8_t>(~WertEinstellungen::kJahreswerte);
        SetWertEinstellungen(neu);
    }
    ~CJahreswerteAuswahl() { SetWertEinstellungen(m_Vorher); }
    CJahreswerteAuswahl(const CJahreswerteAuswahl&) = delete;
    CJahreswerteAuswahl& operator=(const CJahreswerteAuswahl&) = delete;

private:
    WertEinstellungen m_Vorher;
};

int Schluessel(const CLeVorschlagEintrag& eintrag)
{
    return eintrag.m_nSoll - eintrag.m_nIst - (eintrag.m_bImUnt != 0 ? kImUntAbzug : 0);
}

}  // namespace

void SortiereLehrerVorschlaege(std::vector<CLeVorschlagEintrag>& eintraege)
{
    std::ranges::stable_sort(eintraege, [](const auto& a, const auto& b) { return Schluessel(a) > Schluessel(b); });
}

std::vector<CLeVorschlagEintrag> LehrerVorschlaege(CUnt* unt, int koppZeile, const CLeVorschlagOptionen& optionen)
{
    std::vector<CLeVorschlagEintrag> eintraege;
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return eintraege;
    const CJahreswerteAuswahl jahreswerte(optionen.bJahreswerte);
    const bool strikt = CLe::SchuleHatLehrbefaehigungen();
    const auto* abt = dynamic_cast<const CAbt*>(TheDaten().GetAktElement('M'));
    for (const auto& element : liste->Elemente()) {
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le == nullptr || le->IsGeloescht() || le->IsIgnoriert()) continue;
        if (abt != nullptr && !le->IsInAbt(abt)) continue;
        const bool imUnt = unt != nullptr && unt->IsBeteiligt(le, nullptr, 0);
        if (optionen.bNurLehrbef && (unt == nullptr || !le->IstLehrbefaehigt(*unt, koppZeile - 1, strikt))) continue;
        CLeVorschlagEintrag& eintrag = eintraege.emplace_back(le, unt);
        eintrag.m_bImUnt = imUnt ? 1 : 0;
    }
    SortiereLehrerVorschlaege(eintraege);
    return eintraege;
}

bool LehrerVorschlagUebernehmen(CUnt* unt, int lehrerPos, int koppZeile, CLe* le)
{
    if (unt == nullptr || le == nullptr) return false;
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreFeld, 12118) != 0) return false;
    if (CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 0, CDb::kModusAendern) == 0) return false;
    const int lehrer = static_cast<int>(unt->m_apLe.size());
    lehrerPos = std::max(1, std::min(lehrerPos, lehrer));
    if (lehrer > 0 && unt->m_apLe[static_cast<std::size_t>(lehrerPos - 1)] != nullptr) {
        CUntPuffer puffer(unt);
        CUntZeileText* zeile = puffer.GetZeile(std::max(koppZeile, 1) - 1);
        if (zeile == nullptr) return false;
        zeile->m_strLehrer = le->m_strName;
        puffer.SetGeaendert(true);
        ApplyUntPuffer(puffer, unt);
    } else {
        unt->SetErstesElement(le);
    }
    return true;
}
