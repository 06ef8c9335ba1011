// The standard timetable formats: what a school gets, what an existing
// format keeps and which of its values are repaired, the window cascade and
// the fit of the window, the standard cell fields and the usage flags.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/happ.h"
#include "base/progmodus.h"
#include "base/zeichenmittel.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "document/neuesdokument.h"
#include "model/daten.h"
#include "model/zeitraster.h"
#include "support/datenschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "timetable/stdformate.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "timetable/stpnachladen.h"

namespace {

class StdFormateTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        TheDaten().m_apStpFenster.clear();
        datenschule::Neu('K', "1a");
        datenschule::Neu('K', "1b");
        datenschule::Neu('L', "Hu");
        datenschule::Neu('R', "R1");
        datenschule::Neu('F', "M");
    }
    void TearDown() override
    {
        TheDaten().m_apStpFenster.clear();
        DatenDateiTest::TearDown();
        TheDaten().ApplyZeitraster(1);  // the saved grid is the empty one again
    }

    static CStp& Format(const std::string& name)
    {
        CStp* stp = FindStp(name);
        EXPECT_NE(stp, nullptr) << name;
        static CStp leer;
        return stp != nullptr ? *stp : leer;
    }
};

// The standard bit and the purpose bits of a format as letters: "S"
// standard of its kind in the current mode, "U", "X", "V" standard of the
// plain, the minute and the substitution timetable.
constexpr std::pair<char, std::uint32_t> kStdFormatBits[] = {
    {'S', CStp::kStandard}, {'U', CStp::kStandardNormal}, {'X', CStp::kStandardMinuten}, {'V', CStp::kStandardVertretung}};

std::string StdBits(const CStp& stp)
{
    std::string text;
    for (const auto& [buchstabe, bit] : kStdFormatBits) {
        if (stp.HatFlag(bit)) text += buchstabe;
    }
    return text;
}

void SetStdBits(CStp& stp, std::string_view buchstaben)
{
    for (const auto& [buchstabe, bit] : kStdFormatBits) stp.SetFlag(bit, buchstaben.find(buchstabe) != std::string_view::npos);
}

TEST_F(StdFormateTest, ANewSchoolGetsEveryStandardFormatOnceAndASecondRunAddsNothing)
{
    TheDaten().CreateStdFormate();
    const std::size_t anzahl = GetStpListe().size();
    // Form 1: 4 kinds in 3 purposes plus "A" with subjects, "B", "C"; forms
    // 10 and 11 with the subject format of "A"; 20 and 30; the print lists.
    EXPECT_EQ(anzahl, 80u);
    for (const char* name : {"Kla1", "Kla1A", "Leh-M-1", "Rau-V1", "Stu1", "Stu-V1", "Fac1A", "Fac10A", "Fac11A",
                             "Kla20C", "Rau30B", "Kla91", "Rau92", "Leh94"}) {
        EXPECT_NE(FindStp(name), nullptr) << name;
    }
    for (const char* fehlt : {"Fac20A", "Rau94", "Stu1A", "Kla-M-1A", "Fac1"}) EXPECT_EQ(FindStp(fehlt), nullptr) << fehlt;

    TheDaten().CreateStdFormate();
    EXPECT_EQ(GetStpListe().size(), anzahl);
}

TEST_F(StdFormateTest, NamesLongNamesAndPurposeBits)
{
    TheDaten().CreateStdFormate();
    const CStp& kla1 = Format("Kla1");
    EXPECT_EQ(kla1.m_strLangname, "Klasse 1");
    EXPECT_EQ(kla1.m_nFormat, 1);
    EXPECT_EQ(kla1.m_cArt, 'K');
    EXPECT_EQ(kla1.m_strElement, "1a");
    EXPECT_EQ(StdBits(kla1), "SU");
    // The minute format is the standard one only in the minute timetable.
    EXPECT_EQ(StdBits(Format("Leh-M-1")), "X");
    EXPECT_EQ(StdBits(Format("Rau-V1")), "V");
    EXPECT_EQ(StdBits(Format("Kla91")), "U");
    EXPECT_EQ(Format("Kla10").m_aFlags[0], 0);

    const CStp& gross = Format("Kla1A");
    EXPECT_EQ(gross.m_strLangname, "Klassenplan gross");
    EXPECT_EQ(gross.m_nLegendenLage, 5);
    EXPECT_EQ(gross.m_nLegendenSpalten, 3);
    EXPECT_EQ(gross.m_nBelegtStil, 16);
    EXPECT_EQ(Format("Fac1A").m_strLangname, "Fach");  // line 3 of the subject text
    EXPECT_EQ(Format("Fac1A").m_nBelegtStil, 4);        // subjects get no overview settings
    const CStp& uebersicht = Format("Leh20A");
    EXPECT_EQ(uebersicht.m_strLangname, "Lehrer Übersicht");
    EXPECT_EQ(uebersicht.m_nKopfStil, 16);
    EXPECT_TRUE(uebersicht.HatFlag(CStp::kFlachWeissGrau));  // 's'
    EXPECT_TRUE(uebersicht.HatFlag(CStp::kLegendenBlatt));   // 'l'
    EXPECT_EQ(uebersicht.m_nZeitOptionen & 0x04, 0x04);
    EXPECT_EQ(uebersicht.m_nUebFussnotenSpalten, 2);
}

