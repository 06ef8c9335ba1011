// The XML layer: loading with the parser's position, the row table of the
// XML worker, and the child and attribute lookups.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "interfaces/imexsatz.h"
#include "interfaces/imexxml.h"
#include "interfaces/xmldom.h"
#include "support/dateitext.h"
#include "support/testenv.h"

namespace {

class CTabellenXml : public CImExXml {
public:
    using CImExXml::CImExXml;
    int Open(int /*art*/) override { return 0; }
};

std::filesystem::path Datei(const std::string& name, const std::string& inhalt)
{
    const std::filesystem::path pfad = testenv::FreshDir("xmldom") / name;
    DateiSchreiben(pfad, inhalt);
    return pfad;
}

TEST(XmlLaden, AFileThatIsNotWellFormedGivesTheParsersLineAndColumn)
{
    struct Fall {
        std::string inhalt;
        std::string text;
    };
    const Fall faelle[] = {
        {"<a>\n<b></c></a>", "in line 2, column 6\nein Element wird nicht richtig geschlossen"},
        // Columns count characters, also in a file of the declared code page.
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>\xE9\xE9<b x=1/></a>",
         "in line 2, column 11\ndie Datei ist kein gültiges XML"},
        {"<a>\xC3\xA9\xC3\xA9</b>", "in line 1, column 8\nein Element wird nicht richtig geschlossen"},
        {"<a><b>", "in line 1, column 6\ndie Datei endet mitten im XML-Dokument: sie ist abgeschnitten"},
        {"", "in line 1, column 1\ndie Datei enthält kein XML-Dokument"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        CTabellenXml xml(CImExBase::kImport, Datei("kaputt.xml", f.inhalt));
        EXPECT_EQ(xml.LoadDocument(), kXmlFehlerLaden);
        EXPECT_EQ(xml.GetFehler(), kXmlFehlerLaden);
        EXPECT_EQ(xml.GetFehlerText(), f.text);
    }
    CTabellenXml fehlt(CImExBase::kImport, testenv::FreshDir("xmldom") / "fehlt.xml");
    EXPECT_EQ(fehlt.LoadDocument(), kXmlFehlerLaden);
    EXPECT_EQ(fehlt.GetFehlerText(), "in line 0, column 0\nDer Ordner der Datei ist nicht vorhanden.");
}

TEST(XmlLaden, NoDocumentTypeOrExternalEntityIsEverLoaded)
{
    const std::filesystem::path geheim = Datei("geheim.txt", "GEHEIM");
    const std::string inhalt = "<!DOCTYPE a SYSTEM \"" + Datei("a.dtd", "<!ENTITY d \"DTD\">").string() +
                               "\" [<!ENTITY e SYSTEM \"file://" + geheim.string() + "\">]><a>&e;&d;</a>";
    std::unique_ptr<pugi::xml_document> dokument;
    XmlParseFehler fehler;
    ASSERT_EQ(LoadXmlDocument(Datei("entitaet.xml", inhalt), dokument, fehler), 0) << fehler.grund;
    const std::string text = GetNodeText(dokument->document_element());
    EXPECT_EQ(text.find("GEHEIM"), std::string::npos) << text;
    EXPECT_EQ(text.find("DTD"), std::string::npos) << text;
}

class XmlTabelle : public ::testing::Test {
protected:
    void Laden(const std::string& inhalt)
    {
        m_Xml.SetFileName(Datei("tabelle.xml", inhalt));
        ASSERT_EQ(m_Xml.LoadDocument(), 0);
    }

    // The rows the driver's loop reaches, each as the names of its columns.
    std::vector<std::string> Zeilen()
    {
        std::vector<std::string> zeilen;
        CImExSatz satz;
        while (m_Xml.IsImportEnd(satz) == 0) {
            EXPECT_EQ(m_Xml.ReadRecord(satz), 0);
            std::string spalten = GetNodeAttribute(m_Xml.GetAktuelleZeile(), "id") + ":";
            for (const pugi::xml_node& spalte : m_Xml.GetSpalten()) spalten += std::string(spalte.name()) + ",";
            zeilen.push_back(spalten);
            m_Xml.AfterRecord();
        }
        return zeilen;
    }

    CTabellenXml m_Xml{CImExBase::kImport, "unbenutzt.xml"};
};

TEST_F(XmlTabelle, ARelativePathSelectsTheRowsAndTheirChildrenAreTheColumns)
{
    Laden("<document><rooms><room id=\"a\"><longname>A</longname><capacity/></room><room id=\"b\"/></rooms>"
          "<classes><class id=\"c\"/></classes></document>");
    ASSERT_EQ(m_Xml.SelectTable("rooms/room"), 0);
    EXPECT_EQ(m_Xml.GetRowCount(), 2);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"a:longname,capacity,", "b:"}));
    // Past the last row there is none to fetch.
    CImExSatz satz;
    EXPECT_EQ(m_Xml.ReadRecord(satz), -1);
    EXPECT_EQ(m_Xml.GetFehler(), CImExXml::kKeineZeile);
    EXPECT_EQ(m_Xml.GetFehlerText(), "Nicht spezifizierter Fehler");

    // A path below a given node; a new selection starts at the first row.
    const pugi::xml_node klassen = m_Xml.GetDokument()->document_element().child("classes");
    ASSERT_EQ(m_Xml.SelectTable("class", klassen), 0);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"c:"}));
    ASSERT_EQ(m_Xml.SelectTable("rooms/room"), 0);
    EXPECT_EQ(m_Xml.GetRowIndex(), 0);
}

