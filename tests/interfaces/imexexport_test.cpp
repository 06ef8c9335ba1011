// The export fills of the interchange record's non-element kinds, field by
// field, on the school of the walks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interfaces/imexsatz.h"
#include "interfaces/imexwalkschule.h"
#include "model/druckkopffuss.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "support/testenv.h"

namespace {

using imexwalk::Exportieren;

std::string Feld(const std::string& satz, int n)
{
    const std::string marke = std::to_string(n) + "=";
    std::size_t stelle = satz.rfind('|' + marke);
    stelle = satz.starts_with(marke) ? 0 : stelle == std::string::npos ? stelle : stelle + 1;
    if (stelle == std::string::npos) return {};
    const std::size_t ende = satz.find('|', stelle);
    return satz.substr(stelle + marke.size(), ende == std::string::npos ? std::string::npos : ende - stelle - marke.size());
}

TEST_F(ImExWalkTest, SchoolHeaderHolidaysGroupsAliasesPeriodsAndEvents)
{
    CDruckKopfFuss& kopf = TheDruckKopfFuss();
    kopf.m_strSchule = "Gymnasium Nord";
    kopf.m_strSchule2 = "Zweigstelle";
    kopf.SetFusszeile("Fuss");
    TheDaten().m_strSchulNummer = "4711";
    const std::vector<std::string> schule = Exportieren(kImExSchule);
    ASSERT_EQ(schule.size(), 1U);
    EXPECT_EQ(Feld(schule[0], 0), "Gymnasium Nord");
    EXPECT_EQ(Feld(schule[0], 5), "4711");
    EXPECT_EQ(Feld(schule[0], 8), "20240902");
    EXPECT_EQ(Feld(schule[0], 9), "20250630");
    EXPECT_EQ(Feld(schule[0], 10), "de");
    EXPECT_EQ(Feld(schule[0], 12), "2024/25");
    EXPECT_EQ(Feld(schule[0], 13), "Gymnasium Nord");
    EXPECT_EQ(Feld(schule[0], 14), "Zweigstelle");
    EXPECT_EQ(Feld(schule[0], 15), "Fuss");
    kopf = CDruckKopfFuss();
    TheDaten().m_strSchulNummer.clear();

    EXPECT_EQ(Exportieren(kImExFerien), (std::vector<std::string>{"0=Herbst|4=Herbstferien|5=20241028|6=20241101|7=F"}));
    EXPECT_EQ(Exportieren(kImExGruppe), (std::vector<std::string>{"0=WPF|4=Wahlpflicht|5=20240916|6=20250131"}));
    EXPECT_EQ(Exportieren(kImExAlias), (std::vector<std::string>{"0=1ab|3=1a, 1b", "0=HM|3=Hugo, Maier"}));
    EXPECT_EQ(Exportieren(kImExAlias, CImExSatz::kOptNurKlassenAlias),
              (std::vector<std::string>{"0=Eins-A|3=1a", "0=1ab|3=1a, 1b"}));
    EXPECT_EQ(Exportieren(kImExEreignis), (std::vector<std::string>{"0=5|6=20241014|7=20241015|8=2|9=4"}));

    auto periode = std::make_unique<CPeriode>();
    periode->m_strName = "HJ1";
    periode->m_strLangName = "Erstes Halbjahr";
    periode->m_nIndex = 1;
    periode->m_Von = testenv::Datum(20240902);
    periode->m_Bis = testenv::Datum(20250131);
    auto& perioden = ThePeriodenVerw().m_apPerioden;
    perioden.push_back(std::move(periode));
    const std::vector<std::string> saetze = Exportieren(kImExPeriode);
    perioden.pop_back();
    EXPECT_EQ(saetze, (std::vector<std::string>{"0=HJ1|5=Erstes Halbjahr|6=1|7=0|8=20240902|9=20250131"}));
}

TEST_F(ImExWalkTest, TimeGridWithTwelveHourClock)
{
    // Period 6 stands as 1:00 to 1:45 on a 12-hour clock.
    TheZeitraster().SetStundenDefZeiten(6, 1, 0, 1, 45);
    const std::vector<std::string> ohne = Exportieren(kImExZeitraster);
    ASSERT_EQ(ohne.size(), 30U);
    EXPECT_EQ(Feld(ohne[0], 0), "1");
    EXPECT_EQ(Feld(ohne[0], 1), "1");
    EXPECT_EQ(Feld(ohne[0], 2), "0800");
    EXPECT_EQ(Feld(ohne[0], 3), "0845");
    EXPECT_EQ(Feld(ohne[5], 2), "0100");
    EXPECT_EQ(Feld(ohne[6], 0), "2");
    const std::vector<std::string> zwoelf = Exportieren(kImExZeitraster, CImExSatz::kOpt12Stunden);
    EXPECT_EQ(Feld(zwoelf[5], 2), "1300");
    EXPECT_EQ(Feld(zwoelf[5], 3), "1345");
    EXPECT_EQ(Feld(zwoelf[0], 2), "0800");
}

TEST_F(ImExWalkTest, AbsencesAndSubstitutions)
{
    EXPECT_EQ(Exportieren(kImExAbsenz),
              (std::vector<std::string>{"0=1|6=L|7=Maier|8=20241007|9=20241007|10=1|11=6|13=Fortbildung"}));
    // Substitution 1 stands for Maier, absent that day; its type has no letter.
    const std::vector<std::string> vtr = Exportieren(kImExVertretung);
    ASSERT_EQ(vtr.size(), 1U);
    EXPECT_EQ(vtr[0], "0=1|2=V|6=1|7=2|8=20241007|9=2|10=Maier|11=Schmidt|12=MA|17=R102|18=2a|19=Maier|20=statt Maier|21=0|22=Eva Maier");

    struct Fall {
        CVertretung::Bit bit;
        const char* flags;
        const char* buchstabe;
    };
    const Fall faelle[] = {
        {CVertretung::kEntfall, "1", "C"},
        {CVertretung::kFreisetzung, "16", "L"},
        {CVertretung::kBetreuung, "2", "S"},
        {CVertretung::kRaumVtr, "65536", "R"},
    };
    CVertretung& v = *TheTavero().GetVertretungen().front();
    for (const Fall& f : faelle) {
        v.Setze(f.bit, true);
        const std::string satz = Exportieren(kImExVertretung).front();
        EXPECT_EQ(Feld(satz, 21), f.flags) << satz;
        EXPECT_EQ(Feld(satz, 24), f.buchstabe) << satz;
        v.Setze(f.bit, false);
    }
    // A room substitution of a cancelled class lesson (flag L) has no room bit.
    v.Setze(CVertretung::kRaumVtr, true);
    v.Setze(CVertretung::kKlassenEntfall, true);
    EXPECT_EQ(Feld(Exportieren(kImExVertretung).front(), 21), "0");
    v.Setze(CVertretung::kRaumVtr, false);
    v.Setze(CVertretung::kKlassenEntfall, false);

    // Without a substitute the lesson's teacher stands, unless every class
    // of the lesson is absent.
    v.m_pVertreter = nullptr;
    EXPECT_EQ(Feld(Exportieren(kImExVertretung).front(), 11), "Maier");
    auto absenz = std::make_unique<CAbsenz>();
    absenz->m_nNummer = 9;
    absenz->m_pElement = m_Schule.k2a;
    absenz->m_Von = testenv::Datum(20241007);
    absenz->m_Bis = testenv::Datum(20241007);
    absenz->m_nStundeVon = 1;
    absenz->m_nStundeBis = 6;
    absenz->m_nStatus = 0;
    TheTavero().AddAbsenz(std::move(absenz));
    EXPECT_EQ(Feld(Exportieren(kImExVertretung).front(), 11), "");
}

TEST_F(ImExWalkTest, SequencesBandConditionsAndExams)
{
    EXPECT_EQ(Exportieren(kImExUntFolg),
              (std::vector<std::string>{"0=Band1|20=2|21=2|22=1|24=Gruppe \"rot\"|25=1a~1b",
                                        "0=Band1|20=2|21=2|22=2|25=2a"}));
    EXPECT_EQ(Exportieren(kImExUntFolg, CImExSatz::kOptListen),
              (std::vector<std::string>{"0=Band1|20=2|21=2|22=1~2|23=~|24=Gruppe \"rot\"~|25=1a~1b~2a"}));
    EXPECT_EQ(Exportieren(kImExBandBed),
              (std::vector<std::string>{"0=1|20=2|21=3|22=1|24=DE", "0=1|20=2|21=3|22=2|24=MA"}));
    EXPECT_EQ(Exportieren(kImExKlausur),
              (std::vector<std::string>{
                  "0=Schularbeit|6=Kapitel 1|7=2|8=20241007|9=2|10=3|11=DE|12=1|13=Anna|14=Hugo~Maier|15=R101~R102"}));
}

// The totals of classes and teachers come from their lessons: 2a has
// lesson 2 (3 periods less a half) and the inactive lesson 3 (2 periods);
// 1b and Hugo keep lesson 1 (3 periods) of their two, lesson 4 being
// deleted; Maier's lesson 2 has no factor on its class, subject or teacher.
TEST_F(ImExWalkTest, ClassAndTeacherRecordsCarryTheirLessonTotals)
{
    const auto satz = [](int art, const std::string& name) {
        for (const std::string& s : Exportieren(art)) {
            if (Feld(s, 0) == name) return s;
        }
        return std::string{};
    };
    EXPECT_EQ(Feld(satz(kImExKlasse, "2a"), 26), "4.5");
    EXPECT_EQ(Feld(satz(kImExKlasse, "1b"), 26), "3.0");
    EXPECT_EQ(Feld(satz(kImExLehrer, "Hugo"), 42), "30");
    const std::string maier = satz(kImExLehrer, "Maier");
    EXPECT_EQ(Feld(maier, 42), "25");
    EXPECT_EQ(Feld(maier, 32), "250000");
    // Schmidt teaches only the inactive lesson 3.
    EXPECT_EQ(Feld(satz(kImExLehrer, "Schmidt"), 42), "20");
}

}  // namespace
