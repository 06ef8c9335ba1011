// The planning grid: construction and wiring, slots and cells, the rows of
// the lesson blocks and the filling of lesson and element rows.

#include "planning/pdlg.h"

#include <algorithm>
#include <stdexcept>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/klgruppentabelle.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untschueler.h"
#include "model/untstd.h"
#include "planning/raumlehrerfenster.h"
#include "planning/synchroplanung.h"

namespace {

// The school's current planning grid: the one constructed or activated last.
struct CPDlgAktuell {
    CPDlg* pGrid = nullptr;
};

template <class T>
void PDlgAnhaengen(std::vector<CElement*>& ziel, const std::vector<T*>& quelle)
{
    for (T* element : quelle) {
        if (element != nullptr && std::find(ziel.begin(), ziel.end(), element) == ziel.end()) ziel.push_back(element);
    }
}

constexpr int kPDlgStudentOhneKlasse = 10061;

// The school's reports of students without a class so far.
struct CStudentOhneKlasseBerichte {
    int anzahl = 0;
    const CStudent* letzter = nullptr;
};

// A student without a class cannot show its class's hours. The report counts
// over the school's whole run: the first nine are always shown, later ones
// only when the student differs from the one reported before.
void PDlgMeldeStudentOhneKlasse(const CStudent& student)
{
    CStudentOhneKlasseBerichte& berichte = TheSchule().Teil<CStudentOhneKlasseBerichte>();
    ++berichte.anzahl;
    const bool zeigen = berichte.anzahl < 10 || berichte.letzter != &student;
    berichte.letzter = &student;
    if (zeigen) ShowMeldung(kPDlgStudentOhneKlasse, student.m_strName);
}

}  // namespace

CPDlg* TheAktPDlg()
{
    const CPDlgAktuell* aktuell = TheSchule().FindeTeil<CPDlgAktuell>();
    return aktuell != nullptr ? aktuell->pGrid : nullptr;
}

void SetAktPDlg(CPDlg* grid) { TheSchule().Teil<CPDlgAktuell>().pGrid = grid; }

void CloseDialogs(CPDlgFenster& fenster)
{
    // Each grid leaves the list as it closes.
    while (!fenster.GetGrids().empty()) fenster.GetGrids().front()->Schliessen();
}

CPDlg::CPDlg(CPDlgFenster& fenster)
    : m_Fenster(fenster), m_Schule(TheSchule()), m_SchuleLebt(m_Schule.Lebenszeichen()), m_Raster(TheZeitraster())
{
    m_Schule.Teil<CPDlgAktuell>().pGrid = this;
    m_Fenster.AddGrid(this);
    m_bDialogArt = m_Fenster.IstDialogArt();
    const int anzahl = m_bDialogArt ? 30 : 1;
    for (int i = 0; i < anzahl; ++i) m_aZeilen.push_back(std::make_unique<CPDlgZeile>());
    BuildSlots();
}

CPDlg::~CPDlg()
{
    m_bSchliessend = true;
    m_aZeilen.clear();
    // The room and teacher windows working on this grid close with it.
    if (RaumFensterAmGrid(this)) CloseRoomWindows(1);
    m_Fenster.RemoveGrid(this);
    // While the school itself goes, its record of the current grid may be
    // gone already; a window closed with its document outlives the school.
    if (m_SchuleLebt.expired()) return;
    if (CPDlgAktuell* aktuell = m_Schule.FindeTeil<CPDlgAktuell>(); aktuell != nullptr && aktuell->pGrid == this) {
        aktuell->pGrid = nullptr;
    }
}

void CPDlg::Schliessen()
{
    if (m_Schliessen) {
        // The owner destroys the grid; the destructor leaves the list.
        const std::function<void()> schliessen = std::move(m_Schliessen);
        schliessen();
        return;
    }
    m_Fenster.RemoveGrid(this);
}

