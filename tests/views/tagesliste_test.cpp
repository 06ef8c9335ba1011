// Day lists: every marked substitution mask printed once through a view of
// its own, the printer dialog only for the first, a cancel ending the run,
// the open runtime mask left in place, and the messages when nothing is
// marked or no view can be made.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/bild.h"
#include "base/seitenlayout.h"
#include "calendar/kalendertag.h"
#include "report/listendruck_schritte.h"
#include "support/druckbild.h"
#include "support/fixture.h"
#include "support/testflaeche.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"
#include "views/maskliste.h"
#include "views/tagesdruck.h"
#include "views/tagesliste.h"

namespace {

// What the views were given, one entry per print.
struct CTagesDruckProtokoll {
    std::vector<std::string> masken;  // the mask whose report printed
    std::vector<int> direkt;          // the report's print-directly switch
    std::vector<bool> vtrMaske;       // the definition held a print-only substitution mask
    int ansichten = 0;
    int abbrechenBei = -1;            // the print (from 0) the user cancels
    bool drucken = false;             // each report goes through the print steps onto a page
    std::vector<std::vector<CRect>> bilder;  // per print: where the pages' pictures went
};

class CTestTagesAnsicht final : public ITagesListenAnsicht {
public:
    explicit CTestTagesAnsicht(CTagesDruckProtokoll& protokoll) : m_pProtokoll(&protokoll) {}
    void SetTemporaer() override { m_bTemporaer = true; }
    void SetBericht(std::unique_ptr<CBericht> bericht) override { m_pBericht = std::move(bericht); }
    [[nodiscard]] CBericht* GetBericht() const override { return m_pBericht.get(); }
    void FilePrint() override
    {
        auto* liste = dynamic_cast<CMaskListe*>(m_pBericht.get());
        ASSERT_NE(liste, nullptr);
        EXPECT_TRUE(m_bTemporaer);
        EXPECT_EQ(TheTagesDruckKontext().pListe, liste);
        CMask0* def = liste->GetMaske();
        auto* maske = dynamic_cast<CMaskeVtr*>(def->GetMaske());
        m_pProtokoll->vtrMaske.push_back(maske != nullptr && maske->m_Von == GetKalenderTag() &&
                                         maske->m_Bis == GetKalenderTag());
        m_pProtokoll->masken.push_back(def->m_strName);
        m_pProtokoll->direkt.push_back(liste->GetDirekt());
        if (static_cast<int>(m_pProtokoll->masken.size()) - 1 == m_pProtokoll->abbrechenBei) liste->SetAbgebrochen(1);
        if (!m_pProtokoll->drucken) return;
        // Twice, as a preview and then the print: every job builds the list anew.
        for (int lauf = 0; lauf < 2; ++lauf) {
            liste->Erstellen();
            CTestFlaeche flaeche;
            PreparePrinting(*liste, flaeche, CGeraetMasse{254, 254, 1000, 1000, -1});
            BeginPrinting(*liste, flaeche, liste->m_pBild);
            PrintPage(*liste, flaeche, 1);
            EndPrinting(*liste, &flaeche);
            m_pProtokoll->bilder.push_back(flaeche.bilder);
        }
    }

private:
    CTagesDruckProtokoll* m_pProtokoll;
    std::unique_ptr<CBericht> m_pBericht;
    bool m_bTemporaer = false;
};

class TagesListeTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240801, 20250731);
        TheAnsichtenVerw().DeleteAll();
        SetKalenderTag(testenv::Datum(20240903));
        testenv::Meldungen().Clear();
        SetTagesListenAnsichtFabrik([this] {
            ++m_Protokoll.ansichten;
            return std::make_unique<CTestTagesAnsicht>(m_Protokoll);
        });
    }
    void TearDown() override
    {
        SetTagesListenAnsichtFabrik({});
        TheAnsichtenVerw().DeleteAll();
        SetKalenderTag(CDatum());
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    CMask0& Maske(bool tagesliste, std::uint16_t typ = masktyp::kVt)
    {
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', typ));
        def.SetOption('D', tagesliste);
        return def;
    }

    CTagesDruckProtokoll m_Protokoll;
};

TEST_F(TagesListeTest, JedeMarkierteMaskeEinmalDerDruckerdialogNurZuerst)
{
    CMask0& a = Maske(true);
    Maske(false);
    CMask0& b = Maske(true);
    Maske(true, masktyp::kAb);  // not a substitution mask
    EXPECT_EQ(TagesListen(), 2);
    EXPECT_EQ(m_Protokoll.masken, (std::vector<std::string>{a.m_strName, b.m_strName}));
    EXPECT_EQ(m_Protokoll.direkt, (std::vector<int>{0, 1}));
    EXPECT_EQ(m_Protokoll.vtrMaske, (std::vector<bool>{true, true}));
    EXPECT_EQ(TheTagesDruckKontext().pListe, nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(TagesListeTest, AbbruchBeendetDenLaufUndDieOffeneMaskeBleibt)
{
    CMask0& a = Maske(true);
    Maske(true);
    a.SetMaske(std::make_unique<CMaskeVtr>(a));
    CMaske* offen = a.GetMaske();
    m_Protokoll.abbrechenBei = 0;
    EXPECT_EQ(TagesListen(), 0);
    EXPECT_EQ(m_Protokoll.masken.size(), 1U);
    EXPECT_EQ(a.GetMaske(), offen);
}

TEST_F(TagesListeTest, MeldungenOhneMarkierteMaskeUndOhneAnsicht)
{
    Maske(false);
    EXPECT_EQ(TagesListen(), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("als Tagesliste gekennzeichnet"), std::string::npos);

    testenv::Meldungen().Clear();
    SetTagesListenAnsichtFabrik([] { return std::unique_ptr<ITagesListenAnsicht>(); });
    CMask0& a = Maske(true);
    EXPECT_EQ(a.TagesListe(1), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Print View nicht gebildet !!"), std::string::npos);
    EXPECT_EQ(a.GetMaske(), nullptr);
    EXPECT_EQ(TheTagesDruckKontext().pListe, nullptr);
}

// The background picture of the definition (chosen in the print dialog)
// goes on the printed page of its day list, at its place in millimetres,
// in every job; a definition without a picture prints none.
TEST_F(TagesListeTest, TheDefinitionsBackgroundPictureGoesOnEveryPrintedPage)
{
    CMask0& mitBild = Maske(true);
    mitBild.m_pBild = testenv::DruckBild("tagesliste_bild");
    Maske(true);
    m_Protokoll.drucken = true;
    EXPECT_EQ(TagesListen(), 2);
    const CRect ziel = mitBild.m_pBild->DruckZiel();
    ASSERT_EQ(m_Protokoll.bilder.size(), 4U);
    EXPECT_EQ(m_Protokoll.bilder[0], std::vector<CRect>{ziel});
    EXPECT_EQ(m_Protokoll.bilder[1], std::vector<CRect>{ziel});
    EXPECT_TRUE(m_Protokoll.bilder[2].empty());
    EXPECT_TRUE(m_Protokoll.bilder[3].empty());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

}  // namespace
