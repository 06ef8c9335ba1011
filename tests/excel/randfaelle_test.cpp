// The libraries' edge cases as one table: each case loads a library with
// dlopen, fills a copy of its template through the exports and checks the
// cells the workbook holds afterwards.

#include "excel/excelbibliothek.h"
#include "excel/mappenleser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

// The calls of one case: OpenExcelFile with the case's workbook, then rows
// or days; CloseExcelFile ends every case.
struct SOeffnen {
    const char* text;
    int zahl;
};
using CAufruf = std::variant<SOeffnen, SExcelZeile, SExcelTag>;

// What a cell must hold afterwards.
struct SZelle {
    enum EArt { kText, kZahl, kFormel, kLeer, kRahmen } art;
    const char* adresse;
    const char* text = "";  // text, formula or frame ("LRTB")
    double zahl = 0;
};

SZelle Text(const char* adresse, const char* text)
{
    return {SZelle::kText, adresse, text};
}
SZelle Zahl(const char* adresse, double zahl)
{
    return {SZelle::kZahl, adresse, "", zahl};
}
SZelle Formel(const char* adresse, const char* formel)
{
    return {SZelle::kFormel, adresse, formel};
}
SZelle Leer(const char* adresse)
{
    return {SZelle::kLeer, adresse};
}
SZelle Gerahmt(const char* adresse)
{
    return {SZelle::kRahmen, adresse, "LRTB"};
}

SExcelZeile Reihe(std::int32_t art, const char* text, double wert = 0, std::int32_t summe = 0, char buchstabe = ' ')
{
    return {art, text, wert, summe, buchstabe};
}

SExcelTag Tag(int tag, int wochentag, std::int32_t ersteAnzahl = 0)
{
    return {tag, 10, 2005, wochentag, {ersteAnzahl}};
}

struct SRandfall {
    const char* name;
    bool bremen;
    const char* a1;  // the template's A1 replaced by an empty cell when set
    std::vector<CAufruf> aufrufe;
    std::vector<SZelle> zellen;
};

const std::vector<SRandfall>& Randfaelle()
{
    static const std::vector<SRandfall> faelle = {
        {"heading after the template's text", false, nullptr, {SOeffnen{"Schule", 2005}},
         {Text("A1", "Stellenplan 2005/2006")}},
        {"heading in an empty A1", false, R"(<row r="1"><c r="A1" s="1" t="s"><v>0</v></c></row>)",
         {SOeffnen{"Schule", 2005}}, {Text("A1", "2005/2006")}},
        {"first record in row 5", false, nullptr, {SOeffnen{"", 2005}, Reihe(1, "Huber", 1.0, 0, 'U')},
         {Text("D5", "Huber"), Leer("D6")}},
        {"group heading at row 5, next record in row 7", false, nullptr,
         {SOeffnen{"", 2005}, Reihe(0, "Mathematik"), Reihe(3, "1A", 1.0)},
         {Text("A5", "Mathematik"), Leer("I6"), Leer("A6"), Text("I7", "1A")}},
        {"person with two detail lines", false, nullptr,
         {SOeffnen{"", 2005}, Reihe(2, "Mathe"), Reihe(1, "Huber", 2.0, 0, 'U'), Reihe(3, "1A", 1.0),
          Reihe(3, "1B", 1.0)},
         {Text("B5", "U"), Text("D5", "Huber"), Zahl("N5", 2.0), Text("H5", "Mathe"), Text("I5", "1A"),
          Zahl("J5", 1.0), Leer("B6"), Leer("D6"), Leer("N6"), Text("H6", "Mathe"), Text("I6", "1B"),
          Zahl("J6", 1.0)}},
        {"person without detail lines is overwritten", false, nullptr,
         {SOeffnen{"", 2005}, Reihe(1, "Ohne", 4.0, 0, 'x'), Reihe(1, "Egger", 2.0, 0, 'u')},
         {Text("D5", "Egger"), Text("B5", "u"), Zahl("N5", 2.0), Leer("D6")}},
        {"sum at row 9 under a heading at row 5, next row 12", false, nullptr,
         {SOeffnen{"", 2005}, Reihe(0, "G"), Reihe(3, "1A", 1.0), Reihe(3, "1B", 1.0), Reihe(3, "1C", 1.0, 1),
          Reihe(3, "2A", 1.0)},
         {Formel("N5", "SUM(N6:N10)"), Text("I9", "1C"), Leer("I10"), Leer("I11"), Text("I12", "2A")}},
        {"kind 7 frames its row only", false, nullptr,
         {SOeffnen{"", 2005}, Reihe(7, "nichts", 9.0, 1, 'X'), Reihe(3, "1A", 1.0)},
         {Gerahmt("A5"), Gerahmt("Q5"), Leer("A5"), Leer("B5"), Leer("D5"), Leer("N5"), Text("I5", "1A")}},
        {"values with two decimals as numbers", false, nullptr,
         {SOeffnen{"", 2005}, Reihe(1, "Huber", 3.5, 0, 'U'), Reihe(3, "1A", 123.456)},
         {Zahl("N5", 3.50), Zahl("J5", 123.46)}},
        {"first day in row 9, dates in rows 9 to 14 only", true, nullptr,
         {SOeffnen{"123456", 10}, Tag(3, 1), Tag(4, 2), Tag(5, 3), Tag(6, 4), Tag(7, 5), Tag(8, 6), Tag(10, 1, 1)},
         {Text("B9", "03.10.2005"), Text("B14", "08.10.2005"), Formel("B15", nullptr), Zahl("C15", 1.0)}},
        {"a Sunday takes its row and writes nothing", true, nullptr,
         {SOeffnen{"123456", 10}, Tag(8, 6, 1), Tag(9, 7, 2), Tag(10, 1, 3)},
         {Zahl("C9", 1.0), Leer("B10"), Leer("C10"), Zahl("C11", 3.0)}},
        {"a day of counts 0 writes its date or nothing", true, nullptr,
         {SOeffnen{"123456", 10}, Tag(3, 1), Tag(4, 2), Tag(5, 3), Tag(6, 4), Tag(7, 5), Tag(8, 6), Tag(10, 1)},
         {Text("B9", "03.10.2005"), Leer("C9"), Leer("Q9"), Leer("C15"), Leer("Q15")}},
        {"a count of 70000 as 16 bits", true, nullptr, {SOeffnen{"123456", 10}, Tag(3, 1, 70000)},
         {Zahl("C9", 4464.0)}},
        {"month 3 in H2", true, nullptr, {SOeffnen{"123456", 3}}, {Text("H2", "März"), Text("Q2", "123456")}},
    };
    return faelle;
}

