// The student list of the course/student window and the reload of both lists.

#include "base/anzeigefarben.h"
#include "base/texttabelle.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstud_kern.h"
#include "grid/griderweiterung.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/student.h"

using namespace kursstud;

void CKursStudKern::LoadStudenten(int flags)
{
    m_aStudenten.clear();
    m_nAktStudent = -1;
    for (CStudent* s : kursstud::LadeStudenten(flags, m_rFenster.m_pKlasse, m_rFenster.m_nJahrgang, m_pUmgebung)) {
        m_aStudenten.push_back({s, 0});
    }
}

void CKursStudKern::ReloadStudenten()
{
    LoadStudenten(m_rFenster.m_pKlasse != nullptr ? 2 : 8);
    FillStudentGrid();
    if (m_pUmgebung != nullptr) m_pUmgebung->LabelsGeaendert(2);
}

void CKursStudKern::WriteStudentRow(int zeile)
{
    const CStudent& student = *m_aStudenten[static_cast<std::size_t>(zeile - 1)].pStudent;
    for (int s = 0; s < kSSpalten; ++s) {
        if (s == kSMarkiert || (IstStudentSpalteTeuer(s) && !IsSpalteSichtbar(2, s))) continue;
        m_rStudenten.SetTextMatrix(zeile, GridSpalte(2, s), StudentZelle(student, s));
    }
}

void CKursStudKern::FillStudentGrid()
{
    m_rStudenten.SetRedraw(0);
    m_rStudenten.SetRows(static_cast<int>(m_aStudenten.size()) + 1);
    const int spalte = GridSpalte(2, kSMarkiert);
    m_rStudenten.SetColDataType(spalte, grid::kTypBool);
    m_nMarkierteStudenten = 0;
    for (std::size_t i = 0; i < m_aStudenten.size(); ++i) {
        const int zeile = static_cast<int>(i) + 1;
        m_rStudenten.SetIsSelected(zeile, false);
        WriteStudentRow(zeile);
        CGridErweiterung::SetRowDataInt(m_rStudenten, zeile, static_cast<int>(i));
        const bool markiert = (m_aStudenten[i].pStudent->m_nFlags1 & CElement::kMarkiert) != 0;
        if (markiert) ++m_nMarkierteStudenten;
        m_rStudenten.SetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte, markiert ? grid::kHakenGesetzt : grid::kHakenLeer);
    }
    m_rStudenten.SetRedraw(1);
}

void CKursStudKern::ColourStudentRows()
{
    const int zeilen = m_rStudenten.GetRows();
    if (zeilen <= 1) return;
    const CAnzeigeFarben& farben = AnzeigeFarben();
    const int letzte = m_rStudenten.GetCols() - 1;
    m_rStudenten.SetCell(grid::Zelle::Vordergrund, 1, 0, zeilen - 1, letzte, static_cast<std::int32_t>(farben.m_nKursText));
    m_rStudenten.SetCell(grid::Zelle::Hintergrund, 1, 0, zeilen - 1, letzte, static_cast<std::int32_t>(farben.m_nKursHintergrund));
    for (int z = 1; z < zeilen; ++z) ColourStudentRow(z, 0);
}

