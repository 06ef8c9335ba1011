#include "schulgenerator/kurs_generator.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"

namespace {

template <class T>
std::vector<T*> ElementeDerArt(char art)
{
    std::vector<T*> elemente;
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return elemente;
    for (const auto& element : liste->Elemente()) {
        if (auto* e = dynamic_cast<T*>(element.get()); e != nullptr && !e->IsGeloescht() && e->m_strName != "?") elemente.push_back(e);
    }
    return elemente;
}

void NimmAuf(std::vector<CUnt*>& unterrichte, CUnt* unt)
{
    if (std::find(unterrichte.begin(), unterrichte.end(), unt) == unterrichte.end()) unterrichte.push_back(unt);
}

// A course lesson of the classes with `zeilen` lines, subject and teacher
// of line l taken from position start + l of their lists.
CUnt* NeuerKursUnterricht(const std::vector<CKla*>& klassen, const std::vector<CFa*>& faecher,
                          const std::vector<CLe*>& lehrer, int start, int zeilen)
{
    CUnt& unt = *TheUntListe().NewUnt();
    unt.AssignNr(0);
    unt.m_nStunden = 3;
    unt.m_apKla = klassen;
    for (CKla* kla : klassen) NimmAuf(kla->m_apUnterrichte, &unt);
    for (int l = 0; l < zeilen; ++l) {
        CFa* fa = faecher[static_cast<std::size_t>(start + l) % faecher.size()];
        CLe* le = lehrer[static_cast<std::size_t>(start + l) % lehrer.size()];
        unt.m_apFa.push_back(fa);
        unt.m_apLe.push_back(le);
        NimmAuf(le->m_apUnterrichte, &unt);
        CKoppZeile zeile;
        zeile.m_nFaIndex = static_cast<std::uint8_t>(unt.m_apFa.size());
        zeile.m_nLeIndex = static_cast<std::uint8_t>(unt.m_apLe.size());
        for (std::size_t k = 1; k <= klassen.size(); ++k) zeile.m_aKlaIndex.push_back(static_cast<std::uint8_t>(k));
        unt.m_aKoppZeilen.push_back(zeile);
    }
    unt.m_pSchueler = std::make_unique<CUntSchueler>();
    return &unt;
}

}  // namespace

std::vector<CUnt*> ErzeugeKursStudenten(std::uint32_t seed, const KursGroesse& groesse)
{
    std::mt19937 zufall(seed);
    std::vector<CKla*> klassen = ElementeDerArt<CKla>('K');
    const std::vector<CFa*> faecher = ElementeDerArt<CFa>('F');
    const std::vector<CLe*> lehrer = ElementeDerArt<CLe>('L');
    std::vector<CUnt*> kurse;
    if (klassen.empty() || faecher.size() < 3 || lehrer.size() < 3) return kurse;
    const auto ober = static_cast<std::size_t>(std::clamp(groesse.oberKlassen, 1, static_cast<int>(klassen.size())));
    klassen.erase(klassen.begin(), klassen.end() - static_cast<std::ptrdiff_t>(ober));

    for (int i = 0; i < groesse.kursUnterrichte; ++i) kurse.push_back(NeuerKursUnterricht(klassen, faecher, lehrer, i * 3, 1 + i % std::max(1, groesse.hoechstZeilen)));

    CElListe* liste = TheDaten().GetListe('T');
    const int wahlen = std::min(groesse.wahlen, static_cast<int>(kurse.size()));
    std::vector<std::size_t> reihe(kurse.size());
    for (int s = 0; s < groesse.studenten && liste != nullptr; ++s) {
        auto* student = dynamic_cast<CStudent*>(liste->Add(CElListe::NewElement('T')));
        if (student == nullptr) break;
        char name[16];
        std::snprintf(name, sizeof name, "S%04d", s + 1);
        student->m_strName = name;
        student->m_pKlasse = klassen[static_cast<std::size_t>(s) % klassen.size()];
        // Different lessons for the choices: a shuffled order of them.
        for (std::size_t k = 0; k < reihe.size(); ++k) reihe[k] = k;
        std::shuffle(reihe.begin(), reihe.end(), zufall);
        for (int w = 0; w < wahlen; ++w) {
            CUnt* unt = kurse[reihe[static_cast<std::size_t>(w)]];
            CWal* wal = student->AddWahl(-1);
            // One to three courses of the lesson's lines are possible.
            const auto moeglich = std::min<std::size_t>(1 + zufall() % 3, unt->m_apFa.size());
            for (std::size_t l = 0; l < moeglich; ++l) {
                CWalEintrag eintrag;
                eintrag.m_pKurs = unt;
                eintrag.m_pFa = unt->m_apFa[l];
                eintrag.m_nUntNummer = unt->m_nNummer;
                wal->m_aEintraege.push_back(eintrag);
            }
            LinkKurs(*wal, unt, wal->m_aEintraege.front().m_pFa, *student);
        }
    }
    return kurse;
}
