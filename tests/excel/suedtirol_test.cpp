// HorixSuedtirol through its exports: the heading, the rows by kind, the
// group sums, frames and colours, and what happens when something fails.

#include "excel/excelbibliothek.h"
#include "excel/mappenleser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SuedtirolTest : public ::testing::Test {
protected:
    CPrivaterOrdner m_Ordner{std::filesystem::temp_directory_path()};
    CExcelBibliothek m_Bibliothek{SuedtirolBibliothek()};
    OpenExcelFileFn m_Open = m_Bibliothek.Eintrag<OpenExcelFileFn>("OpenExcelFile");
    WriteRowFn m_WriteRow = m_Bibliothek.Eintrag<WriteRowFn>("WriteRow");
    CloseExcelFileFn m_Close = m_Bibliothek.Eintrag<CloseExcelFileFn>("CloseExcelFile");
    GetExcelErrorTextFn m_Fehler = m_Bibliothek.Eintrag<GetExcelErrorTextFn>("GetExcelErrorText");
    std::filesystem::path m_Mappe = VorlageKopieren(m_Ordner, "Stellenplan_Vorlage.xlsx", "Plansoll.xlsx");

    int Zeile(std::int32_t art, const char* text, double wert = 0, std::int32_t summe = 0, char buchstabe = ' ')
    {
        const SExcelZeile zeile{art, text, wert, summe, buchstabe};
        return m_WriteRow(&zeile);
    }
};

TEST_F(SuedtirolTest, TheHeadingAppendsSchoolYearAndSchoolToTheTemplatesText)
{
    ASSERT_EQ(m_Open("Mittelschule Meran", 2005, m_Mappe.c_str()), 0);
    ASSERT_EQ(m_Close(), 0);
    const CMappenLeser mappe(m_Mappe);
    EXPECT_EQ(mappe.Text("A1"), "Stellenplan 2005/2006");
    EXPECT_EQ(mappe.Text("A2"), "Schule: Mittelschule Meran");
    EXPECT_EQ(ProzessAusgabe("unzip -tq '" + m_Mappe.string() + "'").find("No errors detected"), 0u);
}

TEST_F(SuedtirolTest, AnEmptyFirstHeadingCellGetsTheSchoolYearAlone)
{
    VorlageAendern(m_Mappe, m_Mappe, "xl/worksheets/sheet1.xml", R"(<row r="1"><c r="A1" s="1" t="s"><v>0</v></c></row>)",
                   "");
    ASSERT_EQ(m_Open("", 2005, m_Mappe.c_str()), 0);
    ASSERT_EQ(m_Close(), 0);
    EXPECT_EQ(CMappenLeser(m_Mappe).Text("A1"), "2005/2006");
}

// The heading cells are read whatever the template holds in them: a shared
// string (plain or in runs), an inline string, a number, or nothing.
TEST_F(SuedtirolTest, TheHeadingIsReadFromStringsInlineTextsAndNumbers)
{
    const std::string_view a1 = R"(<c r="A1" s="1" t="s"><v>0</v></c>)";
    const std::string_view a2 = R"(<c r="A2" s="1" t="s"><v>1</v></c>)";
    struct SFall {
        std::string_view zelleA1;
        std::string_view zelleA2;
        const char* texte;  // the first two shared strings, when they change
        const char* erwartetA1;
        const char* erwartetA2;
    };
    const SFall faelle[] = {
        {a1, a2, nullptr, "Stellenplan 2005/2006", "Schule: Meran"},
        {a1, a2, R"(<si><r><t>Stellen</t></r><r><rPr><b/></rPr><t xml:space="preserve">plan </t></r></si>)"
                 R"(<si><t>S</t><rPh sb="0" eb="1"><t>x</t></rPh></si>)",
         "Stellenplan 2005/2006", "SMeran"},
        {R"(<c r="A1" t="inlineStr"><is><t xml:space="preserve">Plan </t></is></c>)",
         R"(<c r="A2" t="inlineStr"><is><r><t>Sch</t></r><r><t xml:space="preserve">ule </t></r></is></c>)", nullptr,
         "Plan 2005/2006", "Schule Meran"},
        {R"(<c r="A1"><v>1.5</v></c>)", R"(<c r="A2" t="str"><v>A&amp;B </v></c>)", nullptr, "1.52005/2006",
         "A&B Meran"},
        {R"(<c r="A1"/>)", "", nullptr, "2005/2006", "Meran"},
    };
    for (const SFall& fall : faelle) {
        const std::filesystem::path mappe = VorlageKopieren(m_Ordner, "Stellenplan_Vorlage.xlsx", "Kopf.xlsx");
        VorlageAendern(mappe, mappe, "xl/worksheets/sheet1.xml", a1, fall.zelleA1);
        VorlageAendern(mappe, mappe, "xl/worksheets/sheet1.xml", a2, fall.zelleA2);
        if (fall.texte != nullptr) {
            VorlageAendern(mappe, mappe, "xl/sharedStrings.xml",
                           R"(<si><t xml:space="preserve">Stellenplan </t></si><si><t xml:space="preserve">Schule: </t></si>)",
                           fall.texte);
        }
        ASSERT_EQ(m_Open("Meran", 2005, mappe.c_str()), 0);
        ASSERT_EQ(m_Close(), 0);
        const CMappenLeser gelesen(mappe);
        EXPECT_EQ(gelesen.Text("A1"), fall.erwartetA1) << fall.zelleA1;
        EXPECT_EQ(gelesen.Text("A2"), fall.erwartetA2) << fall.zelleA2;
    }
}

