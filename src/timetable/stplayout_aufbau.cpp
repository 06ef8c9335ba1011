// Building a layout's grid from its format: lists, dimensions, element
// entries, cells and the mapping between cells, slots and dates.

#include <algorithm>

#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpminutenskala.h"
#include "timetable/stpzelle.h"

namespace {

bool AufbauMinutenModus() { return TheMinutenEinstellungen().m_bMinutenModus; }

// Entry i (1-based) of a list; 0 outside.
template <class T>
int AufbauEintrag(const std::vector<T>& liste, int i)
{
    return i >= 1 && i <= static_cast<int>(liste.size()) ? static_cast<int>(liste[static_cast<std::size_t>(i - 1)]) : 0;
}

// The fewest hours of the week a layout shows before it takes the whole week.
constexpr int kAufbauMindestStunden = 3;

// A block placement: 0, one of 1, 2, 4, 8, or 5 and 6; any other value
// becomes the lowest of the bits 1, 2, 4, 8 it holds (0 for none).
std::uint8_t AufbauLage(std::uint8_t lage)
{
    if (lage == 0 || lage == 1 || lage == 2 || lage == 4 || lage == 8 || lage == 5 || lage == 6) return lage;
    for (const std::uint8_t bit : {1, 2, 4, 8}) {
        if ((lage & bit) != 0) return bit;
    }
    return 0;
}

}  // namespace

void CStpLayout::Reset()
{
    // The footnotes point into the cells.
    m_Fussnoten.Leeren();
    m_apZellen.clear();
    m_aEintraege.clear();
    m_pSelZelle = nullptr;
    m_pAktZelle = nullptr;
    m_pLetztesElement = nullptr;
    m_pMinutenSkala.reset();
}

void CStpLayout::Build(CStp& stp)
{
    // 1. The format; the drawing context is measured anew.
    m_pStp = &stp;
    m_pKontext = nullptr;
    const bool minuten = AufbauMinutenModus();
    EnsureMinuteLayout();

    // 2. Layout code and format number. The format's layout code follows
    // from its format number (1 above 30).
    int code = std::clamp(stp.GetLayoutCode(), 1, 94);
    if (stp.m_nFormat == 0 || stp.m_nFormat > 94) stp.m_nFormat = code;
    if (code > 30) code = 1;
    if (code != 1 && code != 10 && code != 11 && code != 20 && code != 30) code = code < 20 ? 1 : (code < 30 ? 20 : 30);
    m_nLayoutCode = code;

    // 3. to 16. The shown date range.
    BestimmeZeitraum();
    // 17. The format's values in their ranges.
    NormalisiereFormat();
    // 18. The fixing mode.
    m_nFixierung = stp.m_nFixierung;
    if ((stp.m_nFlags & CStp::kFixierungVergessen) != 0) {
        m_nFixierung = 0;
        stp.m_nFlags = static_cast<std::uint8_t>(stp.m_nFlags & ~CStp::kFixierungVergessen);
    }
    // 19. The lists; too few hours of the week take the whole day and week.
    BuildLists();
    if (GetStundenZahl() < kAufbauMindestStunden) {
        ShowMeldung(10003);
        const CZeitraster& raster = TheZeitraster();
        stp.m_nErstePeriode = 1;
        stp.m_nLetztePeriode = std::max(1, raster.m_nStundenProTag);
        stp.m_nErsteWochenStunde = 1;
        stp.m_nLetzteWochenStunde = std::max(1, raster.GetStunden());
        BuildLists();
    }
    // 20. Measures from the format; direction and heading bits anew.
    if (stp.m_nZeilenKopfBreite > 0) m_nKopfBreite = stp.m_nZeilenKopfBreite;
    if (stp.m_nKopfHoehe > 0) m_nKopfHoehe = stp.m_nKopfHoehe;
    if (stp.m_nSpaltenBreite > 0) m_nZellBreite = stp.m_nSpaltenBreite;
    if (stp.m_nZeilenHoehe > 0) m_nZellHoehe = stp.m_nZeilenHoehe;
    m_nFlags &= ~(kZeitQuer | kZeitLaengs);
    m_aKopfBits[0] = static_cast<std::uint8_t>(m_aKopfBits[0] & 0x07);
    m_aKopfBits[1] = static_cast<std::uint8_t>(m_aKopfBits[1] & ~0x0D);
    // 21. Element list, fonts, dimensions, a one-day format's hours.
    m_pListe = TheDaten().GetListe(stp.m_cArt);
    stp.DeriveFonts();
    SetDimensions();
    SetOneDaySlots();
    // 22. Collisions get no field of their own when time runs across.
    if ((m_nFlags & kZeitQuer) != 0) {
        stp.SetFlag(CStp::kKollisionenTrennen, false);
        stp.SetFlag(CStp::kKollisionenEigenesFeld, false);
    }
    // 23. Wanted counts and panes from the format.
    if (stp.m_nSichtSpalten > 0) m_nSpaltenProSeite = stp.m_nSichtSpalten;
    if (stp.m_nSichtZeilen > 0) m_nZeilenProSeite = stp.m_nSichtZeilen;
    std::copy_n(stp.m_aPane.begin(), m_aPaneHoehen.size(), m_aPaneHoehen.begin());
    // 24. The program's current slot selects its cell of a single timetable
    // (a data file being read builds no layout).
    if (const int aktStunde = TheDaten().m_nAktStunde; aktStunde > 0 && m_nLayoutCode < 11) {
        int zeile = 0;
        int spalte = 0;
        if (SlotToCell(aktStunde, zeile, spalte)) {
            stp.m_nSelZeile = zeile;
            stp.m_nSelSpalte = spalte;
        }
    }
    // 25. The selected cell.
    m_nSelZeile = std::max(1, stp.m_nSelZeile);
    m_nSelSpalte = std::max(1, stp.m_nSelSpalte);
    // 26. The element shown.
    WaehleElement();
    // 27. The minute scale follows the format.
    if (minuten && m_pMinutenSkala != nullptr) m_pMinutenSkala->Berechne();
    // 28. The field order and counts (begin and end fields hidden outside
    // the minute timetable unless the format shows them), then the cells.
    CollectFields();
    CreateCells();
}

