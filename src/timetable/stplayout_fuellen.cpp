// Filling the cells of a timetable grid: each placement of a lesson of the
// shown element (or of every element of an overview) lands in the cell of
// its slot; the element's placed and unplaced hours are counted in halves.

#include <algorithm>
#include <memory>

#include "base/periodenzahl.h"
#include "base/zeitbereich.h"
#include "model/abt.h"
#include "model/aktabteilung.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/vertretungsdienste.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "substitution/pausenaufsicht.h"
#include "substitution/tavero.h"
#include "substitution/vtrzustand.h"
#include "timetable/klassengruppe.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpvergleich.h"
#include "timetable/stpzelle.h"

namespace {

// Adds halves to a count of whole hours and a half mark.
void FuellHalbeZaehlen(std::int16_t& ganze, bool& halb, int halbe)
{
    for (int i = 0; i < halbe; ++i) {
        if (halb) {
            halb = false;
            ++ganze;
        } else {
            halb = true;
        }
    }
}

bool FuellHalbePlatzierung(const CUntStd* std) { return std != nullptr && (std->m_nFlags & CUntStd::kHaelften) != 0; }

}  // namespace

CStpEl* CStpLayout::Fill()
{
    const int code = m_nLayoutCode;
    const char listenArt = m_pListe != nullptr ? m_pListe->m_cArt : m_pStp->m_cArt;
    if (m_pLetztesElement != nullptr) {
        if (code < 20 ? m_pLetztesElement == m_pElement : listenArt == m_cUebersichtArt) return m_pElement;
    }
    m_Fussnoten.Leeren();
    m_cUebersichtArt = code >= 20 ? listenArt : 0;
    const auto unterrichte = TheUntListe().Unterrichte();
    const bool markiert = std::any_of(unterrichte.begin(), unterrichte.end(), [](const auto& unt) {
        return unt != nullptr && (unt->m_nFlags & CUnt::kMarkiert) != 0;
    });
    m_pStp->SetFlag(CStp::kMarkierte, markiert);
    CKlassenGruppe::SammleGruppen(m_apGruppenMitglieder, (m_nFlags & kHtml) != 0);

    if (code != 11 && m_nVonTag > 0) {
        int von = m_nVonTag;
        int bis = m_nBisTag;
        const int tage = std::max(TheZeitraster().GetTage(), 1);
        if (IstVertretungAktiv() && bis - von + 1 > 6) bis = von + tage - 1;
        if (m_pStp->m_nOption2 != 0) {
            bis = von;
        } else if (bis < von) {
            bis = von + 6;
        }
        // A range of at most a week sets week mode and its days.
        SetZeitraum(von, bis);
    }

    CreateCells();
    switch (code) {
        case 11:
            FillWeeks();
            break;
        case 20:
        case 30: {
            CStpEl* vorher = m_pElement;
            CStpEl* gemerkt = nullptr;
            int& zaehler = code == 20 ? m_nZeilenZaehler : m_nSpaltenZaehler;
            const int auswahl = code == 20 ? m_nErsteZeile + m_nSelZeile - 1 : m_nErsteSpalte + m_nSelSpalte - 1;
            for (std::size_t i = 0; i < m_aEintraege.size(); ++i) {
                zaehler = static_cast<int>(i) + 1;
                m_pElement = m_aEintraege[i].pElement;
                if (zaehler == auswahl) gemerkt = m_pElement;
                FillElement();
                m_aEintraege[i] = m_AktEintrag;
            }
            m_pElement = gemerkt != nullptr ? gemerkt : vorher;
            for (const CStpElEintrag& eintrag : m_aEintraege) {
                if (eintrag.pElement == m_pElement) m_AktEintrag = eintrag;
            }
            ScrollToElement();
            break;
        }
        default:
            FillElement();
            break;
    }
    const bool neuesElement = m_pLetztesElement != m_pElement;
    m_pLetztesElement = m_pElement;
    RefreshSelection(kAuswahlVergessen);
    // The comparison follows the element shown.
    if (neuesElement && VergleichLaeuft() && m_pElement != nullptr && code <= 11) {
        CStpVergleich::VergleicheElement(m_pElement->m_strName, 0);
    }

    CStpEl* aktuell = m_pElement;
    const bool sortieren = m_pStp->HatFlag(CStp::kNachGueltigkeit);
    for (int r = 1; r <= m_nZeilen; ++r) {
        for (int c = 1; c <= m_nSpalten; ++c) {
            m_pAktZelle = GetCell(r, c);
            if (m_pAktZelle == nullptr) continue;
            if (IstVertretungAktiv() && m_pStp->m_cArt != 'F') PrepareCell();
            if (sortieren) m_pAktZelle->SortByValidity();
        }
    }
    m_pElement = aktuell;
    m_pAktZelle = nullptr;
    if (IsMinutenLayout()) PositionMinuteCells(kAuswahlMinuteFolgen);
    AssignFussnoten(kFnGanzesRaster);
    UpdateLupe();
    return m_pElement;
}

