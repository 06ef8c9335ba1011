// The formats file: what a scan offers, the bytes an export writes and an
// import of them gives back, and the answers to a name that exists.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/progmodus.h"
#include "document/bildschirmsatz.h"
#include "document/maskendatei.h"
#include "document/stpdatei.h"
#include "interfaces/formatsuche.h"
#include "interfaces/kvfdatei.h"
#include "model/daten.h"
#include "support/datenschule.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

std::string KvfLesen(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void KvfSchreiben(const std::filesystem::path& pfad, const std::string& bytes)
{
    std::ofstream(pfad, std::ios::binary) << bytes;
}

std::vector<std::string> KvfNamen(CKvfFile& datei, std::uint16_t code)
{
    std::vector<std::string> namen;
    for (const CKvfEintrag& eintrag : datei.GetListe(code)) namen.push_back(eintrag.m_strName + "/" + eintrag.m_cArt);
    return namen;
}

class KvfDateiTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        LeerModell();
        m_Ordner = testenv::FreshDir("kvf");
        datenschule::Neu('K', "1a");
        datenschule::Neu('L', "Mei");
        WieGeladen();
    }
    void TearDown() override
    {
        LeerModell();
        CProgModus::SetLightModus(false);
        DatenDateiTest::TearDown();
    }
    static void LeerModell()
    {
        TheDaten().m_apStpFenster.clear();
        TheAnsichtenVerw().DeleteAll();
        TheFensterFenGru().m_aSets.clear();
    }

    static CStp& Format(char art, int nummer, const std::string& name, const std::string& lang = {})
    {
        CStp& stp = AddStp(std::make_unique<CStp>(art, nummer));
        stp.m_strName = name;
        stp.m_strLangname = lang;
        return stp;
    }
    static CMask0& Maske(char art)
    {
        CAnsichtenVerw& verw = TheAnsichtenVerw();
        return verw.AppendMask0(verw.CreateMask0(art, FensterTyp("Sd")));
    }
    static CScreenSet& Gruppe(const std::string& name, const CStp& stp, const CMask0& maske)
    {
        CScreenSet set;
        set.m_strName = name;
        set.m_strBeschreibung = "Arbeitsplatz";
        set.m_cModus = 'U';
        set.FindEntry(stp.m_nTyp, stp.m_cArt, stp.m_strName, true)->m_cArt = stp.m_cArt;
        set.FindEntry(maske.m_nTyp, maske.m_cArt, maske.m_strName, true)->m_cArt = maske.m_cArt;
        TheFensterFenGru().m_aSets.push_back(set);
        return TheFensterFenGru().m_aSets.back();
    }

    // Every format, mask and screen layout of the model into a file.
    std::string AllesExportieren(const std::string& name)
    {
        CKvfFile datei(CImExFile::kExport, m_Ordner / name);
        for (std::uint16_t code : {CKvfFile::kFormate, CKvfFile::kMasken, CKvfFile::kScreens}) {
            datei.Collect(code);
            datei.SelectAll(code);
        }
        EXPECT_EQ(datei.Export(true, true, true), 0);
        return KvfLesen(m_Ordner / name);
    }

    // Scans the file for the list, chooses every entry and imports them.
    int AllesImportieren(const std::filesystem::path& pfad, std::uint16_t code)
    {
        CKvfFile datei(CImExFile::kImport, pfad);
        if (datei.ReadFile(code) != 0) return -1;
        datei.SelectAll(code);
        if (code == CKvfFile::kFormate) return datei.ImportStp();
        if (code == CKvfFile::kMasken) return datei.ImportMasken();
        return datei.ImportScreens();
    }

    std::filesystem::path m_Ordner;
};

