// The course-student choice window's rows, cells and edits.

#include "courses/kursstudwahl_kern.h"

#include <algorithm>

#include "base/elementbefehle.h"
#include "base/textformat.h"
#include "base/texttabelle.h"
#include "courses/kursbestand.h"
#include "courses/kursdaten_pflege.h"
#include "courses/wahl_operationen.h"
#include "document/kursstudwahl_fenster.h"
#include "grid/gridkern.h"
#include "grid/gridcodes.h"
#include "grid/griderweiterung.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untschueler.h"
#include "model/wal.h"

using namespace kursstudwahl;

namespace {

// The line's alternatives in the order of their subjects in the subject list.
std::vector<std::size_t> KswSortierteAlternativen(const CWal& wal)
{
    std::vector<CWalEintrag> kopie = wal.m_aEintraege;
    for (std::size_t i = 0; i < kopie.size(); ++i) kopie[i].m_nZusatz = static_cast<std::int32_t>(i);
    SortWahlEintraege(kopie, kWahlSortFachIndex);
    std::vector<std::size_t> folge;
    folge.reserve(kopie.size());
    for (const CWalEintrag& e : kopie) folge.push_back(static_cast<std::size_t>(e.m_nZusatz));
    return folge;
}

bool KswIstZugeordnet(const CWal& wal, const CUnt* unt, const CFa* fach)
{
    return wal.m_pKurs != nullptr && wal.m_pKurs == unt && (wal.m_pFa == nullptr || fach == nullptr || wal.m_pFa == fach);
}


}  // namespace

namespace kursstudwahl {

std::vector<CKurs*> KurseFuerAuswahl(const CKla* klasse, int jahrgang)
{
    const int flags = klasse != nullptr ? kursbestand::kKlasse | kursbestand::kSortFachIndex
                                        : kursbestand::kJahrgang | kursbestand::kSortFachIndex;
    TheKursBestand().EnsureKurse();
    return TheKursBestand().FillKurse(flags, klasse, jahrgang);
}

std::vector<CKswZeile> ZeilenFuerKurs(const CKurs& kurs, bool mitWahlen)
{
    std::vector<CKswZeile> zeilen;
    auto aufnehmen = [&zeilen](CStudent* student, CWal* wal) {
        if (student == nullptr || student->IsGeloescht() || wal == nullptr) return;
        zeilen.push_back({student, wal, KswSortierteAlternativen(*wal)});
    };
    if (mitWahlen) {
        CStudentIter iter;
        NextStudent(iter, kStudentStart);
        while (CStudent* student = NextStudent(iter, 0)) aufnehmen(student, student->GetWahlFuerKurs(kurs.m_pUnt, kurs.m_pFa));
    } else if (kurs.m_pUnt != nullptr && kurs.m_pUnt->m_pSchueler != nullptr) {
        for (CStudent* student : kurs.m_pUnt->m_pSchueler->m_apStudenten) {
            if (student != nullptr) aufnehmen(student, student->FindKursWahl(kurs, -1));
        }
    }
    return zeilen;
}

CKswZelle AlternativZelle(const CStudent& student, const CWal& wal, const CWalEintrag& eintrag)
{
    CKswZelle zelle;
    zelle.text = eintrag.m_pFa != nullptr ? eintrag.m_pFa->m_strName : std::string();
    int code = 0;
    if (student.GetKollision(&wal, &eintrag, &code, CStudent::kKollisionAlle) != nullptr) {
        zelle.hintergrund = kFarbeKollision;
    } else if (KswIstZugeordnet(wal, eintrag.m_pKurs, eintrag.m_pFa)) {
        zelle.hintergrund = kFarbeZugeordnet;
        if ((wal.m_nFlags & CWal::kNurKurs) != 0) zelle.text += '*';
    }
    if (eintrag.m_pKurs != nullptr && (eintrag.m_pKurs->m_nFlags & CUnt::kFlagU) != 0) zelle.vordergrund = kFarbeUebergangen;
    return zelle;
}

std::string AnzahlText(const CKurs& kurs, bool mitWahlen, int zeilen)
{
    const int zugeordnet = kurs.CountZugeordnete();
    return mitWahlen ? FormatText("%d (%d)", zugeordnet, zeilen) : FormatText("%d", zugeordnet);
}

int NavigationsIndex(int id, int aktuell, int anzahl)
{
    if (anzahl <= 0) return -1;
    switch (id) {
    case befehl::kErstesElement: return 0;
    case befehl::kLetztesElement: return anzahl - 1;
    case befehl::kNaechstesElement: return aktuell + 1 >= anzahl || aktuell < 0 ? 0 : aktuell + 1;
    case befehl::kVorherigesElement: return aktuell <= 0 ? anzahl - 1 : aktuell - 1;
    default: return aktuell;
    }
}

}  // namespace kursstudwahl

