#include "courses/kurswahl_kurse.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "courses/kurs_marken.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/undostapel.h"
#include "model/unt.h"
#include "model/wal.h"

CKurswahlKursZeile KurswahlKursKoepfe()
{
    return {LinguaText(6023, 2), LinguaText(6521, 3), LinguaText(6021, 2),
            LinguaText(6024, 2), LinguaText(1000, 2), LinguaText(6020, 2)};
}

CKurswahlKursZeile KurswahlKursZeile(const CKurs& kurs)
{
    CKurswahlKursZeile zeile;
    zeile[0] = kurs.GetFachName();
    zeile[1] = std::to_string(kurs.CountZugeordnete());
    zeile[2] = kurs.GetLehrerName();
    if (kurs.m_pUnt != nullptr) {
        zeile[3] = std::to_string(kurs.m_pUnt->m_nNummer);
        zeile[4] = std::to_string(kurs.m_pUnt->m_nStunden);
    }
    zeile[5] = kurs.m_strName;
    return zeile;
}

int KurswahlKurseFuellen(const std::vector<CKurs*>& kurse, CStudent* student, std::vector<CKurs*>& liste)
{
    liste.clear();
    if (student == nullptr) {
        liste = kurse;
        return 0;
    }
    const int spalten = MarkKurseFuerStudent(kurse, *student, kursmarken::kMarkieren);
    std::copy_if(kurse.begin(), kurse.end(), std::back_inserter(liste), [](const CKurs* kurs) {
        return (kurs->m_nFlags & (CKurs::kImFach | CKurs::kFachMoeglich)) == 0;
    });
    return spalten;
}

bool KursPasstInWahl(const CStudent& student, const CWal* zeile, const CKurs& kurs)
{
    CWalEintrag probe;
    probe.m_pKurs = kurs.m_pUnt;
    probe.m_pFa = kurs.m_pFa;
    return student.GetKollision(zeile, &probe, nullptr, CStudent::kKollisionAlle) == nullptr;
}

int KurswahlZeilenFreigeben(CStudent& student, const std::vector<CWal*>& zeilen, CUndoStapel* undo)
{
    int freigegeben = 0;
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it) {
        CWal* wal = *it;
        if (wal == nullptr || wal->m_pKurs == nullptr || wal->m_aEintraege.size() < 2) continue;
        CUnt* kurs = wal->m_pKurs;
        CFa* fach = wal->m_pFa;
        const int index = student.IndexOfWahl(wal);
        if (!student.RemoveKurs(kurs, fach, 0)) continue;
        ++freigegeben;
        if (undo != nullptr) undo->AddUntAenderung(CUndoEintrag::kKursEntfernt, student, kurs, fach, index);
    }
    return freigegeben;
}