void CStpLayout::NormalisiereFormat()
{
    CStp& stp = *m_pStp;
    const CZeitraster& raster = TheZeitraster();
    const int perioden = std::max(1, raster.m_nStundenProTag);
    const int stunden = std::max(1, raster.GetStunden());
    stp.m_nZeichenA = std::max<std::int16_t>(stp.m_nZeichenA, 1);
    stp.m_nZeichenB = std::max<std::int16_t>(stp.m_nZeichenB, 1);
    stp.m_nPlaeneUntereinander = std::clamp(stp.m_nPlaeneUntereinander, 1, 10);
    stp.m_nPlaeneNebeneinander = std::clamp(stp.m_nPlaeneNebeneinander, 1, 10);
    stp.m_nPlaeneProSeite = stp.m_nPlaeneUntereinander * stp.m_nPlaeneNebeneinander;
    stp.m_nLegendenSpalten = std::clamp(stp.m_nLegendenSpalten, 1, 10);
    stp.m_nErstePeriode = std::clamp(stp.m_nErstePeriode, 1, perioden);
    if (stp.m_nLetztePeriode < 1) stp.m_nLetztePeriode = perioden;
    stp.m_nLetztePeriode = std::clamp(stp.m_nLetztePeriode, stp.m_nErstePeriode, perioden);
    stp.m_nErsteWochenStunde = std::clamp(stp.m_nErsteWochenStunde, 1, stunden);
    if (stp.m_nLetzteWochenStunde < 1) stp.m_nLetzteWochenStunde = stunden;
    stp.m_nLetzteWochenStunde = std::clamp(stp.m_nLetzteWochenStunde, stp.m_nErsteWochenStunde, stunden);
    stp.m_nLegendenLage = AufbauLage(stp.m_nLegendenLage);
    stp.m_nUntListenLage = AufbauLage(stp.m_nUntListenLage);
    stp.m_nKuerzelLage = AufbauLage(stp.m_nKuerzelLage);
    // The printed overviews' sheet values: 0 stays (unlimited, two footnote
    // columns); the columns of overviews 20 and 30 may be a single one.
    const auto blatt = [](int& wert, int minimum, int maximum) {
        if (wert != 0) wert = std::clamp(wert, minimum, maximum);
    };
    blatt(stp.m_nSpalten11, 2, CStp::kUnbegrenzt);
    blatt(stp.m_nZeilen11, 2, CStp::kUnbegrenzt);
    blatt(stp.m_nSpaltenUebersicht, 1, CStp::kUnbegrenzt);
    blatt(stp.m_nZeilenUebersicht, 2, CStp::kUnbegrenzt);
    blatt(stp.m_nUebFussnotenSpalten, 1, 10);
}