CKSWKern::CKSWKern(CFensterKursStudWahl& fenster, CGridKern& grid) : m_rFenster(fenster), m_rGrid(grid) {}

void CKSWKern::FillKurse()
{
    m_apKurse = KurseFuerAuswahl(m_rFenster.m_pKlasse, m_rFenster.m_nJahrgang);
    m_nKursIndex = m_apKurse.empty() ? -1 : 0;
}

CKurs* CKSWKern::AktKurs() const
{
    return m_nKursIndex >= 0 && m_nKursIndex < static_cast<int>(m_apKurse.size()) ? m_apKurse[static_cast<std::size_t>(m_nKursIndex)]
                                                                                   : nullptr;
}

void CKSWKern::SelectKurs(int index)
{
    m_nKursIndex = index >= 0 && index < static_cast<int>(m_apKurse.size()) ? index : -1;
    FillGrid();
}

void CKSWKern::SetMitWahlen(bool an)
{
    m_bMitWahlen = an;
    FillGrid();
}

void CKSWKern::EinrichtenGrid(std::span<const int> breiten)
{
    m_rGrid.SetCols(kLeitSpalten);
    m_rGrid.SetRows(1);
    m_rGrid.SetFixedCols(0);
    m_rGrid.SetFixedRows(1);
    m_rGrid.SetFrozenCols(1);
    m_rGrid.SetSelectionMode(grid::kAuswahlListe);
    m_rGrid.SetAllowSelection(true);
    // Heading clicks sort (the rows keep their row data) and show the mark.
    m_rGrid.SetExplorerBar(grid::kKopfSortieren | grid::kKopfSortMarke);
    m_rGrid.SetAllowUserResizing(1);
    m_rGrid.SetTextMatrix(0, kStudent, LinguaText(6019, 2));
    m_rGrid.SetTextMatrix(0, kKlasse, LinguaText(6020, 2));
    m_rGrid.SetTextMatrix(0, kText, LinguaText(1010, 2));
    m_rGrid.SetTextMatrix(0, kKurs, LinguaText(6082, 1));
    for (int s = 0; s < kLeitSpalten; ++s) {
        const auto i = static_cast<std::size_t>(s);
        m_rGrid.SetColWidth(s, i < breiten.size() && breiten[i] > 0 ? breiten[i] : kursstudwahl::kStandardBreite);
        if (s != kStudent) m_rGrid.SetColAlignment(s, grid::kLinks);
    }
}

void CKSWKern::FillGrid()
{
    const CKurs* kurs = AktKurs();
    m_aZeilen = kurs != nullptr ? ZeilenFuerKurs(*kurs, m_bMitWahlen) : std::vector<CKswZeile>{};
    std::size_t spalten = kLeitSpalten;
    for (const CKswZeile& z : m_aZeilen) spalten = std::max(spalten, kKurs + z.aAlternativen.size());
    // Columns added for longer lines take the width of the course column.
    const int alt = m_rGrid.GetCols();
    m_rGrid.SetCols(static_cast<int>(spalten));
    for (int s = std::max(alt, kLeitSpalten); s < static_cast<int>(spalten); ++s) {
        m_rGrid.SetColWidth(s, m_rGrid.GetColWidth(kKurs));
        m_rGrid.SetColAlignment(s, grid::kLinks);
    }
    m_rGrid.SetRows(static_cast<int>(m_aZeilen.size()) + 1);
    for (std::size_t i = 0; i < m_aZeilen.size(); ++i) SchreibeZeile(static_cast<int>(i) + 1, m_aZeilen[i]);
    // The student's and the class's column narrower than their names grow
    // to them; a wider one (the user's or the stored width) stays.
    for (int s = kStudent; s <= kKlasse; ++s) {
        const int breite = m_rGrid.GetColWidth(s);
        m_rGrid.AutoSize(s);
        if (m_rGrid.GetColWidth(s) < breite) m_rGrid.SetColWidth(s, breite);
    }
}

