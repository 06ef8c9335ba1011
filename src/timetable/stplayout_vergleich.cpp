// The timetable comparison with a second running instance as a layout sees
// it: switching it on and off, the cells and elements the partner reports
// changed, the filter "only changed timetables", and the partner's
// selected cell.

#include <algorithm>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/elliste.h"
#include "model/stpel.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpvergleich.h"
#include "timetable/stpzelle.h"

namespace {

// The longest element name the partner may hand over.
constexpr std::size_t kVglMaxName = 64;

void VglAktualisieren(const CStpVergleichsRahmen* rahmen)
{
    if (rahmen != nullptr && rahmen->fnAktualisieren) rahmen->fnAktualisieren();
}

void VglNeuZeichnen(const CStpVergleichsRahmen* rahmen, bool loeschen)
{
    if (rahmen != nullptr && rahmen->fnNeuZeichnen) rahmen->fnNeuZeichnen(loeschen);
}

}  // namespace

bool CStpLayout::VergleichLaeuft() const { return m_pVergleichsRahmen != nullptr && m_pVergleichsRahmen->bVergleich; }

void CStpLayout::SetComparison(bool an)
{
    if (m_pStp == nullptr || m_pStp->HatFlag(CStp::kVergleichsMarke) == an) return;
    m_pStp->SetFlag(CStp::kVergleichsMarke, an);
    m_bVergleichAn = an;
    if (an) {
        StpVergleichOptionD() = m_pStp->HatFlag(CStp::kDoppelEinzeln);
        CStpVergleich::Starten(CStpVergleich::kStarten, *this);
    } else {
        m_pStp->SetFlag(CStp::kDoppelEinzeln, StpVergleichOptionD());
        CStpVergleich::Starten(CStpVergleich::kBeenden, *this);
    }
}

void CStpLayout::SetVergleichsFilter(bool an)
{
    m_bNurGeaenderte = an;
    if (m_pVergleichsRahmen != nullptr) m_pVergleichsRahmen->bNurGeaenderte = an;
}

void CStpLayout::ComparisonOff()
{
    if (m_pVergleichsRahmen != nullptr) m_pVergleichsRahmen->bVergleich = false;
    if (m_pStp != nullptr) {
        m_pStp->SetFlag(CStp::kVergleichsMarke, false);
        // The option "D" the comparison kept comes back.
        if (m_bVergleichAn) m_pStp->SetFlag(CStp::kDoppelEinzeln, StpVergleichOptionD());
    }
    m_bVergleichAn = false;
    VglAktualisieren(m_pVergleichsRahmen);
}

void CStpLayout::ClearChangeFlags()
{
    for (const auto& zelle : m_apZellen) {
        zelle->m_nZustand = static_cast<std::uint8_t>(zelle->m_nZustand & ~CStpZelle::kAenderung);
    }
}

void CStpLayout::MarkDifferences(const std::vector<Position>& positionen, int option)
{
    if (IsMinutenLayout()) return;
    ClearChangeFlags();
    CStpEl* element = m_pElement;
    for (const Position& p : positionen) {
        // The partner's positions are checked against this grid.
        if (p.zeile < 1 || p.spalte < 1 || p.zeile > m_nZeilen || p.spalte > m_nSpalten) continue;
        CStpZelle* zelle = GetCell(p.zeile, p.spalte);
        if (zelle == nullptr) continue;
        zelle->m_nZustand |= CStpZelle::kAenderung;
        CStpEl* geaendert = zelle->m_pElement != nullptr ? zelle->m_pElement : element;
        if (geaendert != nullptr && !geaendert->m_bVergleichGeaendert) {
            geaendert->m_bVergleichGeaendert = true;
            ++m_nGeaenderte;
        }
    }
    m_pElement = element;
    if ((option & kVergleichStill) != 0 || (m_nFlags & kDrucken) != 0) return;
    VglAktualisieren(m_pVergleichsRahmen);
    VglNeuZeichnen(m_pVergleichsRahmen, false);
}

