// Hostile XML interchange files through the import road the window takes,
// into the demo school (two terms): a number that is none or does not fit,
// a day that does not exist, an id given twice and a value too long to
// keep are refused with the file, the line of their row and the element
// that holds the value, and the school stays as it was, also after saving and opening it again. A file cut
// short is told in German.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/xmltransfer.h"
#include "support/automeldungenrecorder.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"
#include "support/meldungstexte.h"
#include "support/schulstand.h"

namespace {

using XmlFeindlich = DemoImportTest;
using schulstand::Abweichung;
using schulstand::Stand;

// A document whose rows stand from line 3 on, in the section named.
std::string Dokument(const std::string& abschnitt, const std::vector<std::string>& zeilen)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<document><" + abschnitt + ">\n";
    for (const std::string& zeile : zeilen) xml += zeile + "\n";
    return xml + "</" + abschnitt + "></document>\n";
}

schulstand::SFeindlicherLeserFall Fall(const char* name, std::string inhalt, int zeile, std::string grund)
{
    return {name,
            [](const std::filesystem::path&, const std::filesystem::path& datei) {
                EXPECT_NE(XmlImportTransfer(datei.string(), {}, {}), 0);
            },
            "hostile.xml", std::move(inhalt), zeile, std::move(grund)};
}

TEST_F(XmlFeindlich, ABadRowIsRefusedWithItsLineAndChangesNothing)
{
    const std::string lang(1'000'000, 'A');
    const std::vector<schulstand::SFeindlicherLeserFall> faelle = {
        Fall("id given twice", Dokument("teachers", {R"(<teacher id="TR_NEU1"/>)", R"(<teacher id="TR_NEU1"/>)"}), 4,
             "der Schlüssel 'TR_NEU1' stand schon in Zeile 3"),
        Fall("day that does not exist", Dokument("classes", {R"(<class id="CL_9z"><begindate>20250231</begindate></class>)"}),
             3, "<begindate>: '20250231' ist kein gültiges Datum"),
        Fall("lesson from a day that does not exist",
             Dokument("lessons", {R"(<lesson id="LS_99900"><periods>1</periods><begindate>20250231</begindate></lesson>)"}),
             3, "<begindate>: '20250231' ist kein gültiges Datum"),
        Fall("lesson of 300 periods", Dokument("lessons", {R"(<lesson id="LS_99900"><periods>300</periods></lesson>)"}), 3,
             "<periods>: '300' liegt nicht zwischen"),
        Fall("number that is none", Dokument("classes", {R"(<class id="CL_9z"><studentsmale>viele</studentsmale></class>)"}),
             3, "<studentsmale>: 'viele' ist keine Zahl"),
        Fall("capacity beyond its range", Dokument("rooms", {R"(<room id="RM_R9z"><capacity>99999999999</capacity></room>)"}),
             3, "<capacity>: '99999999999' liegt nicht zwischen"),
        Fall("surname of a megabyte", Dokument("teachers", {"<teacher id=\"TR_NEU2\"><surname>" + lang + "</surname></teacher>"}),
             3, "'surname' ist länger als 255 Zeichen"),
        Fall("text of a megabyte", Dokument("teachers", {"<teacher id=\"TR_NEU2\"><text>" + lang + "</text></teacher>"}), 3,
             "'text' ist länger als 1000 Zeichen"),
        Fall("id of a megabyte", Dokument("teachers", {"<teacher id=\"TR_" + lang + "\"/>"}), 3,
             "'id' ist länger als 255 Zeichen"),
    };
    const std::string vorher = Stand();
    schulstand::FeindlicheLeserPruefen(vorher, faelle);
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
    EXPECT_FALSE(Gefunden('L', "NEU1"));
}

TEST_F(XmlFeindlich, AFileCutShortIsToldInGerman)
{
    const auto ordner = testenv::FreshDir("xml_feindlich_geschnitten");
    const std::string ganz = Dokument("teachers", {R"(<teacher id="TR_NEU3"><surname>Neu</surname></teacher>)"});
    const std::string vorher = Stand();
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* grund;
    };
    const Fall faelle[] = {
        {"cut inside a row", ganz.substr(0, ganz.find("Neu<") + 2), "abgeschnitten"},
        {"empty", "", "kein XML-Dokument"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testenv::Meldungen().Clear();
        DateiSchreiben(ordner / "cut.xml", f.inhalt);
        EXPECT_NE(XmlImportTransfer((ordner / "cut.xml").string(), {}, {}), 0);
        const std::vector<std::string> texte = MeldungsTexte();
        ASSERT_FALSE(texte.empty());
        EXPECT_NE(texte.front().find(f.grund), std::string::npos) << texte.front();
        EXPECT_EQ(Abweichung(vorher), "");
    }
}

// A reference to an element the school lacks makes it, and the message
// list names the element of the row that held the name.
TEST_F(XmlFeindlich, AMadeElementIsNamedByTheElementThatNamedIt)
{
    const auto datei = testenv::FreshDir("xml_feindlich_neu") / "neu.xml";
    DateiSchreiben(datei, Dokument("rooms", {R"(<room id="RM_R9n"><room_department id="DP_DPNEU9"/></room>)"}));
    AutoMeldungenRecorder meldungen;
    EXPECT_EQ(XmlImportTransfer(datei.string(), {}, {}), 0);
    EXPECT_TRUE(schulstand::Genannt(meldungen, "neu.xml, Zeile 3: ", "<room_department>: 'DPNEU9' war unbekannt und wurde neu angelegt"));
    SpeichernUndOeffnen();
    EXPECT_TRUE(Gefunden('M', "DPNEU9"));
    EXPECT_TRUE(Gefunden('R', "R9n"));
}

}  // namespace