void CStpLayout::FillElement()
{
    m_apErledigt.clear();
    m_AktEintrag = CStpElEintrag{};
    m_AktEintrag.pElement = m_pElement;
    m_apWeitere.clear();
    if (m_pElement == nullptr) return;

    if (auto* student = dynamic_cast<CStudent*>(m_pElement); student != nullptr && m_pElement->m_cArt == 'T') {
        AddElementLessons(*student);
        if (student->m_pKlasse != nullptr) m_apWeitere.push_back(student->m_pKlasse);
        for (CKla* kla : student->m_apKlassen) {
            if (kla == nullptr) continue;
            m_apWeitere.push_back(kla);
            AddElementLessons(*kla);
        }
        return;
    }
    auto* kla = dynamic_cast<CKla*>(m_pElement);
    const bool einzelnGedruckt = (m_nFlags & kDrucken) != 0 && (m_nFlags & kEinElement) != 0;
    const std::string gruppe = kla != nullptr && m_pElement->m_cArt == 'K' ? kla->GetGruppe({}) : std::string();
    if (gruppe.empty() || einzelnGedruckt) {
        AddElementLessons(*m_pElement);
        return;
    }
    AddElementLessons(*kla);
    std::vector<CKla*> andere;
    CKlassenGruppe gruppen;
    gruppen.NaechsteKlasse(gruppe, CKlassenGruppe::kNeuBeginnen);
    while (CKla* weitere = gruppen.NaechsteKlasse(gruppe, CKlassenGruppe::kNaechste)) {
        if (weitere != kla) andere.push_back(weitere);
    }
    for (CKla* weitere : andere) {
        m_apWeitere.push_back(weitere);
        AddElementLessons(*weitere);
    }
}

const CZeitbereich* CStpLayout::FuellBereich() const
{
    if (m_nLayoutCode == 11) return &m_FuellBereich;
    return m_nVonTag > 0 ? &m_Zeitraum : nullptr;
}

void CStpLayout::AddElementLessons(CStpEl& element)
{
    const CZeitbereich* bereich = FuellBereich();
    const bool datiert = (m_nFlags & kWochenModus) != 0 || m_nLayoutCode == 11;
    std::vector<CUnt*> unterrichte;
    // Students also get the lessons of their class that carry no student
    // list.
    int flags = datiert ? 1 : 0;
    if (element.m_cArt == 'T') flags |= 8;
    element.GetUnterrichteMitKlasse(unterrichte, bereich, flags);
    // With several periods a student also has the courses of its choices
    // over all periods: those in the range, of the current period unless
    // the search runs by dates.
    if (const auto* student = dynamic_cast<const CStudent*>(&element); student != nullptr && GetPeriodenZahl() >= 2) {
        CWahlIter iter;
        for (const CWal* wal = student->NextWahl(iter, CStudent::kWahlStart | CStudent::kWahlPerioden); wal != nullptr;
             wal = student->NextWahl(iter, 0)) {
            CUnt* kurs = wal->m_pKurs;
            if (kurs == nullptr || kurs->IsGeloescht() || (kurs->m_nZustand2 & CUnt::kZ2Inaktiv) != 0) continue;
            if (!datiert && kurs->m_nPeriode != AktuellePeriode()) continue;
            if (bereich != nullptr && kurs->m_pZeitbereich != nullptr && !kurs->m_pZeitbereich->Overlaps(bereich)) continue;
            if (std::find(unterrichte.begin(), unterrichte.end(), kurs) == unterrichte.end()) unterrichte.push_back(kurs);
        }
    }
    for (CUnt* unt : unterrichte) {
        if (unt != nullptr) AddLesson(*unt);
    }
}

