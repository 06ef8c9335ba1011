// The detail pane of the course/student window: a course's students or a
// student's courses.

#include <numeric>

#include "base/kennbuchstaben.h"
#include "base/texttabelle.h"
#include "courses/detail/kursstud_layout.h"
#include "courses/kursstud_kern.h"
#include "grid/griderweiterung.h"
#include "grid/gridkern.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"

using namespace kursstud;

namespace {

std::string KsFachName(const CFa* fach) { return fach != nullptr ? fach->m_strName : std::string(); }

// The subjects of the choice's entries (those other than `ohne` when
// given) joined by ", ".
std::string KsAlternativText(const CWal* wal, const CFa* ohne, bool ohneFiltern)
{
    std::string text;
    if (wal == nullptr) return text;
    for (const CWalEintrag& e : wal->m_aEintraege) {
        if (!ohneFiltern && e.m_pFa == ohne) continue;
        if (!text.empty()) text += ", ";
        text += KsFachName(e.m_pFa);
    }
    return text;
}

}  // namespace

void CKursStudKern::DetailVorbereiten(int spalten, int zeilen, int liste)
{
    CGridKern& g = m_rDetail;
    g.SetRedraw(0);
    g.Clear(grid::kLoeschenBeweglich, grid::kLoeschenAlles);
    kursstud::GridEinrichten(g, spalten, zeilen);
    const CLayout& l = Layout(liste);
    const auto texte = m_bDetailStudenten ? std::span<const CSpaltenText>(kDetailStudentTexte)
                                          : std::span<const CSpaltenText>(kDetailKursTexte);
    for (std::size_t i = 0; i < l.reihenfolge.size(); ++i) {
        const int spalte = l.reihenfolge[i];
        g.SetColHidden(spalte, false);
        g.SetColWidth(spalte, l.breiten[i]);
        g.SetTextMatrix(0, spalte, SpaltenKopfText(texte[i]));
    }
}

void CKursStudKern::ShowKurs()
{
    if (m_bDetailZiehen || m_pAktKurs == nullptr) return;
    const CKurs& kurs = *m_pAktKurs;
    m_strDetail1 = LinguaText(6024, 1) + ":";
    m_strDetail2 = kurs.m_pUnt != nullptr ? std::to_string(kurs.m_pUnt->m_nNummer) : std::string();
    if (kurs.m_pFa != nullptr) m_strDetail2 += ", " + kurs.m_pFa->m_strName;
    const int anzahl = GetKursStudentenZahl(kurs.m_pUnt, kurs.m_pFa, false);
    m_bDetailStudenten = true;
    m_bDetailKurse = false;
    DetailVorbereiten(kDStudentSpalten, anzahl + 1, 1);
    CGridKern& g = m_rDetail;
    int zeile = 0;
    if (anzahl + 1 >= 2) {
        for (std::size_t i = 0; i < m_aStudenten.size(); ++i) {
            const CStudent& s = *m_aStudenten[i].pStudent;
            const CWal* wal = s.FindKursWahl(kurs, -1);
            if (wal == nullptr) continue;
            ++zeile;
            if (zeile >= g.GetRows()) g.SetRows(zeile + 1);
            CGridErweiterung::SetRowDataInt(g, zeile, static_cast<int>(i) + 1);
            g.SetTextMatrix(zeile, GridSpalte(1, kDStudent), s.m_strName);
            g.SetTextMatrix(zeile, GridSpalte(1, kDKlasse), s.m_pKlasse != nullptr ? s.m_pKlasse->m_strName : std::string());
            g.SetTextMatrix(zeile, GridSpalte(1, kDAlternativ), KsAlternativText(wal, nullptr, true));
            g.SetTextMatrix(zeile, GridSpalte(1, kDFamilienname), s.m_strLangname);
        }
    }
    g.SetRows(zeile + 1);
    if (Layout(1).Summe() == 0) g.AutoSize(0, g.GetCols() - 1);
    g.SetRedraw(1);
    if (m_pUmgebung != nullptr) m_pUmgebung->LabelsGeaendert(1);
}

