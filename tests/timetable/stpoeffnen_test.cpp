// Which format a timetable request opens, and the standard formats of the
// three display modes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/fixture.h"
#include "base/progmodus.h"
#include "document/fenster.h"
#include "model/student.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "timetable/stpoeffnen.h"

namespace {

struct SGeoeffnet {
    CStp* stp;
    bool studenten;
    int fixierung;
};

std::vector<SGeoeffnet>& GeoeffnetListe()
{
    static std::vector<SGeoeffnet> liste;
    return liste;
}

void StpTestOeffner(CStp& stp)
{
    GeoeffnetListe().push_back({&stp, stp.HatFlag(CStp::kEinmalStudenten), stp.m_nFixierung});
}

class StpOeffnenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        GeoeffnetListe().clear();
        m_Vorher = SetStpOeffner(StpTestOeffner);
    }
    void TearDown() override
    {
        SetStpOeffner(m_Vorher);
        for (CStp* stp : GetStpListe()) RemoveStp(stp);
        CProgModus::SetLightModus(false);
        SchulTest::TearDown();
    }

    CStp& Format(char art, const std::string& name, bool standard, int menue = 0)
    {
        auto stp = std::make_unique<CStp>(art, 1);
        stp->m_strName = name;
        stp->SetFlag(CStp::kStandard, standard);
        if (menue != 0) {
            stp->m_nMenueNummer = menue;
            stp->m_nZeitOptionen |= CStp::kZeitOptionListe;
        }
        return AddStp(std::move(stp));
    }

    StpOeffnerFn m_Vorher = nullptr;
};

TEST_F(StpOeffnenTest, TheRequestChoosesTheFormatAndItsFixing)
{
    CStp& kla1 = Format('K', "Kla1", false, 61);
    CStp& kla2 = Format('K', "Kla2", true);
    CStp& leh = Format('L', "Leh1", true, 62);
    kla1.m_nFixierung = 2;
    leh.m_nFixierung = 2;

    OpenStp('K', {}, 0);   // the standard format of the kind, fixing 1
    OpenStp('K', "Kla1", 0);  // by name
    OpenStp(' ', {}, 62);  // a formats-menu entry keeps its fixing
    ASSERT_EQ(GeoeffnetListe().size(), 3U);
    EXPECT_EQ(GeoeffnetListe()[0].stp, &kla2);
    EXPECT_EQ(GeoeffnetListe()[0].fixierung, 1);
    EXPECT_EQ(GeoeffnetListe()[1].stp, &kla1);
    EXPECT_EQ(GeoeffnetListe()[1].fixierung, 1);
    EXPECT_EQ(GeoeffnetListe()[2].stp, &leh);
    EXPECT_EQ(GeoeffnetListe()[2].fixierung, 2);

    // Taken out of the formats menu, unknown names, no standard format of
    // the kind, no format of the kind: nothing opens.
    leh.m_nZeitOptionen = 0;
    OpenStp(' ', {}, 62);
    OpenStp('K', "Kla9", 0);
    OpenStp('R', {}, 0);
    kla2.SetFlag(CStp::kStandard, false);
    OpenStp('K', {}, 0);
    EXPECT_EQ(GeoeffnetListe().size(), 3U);
    EXPECT_EQ(FindStpByKind(' ', {}, 61), &kla1);
}

TEST_F(StpOeffnenTest, StudentsOpenInTheClassFormatOnlyWhenThereAreStudents)
{
    CStp& kla = Format('K', "Kla1", true);
    OpenStp('T', {}, 0);  // no students: nothing, not even a message
    EXPECT_TRUE(GeoeffnetListe().empty());

    fixture::NeuesElement('T', "Anna");
    OpenStp('T', {}, 0);
    ASSERT_EQ(GeoeffnetListe().size(), 1U);
    EXPECT_EQ(GeoeffnetListe()[0].stp, &kla);
    EXPECT_TRUE(GeoeffnetListe()[0].studenten);
    EXPECT_EQ(GeoeffnetListe()[0].fixierung, 1);
    EXPECT_FALSE(kla.HatFlag(CStp::kEinmalStudenten));

    // A student format of its own is taken as it is.
    CStp& stu = Format('T', "Stu1", true);
    OpenStp('T', {}, 0);
    ASSERT_EQ(GeoeffnetListe().size(), 2U);
    EXPECT_EQ(GeoeffnetListe()[1].stp, &stu);
    EXPECT_FALSE(GeoeffnetListe()[1].studenten);
}

