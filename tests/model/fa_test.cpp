#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/fixture.h"
#include "model/fa.h"
#include "model/lesezustand.h"

namespace {

TEST_F(SchulTest, NewSubjectHasNoLimitsAndEveryLimitUnset)
{
    const CFa fach;
    EXPECT_EQ(fach.m_cArt, 'F');
    EXPECT_EQ(fach.m_nWochenMax, 99);
    EXPECT_EQ(fach.m_nNachmittagMax, 99);
    EXPECT_EQ(fach.m_nWochenMin, 0);
    EXPECT_EQ(fach.m_nLeer, 0xFF);
    EXPECT_EQ(fach.m_nCodes2, CFa::kLeerBits2);
    EXPECT_EQ(fach.m_aMinuten, (std::array<std::uint16_t, 7>{0, 1440, 5, 5, 40, 0, 1440}));
    EXPECT_EQ(fach.m_nFaktor, CElement::kFaktorEins);
    EXPECT_EQ(fach.m_pKursDaten, nullptr);
}

TEST_F(SchulTest, SubjectNormalize)
{
    CFa fach;
    fach.m_cFolgeKla = ' ';
    fach.m_cFolgeLe = '3';
    fach.m_nWochenMax = 0;
    fach.m_nCodes2 = CFa::kBereitschaft;
    fach.Normalize();
    EXPECT_EQ(fach.m_cFolgeKla, 0);
    EXPECT_EQ(fach.m_cFolgeLe, '3');
    EXPECT_EQ(fach.m_nWochenMax, 99);
    EXPECT_EQ(fach.m_nCodes2, CFa::kBereitschaft | CFa::kWochenMaxLeer);

    // A weekly maximum that was given stays, and so does its bit.
    fach.m_nWochenMax = 4;
    fach.m_nCodes2 = 0;
    fach.Normalize();
    EXPECT_EQ(fach.m_nWochenMax, 4);
    EXPECT_EQ(fach.m_nCodes2, 0);
}

// The main record's flag letters set the common flags and the subject codes;
// letters that are missing clear theirs.
TEST_F(SchulTest, SubjectReadsItsCodeLetters)
{
    struct Fall {
        const char* buchstaben;
        std::uint8_t flags1;
        std::uint8_t codes1;
        std::uint8_t codes2;
    };
    const Fall faelle[] = {
        {"", 0, 0, CFa::kLeerBits2},
        {"XD", CElement::kFixiert, CFa::kDoppelStreng, CFa::kLeerBits2},
        {"DEFHaGR2", 0, 0xFF, CFa::kLeerBits2},
        {"bdnz", 0, 0, 0x7F},
        {"N2z", CElement::kNichtDrucken, CFa::kMehrmalsAmTag, CFa::kLeerBits2 | CFa::kEntfallNichtZaehlen},
        {"d h A B", 0, 0, CFa::kLeerBits2 | CFa::kBereitschaftWert},  // letters are case-sensitive
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.buchstaben);
        const std::string line = std::string("00F  ,MA,Mathematik,R101,,,,,,,,") + fall.buchstaben;
        const auto fach = fixture::AusSatz<CFa>('F', line);
        EXPECT_EQ(fach->m_strName, "MA");
        EXPECT_EQ(fach->m_strRaumName, "R101");
        EXPECT_EQ(fach->m_nFlags1, fall.flags1);
        EXPECT_EQ(fach->m_nCodes1, fall.codes1);
        EXPECT_EQ(fach->m_nCodes2, fall.codes2);
        EXPECT_EQ(TheLeseZustand().m_pFa, fach.get());
        EXPECT_EQ(TheLeseZustand().m_pListe, &Liste('F'));
    }

    // Reading again clears codes whose letters are gone.
    const auto fach = fixture::AusSatz<CFa>('F', "00F  ,MA,,,,,,,,,,DEz");
    fach->ReadFlagLetters("E");
    EXPECT_EQ(fach->m_nCodes1, CFa::kDoppelUeberPause);
    EXPECT_EQ(fach->m_nCodes2, CFa::kLeerBits2);
}

TEST_F(SchulTest, SubjectCopyKeepsCourseDataAndTextsWithTheSource)
{
    CFa& ma = *m_Schule.ma;
    ma.m_strFachgruppe = "MINT";
    ma.m_strText1 = "eins";
    ma.m_strText2 = "zwei";
    ma.m_nCodes1 = CFa::kHauptfach;
    ma.m_nLeer = 0x0F;
    ma.m_nCodes2 = CFa::kNichtVertreten;
    ma.m_cFolgeKla = '2';
    ma.m_cFolgeLe = 'B';
    ma.m_nNachmittagMin = 1;
    ma.m_nNachmittagMax = 3;
    ma.m_nWochenMin = 2;
    ma.m_nWochenMax = 6;
    ma.m_aMinuten[CFa::kStunde] = 50;
    ma.m_pKursDaten = std::make_unique<CFaKursDaten>();
    const CFaKursDaten* kursDaten = ma.m_pKursDaten.get();

    const CFa kopie(ma);
    EXPECT_EQ(kopie.m_strName, "MA");
    EXPECT_EQ(kopie.m_strFachgruppe, "MINT");
    EXPECT_EQ(kopie.m_nCodes1, CFa::kHauptfach);
    EXPECT_EQ(kopie.m_nLeer, 0x0F);
    EXPECT_EQ(kopie.m_nCodes2, CFa::kNichtVertreten);
    EXPECT_EQ(kopie.m_cFolgeKla, '2');
    EXPECT_EQ(kopie.m_cFolgeLe, 'B');
    EXPECT_EQ(kopie.m_nNachmittagMin, 1);
    EXPECT_EQ(kopie.m_nNachmittagMax, 3);
    EXPECT_EQ(kopie.m_nWochenMin, 2);
    EXPECT_EQ(kopie.m_nWochenMax, 6);
    EXPECT_EQ(kopie.m_aMinuten, ma.m_aMinuten);
    EXPECT_EQ(kopie.m_pRaum, ma.m_pRaum);
    EXPECT_TRUE(kopie.m_strText1.empty());
    EXPECT_TRUE(kopie.m_strText2.empty());
    EXPECT_EQ(kopie.m_pKursDaten, nullptr);
    EXPECT_EQ(ma.m_pKursDaten.get(), kursDaten);

    // Assigning onto a subject keeps the target's own further texts.
    CFa ziel;
    ziel.m_strText1 = "bleibt";
    ziel = ma;
    EXPECT_EQ(ziel.m_strText1, "bleibt");
    EXPECT_EQ(ziel.m_nWochenMax, 6);
}

}  // namespace