void CPDlg::InitFromDescriptor()
{
    const CPDlgFenster::Einstellungen& e = m_Fenster.m_Einstellungen;
    m_Fenster.SetLesson(m_Fenster.m_nNummer);
    SetUntListe(m_Fenster.GetUnt());
    m_pBand = nullptr;
    if (!e.strBand.empty()) {
        for (const auto& folge : TheDaten().m_apUntFolgen) {
            if (folge->m_strName == e.strBand && folge->m_cArt == CUntFolg::kKursband) m_pBand = folge.get();
        }
    }
    if (m_pBand != nullptr && !m_pBand->m_apUnterrichte.empty()) {
        m_apUnt.clear();
        for (CUnt* unt : m_pBand->m_apUnterrichte) m_apUnt.push_back(unt);
        // A band of one lesson is no band: its lesson stays.
        if (m_apUnt.size() == 1) m_pBand = nullptr;
    }
    m_bDialogArt = m_Fenster.IstDialogArt();
    m_nAktSpalte = e.nAktSpalte;
    m_nAktZeile = e.nAktZeile;
    m_bUntHalten = e.bUntHalten;
}

void CPDlg::StoreToDescriptor() const
{
    CPDlgFenster::Einstellungen& e = m_Fenster.m_Einstellungen;
    const CUnt* unt = GetFirstUnt();
    m_Fenster.m_nNummer = unt != nullptr ? unt->m_nNummer : 0;
    e.strBand = m_pBand != nullptr && !m_pBand->IsGeloescht() ? m_pBand->m_strName : std::string();
    m_Fenster.SetFlag(CPDlgFenster::kDialogArt, m_bDialogArt);
    e.nAktSpalte = m_nAktSpalte;
    e.nAktZeile = m_nAktZeile;
    e.bUntHalten = m_bUntHalten;
}

void CPDlg::SetUntListe(CUnt* unt)
{
    m_apUnt.clear();
    if (unt != nullptr) m_apUnt.push_back(unt);
}

void CPDlg::SetUnt(CUnt* unt, int flags)
{
    if (unt == nullptr) return;
    // Showing a lesson ends a swap-chain mark evaluation.
    m_Kette.bMarke = false;
    m_Kette.nMarkeStunde = 0;
    if ((flags & kBandBleibt) == 0 && !m_Fenster.HatFlag(CPDlgFenster::kBandHalten)) m_pBand = nullptr;
    if (unt != GetFirstUnt()) m_apZusatzZeilen.clear();
    SetUntListe(unt);
    if (m_pBand != nullptr) {
        // The band's lessons that are neither deleted nor suspended, the
        // shown one leading.
        for (CUnt* mitglied : m_pBand->m_apUnterrichte) {
            if (mitglied == nullptr || mitglied == unt || mitglied->IsGeloescht() ||
                (mitglied->m_nZustand2 & CUnt::kZ2Inaktiv) != 0) {
                continue;
            }
            m_apUnt.push_back(mitglied);
        }
        if (m_apUnt.size() < 2) m_pBand = nullptr;
    }
    m_Fenster.m_nNummer = unt->m_nNummer;
    Rebuild();
}

void CPDlg::AddUnt(CUnt* unt)
{
    if (unt != nullptr && std::find(m_apUnt.begin(), m_apUnt.end(), unt) == m_apUnt.end()) m_apUnt.push_back(unt);
}

// ---- Slots and cells ---------------------------------------------------------

int CPDlg::SlotIndex(int nummer, int flags) const
{
    if (nummer == 0) return 0;
    if ((flags & kEigenZuSchule) != 0) {
        const CZrStunde* stunde = m_Raster.GetStunde(nummer);
        return stunde != nullptr ? stunde->m_nNummer : 0;
    }
    for (int i = 1; i <= m_Raster.GetStunden(); ++i) {
        if (m_Raster.GetStunde(i)->m_nNummer == nummer) return i;
    }
    return 0;
}

int CPDlg::CellToSlot(int /*zeile*/, int spalte) const
{
    const int slot = spalte - 1;
    return slot >= 1 && slot <= GetPeriodenSpalten() ? slot : 0;
}

void CPDlg::SlotToCell(int slot, int& spalte, int& zeile) const
{
    spalte = slot + 1;
    zeile = 3;
}

