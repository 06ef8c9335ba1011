#include "courses/kursliste_auswahl.h"

#include <algorithm>
#include <cstdio>

#include "courses/kursbestand.h"
#include "courses/kursliste_berichte.h"
#include "courses/kursstud_fenster.h"
#include "courses/studbelegungsbericht.h"
#include "courses/studentkursmatrix.h"
#include "grid/elementauswahl.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"

std::vector<CStudent*> KursDruckStudenten(const CKla* klasse, int jahrgang)
{
    if (klasse != nullptr) return TheKursBestand().FillStudenten(kursbestand::kStudentKlasse, klasse, 0);
    if (jahrgang > 0) return TheKursBestand().FillStudenten(kursbestand::kStudentJahrgang, nullptr, jahrgang);
    return TheKursBestand().FillStudenten(0, nullptr, 0);
}

std::vector<CKurs*> KursDruckKurse(const CKla* klasse, int jahrgang, bool jeFach)
{
    TheKursBestand().EnsureKurse();
    const int flags = klasse != nullptr ? kursbestand::kKlasse : (jahrgang > 0 ? kursbestand::kJahrgang : kursbestand::kAlle);
    std::vector<CKurs*> kurse = TheKursBestand().FillKurse(flags, klasse, jahrgang);
    if (jeFach) {
        std::vector<const CFa*> faecher;
        std::erase_if(kurse, [&faecher](const CKurs* k) {
            if (std::find(faecher.begin(), faecher.end(), k->m_pFa) != faecher.end()) return true;
            faecher.push_back(k->m_pFa);
            return false;
        });
    }
    return kurse;
}

std::vector<CStudent*> KursDruckAbgleichen(std::vector<CStudent*>& auswahl, const std::vector<CStudent*>& angeboten)
{
    std::vector<CStudent*> behalten;
    for (CStudent* s : angeboten) {
        if (auswahl.empty() || std::find(auswahl.begin(), auswahl.end(), s) != auswahl.end()) behalten.push_back(s);
    }
    auswahl = behalten;
    return behalten;
}

std::vector<CKurs*> KursDruckAbgleichen(std::vector<CKursSchluessel>& auswahl, const std::vector<CKurs*>& angeboten)
{
    std::vector<CKurs*> behalten;
    for (CKurs* k : angeboten) {
        const CKursSchluessel schluessel{k->m_pUnt, k->m_pFa};
        if (auswahl.empty() || std::find(auswahl.begin(), auswahl.end(), schluessel) != auswahl.end()) behalten.push_back(k);
    }
    auswahl.clear();
    for (const CKurs* k : behalten) auswahl.emplace_back(k->m_pUnt, k->m_pFa);
    return behalten;
}

std::vector<std::string> KursDruckNamen(const std::vector<CKurs*>& kurse)
{
    std::vector<std::string> namen;
    for (const CKurs* k : kurse)
        namen.push_back(k->GetFachName() + " (" + std::to_string(k->m_pUnt != nullptr ? k->m_pUnt->m_nNummer : 0) + ")");
    return namen;
}

std::string KursDruckAuswahlText(char art, std::size_t gewaehlt, std::size_t gesamt)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s: %d/%d", CElementAuswahl::ArtText(art).c_str(), static_cast<int>(gewaehlt),
                  static_cast<int>(gesamt));
    return text;
}

std::vector<CIntPaar> KursDruckFelder(const CObjListe& liste)
{
    std::vector<CIntPaar> felder;
    for (int i = 0; i < liste.GetSize(); ++i) felder.push_back(liste[i]);
    return felder;
}

std::unique_ptr<CBericht> KursListeErzeugen(int art, const CFensterKursStud& fenster, const std::vector<CKurs*>& kurse,
                                            const std::vector<CStudent*>& studenten, const CSeitenLayout* layout,
                                            const CSchrift* schrift, const CKursStudKern* kern)
{
    CKursListenWerte werte;
    werte.kurse = kurse;
    werte.studenten = studenten;
    werte.strStatistik = fenster.m_strStatistik;
    switch (art) {
        case 0:
            werte.felder = KursDruckFelder(fenster.m_KursFelder);
            werte.nListenProSeite = fenster.m_nKurslistenProSeite;
            werte.bNachKlassen = fenster.m_bNachKlassen;
            werte.bStudentStatistik = fenster.m_bStudentStatistik;
            werte.bWahlStatistik = fenster.m_bWahlStatistik0;
            werte.bNachLangname = fenster.m_bNachLangname;
            return std::make_unique<CKursStudentenListe>(werte, layout, schrift);
        case 1:
            werte.felder = KursDruckFelder(fenster.m_StudentFelder);
            werte.nListenProSeite = fenster.m_nStudentlistenProSeite;
            werte.bMitUntNummer = fenster.m_bMitUntNummer;
            werte.bNurKurswahlen = fenster.m_bNurKurswahlen;
            werte.bWahlStatistik = fenster.m_bWahlStatistik1;
            return std::make_unique<CStudentenKursListe>(werte, layout, schrift);
        case 4:
            werte.nProZeile = fenster.m_nNamenListe4;
            return std::make_unique<CStudentenKurzListe>(werte, layout, schrift);
        case 5:
            werte.nProZeile = fenster.m_nNamenListe5;
            return std::make_unique<CKursKurzListe>(werte, layout, schrift);
        case 6: return std::make_unique<CStudBelegungsBericht>(layout, schrift, fenster.m_pKlasse, fenster.m_nJahrgang);
        case 7:
            werte.nProZeile = fenster.m_nNamenListe7;
            werte.strStatistik.clear();  // the collision list takes neither filter nor course selection
            return std::make_unique<CStudentenKollisionsListe>(werte, layout, schrift);
        case 8: return std::make_unique<CKursStudentenUebersicht>(werte, layout, schrift);
        case 9: {
            auto matrix = std::make_unique<CStudentKursMatrix>(layout, schrift);
            for (CStudent* s : studenten) matrix->AddStudent(s);
            // One column per lesson, also where a lesson is the course of several subjects.
            std::vector<CUnt*> unterrichte;
            for (const CKurs* k : kurse) {
                if (k == nullptr || k->m_pUnt == nullptr) continue;
                if (std::find(unterrichte.begin(), unterrichte.end(), k->m_pUnt) != unterrichte.end()) continue;
                unterrichte.push_back(k->m_pUnt);
                matrix->AddKurs(k->m_pUnt);
            }
            return matrix;
        }
        case 2:
        case 3:
            if (kern == nullptr) return nullptr;
            return std::make_unique<CKursAnsichtListe>(werte, *kern, art == 2 ? CKursAnsichtListe::kKurse : CKursAnsichtListe::kStudenten,
                                                       layout, schrift);
        default: return nullptr;
    }
}