// A formats file as the program writes it: two formats, a mask with three
// fields and a screen layout whose windows use the first format and the
// mask (the header line follows in the test).
constexpr std::string_view kKvfFixture =
    "0S ,Kla1,Klasse gross,,20240902,20240902,,,,aP\r\n"
    "STK1  00  0  1  1   1  1   1   1 1 1  1   1  11  1       2005\r\n"
    "SU                    1 1 6 1 30 1  10 10 991           1  1\r\n"
    "St ,0/0,,,,0/0,0/0,0/0,,,,,,,,,,,,2,2\r\n"
    "DR 10 10 20 10\r\n"
    "Ft80  400\r\n"
    "FrA  20400 1\r\nFrB  20400 1\r\nFrC  20400\r\nFrD  20400\r\nFrE  20400 1\r\nFrF  20400\r\n"
    "FrG 100400\r\nFrH  20400\r\nFrI  20400\r\nFrM 100400\r\nFrN 100400\r\nFrP 100400\r\n"
    "0S ,Leh20,Lehrer \xDC" "bersicht,Mei,20240902,20240902,,,,aP\r\n"
    "STL20 00  0  1  1   1  1   1   1 1 1  1   1  11  1       2005\r\n"
    "SU                    1 1 6 1 30 1  10 10 991           1  1\r\n"
    "St ,0/0,,,,0/0,0/0,0/0,,,,,,,,,,,,2,2\r\n"
    "DR 10 10 20 10\r\n"
    "Ft80  400\r\n"
    "FrA  20400 1\r\nFrB  20400 1\r\nFrC  20400\r\nFrD  20400\r\nFrE  20400 1\r\nFrF  20400\r\n"
    "FrG 100400\r\nFrH  20400\r\nFrI  20400\r\nFrM 100400\r\nFrN 100400\r\nFrP 100400\r\n"
    "0T ,Kla-1,Klasse-1,,,20240902,20240902,,,prstv0\r\n"
    "STK1F\r\n"
    "St ,70/45,,,,450/450,,,,,150,250,,10\r\n"
    "DR 20 20 20 20\r\n"
    "Ft80  400\r\n"
    "Ft80  400\r\n"
    "Fd ,dradr,0,650,0,,,,0\r\n"
    "Fd ,kname,0,550,0,,,,0\r\n"
    "Fd ,lname,0,1500,0,,,,0\r\n"
    "0sU  ,Arbeit,Arbeitsplatz\r\n"
    "FeStK     ,Kla1,,,,,,0/0,,0/0,,0/0/0/0\r\n"
    "FeSdK     ,Kla-1,,,,,,0/0,,0/0,,0/0/0/0\r\n";