void CStpLayout::MarkMinuteDifferences(const std::vector<Position>& positionen)
{
    bool markiert = false;
    for (const Position& p : positionen) {
        if (p.zeile < 1 || p.spalte < 1 || p.zeile > m_nZeilen || p.spalte > m_nSpalten) continue;
        CStpZelle* zelle = GetCell(p.zeile, p.spalte);
        if (zelle == nullptr) continue;
        zelle->m_nZustand |= CStpZelle::kAenderung;
        markiert = true;
    }
    if (!markiert) return;
    if (m_pElement != nullptr) m_pElement->m_bVergleichGeaendert = true;
    ++m_nGeaenderte;
    if ((m_nFlags & kDrucken) != 0) return;
    VglAktualisieren(m_pVergleichsRahmen);
    VglNeuZeichnen(m_pVergleichsRahmen, false);
}

void CStpLayout::ClearElementMarks()
{
    m_nGeaenderte = 0;
    if (m_pListe == nullptr) return;
    for (const auto& element : m_pListe->Elemente()) {
        if (auto* stpEl = dynamic_cast<CStpEl*>(element.get())) stpEl->m_bVergleichGeaendert = false;
    }
}

void CStpLayout::ResetToFirst(int option)
{
    if (m_nLayoutCode >= 20) {
        BuildElementList(0);
        if (m_aEintraege.empty() && m_bNurGeaenderte) {
            // The filter left none: every element is shown.
            m_bNurGeaenderte = false;
            BuildElementList(0);
            m_bNurGeaenderte = true;
        }
    }
    m_nErsteZeile = m_nErsteSpalte = 1;
    m_nSelZeile = m_nSelSpalte = 1;
    m_pLetztesElement = nullptr;
    if ((option & kVergleichStill) == 0) {
        Fill();
    } else {
        CreateCells();
    }
    // The selected cell's element is the one shown.
    m_pSelZelle = GetCell(1, 1);
    m_nZeilenProSeite = m_nZeilenPassend = m_nZeilenTeil = m_nZeilen;
    m_nSpaltenProSeite = m_nSpaltenPassend = m_nSpaltenTeil = m_nSpalten;
    ClampScroll(0);
    CStpVergleich::SetGridSize(m_nZeilen, m_nSpalten);
}

void CStpLayout::SetComparisonData(bool daten)
{
    if (m_pVergleichsRahmen == nullptr) return;
    m_pVergleichsRahmen->bDaten = daten;
    if (!daten && m_bNurGeaenderte) {
        SetVergleichsFilter(false);
        ResetToFirst(0);
        VglNeuZeichnen(m_pVergleichsRahmen, false);
    }
    VglAktualisieren(m_pVergleichsRahmen);
}

void CStpLayout::ComparisonReset(int optionen)
{
    m_bEigeneAuswahl = false;
    if ((optionen & kVergleichMarkenWeg) != 0) {
        ClearElementMarks();
        if (m_nLayoutCode >= 20) {
            SetVergleichsFilter(false);
            ResetToFirst(0);
            SetVergleichsFilter(true);
        }
    }
    if ((optionen & kVergleichGitterNeu) != 0) {
        ResetToFirst(0);
        VglNeuZeichnen(m_pVergleichsRahmen, true);
        VglAktualisieren(m_pVergleichsRahmen);
    }
    if ((optionen & kVergleichZaehlerWeg) != 0) {
        m_nGeaenderte = 0;
        SetVergleichsFilter(false);
        if (m_nLayoutCode >= 20) {
            ResetToFirst(0);
            VglNeuZeichnen(m_pVergleichsRahmen, false);
        }
    }
}

