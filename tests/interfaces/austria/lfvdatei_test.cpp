// The teaching-assignment file of a small Austrian school, its log, and the
// preparation's teaching groups and questions.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/happ.h"
#include "document/datendatei.h"
#include "interfaces/austria/lfvdatei.h"
#include "interfaces/austria/upisrap.h"
#include "model/aliassuche.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untupis.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/stpdemoschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;
using testenv::Datum;

std::string Lesen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::string Golden(const std::string& name) { return Lesen(std::filesystem::path(HORIX_AUSTRIA_GOLDEN) / name); }

void WertCode(CUnt& unt, std::string_view code)
{
    unt.m_szWert = kWertCodeLeer;
    std::copy(code.begin(), code.end(), unt.m_szWert.begin());
}

class LfvTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        // Monday 2 to Friday 13 September.
        testenv::SetSchuljahr(20240902, 20240913);
        TheDaten().SetLandCode("AT");
        TheDaten().m_strSchulNummer = "904011";
        // The run's own folder: test programs run side by side.
        m_Ordner = testenv::FreshDir("lfv");
    }
    void TearDown() override
    {
        TheUntListe().DeleteAll();
        TheDaten().m_apAliases.clear();
        TheDaten().m_strSchulNummer.clear();
        TheDaten().SetLandCode("");
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    // The school: teachers Hugo (no insurance number, lends hours to school
    // 904099), Maier (quasi full-time, a 12-character insurance number,
    // starts on 3 September), Schmidt (home school 000000) and Berg (only
    // co-use subject MV), the auxiliary classes H1 (classes 1a, 1b) and H2
    // (none), the subject BU whose code carries the extra code SE.
    void Schule()
    {
        fixture::Schule& s = m_Schule;
        s.k2a->m_strStammschule = "904099";
        s.k1a->m_nMaennlich = 14;
        s.k1a->m_nWeiblich = 11;
        s.k1a->m_nKlaFlagsA &= static_cast<std::uint8_t>(~(CKla::kMaennlichLeer | CKla::kWeiblichLeer));
        // 1b does not give its counts: a line above them takes the class's.
        s.k1b->m_nMaennlich = 3;
        s.k1b->m_nWeiblich = 4;
        s.k1b->m_nKlaFlagsA |= CKla::kMaennlichLeer | CKla::kWeiblichLeer;
        s.sp->m_nFlags1 |= CElement::kIgnoriert;
        s.maier->m_strPersonalNr = "123456789012";
        s.maier->m_nWochenSoll = 19600;
        s.maier->m_nLeFlagsB &= static_cast<std::uint8_t>(~CLe::kWochenSollLeer);
        s.maier->m_aMerkmale = {'Q'};
        s.maier->m_Eintritt = Datum(20240903);
        s.maier->m_nLeFlagsC &= static_cast<std::uint8_t>(~CLe::kEintrittLeer);
        s.schmidt->m_strStammschule = "000000";
        auto* berg = static_cast<CLe*>(fixture::NeuesElement('L', "Berg"));
        auto* mv = static_cast<CFa*>(fixture::NeuesElement('F', "MV", "Mitverwendung"));
        auto* bu = static_cast<CFa*>(fixture::NeuesElement('F', "BU", "Biologie"));
        bu->m_strFremddaten = "BU (SE)";
        auto* h1 = static_cast<CKla*>(fixture::NeuesElement('K', "H1", "=1a,1b"));
        auto* h2 = static_cast<CKla*>(fixture::NeuesElement('K', "H2"));
        // DE's alias for the authorities is its official code.
        SetAliasName(s.de, CAliasIter::kAktuellePeriode, "D");
        FindAliasEl(s.de, {}, CAliasIter::kAktuellePeriode, 0)->m_nFlags |= CAlias::kBehoerde;

        CUnt& de = NeuerUnt(1, {Zeile{s.de, {s.k1a, s.k1b}, s.hugo}}, 4);
        WertCode(de, "1500");
        de.m_pUpis = std::make_unique<CUntUpis>();
        de.m_pUpis->m_cK = 'K';
        de.m_pUpis->m_cF = '2';
        de.m_pUpis->m_cA = 'A';
        de.m_pUpis->m_strErlass = "GZ 12;34";
        de.m_strText1 = "Lektüre; Aufsatz";
        CUnt& ma = NeuerUnt(2, {Zeile{s.ma, {s.k1a}, s.maier}}, 3);
        ma.m_BisDatum = Datum(20240910);
        ma.m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerBis);
        ma.m_aKoppZeilen[0].m_nSchueler1 = 12;
        ma.m_aKoppZeilen[0].m_nSchueler2 = 10;
        ma.m_aKoppZeilen[0].m_nFlags &= static_cast<std::uint8_t>(~(CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer));
        NeuerUnt(3, {Zeile{s.sp, {s.k2a}, s.hugo}}, 2);
        NeuerUnt(4, {Zeile{mv, {s.k1b}, berg}}, 1);
        NeuerUnt(5, {Zeile{s.de, {h1}, s.maier}}, 2);
        NeuerUnt(6, {Zeile{s.ma, {h2}, s.maier}}, 1);
        CUnt& biologie = NeuerUnt(7, {Zeile{bu, {s.k1b}, s.maier}}, 2);
        biologie.m_aKoppZeilen[0].m_nSchueler1 = 9;
        biologie.m_aKoppZeilen[0].m_nFlags &= static_cast<std::uint8_t>(~CKoppZeile::kAnzahl1Leer);
        NeuerUnt(8, {Zeile{s.ma, {s.k2a}, s.schmidt}}, 1);
        TheUntListe().UpdateDates();
        for (const auto& unt : TheUntListe().Unterrichte()) unt->CalcWertFaktor();
    }

    // A whole transfer as the page runs it, at a fixed clock.
    int Export(CLfvDatei& datei)
    {
        std::tm uhr{};
        uhr.tm_year = 125;
        uhr.tm_mon = 0;
        uhr.tm_mday = 15;
        uhr.tm_hour = 10;
        uhr.tm_min = 20;
        uhr.tm_sec = 30;
        datei.SetUhr(uhr);
        if (const int ergebnis = datei.Open(); ergebnis < 0) return ergebnis;
        datei.Vorbereiten();
        const int ergebnis = datei.Schreiben();
        const int geschlossen = datei.Close();
        return ergebnis < 0 ? ergebnis : geschlossen;
    }

    std::filesystem::path m_Ordner;
};