TEST_F(KvfDateiTest, AFormatsFileReadIntoAnEmptyFileIsWrittenAgainByteForByte)
{
    KvfSchreiben(m_Ordner / "fixture.kvf", "AA01 kv-Forms    2024\r\n" + std::string(kKvfFixture));
    for (std::uint16_t code : {CKvfFile::kFormate, CKvfFile::kMasken, CKvfFile::kScreens}) {
        ASSERT_EQ(AllesImportieren(m_Ordner / "fixture.kvf", code), 0);
    }
    ASSERT_EQ(GetStpListe().size(), 2U);
    EXPECT_EQ(GetStpListe()[1]->m_strLangname, "Lehrer \u00dcbersicht");
    const std::string bytes = AllesExportieren("wieder.kvf");
    const std::size_t kopfEnde = bytes.find("\r\n") + 2;
    EXPECT_TRUE(bytes.starts_with("AA01 kv-Forms")) << bytes.substr(0, kopfEnde);
    EXPECT_EQ(bytes.substr(kopfEnde), kKvfFixture);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(KvfDateiTest, AnExportWritesTheChosenFormatsThenMasksThenScreenLayouts)
{
    CStp& kla = Format('K', 1, "Kla1", "Klasse gross");
    Format('L', 20, "Leh20", "Lehrer Uebersicht");
    Format('K', 92, "Kla92", "Bericht");  // report formats are not passed on
    CMask0& maske = Maske('K');
    Gruppe("Arbeit", kla, maske);

    const std::string bytes = AllesExportieren("a.kvf");
    const std::vector<std::string> zeilen = datenschule::Zeilen(bytes);
    ASSERT_FALSE(zeilen.empty());
    EXPECT_TRUE(zeilen[0].starts_with("AA01 kv-Forms")) << zeilen[0];
    EXPECT_EQ(bytes.find("kv-Horix"), std::string::npos);
    EXPECT_EQ(bytes.find("Kla92"), std::string::npos);
    std::string gruppen;
    for (const std::string& zeile : zeilen) {
        if (zeile.starts_with('0')) gruppen += zeile.substr(0, 2) + " ";
    }
    EXPECT_EQ(gruppen, "0S 0S 0T 0s ");

    // Nothing chosen: the header alone. An unwritable target fails.
    CKvfFile leer(CImExFile::kExport, m_Ordner / "leer.kvf");
    leer.Collect(CKvfFile::kFormate);
    ASSERT_EQ(leer.Export(true, true, true), 0);
    EXPECT_EQ(datenschule::Zeilen(KvfLesen(m_Ordner / "leer.kvf")).size(), 1U);
    CKvfFile gesperrt(CImExFile::kExport, m_Ordner / "fehlt" / "x.kvf");
    EXPECT_EQ(gesperrt.Export(true, true, true), -1);
}

TEST_F(KvfDateiTest, AScanOffersWhatTheModeAllowsAndRefusesAForeignFile)
{
    const std::string datei = "AA01 kv-Forms  2024\r\n"
                              "0S,Kla1,Klasse,,,,,,,S\r\n"
                              "STK  1\r\n"
                              "0S,Kla5,Klasse 5\r\n"
                              "STK  5\r\n"
                              "0S,Leh95,Bericht\r\n"
                              "STL 95\r\n"
                              "0S,Fac1,Fach\r\n"
                              "STF  1\r\n"
                              "0T,MasK,Klassen\r\n"
                              "STK1\r\n"
                              "0T,MasX,Unbekannt\r\n"
                              "STX1\r\n"
                              "0T,MasV,Vertretung\r\n"
                              "STLV\r\n"
                              "0sU ,Arbeit,Beschreibung\r\n"
                              "0sU ,Auto,,S\r\n"
                              "0sV ,Vertretung,,D\r\n";
    KvfSchreiben(m_Ordner / "scan.kvf", datei);
    const struct {
        bool light;
        std::uint16_t code;
        std::vector<std::string> namen;
    } faelle[] = {
        {false, CKvfFile::kFormate, {"Kla1/K", "Kla5/K", "Fac1/F"}},
        {true, CKvfFile::kFormate, {"Kla1/K"}},
        {false, CKvfFile::kMasken, {"MasK/K", "MasV/L"}},
        {false, CKvfFile::kScreens, {"Arbeit/U", "Vertretung/V"}},
    };
    for (const auto& fall : faelle) {
        CProgModus::SetLightModus(fall.light);
        CKvfFile kvf(CImExFile::kImport, m_Ordner / "scan.kvf");
        ASSERT_EQ(kvf.ReadFile(fall.code), 0);
        EXPECT_EQ(KvfNamen(kvf, fall.code), fall.namen) << fall.light << " " << fall.code;
    }
    CProgModus::SetLightModus(false);
    CKvfFile kvf(CImExFile::kImport, m_Ordner / "scan.kvf");
    kvf.ReadFile(CKvfFile::kFormate);
    EXPECT_EQ(kvf.GetListe(CKvfFile::kFormate)[0].m_nFlags, CKvfEintrag::kFlagS);
    EXPECT_EQ(kvf.GetListe(CKvfFile::kFormate)[0].m_nNummer, 2);
    CKvfFile masken(CImExFile::kImport, m_Ordner / "scan.kvf");
    masken.ReadFile(CKvfFile::kMasken);
    EXPECT_EQ(masken.GetListe(CKvfFile::kMasken)[1].m_nTyp, FensterTyp("Vt"));

    testenv::Meldungen().Clear();
    KvfSchreiben(m_Ordner / "fremd.kvf", "AA01 kv-Zeugs\r\n0S,Kla1\r\n");
    CKvfFile fremd(CImExFile::kImport, m_Ordner / "fremd.kvf");
    EXPECT_EQ(fremd.ReadFile(CKvfFile::kFormate), -1);
    EXPECT_TRUE(fremd.GetListe(CKvfFile::kFormate).empty());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("keine kv-Horix-Datei"), std::string::npos);
    CKvfFile fehlt(CImExFile::kImport, m_Ordner / "fehlt.kvf");
    EXPECT_EQ(fehlt.ReadFile(CKvfFile::kFormate), -1);
}