TEST_F(StdFormateTest, AnExistingFormatKeepsItsSettingsAndOnlyRepairsWhatIsNamed)
{
    auto eigenes = std::make_unique<CStp>();
    eigenes->m_strName = "Kla1";
    eigenes->m_strLangname = "Mein Plan";
    eigenes->m_nSpaltenBreite = 777;
    eigenes->m_nFormat = 0;
    eigenes->m_nRevision = 2;
    AddStp(std::move(eigenes));
    auto alt = std::make_unique<CStp>();
    alt->m_strName = "Kla1A";
    alt->m_strLangname = "Klasse 1";
    alt->m_nFormat = 1;
    alt->m_nRevision = 2;
    AddStp(std::move(alt));

    TheDaten().CreateStdFormate();
    const CStp& kla1 = Format("Kla1");
    EXPECT_EQ(kla1.m_nFormat, 1);  // a format number of 0 is replaced
    EXPECT_EQ(kla1.m_nFormat, 1);
    EXPECT_EQ(kla1.m_strLangname, "Mein Plan");
    EXPECT_EQ(kla1.m_nSpaltenBreite, 777);
    EXPECT_TRUE(kla1.m_aKlaFelder.empty());  // read formats get no standard fields
    const CStp& gross = Format("Kla1A");
    EXPECT_EQ(gross.m_strLangname, "Klassenplan gross");
    EXPECT_EQ(gross.m_nPlaeneUntereinander, 1);
    EXPECT_EQ(gross.m_nPlaeneNebeneinander, 1);
    EXPECT_EQ(GetStpListe().size(), 80u);
}

TEST_F(StdFormateTest, WindowCascadeAndTheWindowsPlacesByPurpose)
{
    TheDaten().CreateStdFormate();
    const std::vector<CStp*> formate = GetStpListe();
    ASSERT_GE(formate.size(), 8u);
    EXPECT_EQ(formate[0]->m_strName, "Kla1");
    EXPECT_EQ(formate[0]->m_nX, 170);
    EXPECT_EQ(formate[0]->m_nY, 65);
    EXPECT_EQ(formate[7]->m_nX, 20);  // 470 + 50 - 500
    EXPECT_EQ(formate[7]->m_nY, 170);
    // Substitution formats stand side by side at the top.
    const CStp& klasse = Format("Kla-V1");
    const CStp& lehrer = Format("Leh-V1");
    EXPECT_EQ(klasse.m_nX, 400);
    EXPECT_EQ(klasse.m_nY, 0);
    EXPECT_EQ(lehrer.m_nX, 400 + lehrer.m_nBreite);
    EXPECT_EQ(klasse.m_aPane[0], 0);
}

TEST_F(StdFormateTest, ALargeFontShrinksColumnsThenRowsButKeepsOneOfEach)
{
    CSchrift& standard = CZeichenMittel::Get().DefaultFont();
    const CSchrift vorher = standard;
    const auto groesse = [&standard](int w, int h) {
        standard.m_nZeichenBreite = w;
        standard.m_nZeilenHoehe = h;
        TheDaten().m_apStpFenster.clear();
        TheDaten().CreateStdFormate();
        return std::pair{Format("Kla1").m_nSichtSpalten, Format("Kla1").m_nSichtZeilen};
    };
    // w 20: row heading 150, columns 160 each: 5 days need 952, 2 fit (472).
    // h 20: heading 40, rows 30, panes 80 and 120: 6 rows need 522, 5 fit.
    EXPECT_EQ(groesse(20, 20), std::pair(2, 5));
    EXPECT_LE(Format("Kla1").m_nBreite, 500);
    EXPECT_LE(Format("Kla1").m_nHoehe, 500);
    // Even one column is too wide: one column and one row stay.
    EXPECT_EQ(groesse(60, 60), std::pair(1, 1));
    EXPECT_EQ(groesse(4, 8), std::pair(5, 6));
    standard = vorher;
}