void CPDlg::GetGridSize(int& spalten, int& festeZeilen, int& ersteZeile) const
{
    spalten = PeriodenFelder();
    festeZeilen = kErsteDatenZeile;
    ersteZeile = kErsteDatenZeile;
}

CPDlgZeile& CPDlg::Zeile(int zeile)
{
    if (zeile < 0 || zeile >= GetZeilenAnzahl()) throw std::invalid_argument("planning grid row out of range");
    return *m_aZeilen[static_cast<std::size_t>(zeile)];
}

const CPDlgZeile& CPDlg::Zeile(int zeile) const
{
    if (zeile < 0 || zeile >= GetZeilenAnzahl()) throw std::invalid_argument("planning grid row out of range");
    return *m_aZeilen[static_cast<std::size_t>(zeile)];
}

CPDlgFeld& CPDlg::Feld(int zeile, int slot)
{
    CPDlgZeile& z = Zeile(zeile);
    const auto index = static_cast<std::size_t>(slot + 1);
    if (slot < 1 || slot > GetPeriodenSpalten() || index >= z.aFelder.size()) {
        throw std::invalid_argument("planning grid cell out of range");
    }
    return z.aFelder[index];
}

const CPDlgFeld& CPDlg::Feld(int zeile, int slot) const
{
    const CPDlgZeile& z = Zeile(zeile);
    const auto index = static_cast<std::size_t>(slot + 1);
    if (slot < 1 || slot > GetPeriodenSpalten() || index >= z.aFelder.size()) {
        throw std::invalid_argument("planning grid cell out of range");
    }
    return z.aFelder[index];
}

CPDlgFeld* CPDlg::GetCell(CPDlgZeile& zeile, int slot)
{
    const int eigen = SlotIndex(slot, 0);
    if (eigen == 0) return nullptr;
    zeile.EnsureFelder(static_cast<std::size_t>(PeriodenFelder()));
    return &zeile.aFelder[static_cast<std::size_t>(eigen + 1)];
}

void CPDlg::BuildSlots()
{
    const CZeitraster& schule = TheZeitraster();
    m_Raster = schule;
    for (int i = 1; i <= m_Raster.GetStunden(); ++i) m_Raster.GetStunde(i)->m_nNummer = static_cast<std::uint16_t>(i);
    const int erste = m_Fenster.m_Einstellungen.nErstePeriode;
    const int letzte = m_Fenster.m_Einstellungen.nLetztePeriode;
    // The minute grid keeps every slot: its records are places of the day.
    if (erste != 0 && erste <= letzte && !m_bMinuten) {
        std::vector<CZrStunde> behalten;
        for (auto& tag : m_Raster.m_aTabelle) tag.fill(0);
        for (const CZrStunde& stunde : schule.m_aStunden) {
            if (stunde.m_nPeriode < erste || stunde.m_nPeriode > letzte) continue;
            CZrStunde kopie = stunde;
            kopie.m_nNummer = static_cast<std::uint16_t>(stunde.m_nStunde);
            kopie.m_nMarken = static_cast<std::uint8_t>(kopie.m_nMarken & ~(kTagAnfang | kTagEnde));
            behalten.push_back(kopie);
        }
        for (std::size_t i = 0; i < behalten.size(); ++i) {
            CZrStunde& stunde = behalten[i];
            const bool letzteAmTag = i + 1 == behalten.size() || behalten[i + 1].m_nTag != stunde.m_nTag;
            const bool ersteAmTag = i == 0 || behalten[i - 1].m_nTag != stunde.m_nTag;
            stunde.m_nMarken = static_cast<std::uint8_t>(stunde.m_nMarken & ~(kTagAnfang | kTagEnde));
            if (ersteAmTag) stunde.m_nMarken |= kTagAnfang;
            if (letzteAmTag) stunde.m_nMarken |= kTagEnde;
            stunde.m_nStunde = static_cast<int>(i) + 1;
            if (stunde.m_nTag < m_Raster.m_aTabelle.size() && stunde.m_nPeriode < m_Raster.m_aTabelle[0].size()) {
                m_Raster.m_aTabelle[stunde.m_nTag][stunde.m_nPeriode] = static_cast<std::int16_t>(i + 1);
            }
        }
        m_Raster.m_aStunden = std::move(behalten);
        m_Raster.m_nStundenProTag = std::min(schule.m_nStundenProTag, letzte - erste + 1);
    } else {
        // The whole day: each slot marks the edges of its day.
        for (int i = 1; i <= m_Raster.GetStunden(); ++i) {
            CZrStunde& stunde = *m_Raster.GetStunde(i);
            const CZrStunde* vor = m_Raster.GetStunde(i - 1);
            const CZrStunde* nach = m_Raster.GetStunde(i + 1);
            stunde.m_nMarken = static_cast<std::uint8_t>(stunde.m_nMarken & ~(kTagAnfang | kTagEnde));
            if (vor == nullptr || vor->m_nTag != stunde.m_nTag) stunde.m_nMarken |= kTagAnfang;
            if (nach == nullptr || nach->m_nTag != stunde.m_nTag) stunde.m_nMarken |= kTagEnde;
        }
    }
    if (!m_bDialogArt) {
        // The planning timetable always works on every slot of the school.
        m_Raster = schule;
        for (int i = 1; i <= m_Raster.GetStunden(); ++i) m_Raster.GetStunde(i)->m_nNummer = static_cast<std::uint16_t>(i);
    }
    m_nAktSlot = std::min(m_nAktSlot, GetPeriodenSpalten());
}

