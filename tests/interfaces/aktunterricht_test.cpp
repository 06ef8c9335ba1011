// The current-lesson export: teacher Hugo teaches lesson 7 (DE, classes 1a
// and 1b, room R101) on Monday in period 1 of a week of five days with six
// periods, in the school year 2024/25.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/datum.h"
#include "calendar/kalender.h"
#include "interfaces/aktunterricht.h"
#include "model/stundeneintrag.h"
#include "model/untstdliste.h"
#include "model/zeitrasterschalter.h"
#include "substitution/tavero.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

std::vector<std::string> ZeilenDerDatei(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    std::vector<std::string> zeilen;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        EXPECT_TRUE(!zeile.empty() && zeile.back() == '\r');
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeilen.push_back(zeile);
    }
    return zeilen;
}

class AktUntTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetZeitraster(5, 6);
        testenv::SetSchuljahr(20240902, 20250630);
        TheKalender().Build();
        testenv::Meldungen().Clear();
        m_Pfad = testenv::FreshDir("aktunt") / "kvp002.txt";
        m_Einstellungen.strPfad = m_Pfad.string();
        const auto& s = m_Schule;
        m_pUnt = &koppschule::NeuerUnt(7, {{s.de, {s.k1a, s.k1b}, s.hugo, s.r101}});
        koppschule::Platziere(*m_pUnt, 0, 1);
    }
    void TearDown() override
    {
        GetZeitrasterSchalter().bMinutenDaten = false;
        TheTavero().DeleteAll();
        TheKalender().DeleteTage();
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    int Exportieren(int vonYmd, int bisYmd)
    {
        std::vector<CElement*> lehrer{m_Schule.hugo, m_Schule.maier};
        return AktUntTransfer(m_Einstellungen, testenv::Datum(vonYmd), testenv::Datum(bisYmd), lehrer);
    }

    std::filesystem::path m_Pfad;
    CAktUntEinstellungen m_Einstellungen;
    CUnt* m_pUnt = nullptr;
};

TEST_F(AktUntTest, OneLinePerClassOrTheClassesJoined)
{
    ASSERT_EQ(Exportieren(20240902, 20240903), aktunt::kExportiert);
    EXPECT_EQ(ZeilenDerDatei(m_Pfad), (std::vector<std::string>{"Hugo,2024,9,2,1,DE,1a,R101,0,,7,,,",
                                                                "Hugo,2024,9,2,1,DE,1b,R101,0,,7,,,"}));
    m_Einstellungen.bKlasseJeZeile = false;
    ASSERT_EQ(Exportieren(20240902, 20240903), aktunt::kExportiert);
    EXPECT_EQ(ZeilenDerDatei(m_Pfad), std::vector<std::string>{"Hugo,2024,9,2,1,DE,1a~1b,R101,0,,7,,,"});
}

TEST_F(AktUntTest, DaysAreSeparateNumbersAndCommasInNamesBecomeSemicolons)
{
    m_Schule.de->m_strName = "D,E";
    m_Schule.de->m_strFachgruppe = "Spr,achen";
    m_Schule.r101->m_strName = "R,101";
    m_Schule.k1a->m_strName = "1,a";
    m_Einstellungen.bKlasseJeZeile = false;
    // 3 March 2025 is a Monday.
    ASSERT_EQ(Exportieren(20250303, 20250303), aktunt::kExportiert);
    EXPECT_EQ(ZeilenDerDatei(m_Pfad), std::vector<std::string>{"Hugo,2025,3,3,1,D;E,1;a~1b,R;101,0,,7,,,Spr;achen"});
}

TEST_F(AktUntTest, WithoutRoomSubjectAndClasses)
{
    m_pUnt->m_apKla.clear();
    for (CKoppZeile& zeile : m_pUnt->m_aKoppZeilen) {
        zeile.m_aKlaIndex.clear();
        zeile.m_nFaIndex = 0;
        zeile.m_nRaumIndex = 0;
    }
    ASSERT_EQ(Exportieren(20240902, 20240902), aktunt::kExportiert);
    EXPECT_EQ(ZeilenDerDatei(m_Pfad), std::vector<std::string>{"Hugo,2024,9,2,1,,,,0,,7,,,"});
}

TEST_F(AktUntTest, ARangeOutsideTheSchoolYearOrReversedIsRefused)
{
    struct Fall {
        int von;
        int bis;
        int ergebnis;
    };
    const Fall faelle[] = {
        {20240902, 20250630, aktunt::kExportiert},  // the whole school year
        {20240901, 20240902, aktunt::kBleibt},      // a day before it
        {20250630, 20250701, aktunt::kBleibt},      // a day after it
        {20240903, 20240902, aktunt::kBleibt},      // reversed
    };
    for (const Fall& fall : faelle) {
        testenv::Meldungen().Clear();
        std::filesystem::remove(m_Pfad);
        EXPECT_EQ(Exportieren(fall.von, fall.bis), fall.ergebnis) << fall.von << "-" << fall.bis;
        const bool abgelehnt = fall.ergebnis == aktunt::kBleibt;
        EXPECT_EQ(std::filesystem::exists(m_Pfad), !abgelehnt);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), abgelehnt ? 1u : 0u);
        if (abgelehnt) {
            EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Datum außerhalb des Schuljahres");
        }
    }
}

TEST_F(AktUntTest, AFileThatCannotBeWrittenIsNamedAndTheSheetStays)
{
    m_Einstellungen.strPfad = (m_Pfad.parent_path() / "fehlt" / "kvp002.txt").string();
    EXPECT_EQ(Exportieren(20240902, 20240902), aktunt::kBleibt);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(m_Einstellungen.strPfad), std::string::npos);
}

TEST_F(AktUntTest, TheMinuteTimetableWritesStartAndLength)
{
    GetZeitrasterSchalter().bMinutenDaten = true;
    m_pUnt->m_pMinStd = std::make_unique<CUntStdListe>();
    CUntStd eintrag;
    eintrag.m_nTag = 1;
    eintrag.m_nBeginn = 57;  // 07:45
    eintrag.m_nLaenge = 9;   // 45 minutes
    eintrag.m_apRaeume = {m_Schule.r101};
    m_pUnt->m_pMinStd->Add(eintrag);
    m_Einstellungen.bKlasseJeZeile = false;
    ASSERT_EQ(Exportieren(20240902, 20240903), aktunt::kExportiert);
    EXPECT_EQ(ZeilenDerDatei(m_Pfad), std::vector<std::string>{"Hugo,2024,9,2,0,DE,1a~1b,R101,,,7,0745,0045,"});
}

}  // namespace