void CStpLayout::BaueIndexe()
{
    const CZeitraster& raster = TheZeitraster();
    m_aPeriodenIndex.assign(static_cast<std::size_t>(std::max(0, raster.m_nStundenProTag)) + 1, 0);
    m_aStundenIndex.assign(static_cast<std::size_t>(raster.GetStunden()) + 1, 0);
    m_aTageIndex.assign(static_cast<std::size_t>(std::max(0, raster.GetTage())) + 1, 0);
    const auto merke = [](std::vector<int>& index, const std::vector<int>& liste) {
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const int wert = liste[i];
            if (wert >= 0 && static_cast<std::size_t>(wert) < index.size() && index[static_cast<std::size_t>(wert)] == 0) {
                index[static_cast<std::size_t>(wert)] = static_cast<int>(i) + 1;
            }
        }
    };
    merke(m_aPeriodenIndex, m_aPerioden);
    merke(m_aStundenIndex, m_aStunden);
    merke(m_aTageIndex, m_aTage);
}

void CStpLayout::BuildLists()
{
    const CStp& stp = *m_pStp;
    const CZeitraster& raster = TheZeitraster();
    m_aPerioden.clear();
    m_aStunden.clear();
    m_aStundenMarken.clear();
    m_aTage.clear();
    const int perioden = raster.m_nStundenProTag;
    const int vonPeriode = std::clamp(stp.m_nErstePeriode, 1, std::max(1, perioden));
    const int bisPeriode = std::clamp(stp.m_nLetztePeriode, vonPeriode, std::max(vonPeriode, perioden));
    for (int p = vonPeriode; p <= bisPeriode && p <= perioden; ++p) m_aPerioden.push_back(p);

    const int stunden = raster.GetStunden();
    int von = std::max(1, stp.m_nErsteWochenStunde);
    int bis = stp.m_nLetzteWochenStunde < 1 ? stunden : std::min(stp.m_nLetzteWochenStunde, stunden);
    if (AufbauMinutenModus()) {
        von = 1;
        bis = stunden;
    }
    int vorigerTag = -1;
    for (int h = von; h <= bis; ++h) {
        const CZrStunde* s = raster.GetStunde(h);
        if (s == nullptr || s->m_nPeriode < vonPeriode || s->m_nPeriode > bisPeriode) continue;
        std::uint8_t marke = 0;
        const bool nachmittag = (s->m_nFlags & CZrZeiten::kNachmittag) != 0;
        if (nachmittag && (s->m_nFlags & CZrZeiten::kErsteHalbtag) != 0) marke |= kErsteNachmittag;
        if (!nachmittag && (s->m_nFlags & CZrZeiten::kLetzteHalbtag) != 0) marke |= kLetzteVormittag;
        if (s->m_nTag != vorigerTag) {
            marke |= kTagErste;
            if (!m_aStundenMarken.empty()) m_aStundenMarken.back() |= kTagLetzte;
            m_aTage.push_back(s->m_nTag);
            vorigerTag = s->m_nTag;
        }
        m_aStunden.push_back(h);
        m_aStundenMarken.push_back(marke);
    }
    if (!m_aStundenMarken.empty()) m_aStundenMarken.back() |= kTagLetzte;
    BaueIndexe();
}

void CStpLayout::SetDimensions()
{
    switch (m_nLayoutCode) {
    case 1:
        m_nZeilen = GetPeriodenZahl();
        m_nSpalten = GetTageZahl();
        m_nFlags |= kZeitLaengs;
        m_aKopfBits[0] |= 0x20;
        m_aKopfBits[1] |= 0x01;
        break;
    case 10:
        m_nZeilen = GetTageZahl();
        m_nSpalten = GetPeriodenZahl();
        m_nFlags |= kZeitQuer;
        m_aKopfBits[0] |= 0xC0;
        break;
    case 11:
        m_nZeilen = GetStundenZahl();
        m_nSpalten = m_nBisTag >= m_nVonTag ? (m_nBisTag - m_nVonTag) / 7 + 1 : 1;
        m_nFlags |= kZeitLaengs;
        m_aKopfBits[1] |= 0x06;
        break;
    default:
        BuildElementList(0);
        break;
    }
    m_nZeilen = std::max(1, m_nZeilen);
    m_nSpalten = std::max(1, m_nSpalten);
}

