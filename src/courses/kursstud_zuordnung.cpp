// The assignment edits of the course/student window.

#include "courses/kursstud_zuordnung.h"

#include <algorithm>

#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "base/ziehinfo.h"
#include "courses/kurs_marken.h"
#include "courses/kursbestand.h"
#include "courses/kursdaten_pflege.h"
#include "courses/kursdaten_refresh.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstud_kern.h"
#include "courses/wahl_operationen.h"
#include "grid/griderweiterung.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/undostapel.h"
#include "model/wal.h"
#include "views/editsperre.h"

namespace {

constexpr int kZuordnungGuard = 1;        // the command guard of a processing step
constexpr int kMeldungReserve = 40202;    // "Bei %d Studenten wurden Reservekurse zugeordnet."
constexpr int kAktionKurseEntfernen = 26;
constexpr int kKollisionGleicherKurs = 2;


bool Nimmt(const CStudent& student, const CKurs& kurs) { return student.HasUnt(kurs.m_pUnt, kurs.m_pFa); }

}  // namespace

std::string kurszuordnung::ZiehText(const std::string& kopf, const std::vector<std::string>& namen)
{
    std::string text;
    if (!kopf.empty()) text = kopf + ": " + std::to_string(namen.size()) + "\n";
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i == kurszuordnung::kZiehNamen) {
            text += "...";
            break;
        }
        text += namen[i] + "\n";
    }
    return text;
}

CKursZuordnung::CKursZuordnung(CFensterKursStud& fenster, CKursStudKern& kern)
    : m_rFenster(fenster), m_rKern(kern), m_pAblehnung(std::make_unique<CNachfrageObj>(0, 48))
{
}

CKursZuordnung::~CKursZuordnung() = default;

int CKursZuordnung::AssignStudent(CKurs& kurs, CStudentZeile& zeile, int pruefFlags)
{
    if (!EditSperreDienste().BefehlErlaubt(kZuordnungGuard)) return 0;
    CStudent& student = *zeile.pStudent;
    if (kurs.m_pUnt == nullptr || student.AddKursWahl(kurs.m_pUnt, kurs.m_pFa, pruefFlags) == nullptr) return 0;
    MarkDokumentGeaendert();
    m_rFenster.m_Undo.AddKurswahl(CUndoEintrag::kKursHinzu, student, *kurs.m_pUnt, kurs.m_pFa);
    if (&kurs == m_rKern.AktKurs()) zeile.nFlags |= 1U;
    return 1;
}

int CKursZuordnung::UnassignStudent(CKurs& kurs, CStudentZeile& zeile)
{
    if (!EditSperreDienste().BefehlErlaubt(kZuordnungGuard)) return 1;
    CStudent& student = *zeile.pStudent;
    if (kurs.m_pUnt != nullptr && student.RemoveKurs(kurs.m_pUnt, kurs.m_pFa, 1)) {
        MarkDokumentGeaendert();
        m_rFenster.m_Undo.AddKurswahl(CUndoEintrag::kKursEntfernt, student, *kurs.m_pUnt, kurs.m_pFa);
    }
    if (&kurs == m_rKern.AktKurs()) zeile.nFlags &= ~1U;
    return 0;
}

void CKursZuordnung::SetKursZuordnung(CKurs& kurs, CStudentZeile& zeile, int flags)
{
    if (Nimmt(*zeile.pStudent, kurs)) {
        if ((flags & kurszuordnung::kAufheben) != 0) UnassignStudent(kurs, zeile);
    } else if ((flags & kurszuordnung::kZuordnen) != 0) {
        AssignStudent(kurs, zeile, kurszuordnung::kPruefungZeigen);
    }
}

CStudentZeile* CKursZuordnung::StudentZeile(int zeile)
{
    const int index = CGridErweiterung::GetRowDataInt(m_rKern.Grid(2), zeile);
    if (zeile < 1 || index < 0 || index >= static_cast<int>(m_rKern.m_aStudenten.size())) return nullptr;
    return &m_rKern.m_aStudenten[static_cast<std::size_t>(index)];
}

CStudentZeile* CKursZuordnung::ZeileVon(const CStudent* student)
{
    for (CStudentZeile& z : m_rKern.m_aStudenten) {
        if (z.pStudent == student) return &z;
    }
    return nullptr;
}

CKurs* CKursZuordnung::KursZeile(int zeile) const
{
    const int index = CGridErweiterung::GetRowDataInt(m_rKern.Grid(0), zeile);
    const auto& kurse = m_rKern.Kurse();
    if (zeile < 1 || index < 0 || index >= static_cast<int>(kurse.size())) return nullptr;
    return kurse[static_cast<std::size_t>(index)];
}

