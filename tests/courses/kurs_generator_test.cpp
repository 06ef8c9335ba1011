// The generated course students: every choice is assigned and its student
// stands in the lesson's list, the same seed gives the same choices, and
// the side-by-side collision scan of two lessons agrees with a plain
// search for a shared student over all pairs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "courses/kursbestand.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "schulgenerator/kurs_generator.h"
#include "schulgenerator/schulgenerator.h"
#include "support/datenschule.h"

namespace {

const SchulGroesse kSchule{.klassen = 6, .lehrer = 12, .faecher = 10, .raeume = 10, .unterrichte = 20};
const KursGroesse kKurse{.studenten = 40, .kursUnterrichte = 15, .wahlen = 5};

std::vector<CStudent*> Studenten()
{
    std::vector<CStudent*> studenten;
    for (const auto& element : TheDaten().GetListe('T')->Elemente()) {
        if (auto* s = dynamic_cast<CStudent*>(element.get())) studenten.push_back(s);
    }
    return studenten;
}

// Each student's name and the lesson numbers of its choices.
std::vector<std::string> Wahlen()
{
    std::vector<std::string> text;
    for (const CStudent* s : Studenten()) {
        std::string zeile = s->m_strName + ":";
        for (const auto& wal : s->m_apWahlen) zeile += " " + std::to_string(wal->m_pKurs->m_nNummer) + "/" + std::to_string(wal->m_aEintraege.size());
        text.push_back(zeile);
    }
    return text;
}

bool TeilenStudent(const CUnt& a, const CUnt& b)
{
    const auto& liste = b.m_pSchueler->m_apStudenten;
    return std::ranges::any_of(a.m_pSchueler->m_apStudenten,
                               [&liste](const CStudent* s) { return std::ranges::find(liste, s) != liste.end(); });
}

TEST(KursGeneratorTest, ChoicesAreAssignedAndTheCollisionScanAgreesWithAPlainSearch)
{
    CSchulGenerator(5, kSchule).Erzeuge();
    const std::vector<CUnt*> kurse = ErzeugeKursStudenten(5, kKurse);
    ASSERT_EQ(kurse.size(), 15U);
    const std::vector<CStudent*> studenten = Studenten();
    ASSERT_EQ(studenten.size(), 40U);
    for (const CStudent* s : studenten) {
        ASSERT_EQ(s->m_apWahlen.size(), 5U);
        for (const auto& wal : s->m_apWahlen) {
            ASSERT_NE(wal->m_pKurs, nullptr);
            EXPECT_EQ(std::ranges::count(wal->m_pKurs->m_pSchueler->m_apStudenten, s), 1) << s->m_strName;
        }
    }
    // One course per coupling line of the lessons (one to three each).
    EXPECT_EQ(TheKursBestand().FillKurse(kursbestand::kAlle, nullptr, 0).size(), 15U / 3 * (1 + 2 + 3));

    int geteilt = 0;
    for (std::size_t a = 0; a < kurse.size(); ++a) {
        for (std::size_t b = a + 1; b < kurse.size(); ++b) {
            const bool erwartet = TeilenStudent(*kurse[a], *kurse[b]);
            const CStudent* gefunden = StudentKollision(*kurse[a], *kurse[b]);
            EXPECT_EQ(gefunden != nullptr, erwartet) << a << "/" << b;
            if (gefunden != nullptr) {
                EXPECT_NE(std::ranges::find(kurse[b]->m_pSchueler->m_apStudenten, gefunden), kurse[b]->m_pSchueler->m_apStudenten.end());
                ++geteilt;
            }
        }
    }
    EXPECT_GT(geteilt, 0);
    EXPECT_LT(geteilt, 15 * 14 / 2);
}

TEST(KursGeneratorTest, TheSameSeedGivesTheSameChoices)
{
    CSchulGenerator(5, kSchule).Erzeuge();
    ErzeugeKursStudenten(5, kKurse);
    const std::vector<std::string> eins = Wahlen();
    datenschule::Leeren();
    CSchulGenerator(5, kSchule).Erzeuge();
    ErzeugeKursStudenten(5, kKurse);
    EXPECT_EQ(Wahlen(), eins);
}

}  // namespace
