// The indented text form of the XML save: the layout byte for byte, the
// code page it declares, and the file that is replaced only when complete.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "base/pfade.h"
#include "interfaces/xmldom.h"
#include "interfaces/xmltextform.h"
#include "support/dateitext.h"
#include "support/testenv.h"

namespace {

constexpr const char* kKopf = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

std::string TextForm(const char* xml)
{
    pugi::xml_document dokument;
    EXPECT_TRUE(dokument.load_string(xml)) << xml;
    return XmlTextForm(dokument.document_element());
}

TEST(XmlTextForm, EachTagHasItsLineAndATextStaysWithItsElement)
{
    struct Fall {
        const char* xml;
        std::string text;
    };
    const Fall faelle[] = {
        // The four lines of a root with a text element and an empty one.
        {"<root><a>Text</a><b/></root>", "<root>\r\n  <a>Text</a>\r\n  <b/>\r\n</root>\r\n"},
        {"<r d=\"1\"><s><t id=\"x\"/></s><s/></r>",
         "<r d=\"1\">\r\n  <s>\r\n    <t id=\"x\"/>\r\n  </s>\r\n  <s/>\r\n</r>\r\n"},
        // Blanks that begin or end a text belong to it.
        {"<r><a> x </a></r>", "<r>\r\n  <a> x </a>\r\n</r>\r\n"},
        {"<r/>", "<r/>\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.xml);
        EXPECT_EQ(TextForm(f.xml), kKopf + f.text);
    }
    EXPECT_EQ(XmlTextForm(pugi::xml_node()), std::string(kKopf) + "\r\n");
}

TEST(XmlTextForm, NestingDeeperThanNineLevelsStaysAtEighteenBlanks)
{
    const std::string text = TextForm("<a1><a2><a3><a4><a5><a6><a7><a8><a9><a10><a11>x</a11></a10></a9>"
                                      "</a8></a7></a6></a5></a4></a3></a2></a1>");
    EXPECT_NE(text.find("\r\n                <a9>\r\n"), std::string::npos) << text;     // level 8
    EXPECT_NE(text.find("\r\n                  <a10>\r\n"), std::string::npos) << text;  // level 9
    EXPECT_NE(text.find("\r\n                  <a11>x</a11>\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n                  </a10>\r\n"), std::string::npos) << text;
}

TEST(XmlTextForm, TheBytesAreTheDeclaredCodePageWithReferencesForOtherCharacters)
{
    pugi::xml_document dokument;
    pugi::xml_node r = AddChildElement(dokument, "r", {});
    AddChildElementAttr(r, "a", "Übung 5 € <b> & \"c\"", "id", "RM_a>b\"c");
    AddChildElement(r, "z", "Zeile\nzwei");
    const std::string text = XmlTextForm(r);
    EXPECT_EQ(text, std::string(kKopf) +
                        "<r>\r\n  <a id=\"RM_a&gt;b&quot;c\">\xDC" "bung 5 &#8364; &lt;b&gt; &amp; \"c\"</a>\r\n"
                        "  <z>Zeile\nzwei</z>\r\n</r>\r\n");

    // Read back, every text is what was written.
    const std::filesystem::path datei = testenv::FreshDir("xmltextform") / "zeichen.xml";
    ASSERT_EQ(SaveXmlDocument(datei, dokument, 0), 0);
    EXPECT_EQ(DateiText(datei), text);
    std::unique_ptr<pugi::xml_document> gelesen;
    XmlParseFehler fehler;
    ASSERT_EQ(LoadXmlDocument(datei, gelesen, fehler), 0) << fehler.grund;
    const pugi::xml_node a = gelesen->document_element().child("a");
    EXPECT_EQ(GetNodeText(a), "Übung 5 € <b> & \"c\"");
    EXPECT_EQ(GetNodeAttribute(a, "id"), "RM_a>b\"c");
    EXPECT_EQ(FindChildText(gelesen->document_element(), "z", {}, {}), "Zeile\nzwei");
}

TEST(XmlTextForm, AFileThatCannotBeWrittenIsAnErrorAndTheOldFileStays)
{
    pugi::xml_document dokument;
    AddChildElement(AddChildElement(dokument, "r", {}), "a", "neu");
    const std::filesystem::path ordner = testenv::FreshDir("xmltextform");
    EXPECT_EQ(SaveXmlDocument(ordner / "fehlt" / "x.xml", dokument, 0), kXmlFehlerSpeichern);
    EXPECT_EQ(SaveXmlDocument(ordner / "fehlt" / "x.xml", dokument, 1), kXmlFehlerSpeichern);
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));

    const std::filesystem::path datei = ordner / "alt.xml";
    DateiSchreiben(datei, "alt");
    SetFreierPlatzFuerTests(10);
    EXPECT_EQ(SaveXmlDocument(datei, dokument, 0), kXmlFehlerSpeichern);
    SetFreierPlatzFuerTests(std::nullopt);
    EXPECT_EQ(DateiText(datei), "alt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner), std::filesystem::directory_iterator()), 1);
}

TEST(XmlTextForm, TheDomsOwnSaveWritesUtf8ThatLoadsAgain)
{
    pugi::xml_document dokument;
    AddChildElement(AddChildElement(dokument, "r", {}), "a", "Übung €");
    const std::filesystem::path datei = testenv::FreshDir("xmltextform") / "dom.xml";
    ASSERT_EQ(SaveXmlDocument(datei, dokument, 1), 0);
    EXPECT_NE(DateiText(datei).find("Übung €"), std::string::npos);
    std::unique_ptr<pugi::xml_document> gelesen;
    XmlParseFehler fehler;
    ASSERT_EQ(LoadXmlDocument(datei, gelesen, fehler), 0);
    EXPECT_EQ(FindChildText(gelesen->document_element(), "a", {}, {}), "Übung €");
}

}  // namespace