// A group heading, a person with three detail lines under two subjects (the
// last one closing the group), then a record of an unknown kind.
TEST_F(SuedtirolTest, RowsFollowTheirKindsAndTheLastDetailWritesTheGroupSum)
{
    ASSERT_EQ(m_Open("Schule", 2005, m_Mappe.c_str()), 0);
    EXPECT_EQ(Zeile(0, "Mathematik"), 0);               // row 5, next 7
    EXPECT_EQ(Zeile(1, "Huber Anna", 3.5, 0, 'U'), 0);  // row 7
    EXPECT_EQ(Zeile(2, "Mathe"), 0);
    EXPECT_EQ(Zeile(3, "1A", 2.0), 0);                  // row 7, next 8
    EXPECT_EQ(Zeile(3, "1B", 1.5), 0);                  // row 8, next 9
    EXPECT_EQ(Zeile(2, "Physik"), 0);
    EXPECT_EQ(Zeile(3, "2A", 123.456, 1), 0);           // row 9, sum N6:N10, next 12
    EXPECT_EQ(Zeile(7, "nichts", 9.0, 1, 'X'), 0);      // row 12: its frame only
    EXPECT_EQ(Zeile(3, "3A", 1.0), 0);                  // row 12
    ASSERT_EQ(m_Close(), 0);

    const CMappenLeser mappe(m_Mappe);
    EXPECT_EQ(mappe.Text("A5"), "Mathematik");
    EXPECT_THAT(mappe.ZellenMitWert(5), ElementsAre("A5", "N5"));
    EXPECT_EQ(mappe.Formel("N5"), "SUM(N6:N10)");
    EXPECT_FALSE(mappe.Da("A6"));
    EXPECT_THAT(mappe.ZellenMitWert(7), ElementsAre("B7", "D7", "H7", "I7", "J7", "N7"));
    EXPECT_EQ(mappe.Text("B7"), "U");
    EXPECT_EQ(mappe.Text("D7"), "Huber Anna");
    EXPECT_EQ(mappe.Zahl("N7"), 3.5);
    EXPECT_EQ(mappe.Text("H7"), "Mathe");
    EXPECT_EQ(mappe.Text("I7"), "1A");
    EXPECT_EQ(mappe.Zahl("J7"), 2.0);
    EXPECT_THAT(mappe.ZellenMitWert(8), ElementsAre("H8", "I8", "J8"));
    EXPECT_EQ(mappe.Text("H8"), "Mathe");
    EXPECT_EQ(mappe.Zahl("J8"), 1.5);
    EXPECT_EQ(mappe.Text("H9"), "Physik");
    EXPECT_EQ(mappe.Zahl("J9"), 123.46);
    EXPECT_THAT(mappe.ZellenMitWert(10), ElementsAre());
    EXPECT_THAT(mappe.ZellenMitWert(12), ElementsAre("H12", "I12", "J12"));
    EXPECT_EQ(mappe.Text("I12"), "3A");

    // Every written row is framed from A to Q; the group heading is coloured.
    for (const char* zelle : {"A5", "Q5", "A7", "C7", "J7", "Q9", "A12", "Q12"}) {
        EXPECT_EQ(mappe.Rahmen(zelle), "LRTB") << zelle;
    }
    EXPECT_EQ(mappe.Rahmen("A6"), "----");
    EXPECT_EQ(mappe.Rahmen("R7"), "----");
    EXPECT_EQ(mappe.FarbIndex("A5"), 33);
    EXPECT_EQ(mappe.FarbIndex("Q5"), 33);
    EXPECT_EQ(mappe.FarbIndex("A7"), 0);
    // The values keep the two decimals the template's columns show.
    EXPECT_EQ(mappe.ZahlFormat("J7"), 2);
    EXPECT_EQ(mappe.ZahlFormat("N7"), 2);
    // The sum is computed when the workbook is opened.
    EXPECT_TRUE(mappe.Mappe().document_element().child("calcPr").attribute("fullCalcOnLoad").as_bool());
}

