#include "planning/pdlgstp.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/meldung.h"
#include "base/ziehinfo.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/unthilfen.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/besterslot.h"

namespace {

constexpr int kPDlgStpKeinUnterricht = 10025;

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

bool PDlgStpAktiv(const CUnt* unt)
{
    return unt != nullptr && !unt->IsGeloescht() && (unt->m_nZustand2 & CUnt::kZ2Inaktiv) == 0;
}

// The lesson that the planning timetable shows when the planner chooses an
// element that the current lesson lacks: the first active one of the
// element's lessons. Kept band mode looks further for a lesson of another
// band (`band` in: the current band, out: the band to plan); from the
// second half of the lessons on, a lesson without a band ends band mode.
// When every candidate belongs to the current band, the first active lesson
// is taken and the band stays.
CUnt* PDlgStpWaehleUnt(const CStpEl& element, bool bandHalten, CUntFolg*& band)
{
    const std::vector<CUnt*>& liste = element.m_apUnterrichte;
    CUnt* erste = nullptr;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        CUnt* kandidat = liste[i];
        if (!PDlgStpAktiv(kandidat)) continue;
        if (!bandHalten) {
            band = nullptr;
            return kandidat;
        }
        if (erste == nullptr) erste = kandidat;
        std::vector<CUntFolg*> folgen;
        FindUntFolgen(kandidat, folgen, kFolgenNurBaender);
        if (folgen.empty() && 2 * (i + 1) <= liste.size()) continue;
        if (folgen.empty()) {
            band = nullptr;
            return kandidat;
        }
        const auto anderes = std::find_if(folgen.begin(), folgen.end(), [&](const CUntFolg* f) { return f != band; });
        if (anderes != folgen.end()) {
            band = *anderes;
            return kandidat;
        }
    }
    return erste;
}

}  // namespace

CPDlgStp::CPDlgStp(CPDlgFenster& fenster) : CPDlg(fenster)
{
    m_nAktZeile = 1;
    m_nAktSpalte = 1;
}

CPDlgStp::~CPDlgStp() = default;

void CPDlgStp::ShowUnt(CUnt* unt, int option)
{
    m_pUnt = unt;
    // The timetable's helper only takes the lesson; a window shows it.
    if (m_bInStp || m_bEingebettet || unt == nullptr) {
        SetUntListe(unt);
        return;
    }
    CPDlg::ShowUnt(unt, option);
}

// ---- The planning timetable's grid ---------------------------------------------

void CPDlgStp::GetGridSize(int& spalten, int& festeZeilen, int& ersteZeile) const
{
    spalten = GetRaster().GetTage() + 1;
    festeZeilen = 1;
    ersteZeile = 1;
}

void CPDlgStp::SlotToCell(int slot, int& spalte, int& zeile) const
{
    const CZrStunde* stunde = GetRaster().GetStunde(slot);
    spalte = stunde != nullptr ? stunde->m_nTag : 0;
    zeile = stunde != nullptr ? stunde->m_nPeriode : 0;
}

int CPDlgStp::CellToSlot(int zeile, int spalte) const
{
    const CZeitraster& raster = GetRaster();
    if (spalte < 1 || spalte > raster.GetTage() || zeile < 1 || zeile > raster.m_nStundenProTag) return 0;
    return raster.GetStundenNr(spalte, zeile);
}

CPDlgFeld* CPDlgStp::GetCell(CPDlgZeile& zeile, int slot)
{
    if (slot < 1 || slot > GetPeriodenSpalten()) return nullptr;
    zeile.EnsureFelder(static_cast<std::size_t>(PeriodenFelder()));
    return &zeile.aFelder[static_cast<std::size_t>(slot + 1)];
}

const CPDlgFeld* CPDlgStp::GetFeld(int slot) const
{
    const CPDlgZeile& zeile = Zeile(0);
    const auto index = static_cast<std::size_t>(slot + 1);
    return slot >= 1 && index < zeile.aFelder.size() ? &zeile.aFelder[index] : nullptr;
}

void CPDlgStp::Layout()
{
    const CZeitraster& raster = GetRaster();
    m_nAktZeile = std::clamp(m_nAktZeile, 1, std::max(1, raster.m_nStundenProTag));
    m_nAktSpalte = std::clamp(m_nAktSpalte, 1, std::max(1, raster.GetTage()));
    CPDlgZeile& zeile = GetZeile();
    zeile.Reset();
    zeile.nFlags = CPDlgZeile::kBenutzt;
    zeile.EnsureFelder(static_cast<std::size_t>(PeriodenFelder()));
    m_nZeilenBenutzt = 1;
    CUnt* unt = GetFirstUnt();
    if (unt != nullptr) {
        zeile.pBlockUnt = unt;
        MarkTimeRequests(zeile, nullptr, unt);
        std::vector<CElement*> klassen(unt->m_apKla.begin(), unt->m_apKla.end());
        AddElements(klassen);
        std::vector<CElement*> lehrer(unt->m_apLe.begin(), unt->m_apLe.end());
        AddElements(lehrer);
    }
    if (unt != nullptr) CheckRooms(zeile, *unt);
    MarkElementCells();
}