TEST_F(StdFormateTest, CellFieldsOfTheSizeVariantsWithTheStandardTimeFields)
{
    TheDaten().CreateStdFormate();
    const auto arten = [](const CStp::FeldListe& liste) {
        std::string text;
        for (const auto& feld : liste) text += feld->m_cArt;
        return text;
    };
    const CStp& kla1 = Format("Kla1");
    EXPECT_EQ(arten(kla1.m_aKlaFelder), "FBE");
    EXPECT_EQ(arten(kla1.m_aLeFelder), "KBE");
    EXPECT_EQ(arten(kla1.m_aAndereFelder), "LBE");
    EXPECT_EQ(kla1.m_nRevision, 1);
    EXPECT_EQ(kla1.m_nZeitOptionen & 0x01, 0x01);  // '5'
    // The single field was centred before the time fields came.
    const CStpFeld& einziges = *kla1.m_aKlaFelder[0];
    EXPECT_EQ(einziges.m_nZeichenFlags, CStpFeld::kZentriert);
    EXPECT_EQ(einziges.m_nX, (kla1.m_nSpaltenBreite - einziges.m_nBreite) / 2);
    const CStpFeld& beginn = *kla1.m_aKlaFelder[1];
    const CStpFeld& ende = *kla1.m_aKlaFelder[2];
    EXPECT_EQ(beginn.m_nProzent, 60);
    EXPECT_EQ(beginn.m_nMaxZeichen, 5);
    EXPECT_EQ(ende.m_nZeichenFlags, CStpFeld::kRechts);
    EXPECT_EQ(ende.m_nOptionen & 0x02, 0x02);
    EXPECT_EQ(ende.m_nBreite, beginn.m_nBreite);

    const CStp& a = Format("Kla1A");
    EXPECT_EQ(arten(a.m_aKlaFelder), "FLR)BE");
    EXPECT_EQ(a.m_aKlaFelder[1]->m_nZeichenFlags, CStpFeld::kRechts);
    EXPECT_EQ(a.m_aKlaFelder[2]->m_nY, a.m_aKlaFelder[1]->m_nY - a.m_aSchriften[CStp::kBasisSchrift].m_nZeilenHoehe);
    EXPECT_EQ(arten(Format("Fac10A").m_aAndereFelder), "KLKLKLKL)BE");
    const CStp& b = Format("Kla1B");
    EXPECT_EQ(arten(b.m_aKlaFelder), "F)BE");
    EXPECT_TRUE(b.m_SeitenLayout.IsQuerformat());
    EXPECT_EQ(b.m_nBelegtStil, 32);
    // Two title fields: the short name large, the long name beside it.
    ASSERT_EQ(kla1.m_aTitelFelder.size(), 2u);
    EXPECT_EQ(kla1.m_aTitelFelder[0]->m_nProzent, 200);
    EXPECT_EQ(kla1.m_aTitelFelder[1]->m_nOptionen & CStpFeld::kLangname, CStpFeld::kLangname);
}

TEST_F(StdFormateTest, UsageFlagsAreTakenFromTheStandardBitOnlyWhereAKindHasNone)
{
    for (const char* name : {"Kla1", "Kla10", "Leh1"}) {
        auto stp = std::make_unique<CStp>();
        stp->m_strName = name;
        stp->m_cArt = name[0] == 'K' ? 'K' : 'L';
        AddStp(std::move(stp));
    }
    SetStdBits(Format("Kla1"), "S");
    SetStdBits(Format("Kla10"), "");
    SetStdBits(Format("Leh1"), "SU");
    FormatNutzungenSetzen();
    EXPECT_EQ(StdBits(Format("Kla1")), "SUXV");
    EXPECT_EQ(StdBits(Format("Kla10")), "");
    // The teachers already had a plain standard format.
    EXPECT_EQ(StdBits(Format("Leh1")), "SUXV");

    CProgModus::SetLightModus(true);
    SetStdBits(Format("Kla1"), "S");
    FormatNutzungenSetzen();
    CProgModus::SetLightModus(false);
    EXPECT_EQ(StdBits(Format("Kla1")), "SUX");
}