TEST_F(LfvTest, SmallSchoolGivesItsFileAndLogByteForByte)
{
    Schule();
    CNachfrageFake fragen;
    CLfvDatei datei('E', m_Ordner / "KVLFV.BRZ");
    ASSERT_EQ(Export(datei), 0);
    EXPECT_EQ(datei.GetLogPfad(), m_Ordner / "KVLFV.log");
    EXPECT_EQ(Lesen(m_Ordner / "KVLFV.BRZ"), Golden("KVLFV.BRZ"));
    EXPECT_EQ(Lesen(m_Ordner / "KVLFV.log"), Golden("KVLFV.log"));
    // The auxiliary class without classes: both questions, once each; the
    // co-use subject of another code: the switchable message.
    ASSERT_EQ(fragen.fragen.size(), 3U);
    EXPECT_NE(fragen.fragen[0].text.find("Die Hilfsklasse H2 wurde verwendet"), std::string::npos);
    EXPECT_NE(fragen.fragen[1].text.find("Der Unterricht 6 mit dieser Hilfsklasse"), std::string::npos);
    EXPECT_NE(fragen.fragen[2].text.find("Die Gegenstandsbezeichnung SP"), std::string::npos);
}

TEST_F(LfvTest, PreparationMakesTeachingGroupsOfItsOwnAndLeavesTheAliasesAlone)
{
    Schule();
    CNachfrageFake fragen;
    // A second line with the same classes makes a second group; the name
    // U1 is taken by a class's own alias, so the groups are U2 and U3. A
    // position without a teacher yet ("?") gives no entries. U4 is a group
    // an earlier export left in an old data file: passed over, its name
    // free again.
    NeuerUnt(9, {Zeile{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}}, 1);
    auto* stelle = static_cast<CLe*>(fixture::NeuesElement('L', "?Stelle"));
    NeuerUnt(10, {Zeile{m_Schule.ma, {m_Schule.k1b}, stelle}}, 1);
    SetAliasName(m_Schule.k2a, CAliasIter::kAktuellePeriode, "U1");
    CAlias* alt = CAliasIter('K', CAliasIter::kAktuellePeriode, 0).NeuerAlias("U4", CAliasIter::kAktuellePeriode);
    alt->m_apElemente = {m_Schule.k1a, m_Schule.k2a};
    const std::size_t aliase = TheDaten().m_apAliases.size();
    CLfvDatei datei('E', m_Ordner / "KVLFV.BRZ");
    datei.Vorbereiten();
    EXPECT_TRUE(datei.m_bGruppenErzeugt);
    EXPECT_EQ(datei.m_LehrerPosten.count("?Stelle"), 0U);
    ASSERT_EQ(datei.m_aGruppen.size(), 3U);
    EXPECT_EQ(datei.m_aGruppen[0].m_strName, "U2");
    EXPECT_EQ(datei.m_aGruppen[0].m_apElemente, (std::vector<CElement*>{m_Schule.k1a, m_Schule.k1b, m_Schule.de}));
    EXPECT_EQ(datei.m_aGruppen[1].m_strName, "|H1");
    EXPECT_EQ(datei.m_aGruppen[1].m_apElemente, (std::vector<CElement*>{m_Schule.k1a, m_Schule.k1b, m_Schule.de}));
    EXPECT_EQ(datei.m_aGruppen[2].m_strName, "U3");
    EXPECT_EQ(datei.m_aGruppen[2].m_apElemente.back(), m_Schule.ma);
    ASSERT_EQ(datei.m_LehrerPosten.at("Hugo").m_aPosten.size(), 3U);
    EXPECT_EQ(datei.m_LehrerPosten.at("Hugo").m_aPosten[0].m_strGruppe, "U2");
    EXPECT_EQ(datei.m_LehrerPosten.at("Hugo").m_aPosten[1].m_nArt, CLfvPosten::kMitverwendung);
    EXPECT_EQ(datei.m_LehrerPosten.count("Schmidt"), 0U);
    // Maier's line of the auxiliary class without classes is left out.
    EXPECT_EQ(datei.m_LehrerPosten.at("Maier").m_aPosten.size(), 3U);

    ASSERT_EQ(datei.Open(), 0);
    datei.Schreiben();
    datei.Close();
    // The group records take the subject off their own copy; the school's
    // aliases, the old group among them, are as they were.
    const std::string text = Lesen(m_Ordner / "KVLFV.BRZ");
    EXPECT_NE(text.find("1;MA  ;U3    ;"), std::string::npos);
    EXPECT_EQ(text.find("U4"), std::string::npos);
    EXPECT_EQ(datei.m_aGruppen[0].m_apElemente.size(), 3U);
    EXPECT_EQ(TheDaten().m_apAliases.size(), aliase);
    EXPECT_FALSE(alt->IsGeloescht());
    EXPECT_EQ(alt->m_apElemente, (std::vector<CElement*>{m_Schule.k1a, m_Schule.k2a}));
    EXPECT_EQ(FindAliasByName('K', "|H1", {}, 0), nullptr);
    // The next export makes the same groups.
    CLfvDatei zweite('E', m_Ordner / "KVLFV2.BRZ");
    zweite.Vorbereiten();
    ASSERT_EQ(zweite.m_aGruppen.size(), 3U);
    EXPECT_EQ(zweite.m_aGruppen[0].m_strName, "U2");
    EXPECT_EQ(zweite.m_aGruppen[2].m_strName, "U3");
}