void CStpLayout::BuildElementList(int flag)
{
    const bool mitAnsicht = (m_nFlags & kDrucken) != 0 && !m_apAuswahl.empty();
    for (int pass = flag; pass <= 1; ++pass) {
        if (m_pStp->m_nFormat > 90) m_nFlags |= kEinElement;
        m_aEintraege.clear();
        m_Fussnoten.Leeren();
        std::vector<CStpEl*> elemente;
        if (mitAnsicht) {
            elemente = m_apAuswahl;
        } else if (m_pListe != nullptr) {
            elemente.reserve(static_cast<std::size_t>(m_pListe->GetSize()));
            for (const auto& element : m_pListe->Elemente()) elemente.push_back(dynamic_cast<CStpEl*>(element.get()));
        }
        const int anzahl = static_cast<int>(elemente.size());
        for (CStpEl* element : elemente) AddOverviewElement(element, anzahl, pass);
        if (anzahl < 2 && (m_nFlags & kHtml) == 0) m_nFlags |= kEinElement;
        if (!m_aEintraege.empty()) break;
    }
    const int eintraege = std::max(1, static_cast<int>(m_aEintraege.size()));
    if (m_nLayoutCode == 20) {
        m_nZeilen = eintraege;
        m_nSpalten = GetStundenZahl();
        m_nFlags |= kZeitQuer;
        m_aKopfBits[0] |= 0x10;
        m_aKopfBits[1] |= 0x08;
        if (m_nZeilenProSeite > eintraege) {
            m_nZeilenProSeite = eintraege;
            m_nErsteZeile = m_nZeilenZaehler = m_nSelZeile = 1;
        }
    } else {
        m_nZeilen = GetStundenZahl();
        m_nSpalten = eintraege;
        m_nFlags |= kZeitLaengs;
        m_aKopfBits[0] |= 0x08;
        m_aKopfBits[1] |= 0x04;
        if (m_nSpaltenProSeite > eintraege) {
            m_nSpaltenProSeite = eintraege;
            m_nErsteSpalte = m_nSpaltenZaehler = m_nSelSpalte = 1;
        }
    }
}

void CStpLayout::WaehleElement()
{
    CStp& stp = *m_pStp;
    CStpEl* element = nullptr;
    if (m_pListe != nullptr) {
        element = dynamic_cast<CStpEl*>(TheDaten().GetAktElement(m_pListe->m_cArt));
        if (element == nullptr && !stp.m_strElement.empty()) {
            element = dynamic_cast<CStpEl*>(m_pListe->FindByName(stp.m_strElement, 0));
        }
        if (element == nullptr && m_pListe->GetSize() > 0) element = dynamic_cast<CStpEl*>(m_pListe->GetAt(0));
    }
    if (stp.HatFlag(CStp::kEinmalStudenten)) {
        stp.SetFlag(CStp::kEinmalStudenten, false);
        if (CElListe* studenten = TheDaten().GetListe('T'); studenten != nullptr && studenten->GetSize() > 0) {
            m_pListe = studenten;
            element = dynamic_cast<CStpEl*>(studenten->GetAt(0));
        }
    }
    m_pElement = element;
}

void CStpLayout::CreateCells()
{
    m_Fussnoten.Leeren();
    m_apZellen.clear();
    m_pSelZelle = nullptr;
    m_pAktZelle = nullptr;
    const int eintraege = static_cast<int>(m_aEintraege.size());
    if (m_nLayoutCode == 20) m_nZeilen = std::min(m_nZeilen, std::max(1, eintraege));
    if (m_nLayoutCode == 30) m_nSpalten = std::min(m_nSpalten, std::max(1, eintraege));
    m_apZellen.reserve(static_cast<std::size_t>(m_nZeilen) * static_cast<std::size_t>(m_nSpalten));
    for (int r = 1; r <= m_nZeilen; ++r) {
        for (int c = 1; c <= m_nSpalten; ++c) {
            CStpEl* element = m_pElement;
            if (m_nLayoutCode == 20) element = r <= eintraege ? m_aEintraege[static_cast<std::size_t>(r - 1)].pElement : nullptr;
            if (m_nLayoutCode == 30) element = c <= eintraege ? m_aEintraege[static_cast<std::size_t>(c - 1)].pElement : nullptr;
            auto zelle = std::make_unique<CStpZelle>(GetSlot(r, c), element, CDatum());
            zelle->m_Datum = GetCellDate(r, c, zelle.get());
            m_apZellen.push_back(std::move(zelle));
        }
    }
}