TEST_F(SuedtirolTest, APersonWithoutDetailLinesIsOverwrittenByTheNextRecord)
{
    ASSERT_EQ(m_Open("Schule", 2005, m_Mappe.c_str()), 0);
    Zeile(0, "Sprachen");
    Zeile(1, "Ohne Werte", 4.0, 0, 'x');
    Zeile(1, "Egger Paul", 2.0, 0, 'u');
    ASSERT_EQ(m_Close(), 0);
    const CMappenLeser mappe(m_Mappe);
    EXPECT_EQ(mappe.Text("D7"), "Egger Paul");
    EXPECT_EQ(mappe.Text("B7"), "u");
    EXPECT_EQ(mappe.Zahl("N7"), 2.0);
}

// Values as "%6.2f" rounds them become numbers; what is no number stays the
// text "%6.2f" gives. Letters are one character of code page 1252.
TEST_F(SuedtirolTest, ValuesAndLettersAsTheyAreWritten)
{
    struct SFall {
        double wert;
        char buchstabe;
        std::optional<double> zahl;
        const char* text;
        const char* letter;
    };
    const SFall faelle[] = {
        {3.5, 'U', 3.5, "", "U"},
        {123.456, '\xDC', 123.46, "", "\xC3\x9C"},  // Ü
        {0.004, '\x80', 0.0, "", "\xE2\x82\xAC"},   // €
        {-2.345, '\0', -2.35, "", ""},
        {std::numeric_limits<double>::quiet_NaN(), 'u', std::nullopt, "   nan", "u"},
        {-std::numeric_limits<double>::infinity(), 'u', std::nullopt, "  -inf", "u"},
    };
    ASSERT_EQ(m_Open("Schule", 2005, m_Mappe.c_str()), 0);
    Zeile(0, "Gruppe");
    for (const SFall& fall : faelle) {
        Zeile(1, "Person", fall.wert, 0, fall.buchstabe);
        Zeile(3, "1A", 1.0);
    }
    ASSERT_EQ(m_Close(), 0);
    const CMappenLeser mappe(m_Mappe);
    int zeile = 7;
    for (const SFall& fall : faelle) {
        const std::string n = "N" + std::to_string(zeile);
        EXPECT_EQ(mappe.Zahl(n), fall.zahl) << n;
        if (!fall.zahl) {
            EXPECT_EQ(mappe.Text(n), fall.text) << n;
        }
        EXPECT_EQ(mappe.Text("B" + std::to_string(zeile)), fall.letter) << zeile;
        ++zeile;
    }
}

TEST_F(SuedtirolTest, TextsThatXmlCannotHoldAreKeptAsTheWorkbookEscapesThem)
{
    ASSERT_EQ(m_Open("Schule\x01 \xFF", 2005, m_Mappe.c_str()), 0);
    Zeile(0, "_x0041_ & <b>");
    Zeile(0, nullptr);
    ASSERT_EQ(m_Close(), 0);
    const CMappenLeser mappe(m_Mappe);
    EXPECT_EQ(mappe.Text("A2"), "Schule: Schule_x0001_ \xEF\xBF\xBD");
    EXPECT_EQ(mappe.Text("A5"), "_x005F_x0041_ & <b>");
    EXPECT_EQ(mappe.Text("A7"), "");
    // Read back through the library's own reading, the escapes are undone.
    ASSERT_EQ(m_Open("", 2005, m_Mappe.c_str()), 0);
    ASSERT_EQ(m_Close(), 0);
    EXPECT_EQ(CMappenLeser(m_Mappe).Text("A2"), "Schule: Schule_x0001_ \xEF\xBF\xBD");
}