void CKursStudKern::ColourStudentRow(int zeile, int flag)
{
    const int index = CGridErweiterung::GetRowDataInt(m_rStudenten, zeile);
    if (index < 0 || index >= static_cast<int>(m_aStudenten.size())) return;
    // The counts change with assignments.
    const CStudent& student = *m_aStudenten[static_cast<std::size_t>(index)].pStudent;
    for (const int s : {kSWst, kSKurse}) {
        if (IsSpalteSichtbar(2, s)) m_rStudenten.SetTextMatrix(zeile, GridSpalte(2, s), StudentZelle(student, s));
    }
    const CAnzeigeFarben& farben = AnzeigeFarben();
    std::uint32_t text = farben.m_nKursText;
    std::uint32_t hintergrund = farben.m_nKursHintergrund;
    if (index == m_nAktStudent) {
        hintergrund = kAktuellHintergrund;
        text = farben.m_nKursHintergrund;
    } else if ((m_aStudenten[static_cast<std::size_t>(index)].nFlags & 1U) != 0) {
        hintergrund = farben.m_nKursTeilnahme;
    } else if (flag != 1) {
        return;
    }
    const int letzte = m_rStudenten.GetCols() - 1;
    m_rStudenten.SetCell(grid::Zelle::Vordergrund, zeile, 0, zeile, letzte, static_cast<std::int32_t>(text));
    m_rStudenten.SetCell(grid::Zelle::Hintergrund, zeile, 0, zeile, letzte, static_cast<std::int32_t>(hintergrund));
}

void CKursStudKern::SelectStudent(int zeile, bool veroeffentlichen)
{
    if (zeile < 1 || zeile > static_cast<int>(m_aStudenten.size())) return;
    const int index = CGridErweiterung::GetRowDataInt(m_rStudenten, zeile);
    if (index < 0 || index >= static_cast<int>(m_aStudenten.size())) return;
    m_nAktStudent = index;
    m_nAktStudentZeile = zeile;
    // Working from the student list only the current student is highlighted.
    const CAnzeigeFarben& farben = AnzeigeFarben();
    const int letzte = m_rStudenten.GetCols() - 1;
    const int zeilen = m_rStudenten.GetRows();
    m_rStudenten.SetCell(grid::Zelle::Vordergrund, 1, 0, zeilen - 1, letzte, static_cast<std::int32_t>(farben.m_nKursText));
    m_rStudenten.SetCell(grid::Zelle::Hintergrund, 1, 0, zeilen - 1, letzte, static_cast<std::int32_t>(farben.m_nKursHintergrund));
    ColourStudentRow(zeile, 1);
    CStudent* student = m_aStudenten[static_cast<std::size_t>(index)].pStudent;
    ComputeStudentMarks(student);
    ColourKursRows(false);
    ShowStudent();
    if (m_pUmgebung != nullptr) m_pUmgebung->LabelsGeaendert(2);
    CDaten& daten = TheDaten();
    if (veroeffentlichen && m_pUmgebung != nullptr && m_pUmgebung->IstAktivesKind() && daten.GetAktElemente()[0] != student) {
        daten.SetAktElement(student);
        m_pUmgebung->Veroeffentlichen(4);
    }
}

CStudent* CKursStudKern::AktStudent() const
{
    return m_nAktStudent >= 0 && m_nAktStudent < static_cast<int>(m_aStudenten.size())
               ? m_aStudenten[static_cast<std::size_t>(m_nAktStudent)].pStudent
               : nullptr;
}

std::string CKursStudKern::StudentLabel1() const
{
    const CStudent* s = AktStudent();
    return LinguaText(16268, 1) + (s != nullptr ? s->m_strName : std::string());
}

std::string CKursStudKern::StudentLabel2() const
{
    return LinguaText(16268, 2) + " " + std::to_string(m_nMarkierteStudenten);
}

void CKursStudKern::Reload()
{
    int a = m_rKurse.GetRow();
    int b = m_rStudenten.GetRow();
    OnReloadKurse();
    ReloadStudenten();
    const auto gueltig = [](int zeile, const CGridKern& g) {
        if (zeile > 0 && zeile < g.GetRows()) return zeile;
        return g.GetRows() > 1 ? 1 : 0;
    };
    a = gueltig(a, m_rKurse);
    b = gueltig(b, m_rStudenten);
    if (m_rFenster.m_nAktiveListe == 1) {
        if (b > 0) SelectStudent(b, true);
        if (a > 0) SelectKurs(a, true);
    } else {
        if (a > 0) SelectKurs(a, true);
        if (b > 0) SelectStudent(b, true);
    }
}