void CStpLayout::AddLesson(CUnt& unt)
{
    if ((unt.m_nZustand2 & CUnt::kZ2Inaktiv) != 0 || unt.m_nStunden == 0) return;
    if (std::find(m_apErledigt.begin(), m_apErledigt.end(), &unt) != m_apErledigt.end()) return;
    const CZeitbereich* bereich = FuellBereich();
    unt.CollectStunden(bereich, m_apPlatzierungen);
    CTageBits tage{};
    if (unt.IsValidIn(bereich, tage)) {
        m_apErledigt.push_back(&unt);
        int ganze = 0;
        int halbe = 0;
        unt.GetOffeneStd(ganze, halbe);
        m_AktEintrag.nOffen = static_cast<std::int16_t>(m_AktEintrag.nOffen + ganze);
        FuellHalbeZaehlen(m_AktEintrag.nOffen, m_AktEintrag.bOffenHalb, halbe);
    }
    const bool raumPlan = m_pElement != nullptr && m_pElement->m_cArt == 'R';
    const auto imRaum = [&](const CUntStd& std) {
        return !raumPlan || std::find(std.m_apRaeume.begin(), std.m_apRaeume.end(), m_pElement) != std.m_apRaeume.end();
    };
    if (IsMinutenLayout()) {
        // The minute placements on the format's days go to the minute cells.
        if (unt.m_pMinStd == nullptr) return;
        for (const auto& std : unt.m_pMinStd->m_apStd) {
            if (std == nullptr || !std->HatTag() || std->m_nTag < m_pStp->m_nErsterTag ||
                std->m_nTag > m_pStp->m_nLetzterTag || !imRaum(*std)) {
                continue;
            }
            AddMinuteUnt(unt, *std);
        }
        return;
    }
    if (IsMinutenStundenplan()) return;
    for (CUntStd* std : m_apPlatzierungen) {
        if (std == nullptr) continue;
        if (!imRaum(*std)) continue;
        int zeile = 0;
        int spalte = 0;
        SlotToCell(std->m_nStunde, zeile, spalte);
        if (zeile != 0 && spalte != 0) AddToCell(unt, *std, zeile, spalte);
    }
}

void CStpLayout::AddToCell(CUnt& unt, CUntStd& std, int zeile, int spalte)
{
    CStpEl* element = m_pElement;
    CStpZelle* zelle = GetCell(zeile, spalte);
    m_pElement = element;
    if (zelle == nullptr) return;
    const int neu = FuellHalbePlatzierung(&std) && !zelle->HatUnterrichte() ? 1 : 2;
    int alt = 2;
    if (!zelle->HatUnterrichte()) alt = 0;
    else if (zelle->m_apStd.size() == 1 && FuellHalbePlatzierung(zelle->m_apStd.front())) alt = 1;
    if (neu > alt) FuellHalbeZaehlen(m_AktEintrag.nGesetzt, m_AktEintrag.bGesetztHalb, neu - alt);
    zelle->Add(&unt, &std);
}

void CStpLayout::FillWeeks()
{
    // The week offset of the shown range's first day is set with the range.
    m_aEintraege.clear();
    for (int c = 1; c <= m_nSpalten; ++c) {
        m_nSpaltenZaehler = c;
        m_FuellBereich.SetWeek(c + m_nWochenOffset - 1);
        SetWeekDays(m_FuellBereich.m_Von.GetTag());
        FillElement();
        m_aEintraege.push_back(m_AktEintrag);
    }
    m_pLetztesElement = m_pElement;
}

bool CStpLayout::AddOverviewElement(CStpEl* element, int anzahl, int flags)
{
    if (element == nullptr || element->IsGeloescht()) return false;
    if (anzahl < 2 && (m_nFlags & kHtml) == 0) {
        m_nFlags |= kEinElement;
    } else if (element->m_cArt == 'K' && (element->m_nFlags1 & CElement::kNichtDrucken) != 0 &&
               (m_nFlags & kEinElement) == 0) {
        return false;
    }
    // Only the timetables the comparison found changed, while it may.
    const bool vergleich = m_pVergleichsRahmen == nullptr || m_pStp->HatFlag(CStp::kVergleichsMarke) ||
                           m_pVergleichsRahmen->bDaten;
    if (vergleich && m_bNurGeaenderte && !element->m_bVergleichGeaendert) return false;
    // Overviews of classes and teachers in substitution planning, with
    // option 'h': only the elements with substitution planning in the range.
    if (!(vergleich && m_bNurGeaenderte) && (flags & kOhneVertretungsFilter) == 0 && m_pStp->HatFlag(CStp::kNurMitVertretung) &&
        m_nLayoutCode >= 12 && m_nLayoutCode <= 30 && (element->m_cArt == 'K' || element->m_cArt == 'L') &&
        IstVertretungAktiv() && !TheTavero().HatVertretung(*element, m_nVonTag, m_nBisTag)) {
        return false;
    }
    // The current department.
    if (const auto* abteilung = dynamic_cast<const CAbt*>(GetAktAbteilung());
        abteilung != nullptr && !element->IsInAbt(abteilung)) {
        return false;
    }
    m_aEintraege.push_back({.pElement = element});
    return true;
}

