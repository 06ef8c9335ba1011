// The course list of the course/student window.

#include <algorithm>

#include "base/anzeigefarben.h"
#include "base/texttabelle.h"
#include "courses/kursbestand.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstud_kern.h"
#include "grid/griderweiterung.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"

using namespace kursstud;

namespace {

// A course cancelled by the course cancellation (flag letter u).
constexpr std::uint32_t kKursAbgesagt = CUnt::kFlagU;

}  // namespace

void CKursStudKern::LoadKurse()
{
    m_bLaden = true;
    const CKla* klasse = m_rFenster.m_pKlasse;
    // The courses of the class, else of the grade (all for grade 0), in
    // the order of their subjects in the subject list.
    const int flags = klasse != nullptr ? kursbestand::kKlasse | kursbestand::kSortFachIndex
                                        : kursbestand::kJahrgang | kursbestand::kSortFachIndex;
    TheKursBestand().EnsureKurse();
    m_apKurse = TheKursBestand().FillKurse(flags, klasse, m_rFenster.m_nJahrgang);
    m_aMarken.assign(m_apKurse.size(), 0);
    ComputeStudentMarks(nullptr);
    m_bLaden = false;
}

void CKursStudKern::FillKursGrid()
{
    m_rKurse.SetRedraw(0);
    m_rKurse.SetRows(static_cast<int>(m_apKurse.size()) + 1);
    m_rKurse.SetColDataType(GridSpalte(0, kKMarkiert), grid::kTypBool);
    m_nMarkierteKurse = 0;
    for (std::size_t i = 0; i < m_apKurse.size(); ++i) {
        if (FillKursRow(static_cast<int>(i) + 1)) ++m_nMarkierteKurse;
    }
    m_rKurse.SetRedraw(1);
}

bool CKursStudKern::FillKursRow(int zeile)
{
    const int index = zeile - 1;
    if (index < 0 || index >= static_cast<int>(m_apKurse.size())) return false;
    const CKurs& kurs = *m_apKurse[static_cast<std::size_t>(index)];
    CGridErweiterung::SetRowDataInt(m_rKurse, zeile, index);
    m_rKurse.SetIsSelected(zeile, false);
    for (int s = 0; s < kKSpalten; ++s) {
        if (s == kKMarkiert || (IstKursSpalteTeuer(s) && !IsSpalteSichtbar(0, s))) continue;
        m_rKurse.SetTextMatrix(zeile, GridSpalte(0, s), KursZelle(kurs, s));
    }
    const bool markiert = (kurs.m_nFlags & CKurs::kMarkiert) != 0;
    const int spalte = GridSpalte(0, kKMarkiert);
    m_rKurse.SetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte, markiert ? grid::kHakenGesetzt : grid::kHakenLeer);
    return markiert;
}

void CKursStudKern::ComputeStudentMarks(const CStudent* student)
{
    for (std::size_t i = 0; i < m_apKurse.size(); ++i) {
        const CKurs& kurs = *m_apKurse[i];
        m_aMarken[i] = student != nullptr && student->HasUnt(kurs.m_pUnt, kurs.m_pFa) ? 1 : 0;
    }
}

void CKursStudKern::ColourKursRows(bool ohneTeilnahme)
{
    const int zeilen = m_rKurse.GetRows();
    if (zeilen <= 1) return;
    const CAnzeigeFarben& farben = AnzeigeFarben();
    m_rKurse.SetRedraw(0);
    const int letzte = m_rKurse.GetCols() - 1;
    m_rKurse.SetCell(grid::Zelle::Vordergrund, 1, 0, zeilen - 1, letzte, static_cast<std::int32_t>(farben.m_nKursText));
    m_rKurse.SetCell(grid::Zelle::Hintergrund, 1, 0, zeilen - 1, letzte, static_cast<std::int32_t>(farben.m_nKursHintergrund));
    for (int z = 1; z < zeilen; ++z) ColourKursRow(z, ohneTeilnahme);
    m_rKurse.SetRedraw(1);
}

