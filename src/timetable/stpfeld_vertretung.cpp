// The cell field texts of substitution planning: the records a substitute
// gives in a slot of his own, the substitute, subject and room of a coupling
// line, and the cancellation signs of a cell.

#include <string>
#include <vector>

#include "model/element.h"
#include "model/unt.h"
#include "model/untelemente.h"
#include "model/vertretungsdienste.h"
#include "substitution/vtrzustand.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stpzelle.h"
#include "timetable/vtreintrag.h"
#include "timetable/zellunterrichte.h"

namespace {

void SetAenderung(CStpZelle& zelle, bool an)
{
    if (an) zelle.m_nZustand |= CStpZelle::kAenderung;
    else zelle.m_nZustand = static_cast<std::uint8_t>(zelle.m_nZustand & ~CStpZelle::kAenderung);
}

}  // namespace

const CVtrZustand* CStpFeld::FeldVtrZustand(const CStpFeldKontext& k)
{
    if (!IstVertretungAktiv() || k.gezeigt == nullptr || k.gezeigt->m_cArt == 'F') return nullptr;
    return k.zelle.m_pVtrZustand.get();
}

bool CStpFeld::SubstEntryText(CStpFeldKontext& k, std::string& text)
{
    m_nLaufend = 0;
    const std::vector<const CVertretung*>& eintraege = k.unterrichte.m_apVtrEintraege;
    if (eintraege.empty()) return false;
    const bool zusammen = k.stp.HatFlag(CStp::kKlassenZusammen) || NutztAlias();
    for (const CVertretung* v : eintraege) {
        switch (m_cArt) {
            case 'F':
            case 'L':
            case 'R':
                if (++m_nLaufend == m_nIndex) k.gefunden = VtrEintragElement(*v, m_cArt);
                break;
            case 'K': {
                const std::vector<CElement*>& klassen = VtrEintragKlassen(*v);
                if (!zusammen && klassen.empty()) continue;
                const int vorher = m_nLaufend;
                m_nLaufend = static_cast<std::uint8_t>(vorher + (zusammen ? 1 : static_cast<int>(klassen.size())));
                if (vorher >= m_nIndex || m_nLaufend < m_nIndex) break;
                if (zusammen) text = ClassSetText(k, klassen);
                const auto i = static_cast<std::size_t>(m_nIndex - vorher - 1);
                if (text.empty() && i < klassen.size()) k.gefunden = klassen[i];
                break;
            }
            case 'X':
                if (k.zelle.m_pVtrZustand != nullptr) text = k.zelle.m_pVtrZustand->GetSonderText(nullptr, 0);
                break;
            default: break;
        }
        if (k.gefunden != nullptr || !text.empty() || m_nLaufend >= m_nIndex) break;
    }
    if (!FinishText(k, text)) return false;
    if (!text.empty()) SetAenderung(k.zelle, true);
    return true;
}

void CStpFeld::LineSubstText(CStpFeldKontext& k, const CVtrZustand& zustand, const CUntElementeEintrag& zeile,
                             std::string& text) const
{
    const CUnt& unt = *k.eintrag->m_pUnt;
    const int z = zeile.m_nZeile;
    const std::vector<CElement*> gegeben = zustand.GetZeilenElemente(unt, z, m_cArt);
    if (!gegeben.empty()) k.gefunden = gegeben.front();
    k.offen = zustand.IsOffen(unt, z, m_cArt);
    // The line's teacher is taken away with nobody in his place.
    k.zeileEntfallen = zustand.IsEntfall(unt, z) && zustand.GetLineElement(unt, z, 'L') == nullptr;
    if (!zustand.IsAusfall() && !zustand.HatAenderung(unt)) SetAenderung(k.zelle, false);
    if (k.gefunden == nullptr && k.zeileEntfallen) text = "---";
}

void CStpFeld::CellStateText(CStpFeldKontext& k, std::size_t anzahl, std::string& text) const
{
    const CVtrZustand* zustand = FeldVtrZustand(k);
    if (zustand == nullptr) return;
    bool ausfall = zustand->IsAusfall();
    if (k.eintrag != nullptr && k.eintrag->m_pUnt != nullptr && anzahl > 1) {
        bool geaendert = false;
        for (std::size_t i = 0; i < anzahl && !geaendert; ++i) {
            const CUntElemente* eintrag = k.unterrichte.GetEintrag(i);
            geaendert = eintrag != nullptr && eintrag->m_pUnt != nullptr && zustand->HatAenderung(*eintrag->m_pUnt);
        }
        SetAenderung(k.zelle, geaendert);
        if (!geaendert) ausfall = false;
    }
    if (ausfall && m_nIndex == 1 && anzahl > 0) text = "---";
}

void CStpFeld::StandByCancelledText(CStpFeldKontext& k, std::size_t anzahl, std::string& text) const
{
    const CVtrZustand* zustand = k.zelle.m_pVtrZustand.get();
    if (text.empty() || anzahl != 1 || zustand == nullptr || (zustand->m_nS1 & CVtrZustand::kEntfall) == 0) return;
    const CUntElemente* eintrag = k.unterrichte.GetEintrag(0);
    const CUnt* unt = eintrag != nullptr ? eintrag->m_pUnt : nullptr;
    if (unt == nullptr || unt->m_apFa.size() != 1 || (unt->m_nZustand2 & CUnt::kZ2Bereitschaft) == 0) return;
    text = "---";
    SetAenderung(k.zelle, true);
}