int CStpLayout::RefreshSelection(int flags)
{
    if ((flags & kAuswahlVergessen) != 0) {
        m_nLetzteAuswahlZeile = 0;
        m_nLetzteAuswahlSpalte = 0;
    }
    int zeile = m_nErsteZeile + m_nSelZeile - 1;
    int spalte = m_nErsteSpalte + m_nSelSpalte - 1;
    if (zeile > m_nZeilen || spalte > m_nSpalten || zeile < 1 || spalte < 1) {
        m_nErsteZeile = m_nErsteSpalte = 1;
        m_nSelZeile = m_nSelSpalte = 1;
        zeile = spalte = 1;
    }
    CStpEl* element = m_pElement;
    m_pSelZelle = GetCell(zeile, spalte);
    m_pElement = element;
    const bool andereSpalte = spalte != m_nLetzteAuswahlSpalte;
    m_nLetzteAuswahlZeile = zeile;
    m_nLetzteAuswahlSpalte = spalte;
    if (m_nLayoutCode == 11 && andereSpalte && spalte <= static_cast<int>(m_aEintraege.size()) &&
        m_aEintraege[static_cast<std::size_t>(spalte - 1)].pElement == m_pElement) {
        m_AktEintrag = m_aEintraege[static_cast<std::size_t>(spalte - 1)];
        return 1;
    }
    return 0;
}

void CStpLayout::PrepareCells()
{
    CStpEl* element = m_pElement;
    m_BlockTeilung.Init(*this);
    const int ersteZeile = std::max(m_nErsteZeile, 1);
    const int ersteSpalte = std::max(m_nErsteSpalte, 1);
    for (int r = ersteZeile; r <= m_nZeilen; ++r) {
        for (int c = ersteSpalte; c <= m_nSpalten; ++c) {
            CStpZelle* zelle = GetCell(r, c);
            if (zelle == nullptr) continue;
            zelle->FlagRelated(*this);
            zelle->m_nVerbund = static_cast<std::uint8_t>(zelle->m_nVerbund & ~CStpZelle::kDeckung);
            zelle->m_nSpanne = 0;
        }
    }
    // Minute cells stand at their own minutes and never join.
    for (int r = ersteZeile; r <= m_nZeilen && !IsMinutenLayout(); ++r) {
        for (int c = ersteSpalte; c <= m_nSpalten; ++c) {
            if (CStpZelle* zelle = GetCell(r, c)) zelle->JoinRun(*this, c, r);
        }
    }
    m_pElement = element;
}

void CStpLayout::FillCellCollection()
{
    if (m_pAktZelle == nullptr) {
        m_ZellUnt.Clear();
        return;
    }
    m_ZellUnt.FillForCell(m_pElement, *m_pAktZelle, m_apWeitere, 0);
    if (m_pAktZelle == m_pSelZelle) {
        m_ZellUnt.m_nFlags |= CZellUnterrichte::kMerken;
    } else {
        m_ZellUnt.m_nFlags = static_cast<std::uint8_t>(m_ZellUnt.m_nFlags & ~CZellUnterrichte::kMerken);
    }
}

void CStpLayout::PrepareCell()
{
    if (!IstVertretungAktiv() || m_pElement == nullptr || m_pElement->m_cArt == 'F' || m_pAktZelle == nullptr) return;
    CStpZelle& zelle = *m_pAktZelle;
    if (!zelle.m_pVtrZustand) zelle.m_pVtrZustand = std::make_shared<CVtrZustand>();
    CElement* element = zelle.m_pElement != nullptr ? zelle.m_pElement : m_pElement;
    zelle.m_pVtrZustand->Get(element, zelle.m_Datum.IsEmpty() ? 0 : zelle.m_Datum.GetTag(), zelle.m_nPeriode, 0);
    FillCellCollection();
    std::size_t ende = zelle.m_apUnt.size();
    std::size_t i = 0;
    // Every position up to the lessons already moved is examined, so that
    // several stand-by lessons keep their order at the end.
    while (i < ende) {
        CUnt* unt = zelle.m_apUnt[i];
        if (unt != nullptr && (unt->m_nZustand2 & CUnt::kZ2Bereitschaft) != 0) {
            zelle.AnsEnde(i);
            --ende;
            continue;
        }
        ++i;
    }
}

std::string CStpLayout::PausenaufsichtText(const CStpZelle& zelle, bool lang) const
{
    if ((m_aKopfBits[0] & kKopfPausenaufsicht) == 0) return {};
    const CElement* element = zelle.m_pElement != nullptr ? zelle.m_pElement : m_pElement;
    const CZrStunde* stunde = TheZeitraster().GetStunde(zelle.m_nStunde);
    if (element == nullptr || stunde == nullptr) return {};
    const int datum = zelle.m_Datum.IsEmpty() ? 0 : zelle.m_Datum.GetTag();
    return ::PausenaufsichtText(element, stunde->m_nTag, zelle.m_nPeriode, datum, lang);
}

bool CStpLayout::StartsBlock(int richtung, int index) const
{
    // The block division counts from the first row and column shown.
    if (richtung == CStpZelle::kRichtung1) return m_BlockTeilung.IsRowBlockStart(index - m_nErsteZeile + 1) != 0;
    return m_BlockTeilung.IsColBlockStart(index - m_nErsteSpalte + 1) != 0;
}
