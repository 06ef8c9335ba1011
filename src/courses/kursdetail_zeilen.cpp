#include "courses/kursdetail_zeilen.h"

#include <string>

#include "base/texttabelle.h"
#include "courses/kursbestand.h"
#include "courses/kursdaten_pflege.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"

namespace {

constexpr int kIgnoriertText = 1006;  // line 2: "Ignore (i)"

// The course of a colliding choice: its assigned lesson and subject.
const CKurs* KollisionsKurs(const CWal& kollision)
{
    return kollision.m_pKurs != nullptr ? TheKursBestand().FindKurs(kollision.m_pKurs, kollision.m_pFa) : nullptr;
}

}  // namespace

CKursDetailZeile KursDetailKoepfe()
{
    return {LinguaText(6023, 2), LinguaText(6024, 2), LinguaText(6021, 2),  LinguaText(6020, 2),
            LinguaText(1000, 2), LinguaText(6521, 3), LinguaText(40211, 7), LinguaText(6072, 3)};
}

CKursDetailZeile KursDetailZeile(const CKurs& kurs)
{
    CKursDetailZeile zeile;
    zeile[0] = kurs.GetFachName();
    zeile[2] = kurs.GetLehrerName();
    zeile[3] = kurs.m_strName;
    zeile[5] = std::to_string(kurs.CountZugeordnete());
    if (kurs.m_pUnt != nullptr) {
        zeile[1] = std::to_string(kurs.m_pUnt->m_nNummer);
        zeile[4] = std::to_string(kurs.m_pUnt->m_nStunden);
        zeile[6] = GetBandText(kurs.m_pUnt);
    }
    return zeile;
}

std::vector<CKursDetailZeile> KursDetailZeilen(const CKursDetailAnfrage& anfrage)
{
    std::vector<CKursDetailZeile> zeilen;
    if (anfrage.m_pKurs != nullptr) {
        zeilen.push_back(KursDetailZeile(*anfrage.m_pKurs));
        if (anfrage.m_pWal == nullptr || anfrage.m_pStudent == nullptr) return zeilen;
        // The course tested as if the choice named it.
        CWalEintrag probe;
        probe.m_pKurs = anfrage.m_pKurs->m_pUnt;
        probe.m_pFa = anfrage.m_pKurs->m_pFa;
        for (const int art : kursdetail::kKollisionsArten) {
            int code = 0;
            const CWal* kollision = anfrage.m_pStudent->GetKollision(anfrage.m_pWal, &probe, &code, art);
            const CKurs* kurs = kollision != nullptr ? KollisionsKurs(*kollision) : nullptr;
            if (kurs == nullptr) continue;
            CKursDetailZeile& zeile = zeilen.emplace_back(KursDetailZeile(*kurs));
            zeile[kursdetail::kSpalteFehler] = LinguaText(code, 1);
        }
        return zeilen;
    }
    CKursDetailZeile& zeile = zeilen.emplace_back();
    if (anfrage.m_pUnt != nullptr && (anfrage.m_pUnt->m_nFlags & CUnt::kIgnoriert) != 0) {
        zeile[0] = anfrage.m_strUntName;
        zeile[1] = std::to_string(anfrage.m_pUnt->m_nNummer);
        zeile[kursdetail::kSpalteFehler] = LinguaText(kIgnoriertText, 2);
    }
    return zeilen;
}
