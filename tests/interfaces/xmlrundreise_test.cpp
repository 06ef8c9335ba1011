// The demo school written as XML and read into a new, empty school: its
// classes, teachers, rooms and subjects arrive and stay after saving and
// opening the new school, and lessons with placements come along.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "document/hdoc.h"
#include "interfaces/xmltransfer.h"
#include "support/datenschule.h"
#include "support/schulbestand.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

using schulbestand::Bestand;
using schulbestand::BestandJetzt;

TEST(XmlRundreise, TheDemoSchoolArrivesInAnEmptySchool)
{
    const fs::path ordner = testenv::FreshDir("xml_rundreise");
    const fs::path xml = ordner / "demo.xml";
    datenschule::Leeren();
    Bestand demo;
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
        demo = BestandJetzt();
        ASSERT_EQ(XmlExportTransfer(xml.string(), {}, {}), 0);
        doc.OnCloseDocument();
    }
    datenschule::Leeren();

    const fs::path leer = ordner / "leer.kvn";
    std::ofstream(leer, std::ios::binary) << "AA01 kv-Horix    2006\r\nRM1   x\r\n";
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(leer));
    ASSERT_EQ(XmlImportTransfer(xml.string(), {}, {}), 0);
    ASSERT_TRUE(doc.OnSaveDocument(leer));
    doc.OnCloseDocument();
    datenschule::Leeren();
    ASSERT_TRUE(doc.OnOpenDocument(leer));
    const Bestand neu = BestandJetzt();
    EXPECT_EQ(neu.klassen, demo.klassen);
    EXPECT_EQ(neu.lehrer, demo.lehrer);
    EXPECT_EQ(neu.raeume, demo.raeume);
    EXPECT_EQ(neu.faecher, demo.faecher);
    EXPECT_GT(neu.unterrichte, 0);
    EXPECT_GT(neu.platzierungen, 0);
    doc.OnCloseDocument();
    datenschule::Leeren();
}

}  // namespace
