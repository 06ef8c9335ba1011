// A teacher's address around its dialog: made ready before, taken back
// after OK and queued for the database only when it changed.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/adresse.h"
#include "model/dokumentaenderung.h"
#include "model/le.h"
#include "model/untdatenbank.h"
#include "support/testenv.h"
#include "values/leadresse.h"

namespace leadressetest {

int g_nGeaendert = 0;

class LeAdresseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nGeaendert = 0;
        vorher = SetDokumentGeaendertFn([] { ++g_nGeaendert; });
        le.m_strName = "Hugo";
        le.m_nNummer = 5;
    }
    void TearDown() override { SetDokumentGeaendertFn(vorher); }

    DokumentGeaendertFn vorher = nullptr;
    CLe le;
};

TEST_F(LeAdresseTest, AMissingAddressIsMadeAndAnEmptyStateBecomes118)
{
    CAdresse& neu = AdresseVorbereiten(le);
    ASSERT_EQ(le.m_pAdresse.get(), &neu);
    EXPECT_EQ(neu.m_strLand, "118");
    neu.m_strLand = "42";
    EXPECT_EQ(AdresseVorbereiten(le).m_strLand, "42");
    EXPECT_EQ(LandId("42"), 42);
    EXPECT_EQ(LandId(""), 0);
    EXPECT_EQ(LandId("4x"), 0);
}

TEST_F(LeAdresseTest, OnlyAChangedAddressCountsAndCtrlClearsTheKey)
{
    CAdresse& adresse = AdresseVorbereiten(le);
    adresse.m_nNummer = 77;
    adresse.m_strOrt = "Ulm";
    const CAdressWerte gleich = AdressWerte(adresse);
    EXPECT_FALSE(AdresseUebernehmen(le, gleich, false));
    EXPECT_EQ(g_nGeaendert, 1);  // OK marks the document modified in any case

    CAdressWerte neu = gleich;
    neu.strasse = "Hauptstraße";
    EXPECT_TRUE(AdresseUebernehmen(le, neu, false));
    EXPECT_EQ(le.m_pAdresse->m_strStrasse, "Hauptstraße");
    EXPECT_EQ(le.m_pAdresse->m_nNummer, 77);

    EXPECT_TRUE(AdresseUebernehmen(le, neu, true));
    EXPECT_EQ(le.m_pAdresse->m_nNummer, 0);
}

}  // namespace leadressetest