bool CKursZuordnung::KursDoppelklick(int zeile)
{
    CStudent* student = m_rKern.AktStudent();
    CKurs* kurs = KursZeile(zeile);
    CStudentZeile* z = ZeileVon(student);
    if (student == nullptr || kurs == nullptr || z == nullptr) return false;
    if (CDbTabUser::CheckEdit(student, CDb::kAktionStudent, CDb::kUnterStudentKurse, 2) == 0) return false;
    m_rFenster.m_Undo.BeginStep();
    if (Nimmt(*student, *kurs)) {
        UnassignStudent(*kurs, *z);
    } else {
        AssignStudent(*kurs, *z, kurszuordnung::kPruefungZeigen);
    }
    if (m_rFenster.m_nPin == 2) {
        m_rKern.ComputeStudentMarks(student);
        m_rKern.FillKursRow(zeile);
        m_rKern.ColourKursRows(false);
        m_rKern.ShowStudent();
        m_rFenster.SetActiveList(2);
    } else {
        m_rKern.SelectKurs(zeile, true);
    }
    return true;
}

bool CKursZuordnung::StudentDoppelklick(int zeile)
{
    CKurs* kurs = m_rKern.AktKurs();
    CStudentZeile* z = StudentZeile(zeile);
    if (kurs == nullptr || z == nullptr) return false;
    if (CDbTabUser::CheckEdit(z->pStudent, CDb::kAktionStudent, CDb::kUnterStudentKurse, 2) == 0) return false;
    m_rFenster.m_Undo.BeginStep();
    if (Nimmt(*z->pStudent, *kurs)) {
        UnassignStudent(*kurs, *z);
    } else {
        AssignStudent(*kurs, *z, kurszuordnung::kPruefungZeigen);
    }
    if (m_rFenster.m_nPin == 1) {
        m_rKern.ColourStudentRows();
        m_rKern.ShowKurs();
        m_rFenster.SetActiveList(1);
    } else {
        m_rKern.SelectStudent(zeile, true);
    }
    return true;
}

void CKursZuordnung::MarkRows(int flags)
{
    if ((flags & 0x13) != 0) m_rKern.m_nMarkierteKurse = 0;
    if ((flags & 0x1c) != 0) m_rKern.m_nMarkierteStudenten = 0;
    const auto setRowMark = [this, flags](int liste, int zeile, bool treffer, std::uint8_t* markFlags, int zaehlFlag) {
        CGridKern& g = m_rKern.Grid(liste);
        int gewollt = grid::kHakenLeer;
        if ((flags & 0x1a) == 0 && treffer) {
            gewollt = grid::kHakenGesetzt;
            ++(zaehlFlag == 1 ? m_rKern.m_nMarkierteKurse : m_rKern.m_nMarkierteStudenten);
        }
        const int spalte = m_rKern.GridSpalte(liste, kursstud::kMarkiertSpalte);
        if (zeile == 0 || g.GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsInt() == gewollt) return;
        g.SetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte, gewollt);
        if (markFlags == nullptr) return;
        *markFlags = static_cast<std::uint8_t>(gewollt == grid::kHakenGesetzt ? (*markFlags | CKurs::kMarkiert)
                                                                              : (*markFlags & ~CKurs::kMarkiert));
    };
    if ((flags & (kurszuordnung::kStudentenDesKurses | kurszuordnung::kStudentMarkenWeg)) == 0) {
        CGridKern& g = m_rKern.Grid(0);
        g.SetRedraw(0);
        for (int z = 1; z < g.GetRows(); ++z) {
            CKurs* kurs = KursZeile(z);
            if (kurs == nullptr) continue;
            const int index = CGridErweiterung::GetRowDataInt(g, z);
            setRowMark(0, z, m_rKern.Marken()[static_cast<std::size_t>(index)] == 1, &kurs->m_nFlags, 1);
        }
        g.SetRedraw(1);
        if (m_rKern.m_pUmgebung != nullptr) m_rKern.m_pUmgebung->LabelsGeaendert(0);
    }
    if ((flags & (kurszuordnung::kKurseDesStudenten | kurszuordnung::kKursMarkenWeg)) != 0) return;
    CGridKern& g = m_rKern.Grid(2);
    g.SetRedraw(0);
    for (int z = 1; z < g.GetRows(); ++z) {
        CStudentZeile* zeile = StudentZeile(z);
        if (zeile == nullptr) continue;
        setRowMark(2, z, (zeile->nFlags & 1U) != 0, &zeile->pStudent->m_nFlags1, 4);
    }
    g.SetRedraw(1);
    if (m_rKern.m_pUmgebung != nullptr) m_rKern.m_pUmgebung->LabelsGeaendert(2);
}

