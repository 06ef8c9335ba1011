// The school-organisation file "KVSORG.BRZ" and the absence file
// "KVABS.BRZ" of a small Austrian school byte for byte, and the transfers
// around them: the school year's end as the reports count it and put back,
// and a file that cannot be made.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "interfaces/austria/absenzdatei.h"
#include "interfaces/austria/schorgdatei.h"
#include "interfaces/austria/upisrap.h"
#include "interfaces/imexsatz.h"
#include "model/abt.h"
#include "model/absenzgrund.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

std::string UpisGolden(const std::string& name) { return DateiText(std::filesystem::path(HORIX_AUSTRIA_GOLDEN) / name); }

std::tm UpisUhr()
{
    std::tm uhr{};
    uhr.tm_year = 106;
    uhr.tm_mon = 8;
    uhr.tm_mday = 20;
    uhr.tm_hour = 7;
    uhr.tm_min = 5;
    uhr.tm_sec = 9;
    return uhr;
}

void UpisSchueler(CKla& kla, int maennlich, int weiblich)
{
    kla.m_nMaennlich = static_cast<std::int16_t>(maennlich);
    kla.m_nWeiblich = static_cast<std::int16_t>(weiblich);
    kla.m_nKlaFlagsA &= static_cast<std::uint8_t>(~(CKla::kMaennlichLeer | CKla::kWeiblichLeer));
}

class UpisRapTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        // Monday 4 September 2006 to Sunday 1 July 2007; six periods a day.
        testenv::SetZeitraster(5, 6);
        testenv::SetSchuljahr(20060904, 20070701);
        TheDaten().SetLandCode("AT");
        TheDaten().m_strSchulNummer = "904011";
        TheTavero().DeleteAll();
        testenv::Meldungen().Clear();
        m_Ordner = testenv::FreshDir("upisrap");
    }
    void TearDown() override
    {
        TheTavero().DeleteAll();
        TheDaten().m_apAliases.clear();
        TheDaten().m_strSchulNummer.clear();
        TheDaten().SetLandCode("");
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
    }

    // Classes 1a and 1b share the alias 1A and department G, 1c carries
    // 1A in department R, 2a starts a day late; Lehrer, the ignored 3a and
    // 4a of another school are not reported.
    void Klassen()
    {
        auto* g = static_cast<CAbt*>(fixture::NeuesElement('M', "G"));
        auto* r = static_cast<CAbt*>(fixture::NeuesElement('M', "R"));
        fixture::Schule& s = m_Schule;
        auto* k1c = static_cast<CKla*>(fixture::NeuesElement('K', "1c"));
        fixture::NeuesElement('K', "Lehrer");
        auto* k3a = static_cast<CKla*>(fixture::NeuesElement('K', "3a"));
        k3a->m_nFlags1 |= CElement::kIgnoriert;
        auto* k4a = static_cast<CKla*>(fixture::NeuesElement('K', "4a"));
        k4a->m_strStammschule = "904099";
        // 2a comes first in the list; the file orders it after 1A.
        s.k2a->m_pAbt = r;
        UpisSchueler(*s.k2a, 0, 5);
        s.k2a->m_DatumVon = testenv::Datum(20060905);
        s.k2a->m_nKlaFlagsA &= static_cast<std::uint8_t>(~CKla::kVonLeer);
        s.k2a->m_nJahrgang = 2;
        s.k2a->m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);
        for (CKla* kla : {k1c, s.k1a, s.k1b}) {
            SetAliasName(kla, CAliasIter::kAktuellePeriode, "1A");
            kla->m_pAbt = kla == k1c ? r : g;
        }
        UpisSchueler(*s.k1a, 14, 11);
        s.k1a->m_nJahrgang = 1;
        s.k1a->m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);
        UpisSchueler(*s.k1b, 3, 4);
        UpisSchueler(*k1c, 20, 0);
    }

    // Hugo without insurance number: an illness from Monday period 3 to
    // Wednesday period 2, a school event for periods 1 to 4 of one day (not
    // reported), one for a whole day, a leave of reason 008 (not reported)
    // and a deleted illness. Maier with a 12-character number: two days of
    // reason 029. Schmidt (home school all "0") and Gast (another school's
    // teacher) are left out; the ignored Ignaz is reported.
    void Lehrer()
    {
        fixture::Schule& s = m_Schule;
        s.maier->m_strPersonalNr = "123456789012";
        s.schmidt->m_strStammschule = "000000";
        auto* gast = static_cast<CLe*>(fixture::NeuesElement('L', "Gast"));
        gast->m_strStammschule = "904099";
        auto* ignaz = static_cast<CLe*>(fixture::NeuesElement('L', "Ignaz"));
        ignaz->m_nFlags1 |= CElement::kIgnoriert;
        auto* krank = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "001"));
        auto* veranstaltung = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "013"));
        auto* urlaub = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "008"));
        auto* sonder = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "029"));
        Absenz(s.hugo, krank, 20060911, 3, 20060913, 2);
        Absenz(s.hugo, veranstaltung, 20060918, 1, 20060918, 4);
        Absenz(s.hugo, veranstaltung, 20060919, 1, 20060919, 6);
        Absenz(s.hugo, urlaub, 20060920, 1, 20060922, 6);
        Absenz(s.hugo, krank, 20061002, 1, 20061003, 6).SetFlag(CAbsenz::kGeloescht, true);
        Absenz(s.maier, sonder, 20060904, 1, 20060905, 6);
        Absenz(gast, krank, 20060904, 1, 20060905, 6);
    }
    static CAbsenz& Absenz(CLe* le, CAbsenzGrund* grund, int von, int stundeVon, int bis, int stundeBis)
    {
        CAbsenz& absenz = TheTavero().CAbsenzNeu();
        absenz.SetElement(le);
        absenz.m_pGrund = grund;
        absenz.m_Von = testenv::Datum(von);
        absenz.m_Bis = testenv::Datum(bis);
        absenz.m_nStundeVon = stundeVon;
        absenz.m_nStundeBis = stundeBis;
        return absenz;
    }

    std::filesystem::path m_Ordner;
};