TEST_F(StpOeffnenTest, EachDisplayModeKeepsItsOwnStandardFormat)
{
    using namespace stpoeffnen;
    CStp& a = Format('K', "A", true);
    CStp& b = Format('K', "B", false);
    Format('L', "L", true);

    // After reading: the saved sets start as the current standard.
    SetStpMenueNeu(false);
    SwitchStandardFormats(kNachLesen);
    EXPECT_TRUE(IsStpMenueNeu());
    for (const std::uint32_t bit : {CStp::kStandardNormal, CStp::kStandardMinuten, CStp::kStandardVertretung}) {
        EXPECT_TRUE(a.HatFlag(bit));
        EXPECT_FALSE(b.HatFlag(bit));
    }
    // The minute mode gets B as its standard.
    a.SetFlag(CStp::kStandardMinuten, false);
    b.SetFlag(CStp::kStandardMinuten, true);
    SwitchStandardFormats(kMinutenModus);
    EXPECT_FALSE(a.HatFlag(CStp::kStandard));
    EXPECT_TRUE(b.HatFlag(CStp::kStandard));
    SwitchStandardFormats(kNormalModus);
    EXPECT_TRUE(a.HatFlag(CStp::kStandard));
    EXPECT_FALSE(b.HatFlag(CStp::kStandard));
    EXPECT_EQ(SetStandardBits('K', kZaehleStandard | kZaehleNormal), 1);
    EXPECT_EQ(SetStandardBits('K', 0), 2);

    // Reading again keeps saved sets that exist.
    SwitchStandardFormats(kNachLesen);
    EXPECT_TRUE(b.HatFlag(CStp::kStandardMinuten));
    EXPECT_FALSE(a.HatFlag(CStp::kStandardMinuten));

    // In Light mode the substitution set is neither saved nor restored.
    CProgModus::SetLightModus(true);
    b.SetFlag(CStp::kStandardVertretung, true);
    SetStandardBits('K', kHoleVertretung);
    EXPECT_FALSE(b.HatFlag(CStp::kStandard));
    SetStandardBits('K', kSichereVertretung);
    EXPECT_TRUE(b.HatFlag(CStp::kStandardVertretung));
}

TEST_F(StpOeffnenTest, TheFormatsMenuNumbersTheOfferedFormatsWithUniqueNames)
{
    // Repeated names count their last letter or digit up; others get "0".
    const std::vector<std::string> vorher{"Kla", "KlaZ", "Le1", "Le2", "R", ""};
    const std::vector<std::pair<std::string, std::string>> faelle{
        {"Neu", "Neu"}, {"Le1", "Le3"}, {"KlaZ", "KlaZ0"}, {"R", "S"}, {"", "0"}, {"Kla", "Klb"},
    };
    for (const auto& [name, erwartet] : faelle) EXPECT_EQ(StpNameEindeutig(name, vorher), erwartet) << name;

    CStp& a = Format('K', "Plan", true, 70);
    CStp& versteckt = Format('K', "Plan", false, 71);
    CStp& ohne = Format('L', "Plan", false);
    CStp& b = Format('L', "Leh", false, 72);
    versteckt.m_nFlags |= CFenster::kAusgeschlossen;
    ohne.m_nMenueNummer = 61;  // a stale number goes
    const std::vector<std::pair<int, std::string>> eintraege = AppendStpFormats(61, 80);
    const std::vector<std::pair<int, std::string>> erwartet{{61, "Plan"}, {62, "Leh"}};
    EXPECT_EQ(eintraege, erwartet);
    EXPECT_EQ(versteckt.m_strName, "Plao");
    EXPECT_EQ(ohne.m_strName, "Plap");
    EXPECT_EQ(a.m_nMenueNummer, 61);
    EXPECT_EQ(b.m_nMenueNummer, 62);
    EXPECT_EQ(versteckt.m_nMenueNummer, 0);
    EXPECT_EQ(ohne.m_nMenueNummer, 0);
    EXPECT_FALSE(IsStpMenueNeu());
    OpenStp(' ', {}, 62);
    ASSERT_EQ(GeoeffnetListe().size(), 1U);
    EXPECT_EQ(GeoeffnetListe()[0].stp, &b);

    // The range holds twenty entries; the formats after them get none.
    for (int i = 0; i < 25; ++i) Format('R', "Raum" + std::to_string(i), false, 1);
    const auto voll = AppendStpFormats(61, 80);
    ASSERT_EQ(voll.size(), 20U);
    EXPECT_EQ(voll.back().first, 80);
    EXPECT_EQ(GetStpListe().back()->m_nMenueNummer, 0);
}

}  // namespace