void CKursStudKern::ColourKursRow(int zeile, bool ohneTeilnahme)
{
    const int index = CGridErweiterung::GetRowDataInt(m_rKurse, zeile);
    if (index < 0 || index >= static_cast<int>(m_apKurse.size())) return;
    const CKurs* kurs = m_apKurse[static_cast<std::size_t>(index)];
    const CAnzeigeFarben& farben = AnzeigeFarben();
    std::uint32_t text = farben.m_nKursText;
    std::uint32_t hintergrund = farben.m_nKursHintergrund;
    bool textSchreiben = false;
    bool hintergrundSchreiben = false;
    const bool abgesagt = kurs->m_pUnt != nullptr && (kurs->m_pUnt->m_nFlags & kKursAbgesagt) != 0;
    if (abgesagt) {
        text = farben.m_nKursAbgesagt;
        textSchreiben = true;
    }
    if (!ohneTeilnahme && m_aMarken[static_cast<std::size_t>(index)] == 1) {
        hintergrund = farben.m_nKursTeilnahme;
        hintergrundSchreiben = true;
    }
    if (kurs == m_pAktKurs) {
        hintergrund = kAktuellHintergrund;
        hintergrundSchreiben = true;
        if (!abgesagt) {
            text = farben.m_nKursHintergrund;
            textSchreiben = true;
        }
    }
    const int letzte = m_rKurse.GetCols() - 1;
    if (textSchreiben) m_rKurse.SetCell(grid::Zelle::Vordergrund, zeile, 0, zeile, letzte, static_cast<std::int32_t>(text));
    if (hintergrundSchreiben) {
        m_rKurse.SetCell(grid::Zelle::Hintergrund, zeile, 0, zeile, letzte, static_cast<std::int32_t>(hintergrund));
    }
}

void CKursStudKern::SelectKurs(int zeile, bool veroeffentlichen)
{
    const int index = CGridErweiterung::GetRowDataInt(m_rKurse, zeile);
    if (zeile < 1 || index < 0 || index >= static_cast<int>(m_apKurse.size())) return;
    CKurs* kurs = m_apKurse[static_cast<std::size_t>(index)];
    m_pAktKurs = kurs;
    m_nAktKursZeile = zeile;
    // Working from the course list only the current course is highlighted.
    ColourKursRows(true);
    int teilnehmer = 0;
    for (CStudentZeile& z : m_aStudenten) {
        const bool hat = z.pStudent->HasUnt(kurs->m_pUnt, kurs->m_pFa);
        z.nFlags = hat ? (z.nFlags | 1U) : (z.nFlags & ~1U);
        teilnehmer += hat ? 1 : 0;
    }
    m_rFenster.m_nKursTeilnehmer = teilnehmer;
    ColourStudentRows();
    ShowKurs();
    if (m_pUmgebung != nullptr) m_pUmgebung->LabelsGeaendert(0);
    CDaten& daten = TheDaten();
    if (veroeffentlichen && m_pUmgebung != nullptr && m_pUmgebung->IstAktivesKind() && kurs->m_pUnt != nullptr &&
        kurs->m_pUnt != daten.m_pAktUnt) {
        daten.m_pAktUnt = kurs->m_pUnt;
        m_pUmgebung->Veroeffentlichen(1);
    }
}

void CKursStudKern::OnReloadKurse()
{
    if (m_bLaden) return;
    LoadKurse();
    m_pAktKurs = nullptr;
    FillKursGrid();
    if (m_pUmgebung != nullptr) m_pUmgebung->LabelsGeaendert(0);
}

std::string CKursStudKern::KursLabel1() const
{
    return m_pAktKurs != nullptr ? LinguaText(16267, 2) + m_pAktKurs->GetFachName() : std::string();
}

std::string CKursStudKern::KursLabel2() const { return LinguaText(16267, 3) + " " + std::to_string(m_nMarkierteKurse); }