void Pruefen(const CMappenLeser& mappe, const SZelle& zelle)
{
    switch (zelle.art) {
    case SZelle::kText:
        EXPECT_NE(mappe.Typ(zelle.adresse), "") << zelle.adresse;
        EXPECT_EQ(mappe.Text(zelle.adresse), zelle.text) << zelle.adresse;
        break;
    case SZelle::kZahl:
        EXPECT_EQ(mappe.Zahl(zelle.adresse), zelle.zahl) << zelle.adresse;
        break;
    case SZelle::kFormel:
        // The template's own formula when no text is given; no value is stored.
        if (zelle.text != nullptr) {
            EXPECT_EQ(mappe.Formel(zelle.adresse), zelle.text) << zelle.adresse;
        }
        EXPECT_NE(mappe.Formel(zelle.adresse), "") << zelle.adresse;
        EXPECT_EQ(mappe.Text(zelle.adresse), "") << zelle.adresse;
        break;
    case SZelle::kLeer:
        EXPECT_EQ(mappe.Text(zelle.adresse), "") << zelle.adresse;
        EXPECT_EQ(mappe.Formel(zelle.adresse), "") << zelle.adresse;
        break;
    case SZelle::kRahmen:
        EXPECT_EQ(mappe.Rahmen(zelle.adresse), zelle.text) << zelle.adresse;
        break;
    }
}

TEST(RandfallTest, TheLibrariesEdgeCasesGiveTheirCells)
{
    for (const SRandfall& fall : Randfaelle()) {
        SCOPED_TRACE(fall.name);
        const CPrivaterOrdner ordner(std::filesystem::temp_directory_path());
        const char* vorlage = fall.bremen ? "bremen_stat_vorlage.xlsx" : "Stellenplan_Vorlage.xlsx";
        const std::filesystem::path pfad = VorlageKopieren(ordner, vorlage, "Mappe.xlsx");
        if (fall.a1 != nullptr) VorlageAendern(pfad, pfad, "xl/worksheets/sheet1.xml", fall.a1, "");
        const CExcelBibliothek bibliothek(fall.bremen ? BremenBibliothek() : SuedtirolBibliothek());
        for (const CAufruf& aufruf : fall.aufrufe) {
            if (const auto* oeffnen = std::get_if<SOeffnen>(&aufruf)) {
                EXPECT_EQ(bibliothek.Eintrag<OpenExcelFileFn>("OpenExcelFile")(oeffnen->text, oeffnen->zahl,
                                                                                pfad.c_str()),
                          0);
            } else if (const auto* zeile = std::get_if<SExcelZeile>(&aufruf)) {
                EXPECT_EQ(bibliothek.Eintrag<WriteRowFn>("WriteRow")(zeile), 0);
            } else {
                EXPECT_EQ(bibliothek.Eintrag<WriteDayDataFn>("WriteDayData")(&std::get<SExcelTag>(aufruf)), 0);
            }
        }
        ASSERT_EQ(bibliothek.Eintrag<CloseExcelFileFn>("CloseExcelFile")(), 0);
        const CMappenLeser mappe(pfad);
        for (const SZelle& zelle : fall.zellen) Pruefen(mappe, zelle);
    }
}

}  // namespace
