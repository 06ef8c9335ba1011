#include <gtest/gtest.h>

#include "input/fenster_untmatrix.h"
#include "grid/ansichtseinstellungen.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "input/umatrix.h"
#include "input/umatrixeinstellungen.h"
#include "input/umatrixeinstwerte.h"
#include "model/levorschlagoptionen.h"
#include "model/umatrixoptionen.h"
#include "support/ansichtseinstellungen_umgebung.h"

namespace {

class UMatrixEinstellungenTest : public AnsichtsTest {
protected:
    void SetUp() override
    {
        AnsichtsTest::SetUp();
        TheUntMatrixFenster().Grundstellung();
        m_Speicher.SetSection(kUMatrixAbschnitt);
    }
    void TearDown() override
    {
        TheUntMatrixFenster().Grundstellung();
        TheUMatrix().Reset();
        AnsichtsTest::TearDown();
    }

    CGridEinstellungen m_Speicher;
};

TEST_F(UMatrixEinstellungenTest, TheTwentyKeysCarryTheOptionsOfTheCurrentSetting)
{
    CUMatrixOptionen& o = TheUMatrixOptionen();
    // A fresh model writes its defaults under "Default".
    UMatrixOptionenSpeichern(m_Speicher, nullptr);
    EXPECT_EQ(AnsichtText(kUMatrixAbschnitt, "ART_ZEILENDefault"), "K");
    EXPECT_EQ(AnsichtText(kUMatrixAbschnitt, "ART_SPALTENDefault"), "F");
    EXPECT_EQ(AnsichtText(kUMatrixAbschnitt, "ART_ZELLEDefault"), "L");
    EXPECT_EQ(AnsichtZahl(kUMatrixAbschnitt, "FILTER_EMPTYDefault", -1), 0);

    m_Speicher.m_strAktName = "Woche";
    o.m_cZeilenArt = 'L';
    o.m_cSpaltenArt = 'K';
    o.m_cZellArt = 'F';
    o.m_nZeilenSumme = 3;
    TheUntMatrixFenster().m_bZellFilter = 1;
    TheLeVorschlagOptionen().bNurLehrbef = true;
    UMatrixOptionenSpeichern(m_Speicher, nullptr);
    EXPECT_EQ(AnsichtZahl(kUMatrixAbschnitt, "SUM_ROWSWoche", -1), 3);

    TheUntMatrixFenster().Grundstellung();
    UMatrixOptionenLaden(m_Speicher);
    EXPECT_EQ(std::string({o.m_cZeilenArt, o.m_cSpaltenArt, o.m_cZellArt}), "LKF");
    EXPECT_EQ(o.m_nKopfSpalten, 2);  // a row sum mode of 3 gives the sum column
    EXPECT_EQ(o.m_nKopfZeilen, 1);
    EXPECT_EQ(TheUntMatrixFenster().m_bZellFilter, 1);
    EXPECT_TRUE(TheLeVorschlagOptionen().bNurLehrbef);

    // A kind "." puts the three kinds back; deleted keys give the defaults.
    AnsichtSchreiben(kUMatrixAbschnitt, "ART_ZELLEWoche", ".");
    UMatrixOptionenLaden(m_Speicher);
    EXPECT_EQ(std::string({o.m_cZeilenArt, o.m_cSpaltenArt, o.m_cZellArt}), "KFL");
    UMatrixOptionenLoeschen(m_Speicher);
    EXPECT_EQ(AnsichtZahl(kUMatrixAbschnitt, "SUM_ROWSWoche", -1), -1);
    EXPECT_EQ(AnsichtText(kUMatrixAbschnitt, "ART_ZEILENDefault"), "K");
    UMatrixOptionenLaden(m_Speicher);
    EXPECT_EQ(o.m_nZeilenSumme, 0);
    EXPECT_EQ(o.m_nKopfSpalten, 1);
}

TEST_F(UMatrixEinstellungenTest, SettingsDialogValuesDeriveTheSumModes)
{
    CUMatrixOptionen& o = TheUMatrixOptionen();
    struct Fall {
        int zeilen;
        int spalten;
        int kopplungen;
        int anzeige;
        int zeilenSumme;
        int spaltenSumme;
    };
    const Fall faelle[] = {
        {1, 0, 0, CUMatrixEinstWerte::kZellWst, 1, 0},
        {1, 1, 1, CUMatrixEinstWerte::kZellWst, 2, 2},
        {0, 1, 1, CUMatrixEinstWerte::kZellWerte, 0, 3},
        {0, 0, 1, CUMatrixEinstWerte::kZellUnr, 0, 0},  // couplings alone make no sums
    };
    for (const Fall& fall : faelle) {
        TheUMatrix().Reset();
        CUMatrixEinstWerte werte;
        werte.m_bZeilen = fall.zeilen;
        werte.m_bSpalten = fall.spalten;
        werte.m_bKopplungen = fall.kopplungen;
        werte.m_bGeaendert = 1;
        werte.Ok(TheUMatrix(), fall.anzeige, CUMatrixEinstWerte::kGruppeAbteilung);
        EXPECT_EQ(o.m_nZeilenSumme, fall.zeilenSumme) << fall.anzeige;
        EXPECT_EQ(o.m_nSpaltenSumme, fall.spaltenSumme) << fall.anzeige;
        EXPECT_EQ(o.m_bKlaAbteilung, 1);
        EXPECT_EQ(o.m_bUnr, fall.anzeige == CUMatrixEinstWerte::kZellUnr ? 1 : 0);
        EXPECT_TRUE(TheUMatrix().TestOptionenGeaendert());
    }
    // Nothing clicked and the same radios: the options stay.
    TheUMatrix().Reset();
    CUMatrixEinstWerte werte;
    werte.m_bZeilen = 1;
    werte.Ok(TheUMatrix(), CUMatrixEinstWerte::kZellWst, CUMatrixEinstWerte::kGruppeKeine);
    EXPECT_EQ(o.m_nZeilenSumme, 0);
    EXPECT_FALSE(TheUMatrix().TestOptionenGeaendert());
}

}  // namespace
