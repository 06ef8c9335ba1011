#include "planning/pdlgstp.h"

#include <algorithm>
#include <string>

#include "base/ziehinfo.h"
#include "model/daten.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/besterslot.h"

namespace {

// The block of `anzahl` slots from `stunde` lies on one day of the grid.
bool PDlgBlockGueltig(int stunde, int anzahl)
{
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* erste = raster.GetStunde(stunde);
    if (erste == nullptr) return false;
    for (int k = 1; k < anzahl; ++k) {
        const CZrStunde* folgende = raster.GetStunde(stunde + k);
        if (folgende == nullptr || folgende->m_nTag != erste->m_nTag) return false;
    }
    return true;
}

// The other lessons that share a class, teacher or student with the lesson
// at the slot.
void PDlgAnwesende(const CUnt& unt, int stunde, std::vector<CUnt*>& andere)
{
    const auto nimm = [&](CUnt* anderer) {
        if (anderer != nullptr && anderer != &unt && std::find(andere.begin(), andere.end(), anderer) == andere.end()) {
            andere.push_back(anderer);
        }
    };
    for (CStpEl* element : unt.GetZellElemente()) {
        CUnt* halter = element->m_aSlots.GetUnt(stunde);
        if (halter != nullptr && halter->GetStd(stunde) != nullptr) nimm(halter);
        element->m_aSlots.FuerWeitere(stunde, [&](CUnt* weiterer) {
            if (weiterer != nullptr && element->IstWeitererPlatziert(*weiterer, stunde)) nimm(weiterer);
        });
    }
}

// The lesson is fixed as a whole or its placement at the slot is fixed.
bool PDlgFixiert(const CUnt& unt, int stunde)
{
    if ((unt.m_nFlags & CUnt::kFixiert) != 0) return true;
    const CUntStd* std = stunde > 0 ? unt.GetStd(stunde) : nullptr;
    return std != nullptr && (std->m_nFlags & CUntStd::kFixiert) != 0;
}

}  // namespace

CPDlgStp::CPDlgStp(CPDlgFenster& fenster) : m_Fenster(fenster) {}

CPDlgStp::~CPDlgStp() = default;

void CPDlgStp::ShowUnt(CUnt* unt, int /*option*/) { m_pUnt = unt; }

void CPDlgStp::MarkPossibleSlots(CUnt& unt, int vonStunde, int anzahl)
{
    m_pUnt = &unt;
    m_nVonStunde = vonStunde;
    m_nAnzahl = std::max(1, anzahl);
    const int stunden = TheZeitraster().GetStunden();
    m_aSpalten.assign(static_cast<std::size_t>(stunden) + 1, CPDlgSpalte{});
    if (PDlgFixiert(unt, vonStunde)) return;
    for (int stunde = 1; stunde <= stunden; ++stunde) {
        if (stunde != vonStunde) MarkiereSpalte(unt, stunde, m_nAnzahl, vonStunde, m_aSpalten[static_cast<std::size_t>(stunde)]);
    }
}

void CPDlgStp::MarkiereSpalte(CUnt& unt, int stunde, int anzahl, int vonStunde, CPDlgSpalte& spalte) const
{
    if (!PDlgBlockGueltig(stunde, anzahl)) return;
    for (int k = 0; k < anzahl; ++k) PDlgAnwesende(unt, stunde + k, spalte.apAndere);
    for (const CUnt* anderer : spalte.apAndere) {
        for (int k = 0; k < anzahl; ++k) {
            if (anderer->GetStd(stunde + k) != nullptr && PDlgFixiert(*anderer, stunde + k)) {
                spalte.apAndere.clear();
                return;
            }
        }
    }
    spalte.aMarke[0] |= CPDlgSpalte::kMoeglich;
    if (spalte.apAndere.empty()) return;
    // A swap: one lesson holds the whole target block and can take the
    // source block, where nothing but the dragged lesson stands in its way.
    bool tausch = vonStunde > 0 && spalte.apAndere.size() == 1 && PDlgBlockGueltig(vonStunde, anzahl);
    CUnt* anderer = spalte.apAndere.front();
    for (int k = 0; tausch && k < anzahl; ++k) {
        if (anderer->GetStd(stunde + k) == nullptr) tausch = false;
        std::vector<CUnt*> dort;
        PDlgAnwesende(*anderer, vonStunde + k, dort);
        std::erase(dort, &unt);
        if (!dort.empty()) tausch = false;
    }
    if (tausch) {
        spalte.aMarke[1] |= CPDlgSpalte::kTausch;
    } else {
        spalte.aMarke[0] |= CPDlgSpalte::kVerdraengt;
    }
}

const CPDlgSpalte* CPDlgStp::GetSpalte(int stunde) const
{
    if (stunde < 1 || static_cast<std::size_t>(stunde) >= m_aSpalten.size()) return nullptr;
    return &m_aSpalten[static_cast<std::size_t>(stunde)];
}

bool CPDlgStp::SlotZuPosition(int stunde, int& zeile, int& spalte) const
{
    zeile = 0;
    spalte = 0;
    if (TheZeitraster().GetStunde(stunde) == nullptr) return false;
    zeile = 1;
    spalte = stunde;
    return true;
}

CDragInfo* CPDlgStp::StartZiehen(const void* quelle)
{
    CDragInfo* zug = StartDrag(kZiehVerplant, quelle);
    m_ZiehEintrag = CZiehStunde{m_pUnt, m_nVonStunde, m_nAnzahl, 0, 0, 0};
    if (m_pStd != nullptr && m_pStd->HatTag()) {
        m_ZiehEintrag.nTag = m_pStd->m_nTag;
        m_ZiehEintrag.nMinute = m_pStd->m_nBeginn;
        m_ZiehEintrag.nLaenge = m_pStd->m_nLaenge;
    }
    zug->AddObject(&m_ZiehEintrag, m_pUnt != nullptr ? std::to_string(m_pUnt->m_nNummer) : std::string());
    return zug;
}

bool CPDlgStp::Verschieben()
{
    const int nach = m_nStartSpalte;
    const CPDlgSpalte* spalte = GetSpalte(nach);
    if (m_pUnt == nullptr || spalte == nullptr || nach == m_nVonStunde) return false;
    const bool tausch = spalte->IstTausch();
    if (!spalte->IstMoeglich() && !tausch) return false;
    CUnt& unt = *m_pUnt;
    const int anzahl = std::max(1, m_nEndSpalte - m_nStartSpalte + 1);
    const std::vector<CUnt*> andere = spalte->apAndere;
    if (m_nVonStunde > 0) {
        for (int k = 0; k < anzahl; ++k) unt.DeleteStd(m_nVonStunde + k, CUnt::kBereichBleibt);
    }
    for (CUnt* anderer : andere) {
        for (int k = 0; k < anzahl; ++k) anderer->DeleteStd(nach + k, CUnt::kBereichBleibt);
    }
    for (int k = 0; k < anzahl; ++k) SetStunde(unt, nach + k);
    if (tausch && m_nVonStunde > 0) {
        for (int k = 0; k < anzahl; ++k) SetStunde(*andere.front(), m_nVonStunde + k);
    }
    m_aSpalten.clear();
    m_nAktStunde = nach;
    TheDaten().AfterLessonChange();
    return true;
}
