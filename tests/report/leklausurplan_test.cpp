// The teacher exam schedule: supervisions gathered over the exam list,
// grouped by teacher, with the supervision's period and the exam's range.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exams/klausur.h"
#include "model/elementptrliste.h"
#include "model/zeitraster.h"
#include "report/leklausurplan.h"
#include "base/datum.h"
#include "support/datenschule.h"

namespace {

std::vector<std::string> KlausurZeilen(const CListe& liste)
{
    std::vector<std::string> zeilen;
    for (const auto& zeile : liste.m_zeilen) {
        std::string text;
        for (int i = 0; i < CLeKlausurplanBericht::kSpalten; ++i) {
            const CListeZellText* t = zeile->Text(i);
            text += (i > 0 ? "|" : "") + (t != nullptr ? t->strText : std::string());
        }
        zeilen.push_back(text);
    }
    return zeilen;
}

class LeKlausurplanTest : public DatenDateiTest {
protected:
    void TearDown() override
    {
        TheKlausurListe().m_apKlausuren.clear();
        DatenDateiTest::TearDown();
    }
    static CKlausur& Klausur(const std::string& name, int tag, int von, int bis,
                             std::vector<CKlausurAufsicht> aufsichten)
    {
        auto klausur = std::make_unique<CKlausur>();
        klausur->m_strName = name;
        klausur->m_nTag = tag;
        klausur->m_nErsteStunde = von;
        klausur->m_nLetzteStunde = bis;
        klausur->m_aAufsichten = std::move(aufsichten);
        return *TheKlausurListe().m_apKlausuren.emplace_back(std::move(klausur));
    }
};

TEST_F(LeKlausurplanTest, SupervisionsGroupedByTeacherWithPeriodsAndRooms)
{
    auto* abt = static_cast<CLe*>(datenschule::Neu('L', "Abt"));
    auto* bau = static_cast<CLe*>(datenschule::Neu('L', "Bau"));
    auto* cor = static_cast<CLe*>(datenschule::Neu('L', "Cor"));
    auto* r1 = static_cast<CRaum*>(datenschule::Neu('R', "R1"));
    auto* r2 = static_cast<CRaum*>(datenschule::Neu('R', "R2"));
    const int tag = testenv::Datum(20241007).GetTag();
    // Periods 3 to 5; Abt in slots 0 and 2, Bau in slot 1.
    Klausur("MA-K1", tag, 3, 5, {{{abt}, {r1, r2}}, {{bau}, {r1}}, {{abt}, {}}});
    Klausur("DE-K1", tag + 1, 1, 2, {{{bau, cor}, {r2}}, {{}, {}}});
    Klausur("EN-K1", tag + 2, 2, 2, {{{abt}, {r1}}});

    CElementPtrListe lehrer('L');
    lehrer.m_apElemente = {bau, abt};
    CLeKlausurplanBericht bericht(&lehrer, nullptr, nullptr);
    for (int mal = 0; mal < 2; ++mal) {  // a preview, then the print: each supervision once
        bericht.Erstellen();
        EXPECT_EQ(KlausurZeilen(bericht), (std::vector<std::string>{
                                              "7.10.2024|3|R1,R2|MA-K1|3|5",
                                              "7.10.2024|5||MA-K1|3|5",
                                              "9.10.2024|2|R1|EN-K1|2|2",
                                              "7.10.2024|4|R1|MA-K1|3|5",
                                              "8.10.2024|1|R2|DE-K1|1|2",
                                          }));
        bericht.Reset();  // as ending a print does
    }
    ASSERT_EQ(bericht.Aufsichten().size(), 5U);
    EXPECT_EQ(bericht.Aufsichten()[3].pLehrer, bau);

    CElementPtrListe niemand('L');
    niemand.m_apElemente = {cor};
    TheKlausurListe().m_apKlausuren.erase(TheKlausurListe().m_apKlausuren.begin() + 1);
    CLeKlausurplanBericht leer(&niemand, nullptr, nullptr);
    leer.Erstellen();
    EXPECT_TRUE(leer.m_zeilen.empty());
}

}  // namespace
