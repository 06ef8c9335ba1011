// The NRW overtime accounting: the months of the six columns across the
// year's turn, the hours and markers of the monthly overtime, the teacher
// fields and the file against its golden file.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "deutschschule.h"
#include "base/datum.h"
#include "interfaces/germany/imexnrwmehrarbeit.h"
#include "model/le.h"
#include "model/vertretungszaehler.h"
#include "support/testenv.h"
#include "views/nrwmehrarbeit.h"

namespace {

// Substitutions (kind 1) and cancellations (kind 2) per teacher and the
// yyyymm of the counted range's first day.
class CTestZaehler final : public CVertretungsZaehler {
public:
    int Zaehle(const CElement& element, int vonTag, int /*bisTag*/, int art) const override
    {
        const auto it = werte.find({element.m_strName, CDatum::FromTag(vonTag).GetYmd() / 100, art});
        return it != werte.end() ? it->second : 0;
    }
    std::map<std::tuple<std::string, int, int>, int> werte;
};

class NrwTest : public DeutschSchulTest {
protected:
    void SetUp() override
    {
        DeutschSchulTest::SetUp();
        testenv::SetSchuljahr(20060801, 20070731);
        SetVertretungsZaehler(&m_Zaehler);
    }
    void TearDown() override
    {
        SetVertretungsZaehler(nullptr);
        DeutschSchulTest::TearDown();
    }
    void Konto(const CLe* lehrer, int yyyymm, int vertretungen, int entfall)
    {
        m_Zaehler.werte[{lehrer->m_strName, yyyymm, 1}] = vertretungen;
        m_Zaehler.werte[{lehrer->m_strName, yyyymm, 2}] = entfall;
    }

    CTestZaehler m_Zaehler;
};

TEST_F(NrwTest, TheMonthlyOvertimeSetsSubstitutionsAgainstCancellations)
{
    struct SFall {
        const char* status;
        int vertretungen;
        int entfall;
        int stunden;
        char merkmal;
    };
    CLe& hugo = *m_Schule.hugo;
    for (const SFall fall : {SFall{"", 5, 2, 3, ' '}, SFall{"", 2, 5, 0, ' '}, SFall{"v", 3, 0, 0, ' '},
                             SFall{"v", 4, 1, 3, 'v'}, SFall{"v", 4, 0, 4, ' '}, SFall{"v", 4, 4, 0, ' '},
                             SFall{"va", 6, 5, 1, 'v'}, SFall{"Tv", 4, 1, 3, ' '}}) {
        hugo.m_strStatus = fall.status;
        Konto(&hugo, 200611, fall.vertretungen, fall.entfall);
        int stunden = -1;
        char merkmal = 'x';
        NrwMonatsMehrarbeit(&hugo, 11, stunden, merkmal);
        EXPECT_EQ(stunden, fall.stunden) << fall.status << fall.vertretungen << fall.entfall;
        EXPECT_EQ(merkmal, fall.merkmal) << fall.status << fall.vertretungen << fall.entfall;
    }
    int stunden = 7;
    char merkmal = 'x';
    NrwMonatsMehrarbeit(nullptr, 11, stunden, merkmal);
    EXPECT_EQ(stunden, 7);
    EXPECT_EQ(merkmal, 'x');
}

TEST_F(NrwTest, TheFirstMonthsYearFollowsTheSchoolYear)
{
    EXPECT_EQ(nrwmehrarbeit::JahrDesMonats(2), 2007);
    EXPECT_EQ(nrwmehrarbeit::JahrDesMonats(7), 2007);
    EXPECT_EQ(nrwmehrarbeit::JahrDesMonats(8), 2006);
    EXPECT_EQ(nrwmehrarbeit::JahrDesMonats(11), 2006);
}

TEST_F(NrwTest, TheFileHoldsTheHeaderAndSixMonthsPerTeacher)
{
    CLe& hugo = *m_Schule.hugo;
    hugo.m_strLangname = "Hugo, Dr.";
    hugo.m_strVorname = "Hans";
    hugo.m_strPersonalNr = "4711";
    hugo.m_Geburtsdatum = testenv::Datum(19650412);
    hugo.m_nLeFlagsC &= static_cast<std::uint8_t>(~(CLe::kGeburtLeer | CLe::kStundensatzLeer));
    hugo.m_nStundensatz = 2345;
    hugo.m_strStatus = "v";
    Konto(&hugo, 200612, 5, 0);
    Konto(&hugo, 200701, 4, 2);
    Konto(m_Schule.maier, 200611, 3, 1);
    SetElementMerkmale(m_Schule.schmidt, "-");
    const auto datei = testenv::FreshDir("nrw_export") / "kvpnrw.txt";
    ASSERT_EQ(NrwMehrarbeitExport(datei.string(), 11), 0);
    EXPECT_EQ(Lesen(datei), Golden("nrw_mehrarbeit.txt"));
    EXPECT_EQ(m_pApp->GetSettingInt("NRW_Mehrarbeit", "Monat", 0, 1), 11);
    EXPECT_EQ(m_pApp->GetSettingString("NRW_Mehrarbeit", "Exportpath", "", 1), datei.string());
}

TEST_F(NrwTest, MonthTwoRunsFromFebruaryToJuly)
{
    const auto datei = testenv::FreshDir("nrw_februar") / "kvpnrw.txt";
    ASSERT_EQ(NrwMehrarbeitExport(datei.string(), 2), 0);
    const std::string text = Lesen(datei);
    const std::string zweite = text.substr(text.find("\r\n") + 2);
    EXPECT_NE(zweite.find(",022007,000,,032007,000,,042007,000,,052007,000,,062007,000,,072007,000,\r\n"), std::string::npos)
        << zweite;
}

TEST_F(NrwTest, AFileThatCannotBeOpenedWritesNothing)
{
    const auto datei = testenv::FreshDir("nrw_fehler") / "fehlt" / "kvpnrw.txt";
    testenv::Meldungen().Clear();
    EXPECT_LT(NrwMehrarbeitExport(datei.string(), 2), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(datei.string()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(datei));
}

}  // namespace