void CKursStudKern::ShowStudent()
{
    const CStudent* student = AktStudent();
    if (m_bDetailZiehen || student == nullptr) return;
    m_strDetail1 = LinguaText(6019, 1) + ":";
    m_strDetail2 = student->m_strName;
    if (student->m_strLangname != student->m_strName) m_strDetail2 += " " + student->m_strLangname;
    m_strDetail2 += " " + student->m_strVorname;
    m_bDetailStudenten = false;
    m_bDetailKurse = true;
    DetailVorbereiten(kDKursSpalten, static_cast<int>(student->m_apWahlen.size()) + 1, 1);
    CGridKern& g = m_rDetail;
    int zeile = 0;
    const auto neueZeile = [&](int daten) {
        ++zeile;
        if (zeile >= g.GetRows()) g.SetRows(zeile + 1);
        CGridErweiterung::SetRowDataInt(g, zeile, daten);
    };
    // The courses the student takes.
    const CKurs* vorher = nullptr;
    for (std::size_t i = 0; i < m_apKurse.size(); ++i) {
        const CKurs& kurs = *m_apKurse[i];
        if (m_aMarken[i] != 1) continue;
        if (vorher != nullptr && vorher->m_pUnt == kurs.m_pUnt && vorher->m_pFa == kurs.m_pFa) continue;
        vorher = &kurs;
        neueZeile(static_cast<int>(i) + 1);
        const CWal* wal = student->GetWahlFuerKurs(kurs.m_pUnt, kurs.m_pFa);
        g.SetTextMatrix(zeile, GridSpalte(1, kDKAlternativ), KsAlternativText(wal, kurs.m_pFa, false));
        if (wal != nullptr) g.SetTextMatrix(zeile, GridSpalte(1, kDStatistik), wal->m_strText);
        if (kurs.m_pUnt != nullptr) g.SetTextMatrix(zeile, GridSpalte(1, kDUnt), std::to_string(kurs.m_pUnt->m_nNummer));
        if (kurs.m_pFa != nullptr) g.SetTextMatrix(zeile, GridSpalte(1, kDFach), kurs.m_pFa->m_strName);
        if (kurs.m_pLe != nullptr) g.SetTextMatrix(zeile, GridSpalte(1, kDLehrer), kurs.GetLehrerName());
    }
    // The choices still without a course, pointing at the first course of
    // the list that would fit one of their subjects.
    for (const auto& wal : student->m_apWahlen) {
        if (wal->m_pKurs != nullptr) continue;
        neueZeile(-1);
        g.SetTextMatrix(zeile, GridSpalte(1, kDKAlternativ), KsAlternativText(wal.get(), nullptr, true));
        int daten = -1;
        for (const CWalEintrag& e : wal->m_aEintraege) {
            for (std::size_t i = 0; i < m_apKurse.size() && daten < 0; ++i) {
                const CKurs& kurs = *m_apKurse[i];
                if (kurs.m_pFa == nullptr || (student->m_pKlasse != nullptr && !kurs.HatKlasse(student->m_pKlasse))) continue;
                if (MatchWildcard(kurs.m_pFa->m_strName, KsFachName(e.m_pFa))) daten = static_cast<int>(i) + 1;
            }
            if (daten >= 0) break;
        }
        CGridErweiterung::SetRowDataInt(g, zeile, daten);
    }
    g.SetRows(zeile + 1);
    if (Layout(1).Summe() == 0) g.AutoSize(0, g.GetCols() - 1);
    g.SetRedraw(1);
    if (m_pUmgebung != nullptr) m_pUmgebung->LabelsGeaendert(1);
}

void CKursStudKern::SelectDetailRow(int zeile)
{
    CGridKern& g = m_rDetail;
    if (zeile < g.GetFixedRows() || zeile >= g.GetRows()) return;
    const int b = CGridErweiterung::GetRowDataInt(g, zeile);
    if (m_bDetailStudenten) {
        if (b < 1 || b > static_cast<int>(m_aStudenten.size())) return;
        m_nAktStudentZeile = b;
        m_nAktStudent = b - 1;
        ColourStudentRows();
        if (m_pUmgebung != nullptr) m_pUmgebung->LabelsGeaendert(2);
        m_rStudenten.SetRow(b);
        m_rStudenten.ShowCell(b, 0);
        return;
    }
    if (b < 1 || b > static_cast<int>(m_apKurse.size())) return;
    m_pAktKurs = m_apKurse[static_cast<std::size_t>(b - 1)];
    m_nAktKursZeile = b;
    ColourKursRows(true);
    if (m_pUmgebung != nullptr) m_pUmgebung->LabelsGeaendert(0);
    m_rKurse.SetRow(b);
    m_rKurse.ShowCell(b, 0);
}

void CKursStudKern::SaveDetailWidths()
{
    if (m_bDetailStudenten || m_bDetailKurse) BreitenUebernehmen(1);
}