void CKSWKern::SchreibeZeile(int gridZeile, const CKswZeile& zeile)
{
    CGridErweiterung::SetRowDataInt(m_rGrid, gridZeile, gridZeile - 1);
    const CStudent& student = *zeile.pStudent;
    m_rGrid.SetTextMatrix(gridZeile, kStudent, student.m_strName);
    m_rGrid.SetTextMatrix(gridZeile, kKlasse, student.m_pKlasse != nullptr ? student.m_pKlasse->m_strName : std::string());
    m_rGrid.SetTextMatrix(gridZeile, kText, zeile.pWal->m_strText);
    for (int s = kKurs; s < m_rGrid.GetCols(); ++s) {
        const auto k = static_cast<std::size_t>(s - kKurs);
        CKswZelle zelle;
        if (k < zeile.aAlternativen.size()) {
            zelle = AlternativZelle(student, *zeile.pWal, zeile.pWal->m_aEintraege[zeile.aAlternativen[k]]);
        }
        m_rGrid.SetTextMatrix(gridZeile, s, zelle.text);
        m_rGrid.SetCell(grid::Zelle::Hintergrund, gridZeile, s, gridZeile, s, static_cast<std::int32_t>(zelle.hintergrund));
        m_rGrid.SetCell(grid::Zelle::Vordergrund, gridZeile, s, gridZeile, s, static_cast<std::int32_t>(zelle.vordergrund));
    }
}

const CKswZeile* CKSWKern::ZeileAn(int gridZeile) const
{
    if (gridZeile < 1 || gridZeile >= m_rGrid.GetRows()) return nullptr;
    const int index = CGridErweiterung::GetRowDataInt(m_rGrid, gridZeile);
    return index >= 0 && index < static_cast<int>(m_aZeilen.size()) ? &m_aZeilen[static_cast<std::size_t>(index)] : nullptr;
}

CWalEintrag* CKSWKern::AlternativeAn(int gridZeile, int spalte) const
{
    const CKswZeile* zeile = ZeileAn(gridZeile);
    if (zeile == nullptr || spalte < kKurs) return nullptr;
    const auto k = static_cast<std::size_t>(spalte - kKurs);
    if (k >= zeile->aAlternativen.size()) return nullptr;
    return &zeile->pWal->m_aEintraege[zeile->aAlternativen[k]];
}

std::string CKSWKern::UntNummerText() const
{
    const CKurs* kurs = AktKurs();
    return kurs != nullptr && kurs->m_pUnt != nullptr ? std::to_string(kurs->m_pUnt->m_nNummer) : std::string();
}

std::string CKSWKern::LehrerText() const
{
    const CKurs* kurs = AktKurs();
    return kurs != nullptr ? kurs->GetLehrerName() : std::string();
}

std::string CKSWKern::KlassenText() const
{
    const CKurs* kurs = AktKurs();
    return kurs != nullptr ? kurs->m_strName : std::string();
}

std::string CKSWKern::AnzahlText() const
{
    const CKurs* kurs = AktKurs();
    return kurs != nullptr ? kursstudwahl::AnzahlText(*kurs, m_bMitWahlen, static_cast<int>(m_aZeilen.size())) : std::string();
}