TEST_F(XmlTabelle, APathThatMatchesNothingIsAnEmptyTableAndABadPathNoTable)
{
    Laden("<document><rooms/></document>");
    EXPECT_EQ(m_Xml.SelectTable("students/student"), 0);
    EXPECT_EQ(m_Xml.GetRowCount(), 0);
    EXPECT_TRUE(Zeilen().empty());

    EXPECT_EQ(m_Xml.SelectTable("rooms/[["), 1);
    EXPECT_EQ(m_Xml.GetFehler(), CImExXml::kKeineTabelle);
    EXPECT_EQ(m_Xml.GetFehlerText(), "Table not found");
    EXPECT_EQ(m_Xml.GetRowCount(), 0);

    CTabellenXml ohneDokument(CImExBase::kImport, "unbenutzt.xml");
    EXPECT_EQ(ohneDokument.SelectTable("rooms/room"), -1);
    EXPECT_EQ(ohneDokument.GetFehlerText(), "No root element");
}

TEST_F(XmlTabelle, InExportModeTheRowWalkNeverEndsAnImportAndStandsStill)
{
    Laden("<document><room/><room/></document>");
    m_Xml.SetModus(CImExBase::kExport);
    ASSERT_EQ(m_Xml.SelectTable("room"), 0);
    CImExSatz satz;
    EXPECT_EQ(m_Xml.IsImportEnd(satz), 1);
    m_Xml.AfterRecord();
    EXPECT_EQ(m_Xml.GetRowIndex(), 0);
    EXPECT_EQ(m_Xml.Close(), 0);
    EXPECT_EQ(m_Xml.WriteRecord(satz), 0);
    // Asked after a failure, the error text is never "no error".
    EXPECT_EQ(CTabellenXml(CImExBase::kImport, "x").GetFehlerText().find("Kein Fehler"), std::string::npos);
}

TEST(XmlKnoten, FindChildNodeSearchesAfterTheIndexAndMarksTheLastChild)
{
    pugi::xml_document dokument;
    ASSERT_TRUE(dokument.load_string("<r><a/><B/><c/><b/></r>"));
    const pugi::xml_node r = dokument.child("r");
    int index = -1;
    pugi::xml_node b = FindChildNode(r, "b", index);
    ASSERT_TRUE(b);
    EXPECT_STREQ(b.name(), "B");
    EXPECT_EQ(index, 1);
    // The second match is the last child: the index becomes -1.
    b = FindChildNode(r, "b", index);
    ASSERT_TRUE(b);
    EXPECT_STREQ(b.name(), "b");
    EXPECT_EQ(index, -1);
    index = 2;
    EXPECT_FALSE(FindChildNode(r, "a", index));
    EXPECT_EQ(index, 2);
    index = -1;
    EXPECT_TRUE(FindChildNode(r, "A", index));
    EXPECT_EQ(index, 0);
}

TEST(XmlKnoten, ChildrenAreFoundByNameAndAttributeWithoutCase)
{
    pugi::xml_document dokument;
    ASSERT_TRUE(dokument.load_string("<r><term id=\"T1\"><x>eins</x></term><Term id=\"t2\">zwei<y>drei</y></Term>"
                                     "<other id=\"t2\"/></r>"));
    const pugi::xml_node r = dokument.child("r");
    EXPECT_EQ(FindChildText(r, "TERM", "ID", "T2"), "");  // attribute names keep their case
    EXPECT_EQ(FindChildText(r, "TERM", "id", "T2"), "zweidrei");
    EXPECT_EQ(FindChildText(r, "term", {}, {}), "eins");
    EXPECT_EQ(FindChildText(r, "term", "id", "t3"), "");
    EXPECT_FALSE(FindChildByAttribute(r, "none", {}, {}));
    EXPECT_EQ(GetNodeAttribute(r.first_child(), "id"), "T1");
    EXPECT_EQ(GetNodeAttribute(r.first_child(), "fehlt"), "");
    EXPECT_EQ(GetNodeAttribute(r.first_child().first_child().first_child(), "id"), "");  // a text node
}

TEST(XmlKnoten, ElementsAreBuiltWithTextAndAttributes)
{
    pugi::xml_document dokument;
    const pugi::xml_node wurzel = AddChildElement(dokument, "r", {});
    ASSERT_TRUE(wurzel);
    EXPECT_EQ(GetNodeText(AddChildElement(wurzel, "a", "Text")), "Text");
    EXPECT_FALSE(AddChildElement(wurzel, "leer", {}).first_child());
    const pugi::xml_node b = AddChildElementAttr(wurzel, "b", {}, "id", "RM_1");
    EXPECT_EQ(GetNodeAttribute(b, "id"), "RM_1");
    EXPECT_EQ(SetXmlAttribute(b, "id", "RM_2"), 0);
    EXPECT_EQ(GetNodeAttribute(b, "id"), "RM_2");
    EXPECT_EQ(SetXmlAttribute(pugi::xml_node(), "id", "x"), -1);
    EXPECT_FALSE(AddChildElementAttr(pugi::xml_node(), "c", {}, "id", "x"));
    EXPECT_FALSE(AddChildElement(pugi::xml_node(), "c", "x"));
}

}  // namespace