TEST_F(LfvTest, QuestionsAreSilentInBatchAndAFailedOpenWritesNoLog)
{
    Schule();
    CNachfrageFake fragen;
    CHApp app;
    app.SetupSettingsStores(std::nullopt);
    app.m_bBatch = 1;
    CLfvDatei batch('E', m_Ordner / "KVLFV.BRZ");
    batch.Vorbereiten();
    EXPECT_TRUE(fragen.fragen.empty());
    EXPECT_EQ(batch.m_LehrerPosten.at("Maier").m_aPosten.size(), 3U);

    CLfvDatei datei('E', m_Ordner / "fehlt" / "KVLFV.BRZ");
    EXPECT_LT(datei.Open(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_Ordner / "fehlt"));
}

// The export reads the school and never changes it: the demo school (its
// teaching groups made by the export) saved before and after its file is
// written gives the same data file, and the document stays unchanged. Two
// exports give the same file.
// The data file's trailer is mixed with the clock's second: both saves of
// the comparison below take the same one.
std::time_t FesteUhr() { return 1'700'000'000; }
struct CFesteDatenDateiUhr {
    CFesteDatenDateiUhr() { SetDatenDateiUhr(&FesteUhr); }
    ~CFesteDatenDateiUhr() { SetDatenDateiUhr(nullptr); }
    CFesteDatenDateiUhr(const CFesteDatenDateiUhr&) = delete;
    CFesteDatenDateiUhr& operator=(const CFesteDatenDateiUhr&) = delete;
};

TEST(LfvDemoTest, ExportLeavesTheDemoSchoolAsItWas)
{
    const CFesteDatenDateiUhr uhr;
    CStpDemoSchule schule("lfvdemo");
    ASSERT_TRUE(schule.Geladen());
    CNachfrageFake fragen;
    CHDoc& dokument = schule.Dokument();
    // Every lesson export gives a coupling line its running number once and
    // the line keeps it; here the lines have theirs before.
    for (const auto& unt : TheUntListe().Unterrichte()) {
        for (CKoppZeile& zeile : unt->m_aKoppZeilen) {
            if (zeile.m_nNummer <= 0) zeile.m_nNummer = TheDaten().NaechsteKoppZeilenNummer();
        }
    }
    const std::filesystem::path vorher = schule.Ordner() / "vorher.kvn";
    const std::filesystem::path nachher = schule.Ordner() / "nachher.kvn";
    ASSERT_TRUE(dokument.OnSaveDocument(vorher));
    const std::size_t aliase = TheDaten().m_apAliases.size();

    const SFiletransfer angaben;
    for (const char* name : {"KVLFV.BRZ", "KVLFV2.BRZ"}) {
        ASSERT_EQ(LfvTransfer((schule.Ordner() / name).string(), angaben, {}), 0);
    }
    EXPECT_FALSE(dokument.IsModified());
    EXPECT_EQ(TheDaten().m_apAliases.size(), aliase);
    ASSERT_TRUE(dokument.OnSaveDocument(nachher));
    EXPECT_EQ(Lesen(nachher), Lesen(vorher));
    const std::string datei = Lesen(schule.Ordner() / "KVLFV.BRZ");
    // The header holds the clock's date and time (fields 9 and 10).
    const auto ohneKopf = [](const std::string& text) { return text.substr(text.find('\n')); };
    EXPECT_NE(datei.find("\n1;"), std::string::npos);
    EXPECT_EQ(ohneKopf(Lesen(schule.Ordner() / "KVLFV2.BRZ")), ohneKopf(datei));
}

}  // namespace