std::string CKSWKern::BandText() const
{
    const CKurs* kurs = AktKurs();
    return kurs != nullptr ? GetBandText(kurs->m_pUnt) : std::string();
}

bool CKSWKern::ZuordnenAlternative(int gridZeile, int spalte, int modus)
{
    const CKswZeile* zeile = ZeileAn(gridZeile);
    const CWalEintrag* eintrag = AlternativeAn(gridZeile, spalte);
    if (zeile == nullptr || eintrag == nullptr || eintrag->m_pKurs == nullptr) return false;
    CUnt* unt = eintrag->m_pKurs;
    CFa* fach = eintrag->m_pFa;
    if (TheKursBestand().FindKurs(unt, fach) == nullptr) return false;
    CStudent& student = *zeile->pStudent;
    CWal* wal = student.GetWahlFuerKurs(unt, fach);
    if (wal == nullptr) return false;
    const int zustand = KswIstZugeordnet(*wal, unt, fach) ? kZuordnen : kLoesen;
    const bool mehrere = wal->m_aEintraege.size() >= 2;
    if (modus == kUmschalten) modus = zustand == kLoesen ? kZuordnen : (mehrere ? kLoesen : 0);
    if (modus == 0 || modus == zustand || (modus == kLoesen && !mehrere)) return false;

    CUndoStapel& undo = m_rFenster.m_Undo;
    undo.BeginStep();
    bool geaendert = false;
    if (modus == kZuordnen) {
        if (CUnt* alt = wal->m_pKurs) {
            CFa* altFach = wal->m_pFa;
            if (!student.RemoveKurs(alt, altFach, 0)) return false;
            undo.AddKurswahl(CUndoEintrag::kKursEntfernt, student, *alt, altFach);
            geaendert = true;
        }
        if (student.AddKursWahl(unt, fach, CStudent::kKonfliktZeigen) != nullptr) {
            undo.AddKurswahl(CUndoEintrag::kKursHinzu, student, *unt, fach);
            geaendert = true;
        }
    } else if (student.RemoveKurs(unt, fach, 0)) {
        undo.AddKurswahl(CUndoEintrag::kKursEntfernt, student, *unt, fach);
        geaendert = true;
    }
    if (!geaendert) return false;
    FillGrid();
    return true;
}

int CKSWKern::Fixieren(std::span<const int> gridZeilen)
{
    const CKurs* kurs = AktKurs();
    if (kurs == nullptr) return 0;
    int geaendert = 0;
    for (const int gridZeile : gridZeilen) {
        const CKswZeile* zeile = ZeileAn(gridZeile);
        if (zeile == nullptr) continue;
        CWal* wal = zeile->pStudent->GetWahlFuerKurs(kurs->m_pUnt, kurs->m_pFa);
        if (wal == nullptr || (wal->m_pKurs == nullptr && (wal->m_nFlags & CWal::kNurKurs) == 0)) continue;
        wal->m_nFlags ^= CWal::kNurKurs;
        ++geaendert;
    }
    FillGrid();
    return geaendert;
}

int CKSWKern::SetText(std::span<const int> gridZeilen, const std::string& text)
{
    int geaendert = 0;
    for (const int gridZeile : gridZeilen) {
        const CKswZeile* zeile = ZeileAn(gridZeile);
        if (zeile == nullptr) continue;
        m_rGrid.SetTextMatrix(gridZeile, kText, text);
        if (zeile->pWal->m_strText == text) continue;
        zeile->pWal->m_strText = text;
        // Database users keep the edit as with the choice grid.
        ++geaendert;
    }
    return geaendert;
}

bool CKSWKern::ZeigeUnterricht(const CUnt* unt)
{
    if (unt == nullptr) return false;
    const CFa* fach = unt->m_apFa.empty() ? nullptr : unt->m_apFa.front();
    for (std::size_t i = 0; i < m_apKurse.size(); ++i) {
        if (m_apKurse[i]->m_pUnt == unt && m_apKurse[i]->m_pFa == fach) {
            SelectKurs(static_cast<int>(i));
            return true;
        }
    }
    return false;
}
