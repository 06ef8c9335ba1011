// The demo school written as XML and read into a new, empty school: its
// classes, teachers, rooms, subjects and lessons, placed or not, arrive with
// their subjects, teachers, classes and weekly periods and stay after saving
// and opening the new school. The lessons arrive unplaced: the import does
// not read a lesson's times (the export writes them for other programs).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "document/hdoc.h"
#include "interfaces/xmltransfer.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "support/datenschule.h"
#include "support/schulbestand.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

using schulbestand::Bestand;
using schulbestand::BestandJetzt;

// Every lesson as its subjects, teachers, classes and weekly periods,
// sorted: the lesson numbers may differ.
std::vector<std::string> Unterrichte()
{
    const auto name = [](const CElement* e) { return e != nullptr ? e->m_strName : std::string("-"); };
    std::vector<std::string> liste;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        std::string text;
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            text += name(zeile.GetElement(*unt, 'F')) + "/" + name(zeile.GetElement(*unt, 'L')) + " ";
        }
        for (const CKla* kla : unt->m_apKla) text += name(kla) + ",";
        liste.push_back(text + " " + std::to_string(unt->m_aStd.size()));
    }
    std::ranges::sort(liste);
    return liste;
}

// The placed periods of the school's lessons.
int Platziert()
{
    int n = 0;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht()) n += static_cast<int>(std::ranges::count_if(unt->m_aStd, [](const CUntStd& s) { return s.IstPlatziert(); }));
    }
    return n;
}

// The lesson rows the XML file is to hold (one per coupling line) and their
// time rows (the line's placed periods).
struct Zeilen {
    int lessons = 0;
    int times = 0;
    bool operator==(const Zeilen&) const = default;
};

std::ostream& operator<<(std::ostream& aus, const Zeilen& z)
{
    return aus << z.lessons << " lessons, " << z.times << " times";
}

Zeilen ZeilenDerSchule()
{
    Zeilen z;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        const auto platziert = std::ranges::count_if(unt->m_aStd, [](const CUntStd& s) { return s.IstPlatziert(); });
        const auto linien = static_cast<int>(unt->m_aKoppZeilen.size());
        z.lessons += linien;
        z.times += linien * static_cast<int>(platziert);
    }
    return z;
}

Zeilen ZeilenDerDatei(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(ein), {}};
    const auto zaehlen = [&text](std::string_view muster) {
        int n = 0;
        for (auto pos = text.find(muster); pos != std::string::npos; pos = text.find(muster, pos + 1)) ++n;
        return n;
    };
    return {zaehlen("<lesson "), zaehlen("<time>")};
}

TEST(XmlRundreise, TheDemoSchoolArrivesInAnEmptySchool)
{
    const fs::path ordner = testenv::FreshDir("xml_rundreise");
    const fs::path xml = ordner / "demo.xml";
    datenschule::Leeren();
    Bestand demo;
    std::vector<std::string> demoUnterrichte;
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
        demo = BestandJetzt();
        demoUnterrichte = Unterrichte();
        ASSERT_EQ(XmlExportTransfer(xml.string(), {}, {}), 0);
        // Every lesson, also one not placed, and every placement is written.
        const Zeilen soll = ZeilenDerSchule();
        EXPECT_GT(soll.times, 0);
        EXPECT_GT(Platziert(), 0);
        EXPECT_EQ(ZeilenDerDatei(xml), soll);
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
    EXPECT_EQ(neu.unterrichte, demo.unterrichte);
    EXPECT_EQ(neu.platzierungen, demo.platzierungen);
    EXPECT_EQ(Unterrichte(), demoUnterrichte);
    EXPECT_EQ(Platziert(), 0);
    doc.OnCloseDocument();
    datenschule::Leeren();
}

}  // namespace