// ---- Rows --------------------------------------------------------------------

CPDlgZeile& CPDlg::AddRow(int& zeile)
{
    while (GetZeilenAnzahl() < zeile + 1 + kReserveZeilen) m_aZeilen.push_back(std::make_unique<CPDlgZeile>());
    CPDlgZeile& z = *m_aZeilen[static_cast<std::size_t>(zeile)];
    z.Reset();
    z.nFlags = CPDlgZeile::kBenutzt;
    if (m_bDialogArt) z.nFlags |= CPDlgZeile::kArt;
    z.EnsureFelder(static_cast<std::size_t>(PeriodenFelder()));
    ++zeile;
    m_nZeilenBenutzt = std::max(m_nZeilenBenutzt, zeile);
    return z;
}

void CPDlg::Rebuild()
{
    Layout();
    m_bNvpNeu = true;
    if (m_bAuswahl) EvaluateDropTargets();
    // The partner program learns the dialog's new lesson with its rows.
    if (GetFirstUnt() != m_pSynchroUnt) {
        m_pSynchroUnt = GetFirstUnt();
        ISynchroVerbindung* link = GetSynchroVerbindung();
        ISynchroPlanung* planung = GetSynchroPlanung();
        if (link != nullptr && planung != nullptr && planung->GetFirstUnt() == m_pSynchroUnt) {
            link->SendPDlgUnt();
        }
    }
}

void CPDlg::Layout()
{
    m_nAktZeile = std::clamp(m_nAktZeile, kErsteDatenZeile, kMaxZeile);
    int spalten = 0;
    int feste = 0;
    int erste = 0;
    GetGridSize(spalten, feste, erste);
    m_nAktSpalte = std::clamp(m_nAktSpalte, kFesteSpalten, std::max(kFesteSpalten, spalten - 1));
    int zeile = erste;
    m_nErsteKlasse = 0;
    m_nErsterLehrer = 0;
    m_nZeilenBenutzt = erste;
    for (std::size_t i = 0; i < m_apUnt.size(); ++i) {
        AddLessonBlock(zeile, *m_apUnt[i], i == 0);
        if (i == 0 || m_pBand != nullptr) m_nBlockEnde = zeile;
    }
    // Element rows a row command chose follow the lesson rows.
    if (!m_apZusatzZeilen.empty() && GetFirstUnt() != nullptr) AppendElementRows(zeile, *GetFirstUnt(), m_apZusatzZeilen);
    if (zeile >= m_nZeilenBenutzt) AddRow(zeile);
    while (m_nAktZeile >= GetZeilenAnzahl()) m_aZeilen.push_back(std::make_unique<CPDlgZeile>());
    CUnt* erster = GetFirstUnt();
    if (erster != nullptr && m_Fenster.HatFlag(CPDlgFenster::kZeilenKuerzen) && erster != m_pLetzteUnt) {
        const int ab = std::max(m_nAktZeile + 1, zeile);
        m_nZeilenBenutzt = std::min(m_nZeilenBenutzt, ab);
    }
    m_pLetzteUnt = erster;
    FillRows();
}

