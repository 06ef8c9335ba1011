// The exam planning window's commands on the exam list: delete, copy,
// split, and the placeholder supervisors before the special duties.

#include <algorithm>

#include "exams/klausur.h"
#include "exams/klausurplan_kern.h"
#include "model/le.h"
#include "model/student.h"
#include "model/untdatenbank.h"

int KlausurenLoeschen(CKlausurListe& liste)
{
    int anzahl = 0;
    std::size_t letzte = 0;
    CKlausurIter iter(liste, CKlausurIter::kAuswahl);
    while (CKlausur* klausur = iter.Next()) {
        const int index = liste.Loeschen(klausur);
        if (index < 0) continue;
        letzte = static_cast<std::size_t>(index);
        ++anzahl;
    }
    if (anzahl == 0) return 0;
    // Deleting only marks the exams: the next one still shown takes over.
    liste.m_pAktuell = nullptr;
    for (std::size_t i = letzte + 1; i < liste.m_apKlausuren.size(); ++i) {
        if (!liste.m_apKlausuren[i]->m_bGeloescht) {
            liste.m_pAktuell = liste.m_apKlausuren[i].get();
            break;
        }
    }
    return anzahl;
}

CKlausur* KlausurKopieren(CKlausurListe& liste)
{
    const CKlausur* quelle = liste.m_pAktuell;
    if (quelle == nullptr) return nullptr;
    CKlausur* kopie = liste.NeueKlausur("", quelle->m_nTag, 0, 0);
    kopie->Copy(quelle);
    liste.m_pAktuell = kopie;
    return kopie;
}

CKlausur* KlausurTeilen(CKlausurListe& liste)
{
    CKlausur* quelle = liste.m_pAktuell;
    if (quelle == nullptr || quelle->m_aKurse.size() < 2) return nullptr;
    CKlausur* erste = nullptr;
    for (std::size_t i = quelle->m_aKurse.size(); i-- > 0;) {
        const CKlausurKurs& kurs = quelle->m_aKurse[i];
        CKlausur* neu = liste.NeueKlausur(quelle->m_strName, quelle->m_nTag, 0, 0);
        neu->m_nPeriode = quelle->m_nPeriode;
        neu->SetStunden(quelle->m_nErsteStunde, quelle->m_nLetzteStunde);
        neu->m_strText = quelle->m_strText;
        neu->m_strStatistik = quelle->m_strStatistik;
        neu->m_aKurse.push_back(kurs);
        for (CStudent* student : quelle->m_apStudenten) {
            if (student != nullptr && student->FindWahl(kurs.pUnt, kurs.pFach, -1) != nullptr) {
                neu->m_apStudenten.push_back(student);
            }
        }
        neu->m_aAufsichten = quelle->m_aAufsichten;
        if (erste == nullptr) erste = neu;
    }
    liste.m_pAktuell = erste;
    liste.Loeschen(quelle);
    return erste;
}

int PlatzhalterEintragen(CKlausurListe& liste)
{
    CLe* platzhalter = FindErstenPlatzhalter();
    if (platzhalter == nullptr) return 0;
    int anzahl = 0;
    CKlausurIter iter(liste, CKlausurIter::kAuswahl);
    while (CKlausur* klausur = iter.Next()) {
        for (CKlausurAufsicht& aufsicht : klausur->m_aAufsichten) {
            if (!aufsicht.apLehrer.empty()) continue;
            aufsicht.apLehrer.push_back(platzhalter);
            ++anzahl;
        }
    }
    return anzahl;
}
