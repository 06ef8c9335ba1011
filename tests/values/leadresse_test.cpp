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

// The database queue as (short name, action, sub-code, mode).
class AdressQueue final : public CUntDbDienst {
public:
    AdressQueue() { SetUntDbDienst(this); }
    ~AdressQueue() override { SetUntDbDienst(nullptr); }
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override { return 0; }
    int UpdateDbObjekt(CElement0& objekt, int aktion, int unterCode, int modus, int /*optionen*/) override
    {
        auftraege.emplace_back(objekt.m_strName, aktion, unterCode, modus);
        return 1;
    }
    std::vector<std::tuple<std::string, int, int, int>> auftraege;
};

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

TEST_F(LeAdresseTest, OnlyAChangedAddressIsQueuedAndCtrlClearsTheKey)
{
    AdressQueue queue;
    CAdresse& adresse = AdresseVorbereiten(le);
    adresse.m_nNummer = 77;
    adresse.m_strOrt = "Ulm";
    const CAdressWerte gleich = AdressWerte(adresse);
    EXPECT_FALSE(AdresseUebernehmen(le, gleich, false));
    EXPECT_TRUE(queue.auftraege.empty());
    EXPECT_EQ(g_nGeaendert, 1);  // OK marks the document modified in any case

    CAdressWerte neu = gleich;
    neu.strasse = "Hauptstraße";
    EXPECT_TRUE(AdresseUebernehmen(le, neu, false));
    EXPECT_EQ(le.m_pAdresse->m_strStrasse, "Hauptstraße");
    EXPECT_EQ(le.m_pAdresse->m_nNummer, 77);
    ASSERT_EQ(queue.auftraege.size(), 1U);
    EXPECT_EQ(queue.auftraege[0], std::make_tuple(std::string("Hugo"), CDb::kAktionElement, 164, CDb::kModusAendern));

    EXPECT_TRUE(AdresseUebernehmen(le, neu, true));
    EXPECT_EQ(le.m_pAdresse->m_nNummer, 0);
    EXPECT_EQ(queue.auftraege.size(), 2U);
}

}  // namespace leadressetest