void CPDlg::AddLessonBlock(int& zeile, CUnt& unt, bool mitFaechern)
{
    if (&unt == GetFirstUnt()) m_apGezeigteKlassen.clear();
    CPDlgZeile& untZeile = AddRow(zeile);
    untZeile.pUnt = &unt;
    std::vector<CElement*> klassen;
    PDlgAnhaengen(klassen, unt.m_apKla);
    if (m_nErsteKlasse == 0 && !klassen.empty()) m_nErsteKlasse = zeile;
    AppendElementRows(zeile, unt, klassen);
    std::vector<CElement*> lehrer;
    PDlgAnhaengen(lehrer, unt.m_apLe);
    if (m_nErsterLehrer == 0 && !lehrer.empty()) m_nErsterLehrer = zeile;
    AppendElementRows(zeile, unt, lehrer);
    // Rooms of the coupling lines, then those held at the placed hours.
    std::vector<CRaum*> geplant;
    std::vector<CRaum*> wunsch;
    unt.GetRaeume(geplant, wunsch, 0);
    std::vector<CElement*> raeume;
    PDlgAnhaengen(raeume, geplant);
    for (const CUntStd& std : unt.m_aStd) {
        if (!std.IstPlatziert()) continue;
        for (const CKoppZeile& kopp : unt.m_aKoppZeilen) {
            CRaum* raum = kopp.GetRaumBei(unt, std);
            if (raum != nullptr && std::find(raeume.begin(), raeume.end(), raum) == raeume.end()) raeume.push_back(raum);
        }
    }
    AppendElementRows(zeile, unt, raeume);
    // A course shows its students, unless they are hidden; other lessons
    // their subjects.
    if (unt.m_pSchueler != nullptr && !m_Fenster.m_Einstellungen.bStudentenAus) {
        std::vector<CElement*> studenten;
        PDlgAnhaengen(studenten, unt.m_pSchueler->m_apStudenten);
        AppendElementRows(zeile, unt, studenten);
    } else if (mitFaechern && !m_bMinuten) {
        std::vector<CElement*> faecher;
        PDlgAnhaengen(faecher, unt.m_apFa);
        AppendElementRows(zeile, unt, faecher);
    }
    CPDlgZeile& trenner = AddRow(zeile);
    trenner.nFlags |= CPDlgZeile::kTrenner;
}

void CPDlg::AppendElementRows(int& zeile, CUnt& unt, const std::vector<CElement*>& elemente)
{
    for (CElement* element : elemente) {
        // In band mode a class shows once, under the first lesson that has it.
        if (m_pBand != nullptr && element->m_cArt == 'K') {
            if (std::find(m_apGezeigteKlassen.begin(), m_apGezeigteKlassen.end(), element) != m_apGezeigteKlassen.end()) {
                continue;
            }
            m_apGezeigteKlassen.push_back(element);
        }
        // A subject shows only its time requests: without any it has no row.
        if (element->m_cArt == 'F' && !element->m_Zeitwunsch.HasValues()) continue;
        CPDlgZeile& z = AddRow(zeile);
        z.pElement = element;
        z.pBlockUnt = &unt;
    }
}

void CPDlg::FillRows()
{
    m_aStrafen.assign(static_cast<std::size_t>(TheZeitraster().GetStunden()) + 1, kUnmoeglich);
    m_aWeichen.assign(m_aStrafen.size(), 0);
    for (int i = kErsteDatenZeile; i < m_nZeilenBenutzt; ++i) {
        CPDlgZeile& z = Zeile(i);
        for (CPDlgFeld& feld : z.aFelder) {
            feld.Reset();
            if (m_bDialogArt) feld.nZustand |= CPDlgFeld::kArt;
        }
        if (z.pUnt != nullptr) {
            FillLessonRow(z);
        } else if (z.pElement != nullptr) {
            FillElementRow(z);
        }
    }
}