// Each combination of a cell's format with the frame or the heading's fill
// is derived once, however many rows use it: the unstyled columns and the
// value columns J and N, framed, and framed and filled.
TEST_F(SuedtirolTest, FormatsAreDerivedOncePerCombination)
{
    ASSERT_EQ(m_Open("Schule", 2005, m_Mappe.c_str()), 0);
    for (int gruppe = 0; gruppe < 20; ++gruppe) {
        Zeile(0, "Gruppe");
        Zeile(1, "Huber Anna", 3.5, 0, 'U');
        Zeile(2, "Mathe");
        Zeile(3, "1A", 2.0);
        Zeile(3, "1B", 1.5, 1);
        Zeile(9, "");
    }
    ASSERT_EQ(m_Close(), 0);
    const CMappenLeser mappe(m_Mappe);
    const pugi::xml_node stile = mappe.Stile().document_element();
    EXPECT_EQ(stile.child("cellXfs").attribute("count").as_int(), 4 + 4);
    EXPECT_EQ(std::distance(stile.child("cellXfs").children("xf").begin(), stile.child("cellXfs").children("xf").end()),
              8);
    EXPECT_EQ(std::distance(stile.child("borders").children("border").begin(),
                            stile.child("borders").children("border").end()),
              2 + 1);
    EXPECT_EQ(std::distance(stile.child("fills").children("fill").begin(), stile.child("fills").children("fill").end()),
              2 + 1);
    // The frame: thin lines in the automatic colour on each side; the fill: solid, indexed colour 40.
    const pugi::xml_node rahmen = stile.child("borders").last_child();
    for (const char* seite : {"left", "right", "top", "bottom"}) {
        EXPECT_STREQ(rahmen.child(seite).attribute("style").value(), "thin") << seite;
        EXPECT_TRUE(rahmen.child(seite).child("color").attribute("auto").as_bool()) << seite;
    }
    const pugi::xml_node fuellung = stile.child("fills").last_child().child("patternFill");
    EXPECT_STREQ(fuellung.attribute("patternType").value(), "solid");
    EXPECT_EQ(fuellung.child("fgColor").attribute("indexed").as_int(), 40);
}

// The filler changes the sheet and derives the frames' and colours' formats;
// every other part keeps the template's bytes.
TEST_F(SuedtirolTest, TemplatePartsTheFillerDoesNotTouchComeOutUnchanged)
{
    ASSERT_EQ(m_Open("Schule", 2005, m_Mappe.c_str()), 0);
    Zeile(0, "Mathematik");
    Zeile(1, "Huber Anna", 3.5, 0, 'U');
    Zeile(3, "1A", 3.5, 1);
    ASSERT_EQ(m_Close(), 0);
    TeileWieVorlage(ExcelVorlage("Stellenplan_Vorlage.xlsx"), m_Mappe, {"xl/worksheets/sheet1.xml", "xl/styles.xml"});
}