TEST_F(UpisRapTest, SchoolOrganisationFileByteForByte)
{
    Klassen();
    const CDatum ende = AktuellesSchuljahr().m_Ende;
    CSchorgDatei datei(CImExBase::kExport, m_Ordner / "KVSORG.BRZ");
    datei.m_nNummer = 3;
    datei.SetUhr(UpisUhr());
    // The end on a Sunday counts as the Friday before while the file is
    // written.
    const CDatum alt = SchuljahrEndeAnpassen();
    ASSERT_EQ(datei.Open(0), 0);
    datei.WriteKopf();
    datei.WriteSpaltenKopf();
    EXPECT_EQ(datei.KlassenSammeln(), 3);
    datei.WriteKlassen();
    ASSERT_EQ(datei.Close(), 0);
    AktuellesSchuljahr().m_Ende = alt;
    EXPECT_EQ(AktuellesSchuljahr().m_Ende, ende);
    EXPECT_EQ(DateiText(m_Ordner / "KVSORG.BRZ"), UpisGolden("KVSORG.BRZ"));
}

TEST_F(UpisRapTest, AbsenceFileByteForByte)
{
    Lehrer();
    CAbsenzDatei datei(CImExBase::kExport, m_Ordner / "KVABS.BRZ");
    datei.SetUhr(UpisUhr());
    ASSERT_EQ(datei.Open(0), 0);
    datei.WriteKopf();
    // Every teacher, the ignored ones too.
    ASSERT_EQ(datei.ExportLoop(kImExLehrer, 1, 0), 0);
    ASSERT_EQ(datei.Close(), 0);
    EXPECT_EQ(DateiText(m_Ordner / "KVABS.BRZ"), UpisGolden("KVABS.BRZ"));
}

TEST_F(UpisRapTest, TransfersPutTheYearsEndBackAndReportAFileThatCannotBeMade)
{
    Klassen();
    Lehrer();
    const CDatum ende = AktuellesSchuljahr().m_Ende;
    const std::string datei = (m_Ordner / "KVSORG.BRZ").string();
    EXPECT_EQ(SchorgTransfer(datei, SFiletransfer{'D', 'E', 7}, {}), 0);
    EXPECT_EQ(AktuellesSchuljahr().m_Ende, ende);
    const std::vector<std::string> zeilen = CrLfZeilen(DateiText(datei));
    ASSERT_EQ(zeilen.size(), 5U);
    EXPECT_EQ(zeilen[0], "SCHORG  ;9040110000;2006/07;D,07;");
    // The adjusted end is the year's end: 1A runs the whole year.
    EXPECT_EQ(zeilen[2].substr(0, 49), "1A    ;G   ;17;15;        ;        ; ;1A        ;");

    const std::string absf = (m_Ordner / "KVABS.BRZ").string();
    EXPECT_EQ(AbsenzTransfer(absf, {}), 0);
    EXPECT_EQ(AktuellesSchuljahr().m_Ende, ende);
    EXPECT_NE(DateiText(absf).find("2;200;20060912;20060912;;\r\n"), std::string::npos);

    // A folder that is not there: the message; the year's end is back.
    const std::string fehlt = (m_Ordner / "fehlt" / "KVSORG.BRZ").string();
    testenv::Meldungen().Clear();
    EXPECT_LT(SchorgTransfer(fehlt, {}, {}), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_LT(AbsenzTransfer(fehlt, {}), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 2U);
    // The teaching assignment reports it too, and the sheet closes.
    EXPECT_EQ(LfvTransfer(fehlt, {}, {}), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 3U);
    EXPECT_EQ(AktuellesSchuljahr().m_Ende, ende);
    EXPECT_FALSE(std::filesystem::exists(fehlt));
}

}  // namespace