TEST_F(StdFormateTest, ATimeGridChangeRenumbersTheShownWeekHours)
{
    TheDaten().CreateStdFormate();
    CStp& ganz = Format("Kla1");
    ganz.m_nErsteWochenStunde = 1;
    ganz.m_nLetzteWochenStunde = 30;
    CStp& teil = Format("Leh1");
    teil.m_nErsteWochenStunde = 7;  // day 2, periods 1 to 6
    teil.m_nLetzteWochenStunde = 12;
    TheDaten().ApplyZeitraster(1);
    // A seventh period on every day.
    CZeitraster& raster = TheZeitraster();
    raster.SetGrunddaten(5, 7, 2, 0, 1, 0, 0);
    raster.CreateTage();
    for (int tag = 1; tag <= 5; ++tag) {
        raster.SetTagesbereich(tag, 1, 5, 6, 7, 0, 0);
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    TheDaten().ApplyZeitraster(0);

    EXPECT_EQ(ganz.m_nErsteWochenStunde, 1);
    EXPECT_EQ(ganz.m_nLetzteWochenStunde, 35);  // the whole week stays the whole week
    EXPECT_EQ(teil.m_nErsteWochenStunde, 8);
    EXPECT_EQ(teil.m_nLetzteWochenStunde, 13);
}

TEST_F(StdFormateTest, TheDatesShownFollowANewSchoolYear)
{
    TheDaten().CreateStdFormate();
    const CStp& kla1 = Format("Kla1");
    EXPECT_EQ(kla1.m_nVonTag, testenv::Datum(20240902).GetTag());
    TheDaten().SetSchuljahr(testenv::Datum(20250901), testenv::Datum(20260630), 1);
    EXPECT_EQ(kla1.m_nVonTag, testenv::Datum(20250901).GetTag());
    EXPECT_EQ(kla1.m_nBisTag, testenv::Datum(20260630).GetTag());
    // The descriptor's dates follow.
    EXPECT_EQ(kla1.m_DatumVon.GetYmd(), 20250901);
    EXPECT_EQ(kla1.m_DatumBis.GetYmd(), 20260630);
}

TEST(StdFormateLaden, EveryLoadOutsideBatchRunsBringsTheStandardFormats)
{
    const std::filesystem::path ordner = testenv::FreshDir("stdformate_demo");
    const std::filesystem::path kopie = ordner / "demo.kvn";
    std::filesystem::copy_file(testenv::DemoDatei(), kopie);
    StpDiensteAnmelden();
    for (const bool batch : {false, true}) {
        datenschule::Leeren();
        TheDaten().m_apStpFenster.clear();
        CPlattformAngaben plattform;
        plattform.konfigOrdner = ordner / "config";
        std::filesystem::create_directories(plattform.konfigOrdner);
        CHApp app(plattform);
        app.m_bBatch = batch ? 1 : 0;
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kopie));
        if (batch) {
            EXPECT_TRUE(GetStpListe().empty());
            continue;
        }
        const CStp* kla1 = FindStp("Kla1");
        ASSERT_NE(kla1, nullptr);
        EXPECT_FALSE(kla1->m_strElement.empty());
        // Step 120 after step 50: the plain standard format carries its usage.
        EXPECT_TRUE(kla1->HatFlag(CStp::kStandardNormal));
        EXPECT_EQ(GetStpListe().size(), 80u);
    }
    StpDiensteAbmelden();
    TheDaten().m_apStpFenster.clear();
    datenschule::Leeren();
    testenv::Meldungen().Clear();
}

TEST(StdFormateLaden, ANewSchoolGetsTheStandardFormatsOfItsDefaults)
{
    IHDocUmgebung umgebung;
    IHDocUmgebung* vorher = SetHDocUmgebung(&umgebung);
    datenschule::Leeren();
    TheDaten().m_apStpFenster.clear();
    StpDiensteAnmelden();
    {
        CNachfrageFake fragen;
        fragen.antwort = kNachfrageNein;
        CHDoc doc;
        NeuesDokumentVorgaben(doc);
        // Every kind has its placeholder element, the student list too.
        EXPECT_EQ(GetStpListe().size(), 80u);
        ASSERT_NE(FindStp("Stu1"), nullptr);
        EXPECT_EQ(FindStp("Kla1")->m_nSichtSpalten, TheZeitraster().GetTage());
    }
    StpDiensteAbmelden();
    SetHDocUmgebung(vorher);
    TheDaten().ClearData();
    testenv::SetZeitraster(0, 0);
    testenv::SetSchuljahr(0, 0);
    testenv::Meldungen().Clear();
}

}  // namespace