TEST_F(KvfDateiTest, FormatsAreImportedFromADataFileAsFromAFormatsFile)
{
    StpDateiAnmelden();
    Format('K', 1, "Kla1", "Klasse gross");
    Format('L', 10, "Leh10", "Lehrer");
    KvfSchreiben(m_Ordner / "schule.kvn", Schreiben());
    SetStpDatei(nullptr);
    LeerModell();
    ASSERT_EQ(AllesImportieren(m_Ordner / "schule.kvn", CKvfFile::kFormate), 0);
    ASSERT_EQ(GetStpListe().size(), 2U);
    EXPECT_EQ(GetStpListe()[0]->m_strLangname, "Klasse gross");
    EXPECT_EQ(GetStpListe()[1]->m_cArt, 'L');
    EXPECT_EQ(GetStpListe()[1]->m_nFormat, 10);
}

TEST_F(KvfDateiTest, AFormatWhoseNameExistsIsReplacedRenamedOrSkippedByTheAnswer)
{
    Format('K', 1, "Kla1", "aus der Datei");
    AllesExportieren("kla1.kvf");
    GetStpListe()[0]->m_strLangname = "schon da";
    const auto langnamen = [] {
        std::string text;
        for (const CStp* stp : GetStpListe()) text += stp->m_strName + "=" + stp->m_strLangname + ";";
        return text;
    };
    const struct {
        int antwort;
        std::string danach;
    } faelle[] = {
        {IDCANCEL, "Kla1=schon da;"},
        {IDNO, "Kla1=schon da;Kla1-1=aus der Datei;"},
        {IDNO, "Kla1=schon da;Kla1-1=aus der Datei;Kla1-2=aus der Datei;"},
        {IDYES, "Kla1-1=aus der Datei;Kla1-2=aus der Datei;Kla1=aus der Datei;"},
    };
    for (const auto& fall : faelle) {
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = fall.antwort;
        ASSERT_EQ(AllesImportieren(m_Ordner / "kla1.kvf", CKvfFile::kFormate), 0);
        EXPECT_EQ(langnamen(), fall.danach) << fall.antwort;
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Es gibt schon ein Stundenplanformat mit dem Namen\nKla1\nÜberschreiben ?");
    }
    testenv::Meldungen().antwort = IDOK;
}

TEST_F(KvfDateiTest, AStandardFormatIsRenamedWithoutAQuestionAndNeverToATakenName)
{
    Format('K', 1, "Kla1", "aus der Datei");
    AllesExportieren("kla1.kvf");
    GetStpListe()[0]->SetFlag(CStp::kStandard, true);
    testenv::Meldungen().Clear();
    ASSERT_EQ(AllesImportieren(m_Ordner / "kla1.kvf", CKvfFile::kFormate), 0);
    ASSERT_EQ(GetStpListe().size(), 2U);
    EXPECT_EQ(GetStpListe()[1]->m_strName, "Kla1-1");
    EXPECT_FALSE(GetStpListe()[1]->HatFlag(CStp::kStandard));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // Every name up to Kla1-99 is taken: the format is left out with a message.
    for (int i = 2; i <= 99; ++i) Format('K', 1, "Kla1-" + std::to_string(i));
    ASSERT_EQ(AllesImportieren(m_Ordner / "kla1.kvf", CKvfFile::kFormate), 0);
    EXPECT_EQ(GetStpListe().size(), 100U);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Kla1"), std::string::npos);
}