CUnt* CPDlg::GetRowUnt(const CPDlgZeile& zeile) const
{
    if (zeile.pUnt != nullptr && m_apUnt.size() >= 2 && zeile.pUnt != m_apUnt.front()) return m_apUnt[1];
    return GetFirstUnt();
}

void CPDlg::FillLessonRow(CPDlgZeile& zeile)
{
    CUnt* unt = zeile.pUnt;
    zeile.strLabel = LinguaText(6024, 2);
    zeile.strName = std::to_string(unt->m_nNummer);
    if (m_Fenster.HatFlag(CPDlgFenster::kUntSchueler)) {
        int summe1 = 0;
        int summe2 = 0;
        unt->SummeZeilenSchueler(summe1, summe2);
        zeile.strName += " (" + std::to_string(summe1 != 0 ? summe1 : summe2) + ")";
    }
    MarkTimeRequests(zeile, nullptr, unt);
    CheckRooms(zeile, *GetRowUnt(zeile));
    EvaluateSlots();
    MarkPlacedHours(zeile);
    MarkLessonSlots();
}

void CPDlg::FillElementRow(CPDlgZeile& zeile)
{
    CElement* element = zeile.pElement;
    SetElementLabel(zeile);
    MarkTimeRequests(zeile, element, nullptr);
    if (element->m_cArt == 'F') return;
    if (auto* stpEl = dynamic_cast<CStpEl*>(element)) FillElementCells(zeile, *stpEl);
}

void CPDlg::SetElementLabel(CPDlgZeile& zeile) const
{
    const CElement* element = zeile.pElement;
    switch (element->m_cArt) {
    case 'K': zeile.strLabel = LinguaText(6020, 2); break;
    case 'L': zeile.strLabel = LinguaText(6021, 2); break;
    case 'R': zeile.strLabel = LinguaText(6022, 2); break;
    case 'T': zeile.strLabel = LinguaText(6019, 2); break;
    case 'F': zeile.strLabel = LinguaText(6023, 2); break;
    default: break;
    }
    if (element->m_cArt != 'F') zeile.nFlags |= CPDlgZeile::kKeinFach;
    zeile.strName = element->m_strName;
    if (element->m_cArt == 'K' && m_Fenster.HatFlag(CPDlgFenster::kKlassenSchueler)) {
        const CKla::SchuelerZahl zahl = static_cast<const CKla*>(element)->GetSchuelerZahl();
        zeile.strName += " (" + std::to_string(zahl.m_nEingetragen != 0 ? zahl.m_nEingetragen : zahl.m_nGezaehlt) + ")";
    }
}

void CPDlg::FillElementCells(CPDlgZeile& zeile, CStpEl& element)
{
    zeile.nBelegt = 0;
    zeile.nToggle = 0;
    for (int slot = 1; slot <= GetPeriodenSpalten(); ++slot) {
        CPDlgFeld* feld = GetCell(zeile, SlotIndex(slot, kEigenZuSchule));
        if (feld == nullptr) continue;
        FillCell(zeile, *feld, element, SlotIndex(slot, kEigenZuSchule));
        if (feld->apUnt.empty()) {
            SetMarks(zeile, *feld);
            MarkClassGroup(*feld, element, SlotIndex(slot, kEigenZuSchule));
            continue;
        }
        // A double period of the row's element counts once.
        const CUntStd* std = feld->GetErsteStd();
        if (feld->apUnt.size() == 1 && std != nullptr && (std->m_nFlags & CUntStd::kHaelften) != 0) {
            zeile.nToggle ^= 1;
            if (zeile.nToggle != 0) ++zeile.nBelegt;
        } else {
            ++zeile.nBelegt;
        }
        SetMarks(zeile, *feld);
    }
}