void CKursZuordnung::AssignMarked(int flags)
{
    m_rFenster.m_Undo.BeginStep();
    CGridKern& kurse = m_rKern.Grid(0);
    CGridKern& studenten = m_rKern.Grid(2);
    const int kursZeile = kurse.GetRow();
    const int studentZeile = studenten.GetRow();
    const auto angehakt = [this](int liste, int z) {
        const int spalte = m_rKern.GridSpalte(liste, kursstud::kMarkiertSpalte);
        return m_rKern.Grid(liste).GetCell(grid::Zelle::Haken, z, spalte, z, spalte).AlsInt() == grid::kHakenGesetzt;
    };
    if ((flags & (kurszuordnung::kStudentZuKursen | kurszuordnung::kStudentAusKursen)) != 0) {
        CStudentZeile* aktuell = ZeileVon(m_rKern.AktStudent());
        if (aktuell == nullptr) return;
        kurse.SetRedraw(0);
        for (int z = 1; z < kurse.GetRows(); ++z) {
            CKurs* kurs = KursZeile(z);
            if (kurs == nullptr || !angehakt(0, z)) continue;
            SetKursZuordnung(*kurs, *aktuell, (flags & kurszuordnung::kStudentZuKursen) != 0 ? kurszuordnung::kZuordnen : kurszuordnung::kAufheben);
        }
        kurse.SetRedraw(1);
        m_rKern.SelectStudent(studentZeile, true);
        return;
    }
    CKurs* kurs = m_rKern.AktKurs();
    if (kurs == nullptr) return;
    studenten.SetRedraw(0);
    for (int z = 1; z < studenten.GetRows(); ++z) {
        CStudentZeile* zeile = StudentZeile(z);
        if (zeile == nullptr || !angehakt(2, z)) continue;
        const bool nimmt = Nimmt(*zeile->pStudent, *kurs);
        if ((flags & kurszuordnung::kStudentenZuKurs) != 0 && !nimmt) AssignStudent(*kurs, *zeile, kurszuordnung::kPruefungZeigen);
        if ((flags & kurszuordnung::kStudentenAusKurs) != 0 && nimmt) UnassignStudent(*kurs, *zeile);
    }
    studenten.SetRedraw(1);
    m_rKern.SelectKurs(kursZeile, true);
}

void CKursZuordnung::Abgelehnt(const CStudent& student)
{
    if (std::ranges::find(m_apGemeldet, &student) != m_apGemeldet.end()) return;
    m_apGemeldet.push_back(&student);
    m_pAblehnung->AskFor(&student, CNachfrageKontext::GetText());
}

void CKursZuordnung::ListenAuffrischen(CStudent* student, bool detailKurs)
{
    m_rKern.ComputeStudentMarks(student);
    m_rKern.ColourKursRows(false);
    m_rKern.ColourStudentRows();
    if (detailKurs) {
        m_rKern.ShowKurs();
    } else {
        m_rKern.ShowStudent();
    }
}

void CKursZuordnung::AssignSelected(bool zuordnen)
{
    if (CDbTabUser::CheckRecht(kurszuordnung::kRechtKursplanung, 0) == 0) return;
    m_rFenster.m_Undo.BeginStep();
    m_apGemeldet.clear();
    const CGridKern& kurse = m_rKern.Grid(0);
    const CGridKern& studenten = m_rKern.Grid(2);
    for (int k = 0; k < kurse.GetSelectedRows(); ++k) {
        CKurs* kurs = KursZeile(kurse.GetSelectedRow(k));
        if (kurs == nullptr) continue;
        for (int s = 0; s < studenten.GetSelectedRows(); ++s) {
            CStudentZeile* zeile = StudentZeile(studenten.GetSelectedRow(s));
            if (zeile == nullptr) continue;
            const bool nimmt = Nimmt(*zeile->pStudent, *kurs);
            if (zuordnen && !nimmt) {
                if (AssignStudent(*kurs, *zeile, 0) == 0) Abgelehnt(*zeile->pStudent);
            } else if (!zuordnen && nimmt) {
                UnassignStudent(*kurs, *zeile);
            }
        }
    }
    ListenAuffrischen(m_rKern.AktStudent(), m_rFenster.m_nAktiveListe == 1);
}

