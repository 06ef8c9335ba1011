#include <gtest/gtest.h>

#include <string>

#include "base/ascizeilen.h"
#include "base/land.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/elementdatei.h"
#include "model/elliste.h"
#include "support/fixture.h"

namespace {

CElListe& Gruende() { return *TheDaten().GetListe('W'); }

// The reason's main record as the data file holds it.
std::string Satz(const CAbsenzGrund& grund)
{
    CAsciZeilen zeilen;
    WriteElementRecords(grund, zeilen);
    return zeilen.Zeilen().empty() ? std::string() : zeilen.Zeilen().front();
}

TEST_F(SchulTest, AbsenzGrundFlagLettersKeepTheirOrderAndComeBack)
{
    CAbsenzGrund neu;
    EXPECT_EQ(neu.m_cArt, 'W');
    EXPECT_EQ(neu.m_nGrundFlags, CAbsenzGrund::kG | CAbsenzGrund::kZ);

    struct Fall {
        std::uint8_t flags;
        const char* buchstaben;
    };
    for (const Fall fall : {Fall{0, ""}, Fall{CAbsenzGrund::kG | CAbsenzGrund::kZ, "GZ"},
                            Fall{CAbsenzGrund::kA | CAbsenzGrund::kF, "AF"},
                            Fall{CAbsenzGrund::kG | CAbsenzGrund::kZ | CAbsenzGrund::kF | CAbsenzGrund::kA, "AGFZ"}}) {
        CAbsenzGrund grund;
        grund.m_nGrundFlags = fall.flags;
        grund.m_nFlags1 |= CElement::kNichtDrucken;
        std::string text;
        grund.WriteFlagLetters(text);
        EXPECT_EQ(text, std::string("N") + fall.buchstaben);

        grund.m_strName = "KR";
        const std::string satz = Satz(grund);
        const std::unique_ptr<CElement> gelesen = CElListe::NewElementFromRecord('W', satz);
        ASSERT_NE(gelesen, nullptr) << satz;
        const auto& zurueck = dynamic_cast<const CAbsenzGrund&>(*gelesen);
        EXPECT_EQ(zurueck.m_nGrundFlags, fall.flags) << satz;
        EXPECT_NE(zurueck.m_nFlags1 & CElement::kNichtDrucken, 0);
    }

    CAbsenzGrund weg;
    weg.m_strName = "X";
    weg.SetGeloescht(true);
    EXPECT_EQ(Satz(weg), "");
    weg.Reset();
    EXPECT_EQ(weg.m_nGrundFlags, CAbsenzGrund::kG | CAbsenzGrund::kZ);
}

TEST_F(SchulTest, CreateAtAbsenzGruendeReplacesTheListByTheAustrianReasons)
{
    CAbsenzGrund::AddAtGrund(77, "alt", 'X', 0);
    CreateAtAbsenzGruende();
    ASSERT_EQ(Gruende().GetSize(), 27);
    struct Fall {
        int index;
        const char* name;
        const char* langname;
        char merkmal;
        std::uint8_t flags;
    };
    constexpr std::uint8_t gz = CAbsenzGrund::kG | CAbsenzGrund::kZ;
    for (const Fall fall : {Fall{0, "001", "Krankheit", 'K', CAbsenzGrund::kZ},
                            Fall{1, "002", "1-tägige Schulveranstaltung", 'V', 0},
                            Fall{17, "018", "Freigestellt lt. Stellenplan", 'S', gz},
                            Fall{18, "022", "Maturakommission", 'M', gz},
                            Fall{20, "024", "Dienstauftrag", 'D', 0},
                            Fall{26, "999", "Matura für Klassen !!", 'M', gz}}) {
        const auto* grund = dynamic_cast<const CAbsenzGrund*>(Gruende().GetAt(fall.index));
        ASSERT_NE(grund, nullptr);
        EXPECT_EQ(grund->m_strName, fall.name);
        EXPECT_EQ(grund->m_strLangname, fall.langname);
        ASSERT_EQ(grund->m_aMerkmale.size(), 1U);
        EXPECT_EQ(grund->m_aMerkmale[0], fall.merkmal);
        EXPECT_EQ(grund->m_nGrundFlags, fall.flags);
        EXPECT_EQ(grund->m_nNummer, fall.index + 1);
    }
    // The sick-leave group of the list.
    int krank = 0;
    for (const auto& element : Gruende().Elemente()) krank += CAbsenzGrund::IstKrankGrund(static_cast<CAbsenzGrund*>(element.get())) ? 1 : 0;
    EXPECT_EQ(krank, 4);
    EXPECT_FALSE(CAbsenzGrund::IstKrankGrund(nullptr));
}

// A reason brought in outside a full load never duplicates a code of an
// Austrian school of type 1 or 3; elsewhere and while loading it stays.
TEST_F(SchulTest, AbsenzGrundFromRecordMarksADuplicateCodeDeletedInAustria)
{
    const std::string land = GetLandKz();
    CAbsenzGrund vorhanden;
    vorhanden.m_strName = "001";
    const std::string satz = Satz(vorhanden);
    CAbsenzGrund::AddAtGrund(1, "Krankheit", 'K', CAbsenzGrund::kZ);
    CAbsenzGrund anders;
    anders.m_strName = "005";
    const std::string andererSatz = Satz(anders);

    struct Fall {
        const char* land;
        const char* schulart;
        bool laden;
        bool geloescht;
    };
    for (const Fall fall : {Fall{"AT", "AHS", false, true}, Fall{"AT", "BS", false, true}, Fall{"AT", "HS", false, false},
                            Fall{"AT", "AHS", true, false}, Fall{"DE", "", false, false}}) {
        TheDaten().SetLandCode(fall.land);
        TheDaten().m_strSchulart = fall.schulart;
        const auto grund = AbsenzGrundFromRecord(satz, fall.laden);
        EXPECT_EQ(grund->m_strName, "001");
        EXPECT_EQ(grund->IsGeloescht(), fall.geloescht) << fall.land << ' ' << fall.schulart << ' ' << fall.laden;
        EXPECT_FALSE(AbsenzGrundFromRecord(andererSatz, false)->IsGeloescht());
    }
    TheDaten().SetLandCode(land);
    TheDaten().m_strSchulart.clear();
}

}  // namespace