TEST_F(KvfDateiTest, ImportedScreenLayoutsBringTheirFormatsAndMasksAndKeepExistingOnes)
{
    CStp& kla = Format('K', 1, "Kla1", "aus der Datei");
    CMask0& maske = Maske('K');
    const std::string maskenName = maske.m_strName;
    Gruppe("Arbeit", kla, maske);
    AllesExportieren("satz.kvf");
    // The format stays in the file, the mask and the layout go.
    TheAnsichtenVerw().DeleteAll();
    TheFensterFenGru().m_aSets.clear();
    kla.m_strLangname = "schon da";

    CKvfFile datei(CImExFile::kImport, m_Ordner / "satz.kvf");
    ASSERT_EQ(datei.ReadFile(CKvfFile::kScreens), 0);
    datei.SelectAll(CKvfFile::kScreens);
    ASSERT_EQ(datei.ImportScreens(), 0);
    EXPECT_EQ(KvfNamen(datei, CKvfFile::kFormate), std::vector<std::string>{"Kla1/K"});
    EXPECT_EQ(KvfNamen(datei, CKvfFile::kMasken), std::vector<std::string>{maskenName + "/K"});
    EXPECT_EQ(datei.GetGewaehlt(CKvfFile::kMasken), 1);
    ASSERT_EQ(datei.ImportStp(), 0);
    ASSERT_EQ(datei.ImportMasken(), 0);
    ASSERT_EQ(GetStpListe().size(), 1U);
    EXPECT_EQ(kla.m_strLangname, "schon da");
    ASSERT_EQ(TheAnsichtenVerw().GetMasken().size(), 1U);
    EXPECT_EQ(TheAnsichtenVerw().GetMasken()[0]->m_strName, maskenName);
    ASSERT_EQ(TheFensterFenGru().m_aSets.size(), 1U);
    EXPECT_EQ(TheFensterFenGru().m_aSets[0].m_aEintraege.size(), 2U);

    // The layout again: "No" gives it a new name.
    testenv::Meldungen().antwort = IDNO;
    CKvfFile wieder(CImExFile::kImport, m_Ordner / "satz.kvf");
    wieder.ReadFile(CKvfFile::kScreens);
    wieder.SelectAll(CKvfFile::kScreens);
    ASSERT_EQ(wieder.ImportScreens(), 0);
    testenv::Meldungen().antwort = IDOK;
    ASSERT_EQ(TheFensterFenGru().m_aSets.size(), 2U);
    EXPECT_EQ(TheFensterFenGru().m_aSets[1].m_strName, "Arbeit-1");
}

TEST_F(KvfDateiTest, ExportingScreenLayoutsMarksTheFormatsAndMasksTheyUse)
{
    CStp& kla = Format('K', 1, "Kla1");
    Format('L', 1, "Leh1");
    CMask0& maske = Maske('K');
    Maske('L');
    Gruppe("Arbeit", kla, maske);
    CKvfFile datei(CImExFile::kExport, m_Ordner / "x.kvf");
    for (std::uint16_t code : {CKvfFile::kFormate, CKvfFile::kMasken, CKvfFile::kScreens}) datei.Collect(code);
    datei.SelectAll(CKvfFile::kScreens);
    datei.MarkScreenUses();
    EXPECT_EQ(datei.GetGewaehlt(CKvfFile::kFormate), 1);
    EXPECT_TRUE(datei.GetListe(CKvfFile::kFormate)[datei.FindObjekt(CKvfFile::kFormate, "Kla1")].m_bGewaehlt);
    EXPECT_EQ(datei.GetGewaehlt(CKvfFile::kMasken), 1);
    EXPECT_EQ(datei.FindObjekt(CKvfFile::kMasken, maske.m_strName), 0);
}

TEST_F(KvfDateiTest, LookupsFindByTypeKindAndNameWithTheKindsDefaultAsFallback)
{
    Format('L', 1, "Leh1");
    Format('K', 1, "Kla1");
    Format('K', 10, "Kla10");
    int index = -2;
    EXPECT_EQ(FindStpFormat(FensterTyp("St"), 'K', "Kla10", index)->m_strName, "Kla10");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(FindStpFormat(FensterTyp("St"), 'K', "Nix", index), nullptr);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(FindStpFormat(FensterTyp("St"), 'R', "Nix", index), nullptr);
    EXPECT_EQ(index, -1);

    EXPECT_EQ(FindOrCreateStp(FensterTyp("St"), 'K', 10, nullptr)->m_strName, "Kla10");
    EXPECT_EQ(FindOrCreateStp(FensterTyp("St"), 'R', 20, nullptr), nullptr);
    std::unique_ptr<CStp> neu;
    CStp* gemacht = FindOrCreateStp(FensterTyp("St"), 'R', 20, &neu);
    ASSERT_NE(gemacht, nullptr);
    EXPECT_EQ(gemacht, neu.get());
    EXPECT_EQ(neu->m_strName, "R20");
    EXPECT_EQ(neu->m_nFormat, 20);
    EXPECT_EQ(GetStpListe().size(), 3U);

    CScreenSet set;
    set.m_strName = "Arbeit";
    set.m_cModus = 'V';
    TheFensterFenGru().m_aSets.push_back(set);
    EXPECT_NE(FindScreenSet("Arbeit", 'V', index), nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(FindScreenSet("Arbeit", 'U', index), nullptr);
    EXPECT_EQ(index, -1);

    EXPECT_EQ(TextBeforeEquals(1001), "Kurzname");
}

}  // namespace
