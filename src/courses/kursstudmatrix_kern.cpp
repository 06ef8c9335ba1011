#include "courses/kursstudmatrix_kern.h"

#include <array>

#include "base/texttabelle.h"
#include "base/textformat.h"
#include "courses/kursbestand.h"
#include "courses/kursdaten_pflege.h"
#include "model/unt.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/undostapel.h"
#include "model/untdatenbank.h"
#include "model/wal.h"
#include "views/editsperre.h"

namespace kursstudmatrix {

namespace {

constexpr int kKsmBefehlsPruefung = 1;  // the command guard of a processing step, with its message
constexpr int kKsmStudentenLaden = 0x300;  // by class, then by long name

// The choice's entry of the course (lesson and subject); null when none.
const CWalEintrag* KsmEintrag(const CWal& wal, const CKurs& kurs)
{
    for (const CWalEintrag& eintrag : wal.m_aEintraege) {
        if (eintrag.m_pKurs == kurs.m_pUnt && (kurs.m_pFa == nullptr || eintrag.m_pFa == kurs.m_pFa)) return &eintrag;
    }
    return nullptr;
}

bool KsmZuordnen(CStudent& student, CKurs& kurs, CWal& wal, CUndoStapel& undo)
{
    bool begonnen = false;
    if (CUnt* bisher = wal.m_pKurs; bisher != nullptr) {
        CFa* fach = wal.m_pFa;
        if (!student.RemoveKurs(bisher, fach, 0)) return false;
        undo.BeginStep();
        begonnen = true;
        undo.AddUntAenderung(CUndoEintrag::kKursEntfernt, student, bisher, fach, student.IndexOfWahl(&wal));
    }
    if (student.AddKursWahl(kurs.m_pUnt, kurs.m_pFa, CStudent::kKonfliktZeigen) == nullptr) return begonnen;
    if (!begonnen) undo.BeginStep();
    // The choice was there before: undo keeps it.
    undo.AddUntAenderung(CUndoEintrag::kKursHinzu, student, kurs.m_pUnt, kurs.m_pFa, CUndoEintrag::kWahlBleibt);
    return true;
}

bool KsmFreigeben(CStudent& student, CKurs& kurs, const CWal& wal, CUndoStapel& undo)
{
    if (wal.m_aEintraege.size() < 2) return false;
    if (!student.RemoveKurs(kurs.m_pUnt, kurs.m_pFa, 0)) return false;
    undo.BeginStep();
    undo.AddKurswahl(CUndoEintrag::kKursEntfernt, student, *kurs.m_pUnt, kurs.m_pFa);
    return true;
}

bool KsmNeueWahl(CStudent& student, CKurs& kurs, CUndoStapel& undo)
{
    CWal* wal = student.AddWahl(-1);
    if (wal == nullptr) return false;
    wal->AddAlternative(kurs.m_pUnt, kurs.m_pFa, &student);
    if (student.AddKursWahl(kurs.m_pUnt, kurs.m_pFa, CStudent::kKonfliktZeigen) == nullptr) {
        student.RemoveWahl(wal);
        return false;
    }
    const int index = student.IndexOfWahl(wal);
    undo.BeginStep();
    undo.AddUntAenderung(CUndoEintrag::kWahlNeu, student, nullptr, nullptr, index);
    undo.AddUntAenderung(CUndoEintrag::kEintragHinzu, student, kurs.m_pUnt, kurs.m_pFa, index);
    undo.AddKurswahl(CUndoEintrag::kKursHinzu, student, *kurs.m_pUnt, kurs.m_pFa);
    return true;
}

}  // namespace

SZelle ZellCode(const CStudent& student, const CKurs& kurs)
{
    SZelle zelle;
    if (kurs.m_pUnt == nullptr) return zelle;
    if (student.HasUnt(kurs.m_pUnt, kurs.m_pFa)) zelle.nCode |= kZugeordnet;
    zelle.pWal = student.GetWahlFuerKurs(kurs.m_pUnt, kurs.m_pFa);
    if (zelle.pWal == nullptr) return zelle;
    zelle.nCode |= kGewaehlt;
    zelle.nWahl = student.IndexOfWahl(zelle.pWal) + 1;
    int code = 0;
    if (student.GetKollision(zelle.pWal, KsmEintrag(*zelle.pWal, kurs), &code, CStudent::kKollisionAlle) != nullptr) {
        zelle.nCode |= kKonflikt;
    }
    return zelle;
}

bool StudentSichtbar(const CStudent& student, const CKurs* filterKurs, bool nurOffene)
{
    if (filterKurs != nullptr && student.GetWahlFuerKurs(filterKurs->m_pUnt, filterKurs->m_pFa) == nullptr) return false;
    return !nurOffene || student.HatOffeneWahl();
}

int ZellAktion(CStudent& student, CKurs& kurs, int aktion, bool neueWahlenErlaubt, CUndoStapel& undo)
{
    if (!EditSperreDienste().BefehlErlaubt(kKsmBefehlsPruefung)) return kAbgelehnt;
    if (kurs.m_pUnt == nullptr) return kFehlschlag;
    if (CDbTabUser::CheckEdit(&student, CDb::kAktionStudent, CDb::kUnterStudentKurse, 2) == 0) return kAbgelehnt;
    CWal* wal = student.GetWahlFuerKurs(kurs.m_pUnt, kurs.m_pFa);
    const bool zugeordnet = student.HasUnt(kurs.m_pUnt, kurs.m_pFa);
    bool ok = false;
    switch (LoeseAktion(aktion, zugeordnet, wal != nullptr, neueWahlenErlaubt)) {
    case kZuordnen: ok = KsmZuordnen(student, kurs, *wal, undo); break;
    case kFreigeben: ok = KsmFreigeben(student, kurs, *wal, undo); break;
    case kNeueWahl: ok = KsmNeueWahl(student, kurs, undo); break;
    case kAktualisieren: ok = true; break;
    default: break;
    }
    return ok ? kAusgefuehrt : kFehlschlag;
}

std::vector<std::string> DetailZeilen(const CStudent* student, const CKurs* kurs)
{
    std::vector<std::string> zeilen;
    if (student == nullptr || kurs == nullptr || kurs->m_pUnt == nullptr) return zeilen;
    const CWal* wal = student->GetWahlFuerKurs(kurs->m_pUnt, kurs->m_pFa);
    zeilen.push_back(FormatText("%s\t%d\t%s\t%s", kurs->GetFachName().c_str(), kurs->m_pUnt->m_nNummer,
                                wal != nullptr ? wal->m_strText.c_str() : "", GetBandText(kurs->m_pUnt).c_str()));
    if (wal == nullptr) return zeilen;
    const CWalEintrag* eintrag = KsmEintrag(*wal, *kurs);
    constexpr std::array kPruefungen{CStudent::kKonfliktGleicherKurs, CStudent::kKonfliktBand,
                                     CStudent::kKonfliktTeilung, CStudent::kKonfliktKollision};
    for (const int art : kPruefungen) {
        int code = 0;
        const CWal* anderer = student->GetKollision(wal, eintrag, &code, art);
        if (anderer == nullptr || anderer->m_pKurs == nullptr) continue;
        const CKurs* andererKurs = TheKursBestand().FindKurs(anderer->m_pKurs, anderer->m_pFa);
        if (andererKurs == nullptr) continue;
        zeilen.push_back(FormatText("%s\t%d\t%s\t%s\t%s", andererKurs->GetFachName().c_str(), anderer->m_pKurs->m_nNummer,
                                    anderer->m_strText.c_str(), GetBandText(anderer->m_pKurs).c_str(),
                                    code != 0 ? LinguaText(code, 1).c_str() : ""));
    }
    return zeilen;
}

}  // namespace kursstudmatrix

void CKursStudMatrixDaten::LoadKurse()
{
    const int filter = m_pKlasse != nullptr ? kursbestand::kKlasse : kursbestand::kJahrgang;
    m_apKurse = TheKursBestand().FillKurse(filter | kursbestand::kSortFachIndex, m_pKlasse, m_nJahrgang);
}

void CKursStudMatrixDaten::LoadStudenten()
{
    const int filter = m_pKlasse != nullptr ? kursbestand::kStudentKlasse : kursbestand::kStudentJahrgang;
    m_apStudenten = TheKursBestand().FillStudenten(filter | kursstudmatrix::kKsmStudentenLaden, m_pKlasse, m_nJahrgang);
}