int CStpLayout::GetPeriode(int i) const { return AufbauEintrag(m_aPerioden, i); }
int CStpLayout::GetStunde(int i) const { return AufbauEintrag(m_aStunden, i); }
int CStpLayout::GetTag(int i) const { return AufbauEintrag(m_aTage, i); }

std::uint8_t CStpLayout::GetStundenMarke(int i) const
{
    return static_cast<std::uint8_t>(AufbauEintrag(m_aStundenMarken, i));
}

int CStpLayout::GetSlot(int zeile, int spalte) const
{
    const CZeitraster& raster = TheZeitraster();
    switch (m_nLayoutCode) {
    case 1:
    case 10: {
        // Layout 1: days across, periods down; layout 10 the reverse.
        const bool tageQuer = m_nLayoutCode == 1;
        const int tag = GetTag(tageQuer ? spalte : zeile);
        const int periode = GetPeriode(tageQuer ? zeile : spalte);
        return tag > 0 && periode > 0 ? raster.GetStundenNr(tag, periode) : 0;
    }
    case 11:
    case 30:
        return zeile >= 1 && zeile <= m_nZeilen ? GetStunde(zeile) : 0;
    case 20:
        return spalte >= 1 && spalte <= m_nSpalten ? GetStunde(spalte) : 0;
    default:
        return 0;
    }
}

int CStpLayout::ZellIndex(int zeile, int spalte) const
{
    zeile = std::max(zeile, 1);
    spalte = std::max(spalte, 1);
    if (zeile > m_nZeilen || spalte > m_nSpalten) return -1;
    const std::size_t index = static_cast<std::size_t>(m_nSpalten) * static_cast<std::size_t>(zeile - 1) +
                              static_cast<std::size_t>(spalte - 1);
    if (index >= m_apZellen.size()) return -1;
    const int eintraege = static_cast<int>(m_aEintraege.size());
    bool da = false;
    switch (m_nLayoutCode) {
    case 1:
    case 10:
        da = GetSlot(zeile, spalte) != 0;
        break;
    case 11:
        da = zeile <= GetStundenZahl();
        break;
    case 20:
        da = zeile <= eintraege && spalte <= GetStundenZahl();
        break;
    case 30:
        da = spalte <= eintraege && zeile <= GetStundenZahl();
        break;
    default:
        break;
    }
    return da ? static_cast<int>(index) : -1;
}

CStpZelle* CStpLayout::GetCell(int zeile, int spalte)
{
    // Walking an overview's cells makes the row's (20) or column's (30)
    // element the current one, even where the cell itself is missing.
    const int z = std::max(zeile, 1);
    const int s = std::max(spalte, 1);
    const int eintrag = m_nLayoutCode == 20 ? z : (m_nLayoutCode == 30 ? s : 0);
    const std::size_t index =
        static_cast<std::size_t>(m_nSpalten) * static_cast<std::size_t>(z - 1) + static_cast<std::size_t>(s - 1);
    if (eintrag > 0 && eintrag <= static_cast<int>(m_aEintraege.size()) && z <= m_nZeilen && s <= m_nSpalten &&
        index < m_apZellen.size()) {
        m_pElement = m_aEintraege[static_cast<std::size_t>(eintrag - 1)].pElement;
    }
    const int gefunden = ZellIndex(zeile, spalte);
    return gefunden >= 0 ? m_apZellen[static_cast<std::size_t>(gefunden)].get() : nullptr;
}

bool CStpLayout::ZelleHatInhalt(int zeile, int spalte) const
{
    const int index = ZellIndex(zeile, spalte);
    return index >= 0 && m_apZellen[static_cast<std::size_t>(index)]->HatUnterrichte();
}

int CStpLayout::FindPeriodIndex(int periode) const
{
    return periode >= 0 && static_cast<std::size_t>(periode) < m_aPeriodenIndex.size()
               ? m_aPeriodenIndex[static_cast<std::size_t>(periode)]
               : 0;
}

int CStpLayout::FindHourIndex(int stunde) const
{
    return stunde >= 0 && static_cast<std::size_t>(stunde) < m_aStundenIndex.size()
               ? m_aStundenIndex[static_cast<std::size_t>(stunde)]
               : 0;
}

int CStpLayout::FindDayIndex(int tag) const
{
    return tag >= 0 && static_cast<std::size_t>(tag) < m_aTageIndex.size() ? m_aTageIndex[static_cast<std::size_t>(tag)]
                                                                          : 0;
}