// The library may stay loaded between two exports: each OpenExcelFile starts
// from row 5 without group heading or remembered text, and drops a workbook
// that was left open unsaved.
TEST_F(SuedtirolTest, EachOpenStartsAfreshInTheSameLoad)
{
    ASSERT_EQ(m_Open("Erste", 2005, m_Mappe.c_str()), 0);
    Zeile(0, "Gruppe");
    Zeile(2, "Mathe");
    Zeile(1, "Huber Anna", 1.0, 0, 'U');
    Zeile(3, "1A", 1.0);
    const auto ablauf = [this](const std::filesystem::path& mappe) {
        ASSERT_EQ(m_Open("Schule", 2006, mappe.c_str()), 0);
        // No group heading in this export yet: its sum has no row.
        EXPECT_EQ(Zeile(3, "1B", 2.0, 1), kExcelFehlerZelle);
        EXPECT_THAT(m_Fehler(), HasSubstr("N0"));
        EXPECT_EQ(Zeile(0, "Sprachen"), 0);
        ASSERT_EQ(m_Close(), 0);
    };
    const std::filesystem::path zweite = VorlageKopieren(m_Ordner, "Stellenplan_Vorlage.xlsx", "Zweite.xlsx");
    const std::filesystem::path dritte = VorlageKopieren(m_Ordner, "Stellenplan_Vorlage.xlsx", "Dritte.xlsx");
    ablauf(zweite);
    ablauf(dritte);

    TeileWieVorlage(ExcelVorlage("Stellenplan_Vorlage.xlsx"), m_Mappe, {});
    for (const std::filesystem::path& pfad : {zweite, dritte}) {
        const CMappenLeser mappe(pfad);
        EXPECT_EQ(mappe.Text("A1"), "Stellenplan 2006/2007");
        EXPECT_EQ(mappe.Text("I5"), "1B");
        EXPECT_EQ(mappe.Text("H5"), "");
        EXPECT_EQ(mappe.Text("A6"), "Sprachen");
    }
    EXPECT_EQ(*CExcelPaket::Lesen(zweite).Inhalt("xl/worksheets/sheet1.xml"),
              *CExcelPaket::Lesen(dritte).Inhalt("xl/worksheets/sheet1.xml"));
}

// A sum before any group heading has no row to go to: row 0 is no cell.
TEST_F(SuedtirolTest, ASumWithoutGroupHeadingIsRefusedAndTheRowsGoOn)
{
    ASSERT_EQ(m_Open("Schule", 2005, m_Mappe.c_str()), 0);
    EXPECT_EQ(Zeile(3, "1A", 2.0, 1), kExcelFehlerZelle);
    EXPECT_THAT(m_Fehler(), HasSubstr("N0"));
    EXPECT_EQ(Zeile(3, "1B", 1.0), 0);
    ASSERT_EQ(m_Close(), 0);
    const CMappenLeser mappe(m_Mappe);
    EXPECT_EQ(mappe.Text("I5"), "1A");
    EXPECT_EQ(mappe.Text("I6"), "1B");
}

TEST_F(SuedtirolTest, AFailedOpenIsReportedAndTheLaterCallsDoNothing)
{
    const std::filesystem::path fehlt = m_Ordner.Pfad() / "fehlt.xlsx";
    EXPECT_EQ(m_Open("Schule", 2005, fehlt.c_str()), kExcelFehlerOeffnen);
    const std::string text = m_Fehler();
    EXPECT_THAT(text, HasSubstr(fehlt.string()));
    EXPECT_THAT(text, HasSubstr("kein Zip-Archiv"));
    EXPECT_EQ(Zeile(0, "Gruppe"), kExcelFehlerKeineMappe);
    EXPECT_EQ(m_Close(), kExcelFehlerKeineMappe);
    EXPECT_EQ(m_Fehler(), text);
    EXPECT_FALSE(std::filesystem::exists(fehlt));
}

TEST_F(SuedtirolTest, AWorkbookThatCannotBeSavedLeavesNoTemporaryFile)
{
    ASSERT_EQ(m_Open("Schule", 2005, m_Mappe.c_str()), 0);
    Zeile(0, "Gruppe");
    // The workbook's place is taken by a folder, which a file cannot replace.
    std::filesystem::remove(m_Mappe);
    std::filesystem::create_directory(m_Mappe);
    EXPECT_EQ(m_Close(), kExcelFehlerSpeichern);
    EXPECT_THAT(m_Fehler(), HasSubstr(m_Mappe.string()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_Ordner.Pfad()), {}), 1);
    EXPECT_EQ(m_Close(), kExcelFehlerKeineMappe);
}

TEST(SuedtirolBibliothekTest, ItIsVersion100AndHasNoDayWriter)
{
    const CExcelBibliothek bibliothek(SuedtirolBibliothek());
    EXPECT_EQ(bibliothek.Eintrag<DllGetVersionFn>("DllGetVersion")(), 100);
    EXPECT_FALSE(bibliothek.Hat("WriteDayData"));
    EXPECT_FALSE(bibliothek.Hat("SetCellValue"));
}

}  // namespace