bool CKursZuordnung::ZiehenFuellen(int liste, CDragInfo& drag) const
{
    const CGridKern& g = m_rKern.Grid(liste);
    const auto& kurse = m_rKern.Kurse();
    const auto& studenten = m_rKern.Studenten();
    for (int i = 0; i < g.GetSelectedRows(); ++i) {
        const int zeile = g.GetSelectedRow(i);
        int index = CGridErweiterung::GetRowDataInt(g, zeile);
        if (liste == 1) {
            if (index < 1) continue;
            --index;
        }
        const bool kursListe = liste == 0 || (liste == 1 && m_rKern.IsDetailKurse());
        if (kursListe && index >= 0 && index < static_cast<int>(kurse.size())) {
            const CKurs* kurs = kurse[static_cast<std::size_t>(index)];
            drag.AddObject(kurs, kurs->GetFachName());
        } else if (!kursListe && index >= 0 && index < static_cast<int>(studenten.size())) {
            const CStudentZeile& z = studenten[static_cast<std::size_t>(index)];
            drag.AddObject(&z, z.pStudent->m_strName);
        }
    }
    return !drag.GetObjects().empty();
}

void CKursZuordnung::DropAufKurs(int zeile, const CDragInfo& drag)
{
    CKurs* kurs = KursZeile(zeile);
    if (kurs == nullptr || drag.GetKind() != kurszuordnung::kZiehStudenten) return;
    m_rFenster.m_Undo.BeginStep();
    m_apGemeldet.clear();
    for (const auto& [objekt, name] : drag.GetObjects()) {
        auto* z = ZeileVon(static_cast<const CStudentZeile*>(objekt)->pStudent);
        if (z == nullptr || Nimmt(*z->pStudent, *kurs)) continue;
        if (AssignStudent(*kurs, *z, 0) == 0) Abgelehnt(*z->pStudent);
    }
    ListenAuffrischen(m_rKern.AktStudent(), m_rFenster.m_nPin == 1);
}

void CKursZuordnung::DropAufStudent(int zeile, const CDragInfo& drag)
{
    CStudentZeile* z = StudentZeile(zeile);
    if (z == nullptr || drag.GetKind() != kurszuordnung::kZiehKurse) return;
    m_rFenster.m_Undo.BeginStep();
    m_apGemeldet.clear();
    for (const auto& [objekt, name] : drag.GetObjects()) {
        auto* kurs = const_cast<CKurs*>(static_cast<const CKurs*>(objekt));
        if (Nimmt(*z->pStudent, *kurs)) continue;
        if (AssignStudent(*kurs, *z, 0) == 0) Abgelehnt(*z->pStudent);
    }
    ListenAuffrischen(z->pStudent, m_rFenster.m_nPin != 2);
}

void CKursZuordnung::DropAufDetail(const CDragInfo& drag)
{
    m_rFenster.m_Undo.BeginStep();
    CStudent* letzter = nullptr;
    if (drag.GetKind() == kurszuordnung::kZiehStudenten) {
        CKurs* kurs = m_rKern.AktKurs();
        if (kurs != nullptr) {
            for (const auto& [objekt, name] : drag.GetObjects()) {
                CStudentZeile* z = ZeileVon(static_cast<const CStudentZeile*>(objekt)->pStudent);
                if (z == nullptr) continue;
                letzter = z->pStudent;
                if (Nimmt(*z->pStudent, *kurs)) UnassignStudent(*kurs, *z);
            }
        }
    } else if (CStudentZeile* z = ZeileVon(m_rKern.AktStudent()); z != nullptr && drag.GetKind() == kurszuordnung::kZiehKurse) {
        for (const auto& [objekt, name] : drag.GetObjects()) {
            auto* kurs = const_cast<CKurs*>(static_cast<const CKurs*>(objekt));
            letzter = z->pStudent;
            if (Nimmt(*z->pStudent, *kurs)) UnassignStudent(*kurs, *z);
        }
    }
    m_rKern.m_bDetailZiehen = false;
    ListenAuffrischen(letzter, m_rKern.IsDetailStudenten());
}