void CPDlg::MarkClassGroup(CPDlgFeld& feld, const CStpEl& element, int slot) const
{
    if (element.m_cArt != 'K') return;
    const auto& kla = static_cast<const CKla&>(element);
    if (kla.m_cKlGruppe < '1' || kla.m_cKlGruppe > '9' || kla.m_pGruppenTabelle == nullptr) return;
    const std::vector<std::uint8_t>& stunden = kla.m_pGruppenTabelle->m_aStunden;
    const std::uint8_t teil = slot >= 0 && static_cast<std::size_t>(slot) < stunden.size() ? stunden[static_cast<std::size_t>(slot)] : 0;
    if (teil == 0 || teil > 9) return;
    const char rand = teil == kla.m_cKlGruppe - '0' ? '=' : '-';
    feld.aMarken = {rand, static_cast<char>('0' + teil), rand};
}

void CPDlg::FillCell(CPDlgZeile& /*zeile*/, CPDlgFeld& feld, CStpEl& zeilenElement, int slot)
{
    const CStpElSlot* eintrag = zeilenElement.m_aSlots.GetSlot(slot);
    if (eintrag == nullptr) return;
    // A student without an own lesson there sits in its class's lesson,
    // unless that one is a course of its own.
    CStpEl* quelle = &zeilenElement;
    if (zeilenElement.m_cArt == 'T' && eintrag->m_pUnt == nullptr && GetFirstUnt() != nullptr) {
        const auto& student = static_cast<const CStudent&>(zeilenElement);
        if (student.m_pKlasse == nullptr) {
            PDlgMeldeStudentOhneKlasse(student);
            return;
        }
        const CStpElSlot* klassenSlot = student.m_pKlasse->m_aSlots.GetSlot(slot);
        if (klassenSlot != nullptr && klassenSlot->m_pUnt != nullptr && klassenSlot->m_pUnt->m_pSchueler == nullptr) {
            eintrag = klassenSlot;
            quelle = student.m_pKlasse;
        }
    }
    CStpEl& element = *quelle;
    const auto hinzu = [&](CUnt* unt) {
        if (unt == nullptr || feld.Hat(unt)) return;
        // A stale slot record without a placement there shows nothing.
        CUntStd* std = unt->GetStd(slot);
        if (std == nullptr) return;
        if (unt == GetFirstUnt()) {
            feld.apUnt.insert(feld.apUnt.begin(), unt);
            feld.apStd.insert(feld.apStd.begin(), std);
        } else {
            feld.apUnt.push_back(unt);
            feld.apStd.push_back(std);
        }
        if ((std->m_nFlags & CUntStd::kZweiteHaelfte) != 0) feld.nZustand |= CPDlgFeld::kBlockAnfang;
        if ((std->m_nFlags & CUntStd::kErsteHaelfte) != 0) feld.nZustand |= CPDlgFeld::kBlockEnde;
    };
    hinzu(eintrag->m_pUnt);
    element.m_aSlots.FuerWeitere(slot, [&](CUnt* weiterer) {
        if (weiterer != nullptr && element.IstWeitererPlatziert(*weiterer, slot)) hinzu(weiterer);
    });
    if (feld.apUnt.empty()) {
        if ((eintrag->m_nZustand & (CStpElSlot::kFixiert | CStpElSlot::kMarkiert)) != 0 || element.GetZeitwunschBasis(slot) == 1) {
            feld.nZustand |= CPDlgFeld::kGesperrt;
        }
        return;
    }
    const CUnt* erste = feld.GetErsteUnt();
    const CUntStd* std = feld.GetErsteStd();
    if ((erste->m_nZustand2 & CUnt::kZ2AlleFix) != 0 || (erste->m_nFlags & CUnt::kFixiert) != 0 ||
        (std != nullptr && (std->m_nFlags & CUntStd::kFixiert) != 0) || (eintrag->m_nZustand & CStpElSlot::kFixiert) != 0) {
        feld.nZustand |= CPDlgFeld::kFixiert;
    }
    feld.nAnzahl = static_cast<std::uint8_t>(feld.apUnt.size());
}