int CPDlgStp::AddElements(const std::vector<CElement*>& elemente)
{
    CPDlgZeile& zeile = GetZeile();
    int anzahl = 0;
    for (CElement* element : elemente) {
        if (element == nullptr) continue;
        ++anzahl;
        if (zeile.pElement == nullptr) zeile.pElement = element;
        if (element->m_cArt == 'L' && IsLePlatzhalter(static_cast<const CLe*>(element))) continue;
        if (auto* stpEl = dynamic_cast<CStpEl*>(element)) FillElementCells(zeile, *stpEl);
    }
    return anzahl;
}

void CPDlgStp::MarkElementCells()
{
    if (m_pAktElement == nullptr) return;
    const CUnt* aktuell = GetFirstUnt();
    const auto passt = [&](const CUnt* unt) {
        return unt == aktuell || std::find(unt->m_apKla.begin(), unt->m_apKla.end(), m_pAktElement) != unt->m_apKla.end();
    };
    for (CPDlgFeld& feld : GetZeile().aFelder) {
        for (std::size_t runde = 0; runde < feld.apUnt.size() && !passt(feld.apUnt.front()); ++runde) {
            std::rotate(feld.apUnt.begin(), feld.apUnt.begin() + 1, feld.apUnt.end());
            std::rotate(feld.apStd.begin(), feld.apStd.begin() + 1, feld.apStd.end());
        }
    }
}

void CPDlgStp::MarkLessonSlots() { TheZeitraster().ClearMarks(); }

std::string CPDlgStp::GetText(const CPDlgZeile& /*zeile*/, const CPDlgFeld& feld) const
{
    const CUnt* unt = feld.GetErsteUnt();
    if (unt == nullptr) return feld.MarkenText();
    std::string text;
    if (!unt->m_apFa.empty() && m_pAktElement != nullptr &&
        std::find(unt->m_apKla.begin(), unt->m_apKla.end(), m_pAktElement) != unt->m_apKla.end()) {
        text = unt->m_apFa.front()->m_strName;
    } else {
        text = feld.MarkenText();
    }
    if ((feld.nZustand & CPDlgFeld::kFixiert) != 0 && unt != GetFirstUnt()) text.insert(text.begin(), '*');
    return text;
}

bool CPDlgStp::FillGrid(CElement* element)
{
    if (element == nullptr || element == m_pAktElement) return false;
    CElement* vorher = m_pAktElement;
    m_pAktElement = element;
    const CUnt* unt = GetFirstUnt();
    if (unt == nullptr || std::find(unt->m_apKla.begin(), unt->m_apKla.end(), element) == unt->m_apKla.end()) {
        CUntFolg* band = m_pBand;
        CUnt* gewaehlt = nullptr;
        if (auto* stpEl = dynamic_cast<CStpEl*>(element)) {
            gewaehlt = PDlgStpWaehleUnt(*stpEl, GetFenster().HatFlag(CPDlgFenster::kBandHalten), band);
        }
        if (gewaehlt == nullptr) {
            // A window on screen tells why the class is not taken.
            if (!m_bEingebettet && GetSicht() != nullptr) ShowMeldung(kPDlgStpKeinUnterricht, element->m_strName);
            m_pAktElement = vorher;
            return false;
        }
        m_pBand = band;
        SetUnt(gewaehlt, kBandBleibt);
    }
    if (TheDaten().GetAktElement(element->m_cArt) != element) TheDaten().SetAktElement(element);
    MarkElementCells();
    return true;
}

void CPDlgStp::SyncElement()
{
    const CUnt* unt = GetFirstUnt();
    if (unt == nullptr) return;
    if (m_pAktElement != nullptr &&
        std::find(unt->m_apKla.begin(), unt->m_apKla.end(), m_pAktElement) != unt->m_apKla.end()) {
        return;
    }
    CElement* erste = unt->m_apKla.empty() ? nullptr : unt->m_apKla.front();
    if (erste == m_pAktElement) return;
    m_pAktElement = erste;
    MarkElementCells();
}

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
    // The move is one change that Bearbeiten › Rückgängig takes back: every
    // lesson it touches with the placements it has now.
    std::vector<std::pair<CUnt*, std::vector<CUntStd>>> vorher;
    vorher.emplace_back(&unt, unt.GetPlatzierungen());
    for (CUnt* anderer : andere) {
        if (anderer != &unt) vorher.emplace_back(anderer, anderer->GetPlatzierungen());
    }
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
    TheAenderungsListe().AddStunden(vorher);
    m_aSpalten.clear();
    m_nAktStunde = nach;
    TheDaten().AfterLessonChange();
    return true;
}