std::string CKursZuordnung::KursAbsage()
{
    if (CDbTabUser::CheckRecht(kurszuordnung::kRechtKursplanung, 0) == 0) return {};
    CKurs* kurs = KursZeile(m_rKern.Grid(0).GetRow());
    if (kurs == nullptr || kurs->m_pUnt == nullptr) return {};
    CUnt& unt = *kurs->m_pUnt;
    const int zeile = m_rKern.Grid(0).GetRow();
    if ((unt.m_nFlags & kurszuordnung::kAbgesagt) != 0) {
        unt.m_nFlags &= ~kurszuordnung::kAbgesagt;
        m_rKern.ColourKursRow(zeile, false);
        return {};
    }
    unt.m_nFlags |= kurszuordnung::kAbgesagt | kurszuordnung::kAbsageSpur;
    m_rKern.FillKursRow(zeile);
    m_rKern.ColourKursRow(zeile, false);
    int verschoben = 0;
    std::string namen;
    CStudentIter iter;
    NextStudent(iter, kStudentStart);
    while (CStudent* student = NextStudent(iter, 0)) {
        CWal* wal = student->GetWahlFuerKurs(&unt, kurs->m_pFa);
        if (wal == nullptr) continue;
        for (std::size_t i = 1; i < wal->m_aEintraege.size(); ++i) {
            const CWalEintrag eintrag = wal->m_aEintraege[i];
            if (eintrag.m_pKurs == nullptr || (eintrag.m_pKurs->m_nFlags & kurszuordnung::kAbgesagt) != 0) continue;
            int code = 0;
            if (student->GetKollision(wal, &wal->m_aEintraege[i], &code, kKollisionGleicherKurs) != nullptr) continue;
            student->RemoveKurs(&unt, kurs->m_pFa, 0);
            wal->RemoveAlternative(&unt, kurs->m_pFa, student);
            // The reserve is one of the choice's alternatives already: it is
            // appended only where it is missing, so no entry stands twice.
            if (wal->FindAlternative(eintrag.m_pKurs, eintrag.m_pFa) == nullptr) {
                wal->AddAlternative(eintrag.m_pKurs, eintrag.m_pFa, student);
            }
            student->AddKursWahl(eintrag.m_pKurs, eintrag.m_pFa, 0);
            if (!namen.empty()) namen += ", ";
            namen += student->m_strName;
            ++verschoben;
            break;
        }
    }
    std::string text;
    if (verschoben > 0) {
        text = FormatLinguaText(kMeldungReserve, 1, verschoben) + "\n(" + namen + ")";
        ShowMeldungText(text, MB_ICONINFORMATION);
    }
    return text;
}

void CKursZuordnung::RemoveKurse()
{
    if (CDbTabUser::CheckRecht(kurszuordnung::kRechtKursplanung, 0) == 0) return;
    const CDbAktionsKlammer aktion(kAktionKurseEntfernen);
    std::vector<CUnt*> unterrichte;
    std::vector<CElement*> faecher;
    const CGridKern& g = m_rKern.Grid(0);
    for (int z = 1; z < g.GetRows(); ++z) {
        const CKurs* kurs = g.GetIsSelected(z) ? KursZeile(z) : nullptr;
        if (kurs == nullptr || kurs->m_pUnt == nullptr) continue;
        unterrichte.push_back(kurs->m_pUnt);
        faecher.push_back(kurs->m_pFa);
    }
    RemoveKurseAusWahlen(unterrichte, &faecher);
    TheKursBestand().RebuildKurse();
    m_rKern.OnReloadKurse();
}

void CKursZuordnung::CopyToParallelKurse()
{
    if (!EditSperreDienste().BefehlErlaubt(kZuordnungGuard) || CDbTabUser::CheckRecht(kurszuordnung::kRechtKursplanung, 0) == 0) return;
    std::vector<CKurs*> kurse = TheKursBestand().FillKurse(kursbestand::kAlle, nullptr, 0);
    ResetKursMarks(kurse);
    for (CKurs* p : kurse) {
        if (p->CountZugeordnete() <= 0 || p->m_pUnt == nullptr || p->m_pUnt->m_pSchueler == nullptr) continue;
        p->m_nMarke = 1;
        for (CKurs* q : kurse) {
            if (q == p || q->m_nMarke == 1 || q->m_pFa != p->m_pFa || q->m_pUnt == nullptr) continue;
            const bool gemeinsam = std::ranges::any_of(p->m_apKla, [q](const CKla* kla) {
                return std::ranges::find(q->m_apKla, kla) != q->m_apKla.end();
            });
            if (!gemeinsam || q->CountZugeordnete() > 0) continue;
            const std::vector<CStudent*> liste = p->m_pUnt->m_pSchueler->m_apStudenten;
            for (CStudent* student : liste) {
                if (student == nullptr || student->FindKursWahl(*p, -1) == nullptr) continue;
                student->AddKursWahl(q->m_pUnt, q->m_pFa, 0);
            }
        }
    }
    RefreshKursDaten();
    MarkDokumentGeaendert();
}