bool CStpLayout::SlotToCell(int stunde, int& zeile, int& spalte) const
{
    zeile = 0;
    spalte = 0;
    const CZrStunde* s = TheZeitraster().GetStunde(stunde);
    if (s == nullptr) return false;
    const int h = FindHourIndex(stunde);
    const int p = FindPeriodIndex(s->m_nPeriode);
    const int d = FindDayIndex(s->m_nTag);
    if (h == 0 || p == 0 || d == 0) return false;
    int r = 0;
    int c = 0;
    switch (m_nLayoutCode) {
    case 1: r = p; c = d; break;
    case 10: r = d; c = p; break;
    case 11:
    case 30: r = h; c = m_nSpaltenZaehler; break;
    case 20: r = m_nZeilenZaehler; c = h; break;
    default: return false;
    }
    if (r < 1 || c < 1 || r > m_nZeilen || c > m_nSpalten) return false;
    zeile = r;
    spalte = c;
    return true;
}

CDatum CStpLayout::GetCellDate(int zeile, int spalte, const CStpZelle* zelle)
{
    int absolut = spalte;
    if (zelle == nullptr) {
        zelle = GetVisibleCell(zeile, spalte);
        absolut = spalte + m_nErsteSpalte - 1;
    }
    if (zelle == nullptr) return {};
    const CZrStunde* s = TheZeitraster().GetStunde(zelle->m_nStunde);
    if (s == nullptr) return {};
    const int t = s->m_nTag;
    const int erster = m_Zeitraum.m_Von.GetTag();
    if ((m_nFlags & kWochenModus) != 0 && (m_nLayoutCode <= 10 || m_nLayoutCode == 20 || m_nLayoutCode == 30)) {
        return CDatum::FromTag(erster + t - CDatum::FromTag(erster).GetWochentag());
    }
    if (m_nLayoutCode == 11) {
        const int woche1 = AktuellesSchuljahr().m_ErsteWoche.GetTag();
        return CDatum::FromTag(woche1 + 7 * (absolut + m_nWochenOffset - 2) + t - 1);
    }
    return {};
}

void CStpLayout::SetZeitraum(int vonTag, int bisTag)
{
    m_nVonTag = vonTag;
    m_nBisTag = bisTag;
    m_Zeitraum.ClearTeilbereiche();
    m_Zeitraum.m_Von = CDatum::FromTag(vonTag);
    m_Zeitraum.m_Bis = CDatum::FromTag(bisTag);
    m_Zeitraum.SetAllWeekTypes();
    m_Zeitraum.Recount();
    const int woche1 = AktuellesSchuljahr().m_ErsteWoche.GetTag();
    m_nWochenOffset = woche1 > 0 && vonTag >= woche1 ? (vonTag - woche1) / 7 + 1 : 1;
    if (bisTag - vonTag < 7) {
        m_nFlags |= kWochenModus;
        SetWeekDays(vonTag);
    } else {
        m_nFlags &= ~kWochenModus;
    }
}

void CStpLayout::SetWeekDays(int vonTag)
{
    for (int i = 1; i <= 7; ++i) {
        const int tag = vonTag > 0 ? vonTag + i - 1 : 0;
        m_aWochenTage[static_cast<std::size_t>(i)].SetTag(tag);
        CZeitbereich& bereich = m_aTagesBereiche[static_cast<std::size_t>(i)];
        bereich.ClearTeilbereiche();
        bereich.m_Von = CDatum::FromTag(tag);
        bereich.m_Bis = CDatum::FromTag(tag);
        bereich.SetAllWeekTypes();
        bereich.Recount();
    }
}

void CStpLayout::SetOneDaySlots()
{
    CStp& stp = *m_pStp;
    if (stp.m_nOption2 == 0 || m_nVonTag <= 0) return;
    const int wochentag = CDatum::FromTag(m_nVonTag).GetWochentag();
    const CZrTagDef* tag = TheZeitraster().GetTagDef(wochentag);
    if (tag == nullptr || tag->m_nErsteStunde == 0) return;
    stp.m_nErsteWochenStunde = tag->m_nErsteStunde;
    stp.m_nLetzteWochenStunde = tag->m_nLetzteStunde;
    BuildLists();
    SetDimensions();
}

int CStpLayout::CountLeftOutRows(int n) const
{
    const int bis = std::min(m_nZeilen, m_nErsteZeile + n - 2);
    return static_cast<int>(std::count_if(m_aLeereZeilen.begin(), m_aLeereZeilen.end(),
                                          [&](int z) { return z >= m_nErsteZeile && z <= bis; }));
}
