// The data file as a whole: a school written, read and written again, the
// order of the sections, the trailer, the dispatch of the reader and its
// context, the code page of the texts and several periods.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/codepage.h"
#include "base/datenfeld.h"
#include "base/datum.h"
#include "base/land.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/pruefstring.h"
#include "support/datenschule.h"
#include "document/asciarchiv.h"
#include "document/datendatei.h"
#include "document/hdoc.h"
#include "model/beschreibung.h"
#include "model/druckkopffuss.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/lesezustand.h"
#include "model/periodendatei.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/zeitraster.h"
#include "support/testenv.h"

namespace {

using datenschule::Neu;
using datenschule::ZeilenMit;

// A school with an element of every kind the file stores, links, flags,
// colours, attribute letters, time requests, blocked spans, day rules and
// a holiday.
void BaueSchule()
{
    auto* r101 = static_cast<CRaum*>(Neu('R', "R101", "Raum 101"));
    auto* r102 = static_cast<CRaum*>(Neu('R', "R102"));
    r101->m_pRaum = r102;
    auto* text = static_cast<CBeschreibung*>(Neu('=', "Text1", "Beschreibung"));
    Neu('M', "Abt1", "Abteilung 1");

    auto* de = static_cast<CFa*>(Neu('F', "DE", "Deutsch, Sprache"));
    de->m_pRaum = r101;
    de->m_nCodes1 = CFa::kHauptfach | CFa::kMehrmalsAmTag;
    de->m_nFlags1 |= CElement::kEigeneFarben;
    de->m_nVordergrund = 255;
    de->m_nHintergrund = 0xFFFF00;
    de->m_szFaktor = {'1', '.', '2', '5', ' ', ' ', ' ', ' ', ' '};

    auto* aula = static_cast<CGang*>(Neu('H', "Aula"));
    aula->m_Zeitwunsch.Set(2, 9);
    Neu('G', "WPF", "Wahlpflicht");

    auto* kla = static_cast<CKla*>(Neu('K', "1a", "Klasse 1a"));
    kla->m_pRaum = r101;
    kla->m_pBeschreibung = text;
    kla->m_strText = "Text mit \\ und ;";
    kla->m_nKlaFlagsA |= CKla::kHohlstunden;
    kla->m_Zeitwunsch.Set(1, 1);
    kla->m_Zeitwunsch.Set(30, 6);
    kla->m_TagesWerte.m_Frei[2] = 3U << CTagesWerte::kFreieHalbtage;
    kla->m_TagesWerte.m_Tag[2] = 5U << (CTagesWerte::kNachmittag + CTagesWerte::kGespeichert);
    SetElementMerkmale(kla, "xy");

    auto* le = static_cast<CLe*>(Neu('L', "Hugo", "Victor Hugo"));
    le->m_nFlags1 |= CElement::kIgnoriert | CElement::kMarkiert;
    le->m_nLeFlagsA |= CLe::kFlagD;
    le->m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    le->m_pZeitSpannen->m_aSpannen = {{1, 465, 50}, {5, 720, 30}};

    Neu('S', "AHS");
    auto* st = static_cast<CStudent*>(Neu('T', "Max", "Max Muster"));
    st->m_nStudentFlags |= CStudent::kMaennlich;
    Neu('W', "krank");

    auto ferien = std::make_unique<CFerien>();
    ferien->m_strName = "Herbst";
    ferien->m_strLangname = "Herbstferien";
    ferien->m_Von = DatumFromText("20241028", 8);
    ferien->m_Bis = DatumFromText("20241101", 8);
    TheFerienListe().Add(std::move(ferien));
}

// The tags of the records in file order, one per run of equal tags.
std::vector<std::string> Abschnitte(const std::string& bytes)
{
    std::vector<std::string> tags;
    for (const std::string& zeile : datenschule::Zeilen(bytes)) {
        std::string tag = zeile.substr(0, 2);
        if (tags.empty() || tags.back() != tag) tags.push_back(tag);
    }
    return tags;
}

class DatenDateiRundTest : public DatenDateiTest {};

// ---- Round trips -------------------------------------------------------------------

TEST_F(DatenDateiRundTest, WrittenReadAndWrittenAgainGivesTheSameBytes)
{
    BaueSchule();
    WieGeladen();
    const std::string erste = Schreiben();
    Lesen(erste);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    const std::string zweite = Schreiben();
    EXPECT_EQ(erste, zweite);

    // What came back, through the names.
    const auto* kla = static_cast<const CKla*>(Liste('K').GetAt(0));
    EXPECT_EQ(kla->m_strText, "Text mit \\ und ;");
    EXPECT_EQ(ElementName(kla->m_pRaum), "R101");
    EXPECT_EQ(ElementName(kla->m_pBeschreibung), "Text1");
    EXPECT_EQ(kla->m_Zeitwunsch.Get(30), 6);
    EXPECT_EQ(Liste('H').GetAt(0)->m_Zeitwunsch.Get(2), 9);
    EXPECT_EQ(Liste('F').GetAt(0)->m_strLangname, "Deutsch, Sprache");
    EXPECT_EQ(TheFerienListe().GetSize(), 1);
}

TEST_F(DatenDateiRundTest, NormalisedOnReadingEqualColoursAndTwiceUsedNames)
{
    CElement* de = Neu('F', "DE");
    de->m_nFlags1 |= CElement::kEigeneFarben;
    de->m_nVordergrund = 255;
    de->m_nHintergrund = 255;
    Neu('K', "1a", "erste");
    Neu('K', "1a", "zweite");
    const std::string erste = Schreiben();
    EXPECT_EQ(ZeilenMit(erste, "00F"), std::vector<std::string>{"00F   ,DE,,,,,,255,255"});
    EXPECT_EQ(ZeilenMit(erste, "00K").size(), 2U);

    Lesen(erste);
    const std::string zweite = Schreiben();
    // Black on white; the second class of the name is kept deleted and not
    // written again.
    EXPECT_EQ(ZeilenMit(zweite, "00F"), std::vector<std::string>{"00F   ,DE,,,,,,0,16777215"});
    EXPECT_EQ(ZeilenMit(zweite, "00K"), std::vector<std::string>{R"(00K   ,1a,"erste")"});
    ASSERT_EQ(Liste('K').GetSize(), 2);
    EXPECT_TRUE(Liste('K').GetAt(1)->IsGeloescht());
}

TEST_F(DatenDateiRundTest, SectionsInTheirOrderAndTheTrailer)
{
    BaueSchule();
    const std::string bytes = Schreiben();
    const std::vector<std::string> tags = Abschnitte(bytes);
    ASSERT_GE(tags.size(), 4U);
    EXPECT_EQ(tags.front(), "AA");
    // Elements by list: M, F, H, G, K, L, R, S, =, T, W; then the holidays.
    std::string arten;
    for (const std::string& zeile : ZeilenMit(bytes, "00")) arten += zeile[2];
    EXPECT_EQ(arten, "MFHGKLRRS=TW");
    EXPECT_EQ(tags[tags.size() - 2], "FE");
    EXPECT_EQ(tags.back(), "RM");
    EXPECT_EQ(ZeilenMit(bytes, "RM").size(), 3U);
    // No empty line anywhere; every line ends in CR LF.
    EXPECT_EQ(bytes.find("\r\n\r\n"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("\r\n"));
}

TEST_F(DatenDateiRundTest, TrailerCarriesTheRunningSumAndTheCountsMixed)
{
    Neu('K', "1a");
    Neu('K', "1b");
    auto ferien = std::make_unique<CFerien>();
    ferien->m_strName = "Weihnacht";
    ferien->m_Von = DatumFromText("20241223", 8);
    TheFerienListe().Add(std::move(ferien));
    const std::string bytes = Schreiben();

    const std::vector<std::string> zeilen = datenschule::Zeilen(bytes);
    ASSERT_GE(zeilen.size(), 3U);
    int summe = 0;
    for (std::size_t i = 0; i + 3 < zeilen.size(); ++i) summe += CAsciZeilen::ZeichenSumme(zeilen[i]);
    // 1700000000 is 2023-11-14 22:13:20 UTC: the time keys the check strings.
    const std::string schluessel = MixKey("20231114221320");
    char erwartet[3][49];
    std::snprintf(erwartet[0], sizeof erwartet[0], "%08X%08X%08X%08X%08X%08X", static_cast<unsigned>(summe), 0U, 0U, 0U,
                  0U, 0U);
    std::snprintf(erwartet[1], sizeof erwartet[1], "%048d", 0);
    std::snprintf(erwartet[2], sizeof erwartet[2], "%08X%08X%08X%08X%08X%08X", 0U, 0U, 0U, 0U, 1U, 0U);
    for (int i = 0; i < 3; ++i) {
        const std::string& zeile = zeilen[zeilen.size() - 3 + static_cast<std::size_t>(i)];
        ASSERT_EQ(zeile.substr(0, 6), "RM" + std::to_string(i + 1) + "   ");
        EXPECT_EQ(UnmixText(zeile.substr(6), schluessel), erwartet[i]);
    }
}

TEST_F(DatenDateiRundTest, EmptySchoolWritesHeaderAndTrailerOnly)
{
    const std::string bytes = Schreiben();
    EXPECT_EQ(Abschnitte(bytes), (std::vector<std::string>{"AA", "RM"}));
    EXPECT_EQ(ZeilenMit(bytes, "RM").size(), 3U);
}

TEST_F(DatenDateiRundTest, GridBeyondSevenDaysEndsTheStoreAsFailed)
{
    // The header's day records hold seven days; the store refuses the grid
    // (message 10961) instead of writing a file that reads back shorter.
    testenv::SetZeitraster(8, 6);
    Neu('K', "1a");
    EXPECT_THROW(Schreiben(), std::runtime_error);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(MeldungText(-1096101)), std::string::npos);
}

TEST_F(DatenDateiRundTest, PlaceholderIsStoredOnlyAsTheFirstElementOfItsList)
{
    Neu('K', ".");
    Neu('K', "1a");
    Neu('R', "R1");
    Neu('R', ".");
    const std::string bytes = Schreiben();
    EXPECT_EQ(ZeilenMit(bytes, "00K"), (std::vector<std::string>{"00K   ,.", "00K   ,1a"}));
    EXPECT_EQ(ZeilenMit(bytes, "00R"), std::vector<std::string>{"00R   ,R1"});
}

TEST_F(DatenDateiRundTest, ElementWithoutNameIsMarkedDeletedWhenStored)
{
    CElement* leer = Neu('F', " \t ");
    Neu('F', " MA ");
    const std::string bytes = Schreiben();
    EXPECT_EQ(ZeilenMit(bytes, "00F"), std::vector<std::string>{"00F   ,MA"});
    EXPECT_TRUE(leer->IsGeloescht());
    EXPECT_EQ(Liste('F').GetAt(1)->m_strName, "MA");
}

TEST_F(DatenDateiRundTest, OverlongLineIsWrittenAndReadWhole)
{
    // A long name that takes the record past 1203 characters; behind the
    // cut a reader that split the line would find a bogus "ZA" record.
    const std::string lang = std::string(1192, 'x') + "ZA ,1111";
    Neu('K', "1a", lang);
    const std::string bytes = Schreiben();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Satz zu Lang (> 1200)"), std::string::npos);
    ASSERT_EQ(ZeilenMit(bytes, "00K").size(), 1U);
    EXPECT_GT(ZeilenMit(bytes, "00K")[0].size(), 1203U);

    Lesen(bytes);
    ASSERT_EQ(Liste('K').GetSize(), 1);
    EXPECT_FALSE(Liste('K').GetAt(0)->m_Zeitwunsch.HasValues());
}

// ---- The reader ---------------------------------------------------------------------

class DatenDateiLeserTest : public DatenDateiTest {};

TEST_F(DatenDateiLeserTest, GridIsCompletedAfterTheLastGridHeaderRecord)
{
    // The header block of an empty school (its records up to "AA27").
    std::vector<std::string> zeilen = ZeilenMit(Schreiben(), "AA");
    std::erase_if(zeilen, [](const std::string& zeile) { return zeile.compare(0, 4, "AA30") >= 0; });
    ResetDataReader();
    TheZeitraster().SetGrunddaten(0, 0, 0, 0, 1, 0, 0);
    LeseZeilen(zeilen);
    LeseZeilen({"AA30"});
    const std::size_t vorher = TheZeitraster().m_aStundenDefs.size();
    LeseZeilen({"AA51"});
    // The completion builds the period definitions of the grid once.
    EXPECT_LT(vorher, TheZeitraster().m_aStundenDefs.size());
    EXPECT_EQ(TheZeitraster().GetStunden(), 30);
}

TEST_F(DatenDateiLeserTest, RebuildAtTheFirstGroupRecordAfterTheModel)
{
    CLeseZustand& zustand = TheLeseZustand();
    LeseZeilen({"00K   ,1a", "0p", "0pK ,1-"});
    EXPECT_FALSE(zustand.m_bNeuAufgebaut);
    LeseZeilen({"0S ,Format"});
    EXPECT_TRUE(zustand.m_bNeuAufgebaut);
    // A header record clears the flag again.
    LeseZeilen({"AA53"});
    EXPECT_FALSE(zustand.m_bNeuAufgebaut);
}

TEST_F(DatenDateiLeserTest, ViewAndWindowGroupsTakeTheirSubRecords)
{
    LeseZeilen({"00K   ,1a", "0H ,Ansicht", "ZA ,1", "0D ,Fenster", "ZA ,2", "0T ,Maske", "ZT1"});
    const auto* kla = static_cast<const CKla*>(Liste('K').GetAt(0));
    EXPECT_FALSE(kla->m_Zeitwunsch.HasValues());
    EXPECT_FALSE(kla->m_TagesWerte.HasValues());
    // A header record ends the group; an element's records apply again.
    LeseZeilen({"AA51", "00K   ,1b", "ZA ,3"});
    EXPECT_EQ(Liste('K').GetAt(1)->m_Zeitwunsch.Get(1), 3);
}

TEST_F(DatenDateiLeserTest, LessonRecordsReachNoElement)
{
    LeseZeilen({"00T   ,Max", "0U   1,1", "ZA ,1", "ZM      ,1- 8 0- 130"});
    EXPECT_FALSE(Liste('T').GetAt(0)->m_Zeitwunsch.HasValues());
    EXPECT_EQ(Liste('T').GetAt(0)->m_pZeitSpannen, nullptr);
}

TEST_F(DatenDateiLeserTest, StudentRecordWithoutStudentReportsOnceAndReadingGoesOn)
{
    LeseZeilen({"Su 1,Max", "00T   ,Max", "Su 1,Max"});
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(Liste('T').GetSize(), 1);
}

TEST_F(DatenDateiLeserTest, HolidayRecordJoinsTheListAndLeavesNoElementCurrent)
{
    LeseZeilen({"00K   ,1a", "FE2  ,Herbst,Herbstferien,20241028,20241101,F", "ZA ,1", "RM1   ABCD"});
    ASSERT_EQ(TheFerienListe().GetSize(), 1);
    const auto* ferien = static_cast<const CFerien*>(TheFerienListe().GetAt(0));
    EXPECT_EQ(ferien->m_nWocheNach, 2);
    EXPECT_EQ(ferien->m_nFlagF, 1);
    EXPECT_FALSE(Liste('K').GetAt(0)->m_Zeitwunsch.HasValues());
}

TEST_F(DatenDateiLeserTest, EveryReadStartsWithoutTheObjectsOfTheFormer)
{
    Neu('K', "1a");
    const std::string erste = Schreiben();
    Lesen(erste);
    CElement* alt = Liste('K').GetAt(0);
    ASSERT_EQ(TheLeseZustand().m_pElement, alt);
    // A second file read into the open model: its first sub-record has no
    // object of its own and must not reach the former file's class.
    std::string zweite = erste.substr(0, erste.find("00K"));
    zweite += "ZA ,1\r\nLK 1\r\n";
    CHDoc doc;
    std::istringstream quelle(zweite);
    CAsciArchiv archiv = CAsciArchiv::ZumLesen(quelle, zweite.size());
    doc.Serialize(archiv);
    EXPECT_FALSE(alt->m_Zeitwunsch.HasValues());
    EXPECT_EQ(TheLeseZustand().m_pKla, nullptr);
}

// ---- Code page -----------------------------------------------------------------------

TEST_F(DatenDateiLeserTest, TextsAreStoredInTheCountrysCodePage)
{
    SetLandKz("CZ");
    Neu('K', "1a", "Čeština");
    const std::string bytes = Schreiben();
    EXPECT_EQ(ZeilenMit(bytes, "00K")[0], "00K   ,1a,\"\xC8" "e\x9Atina\"");
    Lesen(bytes);
    EXPECT_EQ(Liste('K').GetAt(0)->m_strLangname, "Čeština");

    SetLandKz("DE");
    datenschule::Leeren();
    Neu('F', "Ä", "Übung");
    EXPECT_EQ(ZeilenMit(Schreiben(), "00F")[0], "00F   ,\xC4,\"\xDC" "bung\"");
}

TEST_F(DatenDateiLeserTest, CountryCodeBringsTheCodePageOfTheFollowingLinesAndOfTheHeaderTexts)
{
    // A file of a Czech school read where the country code was German: the
    // print header text before "AA53" and the long name after it.
    SetLandKz("CZ");
    TheDruckKopfFuss().m_strSchule = "Třída";
    Neu('K', "1a", "Dějepis");
    std::string bytes = Schreiben();
    const std::size_t element = bytes.find("00K");
    bytes.insert(element, "AA53" + std::string(15, ' ') + "CZ\r\n");
    SetLandKz("DE");
    TheDruckKopfFuss().m_strSchule.clear();

    Lesen(bytes);
    EXPECT_EQ(GetLandKz(), "CZ");
    EXPECT_EQ(TheDruckKopfFuss().m_strSchule, "Třída");
    EXPECT_EQ(Liste('K').GetAt(0)->m_strLangname, "Dějepis");
}

// ---- Several periods -------------------------------------------------------------------

class CTestPeriodenVerw : public IPeriodenDatei {
public:
    void WritePeriode(int periode, CAsciZeilen& zeilen) override { zeilen.AddLine("0P ,P" + std::to_string(periode + 1), 0); }
    void ReadPeriode(std::string_view line) override { perioden.emplace_back(line); }
    [[nodiscard]] bool HatPerioden() const override { return !perioden.empty(); }
    int ReadLine(std::string_view line) override
    {
        if (!line.starts_with("PE")) return 0;
        bloecke.emplace_back(line);
        return 1;
    }
    void WriteGrouped(std::vector<std::vector<std::string>>& tabelle, std::string_view /*arten*/,
                      CAsciZeilen& zeilen) override
    {
        for (std::size_t i = 0; i < tabelle.size(); ++i) {
            zeilen.Zeilen().push_back("PE" + std::to_string(i + 1));
            for (std::string& zeile : tabelle[i]) zeilen.Zeilen().push_back(zeile);
        }
    }

