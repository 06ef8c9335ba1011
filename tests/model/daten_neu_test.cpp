// The defaults of a new document: placeholders, school year and time grid.

#include <gtest/gtest.h>

#include "base/land.h"

#include "base/wochentag.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/schuljahr.h"
#include "model/standardelemente.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "support/testenv.h"
#include "support/fixture.h"

namespace {

class DatenNeuTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheDaten().ClearAktElemente();
        testenv::SetZeitraster(0, 0);
        SchulTest::TearDown();
    }

    static int Platzhalter(char art)
    {
        int anzahl = 0;
        for (const auto& element : Liste(art).Elemente()) {
            if (element->m_strName == ".") {
                EXPECT_NE(element->m_nFlags2 & kPlatzhalterFlag, 0U);
                // No own colours: the masks draw it black on white.
                EXPECT_EQ(element->m_nFlags1 & CElement::kEigeneFarben, 0U);
                ++anzahl;
            }
        }
        return anzahl;
    }
};

TEST_F(DatenNeuTest, EveryListKeepsOneElementAndPlaceholdersGoOnceRealElementsCome)
{
    fixture::Leeren();
    TheDaten().CreateDefaultElements();
    for (const char art : std::string("KLRFHSMG")) {
        EXPECT_EQ(Liste(art).GetSize(), 1) << art;
        EXPECT_EQ(Platzhalter(art), 1) << art;
    }
    EXPECT_EQ(TheUntListe().GetCount(), 1);
    EXPECT_EQ(TheUntListe().GetUnt(0)->m_nNummer, 0);

    // A real class arrives while the placeholder is the current class.
    CElement* punkt = Liste('K').GetAt(0);
    CElement* lehrer = fixture::NeuesElement('L', "Hugo");
    TheDaten().SetAktElement(lehrer);
    TheDaten().SetAktElement(punkt);
    CElement* klasse = fixture::NeuesElement('K', "1a");
    // An element of a file that is called "." goes as well.
    fixture::NeuesElement('R', ".");
    TheDaten().CreateDefaultElements();
    EXPECT_EQ(Liste('K').GetSize(), 1);
    EXPECT_EQ(Liste('K').GetAt(0), klasse);
    EXPECT_EQ(Platzhalter('R'), 1);
    EXPECT_EQ(TheDaten().GetAktElement('K'), nullptr);
    EXPECT_EQ(TheDaten().GetAktElement('L'), lehrer);
    EXPECT_EQ(TheUntListe().GetCount(), 1);
}

TEST_F(DatenNeuTest, DefaultSchoolYearRunsFromTheWeekOfAugustFirstToTheWeekOfJuneThirtieth)
{
    const int vorher = GetWochentagOffset();
    SetWochentagOffset(1);
    const auto [beginn, ende] = StandardSchuljahr(2007);
    EXPECT_EQ(beginn.GetYmd(), 20070730);
    EXPECT_EQ(ende.GetYmd(), 20080704);
    SetWochentagOffset(vorher);
}

TEST_F(DatenNeuTest, DefaultGridHasSixDaysOfTenPeriodsWithLunchAfterTheSixth)
{
    TheDaten().SetDefaultZeitraster();
    const CZeitraster& raster = TheZeitraster();
    EXPECT_EQ(raster.GetTage(), 6);
    EXPECT_EQ(raster.GetStunden(), 60);
    EXPECT_EQ(raster.m_nNachmittag, 4);
    EXPECT_EQ(raster.m_nMittagVon, 6);
    EXPECT_EQ(raster.m_nMittagBis, 7);
    for (int tag = 1; tag <= 6; ++tag) {
        const CZrTagDef* tagDef = raster.GetTagDef(tag);
        ASSERT_NE(tagDef, nullptr);
        EXPECT_EQ(tagDef->m_nVmLetzte, 6);
        EXPECT_EQ(tagDef->m_nNmErste, 7);
        EXPECT_EQ(tagDef->m_nNmLetzte, 10);
    }
}

TEST_F(DatenNeuTest, NewDocumentGetsItsYearGridAndElements)
{
    fixture::Leeren();
    TheDaten().m_bNeuesDokument = 0;
    TheDaten().NewDocDefaults();
    EXPECT_EQ(TheDaten().m_bNeuesDokument, 1);
    EXPECT_EQ(TheZeitraster().GetStunden(), 60);
    EXPECT_EQ(Liste('K').GetSize(), 1);
    const int beginn = TheSchuljahr().m_Beginn.GetYmd();
    EXPECT_EQ(beginn % 10000 / 100 == 7 || beginn % 10000 / 100 == 8, true) << beginn;
    EXPECT_EQ(TheSchuljahr().m_Ende.GetYmd() / 10000, beginn / 10000 + 1);
}

// Austrian schools other than type 2 start with the official absence
// reasons; elsewhere there are none.
TEST_F(DatenNeuTest, NewAustrianDocumentGetsTheOfficialAbsenceReasons)
{
    const std::string land = GetLandKz();
    struct Fall {
        const char* land;
        const char* schulart;
        int gruende;
    };
    for (const Fall fall : {Fall{"AT", "AHS", 27}, Fall{"AT", "BS", 27}, Fall{"AT", "HS", 0}, Fall{"DE", "", 0}}) {
        fixture::Leeren();
        TheDaten().SetLandCode(fall.land);
        TheDaten().m_strSchulart = fall.schulart;
        TheDaten().NewDocDefaults();
        EXPECT_EQ(Liste('W').GetSize(), fall.gruende) << fall.land << ' ' << fall.schulart;
    }
    TheDaten().SetLandCode(land);
    TheDaten().m_strSchulart.clear();
}

}  // namespace