void CStpLayout::ShowPartnerCell(int zeile, int spalte)
{
    const CStpVergleichsRahmen* rahmen = m_pVergleichsRahmen;
    if (rahmen != nullptr && rahmen->fnHauptfensterVorn && rahmen->fnHauptfensterVorn()) {
        m_bEigeneAuswahl = true;
        return;
    }
    m_bEigeneAuswahl = false;
    // The partner's position is checked against this grid.
    if (zeile < 1 || spalte < 1 || zeile > m_nZeilen || spalte > m_nSpalten) return;
    // The selection box keeps its place in the window where it can; the
    // scroll origin moves to bring the cell into view.
    if (zeile < m_nErsteZeile || zeile >= m_nErsteZeile + m_nZeilenPassend) m_nErsteZeile = std::max(1, zeile - m_nSelZeile + 1);
    if (spalte < m_nErsteSpalte || spalte >= m_nErsteSpalte + m_nSpaltenPassend) {
        m_nErsteSpalte = std::max(1, spalte - m_nSelSpalte + 1);
    }
    SetSelection(zeile - m_nErsteZeile + 1, spalte - m_nErsteSpalte + 1);
    VglAktualisieren(rahmen);
    VglNeuZeichnen(rahmen, false);
}

std::string CStpLayout::GetSelectedElementName() const
{
    const CStpEl* element = m_pSelZelle != nullptr && m_pSelZelle->m_pElement != nullptr ? m_pSelZelle->m_pElement : m_pElement;
    return element != nullptr ? element->m_strName : std::string();
}

CStpZelle* CStpLayout::GetCompareCell(int zeile, int spalte) { return GetVisibleCell(zeile, spalte); }

void CStpLayout::ShowAllCompared()
{
    if (m_nLayoutCode >= 20) ResetToFirst(0);
    CStpVergleich::SendModus(CStpVergleich::kModusAus);
    if (m_pElement != nullptr) CStpVergleich::VergleicheElement(m_pElement->m_strName, 1);
    VglNeuZeichnen(m_pVergleichsRahmen, false);
}

void CStpLayout::CompareAll()
{
    ClearElementMarks();
    m_bEigeneAuswahl = false;
    const bool uebersicht = m_nLayoutCode > 19;
    if (uebersicht) {
        SetVergleichsFilter(false);
        CStpVergleich::SendModus(CStpVergleich::kModusAus);
        ResetToFirst(0);
        CStpVergleich::SendModus(CStpVergleich::kModusAn);
        if (m_pElement != nullptr) CStpVergleich::VergleicheElement(m_pElement->m_strName, 1);
        SetVergleichsFilter(true);
    } else {
        CStpVergleich::SendModus(CStpVergleich::kModusAn);
        std::vector<CStpEl*> elemente;
        if (m_pListe != nullptr) {
            for (const auto& element : m_pListe->Elemente()) {
                auto* stpEl = dynamic_cast<CStpEl*>(element.get());
                if (stpEl != nullptr && !stpEl->IsGeloescht()) elemente.push_back(stpEl);
            }
        }
        // The partner marks each element's differences while it is shown.
        for (CStpEl* element : elemente) {
            m_pElement = element;
            m_pLetztesElement = nullptr;
            Fill();
            CStpVergleich::VergleicheElement(element->m_strName, 1);
        }
    }
    ShowMeldungText(LinguaText(10512, 1) + " " + std::to_string(m_nGeaenderte));
    if (m_nGeaenderte == 0) {
        SetVergleichsFilter(false);
        CStpVergleich::SendModus(CStpVergleich::kModusAus);
    } else if (uebersicht) {
        ResetToFirst(0);
        VglNeuZeichnen(m_pVergleichsRahmen, false);
        CStpVergleich::SendModus(CStpVergleich::kModusNeu);
        if (m_pElement != nullptr) CStpVergleich::VergleicheElement(m_pElement->m_strName, 1);
    }
    m_bEigeneAuswahl = true;
    if (!uebersicht && m_pVergleichsRahmen != nullptr && m_pVergleichsRahmen->fnErstesElement) {
        m_pVergleichsRahmen->fnErstesElement();
    }
    VglNeuZeichnen(m_pVergleichsRahmen, true);
    VglAktualisieren(m_pVergleichsRahmen);
}

int ShowStpElementByName(CStpLayout* layout, const std::string& name)
{
    if (layout == nullptr) return 0;
    layout->m_bEigeneAuswahl = false;
    // The partner's name is checked before it is looked up.
    if (name.empty() || name.size() > kVglMaxName) return 0;
    layout->m_strVergleichName = name;
    return layout->ShowElementByName(name, CStpLayout::kNurGezeigteArt);
}