    std::vector<std::string> perioden;
    std::vector<std::string> bloecke;
};

TEST_F(DatenDateiLeserTest, SeveralPeriodsWritePeriodRecordsAndCopies)
{
    CTestPeriodenVerw verw;
    SetPeriodenDatei(&verw);
    SetPeriodenZahl(3);
    Neu('F', "DE");
    auto gruppe = std::make_unique<CElPerioden>();
    auto kla = std::make_unique<CKla>();
    kla->m_strName = "1a";
    gruppe->m_apKopien.push_back(std::move(kla));
    gruppe->m_aEintraege.assign(3, CElPeriodenEintrag{0, gruppe->m_apKopien[0].get()});
    PeriodenGruppen('K')->push_back(std::move(gruppe));

    const std::string bytes = Schreiben();
    const std::vector<std::string> tags = Abschnitte(bytes);
    ASSERT_GE(tags.size(), 3U);
    EXPECT_EQ(tags[1], "0P");
    EXPECT_EQ(ZeilenMit(bytes, "0P").size(), 3U);
    EXPECT_EQ(ZeilenMit(bytes, "0p"), std::vector<std::string>{"0pK ,1-2-3-"});
    EXPECT_EQ(ZeilenMit(bytes, "00K"), std::vector<std::string>{"00K   ,1a"});

    // Reading: the "0P" records register their periods, the period manager
    // takes its blocks first.
    LeseZeilen({"0P ,P1", "0P ,P2", "PE1", "00F   ,MA"});
    EXPECT_EQ(verw.perioden.size(), 2U);
    EXPECT_EQ(verw.bloecke, std::vector<std::string>{"PE1"});
    EXPECT_EQ(Liste('F').GetAt(Liste('F').GetSize() - 1)->m_strName, "MA");
}

TEST_F(DatenDateiLeserTest, SinglePeriodWritesNoPeriodData)
{
    CTestPeriodenVerw verw;
    SetPeriodenDatei(&verw);
    Neu('K', "1a");
    const std::string bytes = Schreiben();
    EXPECT_TRUE(ZeilenMit(bytes, "0P").empty());
    EXPECT_TRUE(ZeilenMit(bytes, "0p").empty());
    EXPECT_TRUE(ZeilenMit(bytes, "PE").empty());
}

}  // namespace
