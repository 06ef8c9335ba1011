// The workbook frame on workbooks other than our templates: parts the
// libraries do not touch, a computation chain, a sheet whose elements carry
// a prefix, missing styles, and parts that are no workbook.

#include "base/pfade.h"
#include "excel/common/excelexporte.h"
#include "excel/common/excelfehler.h"
#include "excel/common/excelmappe.h"
#include "excel/common/excelpaket.h"
#include "excel/common/zelladresse.h"
#include "excel/excelpfade.h"
#include "excel/mappenleser.h"

#include <gmock/gmock.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

constexpr const char* kTypen =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/>)"
    R"(</Types>)";
constexpr const char* kPaketBeziehungen =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="/xl/workbook.xml"/>)"
    R"(</Relationships>)";
constexpr const char* kMappe =
    R"(<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<x:sheets><x:sheet name="Diagramm" sheetId="1" r:id="rId9"/><x:sheet name="Daten" sheetId="2" r:id="rId1"/></x:sheets>)"
    R"(</x:workbook>)";
constexpr const char* kMappenBeziehungen =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet" Target="chartsheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/../worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain" Target="calcChain.xml"/>)"
    R"(</Relationships>)";
constexpr const char* kBlatt =
    R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<x:sheetData><x:row r="2" spans="2:2"><x:c r="B2"><x:v>7</x:v></x:c></x:row>)"
    R"(<x:row><x:c><x:f>B2*2</x:f><x:v>14</x:v></x:c><x:c t="str"><x:v>alt</x:v></x:c></x:row></x:sheetData>)"
    R"(</x:worksheet>)";

class ExcelMappeTest : public ::testing::Test {
protected:
    CPrivaterOrdner m_Ordner{std::filesystem::temp_directory_path()};
    std::filesystem::path m_Pfad = m_Ordner.Pfad() / "fremd.xlsx";

    void Schreiben(std::string_view blatt = kBlatt)
    {
        CExcelPaket paket;
        paket.Setzen("[Content_Types].xml", kTypen);
        paket.Setzen("_rels/.rels", kPaketBeziehungen);
        paket.Setzen("xl/workbook.xml", kMappe);
        paket.Setzen("xl/_rels/workbook.xml.rels", kMappenBeziehungen);
        paket.Setzen("xl/worksheets/sheet1.xml", std::string(blatt));
        paket.Setzen("xl/calcChain.xml", R"(<calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><c r="A3" i="1"/></calcChain>)");
        paket.Setzen("docProps/eigen.bin", std::string("\0\x01\x02 bleibt", 10));
        paket.Schreiben(m_Pfad);
    }
};

// The first worksheet behind a chart sheet, with prefixed elements, rows and
// cells without their numbers, no styles part and a computation chain.
TEST_F(ExcelMappeTest, AWorkbookOfAnotherWriterIsFilledAndStaysWhole)
{
    Schreiben();
    {
        CExcelMappe mappe(m_Pfad);
        EXPECT_EQ(mappe.GetCellText('B', 2), "7");
        EXPECT_EQ(mappe.GetCellText('A', 3), "14");
        EXPECT_EQ(mappe.GetCellText('B', 3), "alt");
        mappe.SetCellValue('A', 3, std::string("neu"));
        mappe.SetCellValue('C', 2, 2.5);
        mappe.SetCellValue('A', 1, 3.0);
        mappe.SetBordersLineStyle(mappe.GetCellRange('A', 1, 'B', 2));
        mappe.Save();
    }
    const CExcelPaket paket = CExcelPaket::Lesen(m_Pfad);
    EXPECT_EQ(*paket.Inhalt("docProps/eigen.bin"), std::string("\0\x01\x02 bleibt", 10));
    EXPECT_EQ(paket.Inhalt("xl/calcChain.xml"), nullptr);
    EXPECT_THAT(*paket.Inhalt("xl/_rels/workbook.xml.rels"), Not(HasSubstr("calcChain")));
    EXPECT_THAT(*paket.Inhalt("[Content_Types].xml"), Not(HasSubstr("calcChain")));
    EXPECT_THAT(*paket.Inhalt("[Content_Types].xml"), HasSubstr(R"(PartName="/xl/styles.xml")"));
    EXPECT_THAT(*paket.Inhalt("xl/workbook.xml"), HasSubstr(R"(<x:calcPr fullCalcOnLoad="1")"));
    const std::string& blatt = *paket.Inhalt("xl/worksheets/sheet1.xml");
    // The frame made the empty cells of its range.
    EXPECT_THAT(blatt, HasSubstr(R"(<x:row r="1"><x:c r="A1" s="1"><x:v>3</x:v></x:c><x:c r="B1" s="1"/></x:row>)"));
    EXPECT_THAT(blatt, HasSubstr(R"(<x:row r="2"><x:c r="A2" s="1"/><x:c r="B2" s="1"><x:v>7</x:v></x:c><x:c r="C2"><x:v>2.5</x:v></x:c></x:row>)"));
    EXPECT_THAT(blatt, HasSubstr(R"(<x:c r="A3" t="inlineStr"><x:is><x:t xml:space="preserve">neu</x:t></x:is></x:c>)"));
    EXPECT_THAT(blatt, HasSubstr(R"(<x:dimension ref="A1:C3"/>)"));

    const std::string& stile = *paket.Inhalt("xl/styles.xml");
    EXPECT_THAT(stile, HasSubstr(R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1"/>)"));

    CExcelMappe wieder(m_Pfad);
    EXPECT_EQ(wieder.GetCellText('A', 3), "neu");
    EXPECT_EQ(wieder.GetCellText('C', 2), "2.5");
}

TEST_F(ExcelMappeTest, PartsThatAreNoWorkbookAreRefusedWithTheirReason)
{
    struct SFall {
        std::string_view blatt;
        const char* grund;
    };
    const SFall faelle[] = {
        {"<x:worksheet", "kein gültiges XML"},
        {R"(<worksheet><sheetData><row r="3"/><row r="2"/></sheetData></worksheet>)", "nicht aufsteigend"},
        {R"(<worksheet><sheetData><row r="1048577"/></sheetData></worksheet>)", "nicht aufsteigend"},
        {R"(<worksheet><sheetData><row r="2"><c r="B2"/><c r="A2"/></row></sheetData></worksheet>)", "nicht aufsteigend"},
    };
    for (const SFall& fall : faelle) {
        Schreiben(fall.blatt);
        try {
            CExcelMappe mappe(m_Pfad);
            ADD_FAILURE() << fall.blatt;
        } catch (const CExcelFehler& fehler) {
            EXPECT_EQ(fehler.Ergebnis(), kExcelFehlerOeffnen);
            EXPECT_THAT(fehler.what(), HasSubstr(m_Pfad.string()));
            EXPECT_THAT(fehler.what(), HasSubstr(fall.grund)) << fall.blatt;
        }
    }
    // A file that is no zip package, and a zip package that holds no workbook.
    const auto abgelehnt = [this](const char* grund) {
        try {
            CExcelMappe mappe(m_Pfad);
            ADD_FAILURE() << grund;
        } catch (const CExcelFehler& fehler) {
            EXPECT_EQ(fehler.Ergebnis(), kExcelFehlerOeffnen);
            EXPECT_THAT(fehler.what(), HasSubstr(grund));
        }
    };
    std::filesystem::copy_file("/proc/self/exe", m_Pfad, std::filesystem::copy_options::overwrite_existing);
    abgelehnt("kein Zip-Archiv");
    CExcelPaket paket;
    paket.Setzen("liesmich.txt", "kein Arbeitsblatt");
    paket.Schreiben(m_Pfad);
    abgelehnt("[Content_Types].xml fehlt");
}

// A written cell keeps its format; a new one takes its row's (when the row
// has one of its own), else its column's.
TEST_F(ExcelMappeTest, NewCellsTakeTheFormatOfTheirRowElseOfTheirColumn)
{
    Schreiben(R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
              R"(<cols><col min="3" max="3" style="2"/></cols><sheetData>)"
              R"(<row r="1" s="1" customFormat="1"/>)"
              R"(<row r="2" s="4"><c r="A2" s="3"><v>1</v></c></row>)"
              R"(</sheetData></worksheet>)");
    {
        CExcelMappe mappe(m_Pfad);
        mappe.SetCellValue('C', 1, std::string("Zeile"));
        mappe.SetCellValue('A', 2, std::string("eigen"));
        mappe.SetCellValue('C', 2, 2.0);
        mappe.SetCellValue('C', 3, 3.0);
        mappe.SetCellValue('D', 3, 4.0);
        mappe.Save();
    }
    const std::string blatt = *CExcelPaket::Lesen(m_Pfad).Inhalt("xl/worksheets/sheet1.xml");
    EXPECT_THAT(blatt, HasSubstr(R"(<c r="C1" s="1" t="inlineStr">)"));
    EXPECT_THAT(blatt, HasSubstr(R"(<c r="A2" s="3" t="inlineStr">)"));
    EXPECT_THAT(blatt, HasSubstr(R"(<c r="C2" s="2"><v>2</v></c>)"));
    EXPECT_THAT(blatt, HasSubstr(R"(<c r="C3" s="2"><v>3</v></c><c r="D3"><v>4</v></c>)"));
}

// Overwriting a cell of a shared formula or inside an array formula would
// break the formula for its other cells: the write is refused, the cell and
// the formula stay, and the cells around them are written.
TEST_F(ExcelMappeTest, CellsOfSharedAndArrayFormulasAreNotOverwritten)
{
    Schreiben(R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
              R"(<row r="1"><c r="A1"><f t="shared" ref="A1:A2" si="0">B1*2</f><v>2</v></c><c r="B1"><v>1</v></c></row>)"
              R"(<row r="2"><c r="A2"><f t="shared" si="0"/><v>0</v></c></row>)"
              R"(<row r="4"><c r="B4"><f t="array" ref="B4:C5">B1:C2*2</f><v>2</v></c><c r="C4"><v>0</v></c></row>)"
              R"(<row r="5"><c r="B5"><v>0</v></c></row>)"
              R"(</sheetData></worksheet>)");
    struct SFall {
        char spalte;
        int zeile;
        const char* grund;
    };
    const SFall abgelehnt[] = {
        {'A', 1, "gemeinsamen Formel"},       {'A', 2, "gemeinsamen Formel"},
        {'B', 4, "Matrixformel B4:C5"},       {'C', 4, "Matrixformel B4:C5"},
        {'B', 5, "Matrixformel B4:C5"},       {'C', 5, "Matrixformel B4:C5"},
    };
    {
        CExcelMappe mappe(m_Pfad);
        for (const SFall& fall : abgelehnt) {
            const std::string adresse = ZellAdresse(fall.spalte, fall.zeile);
            for (const auto& schreiben : {
                     std::function<void()>([&] { mappe.SetCellValue(fall.spalte, fall.zeile, std::string("x")); }),
                     std::function<void()>([&] { mappe.SetCellValue(fall.spalte, fall.zeile, 1.0); }),
                     std::function<void()>([&] { mappe.SetFormula(fall.spalte, fall.zeile, "1+1"); }),
                 }) {
                try {
                    schreiben();
                    ADD_FAILURE() << adresse;
                } catch (const CExcelFehler& fehler) {
                    EXPECT_EQ(fehler.Ergebnis(), kExcelFehlerZelle);
                    EXPECT_THAT(fehler.what(), HasSubstr(m_Pfad.string()));
                    EXPECT_THAT(fehler.what(), HasSubstr(adresse + " nicht schreiben"));
                    EXPECT_THAT(fehler.what(), HasSubstr(fall.grund)) << adresse;
                }
            }
        }
        // Beside the formulas, and their cells' frames, are written.
        mappe.SetCellValue('B', 1, 5.0);
        mappe.SetCellValue('A', 3, 6.0);
        mappe.SetCellValue('D', 4, 7.0);
        mappe.SetCellValue('B', 6, 8.0);
        mappe.SetBordersLineStyle(mappe.GetCellRange('A', 1, 'C', 5));
        mappe.Save();
    }
    const CExcelPaket paket = CExcelPaket::Lesen(m_Pfad);
    const std::string& blatt = *paket.Inhalt("xl/worksheets/sheet1.xml");
    EXPECT_THAT(blatt, HasSubstr(R"(<f t="shared" ref="A1:A2" si="0">B1*2</f>)"));
    EXPECT_THAT(blatt, HasSubstr(R"(<f t="shared" si="0"/>)"));
    EXPECT_THAT(blatt, HasSubstr(R"(<f t="array" ref="B4:C5">B1:C2*2</f>)"));
    CExcelMappe wieder(m_Pfad);
    EXPECT_EQ(wieder.GetCellText('B', 1), "5");
    EXPECT_EQ(wieder.GetCellText('A', 3), "6");
    EXPECT_EQ(wieder.GetCellText('D', 4), "7");
    EXPECT_EQ(wieder.GetCellText('B', 6), "8");
    EXPECT_EQ(wieder.GetCellText('C', 4), "0");
}

// A part may unpack to 128 MB and not one byte more.
TEST_F(ExcelMappeTest, APartLargerThanTheLimitIsRefusedBeforeItIsUnpacked)
{
    for (const std::uint64_t groesse : {CExcelPaket::kMaxTeilGroesse, CExcelPaket::kMaxTeilGroesse + 1}) {
        {
            CExcelPaket paket;
            paket.Setzen("gross.bin", std::string(groesse, '\0'));
            paket.Schreiben(m_Pfad);
        }
        if (groesse == CExcelPaket::kMaxTeilGroesse) {
            EXPECT_EQ(CExcelPaket::Lesen(m_Pfad).Inhalt("gross.bin")->size(), groesse);
            continue;
        }
        try {
            (void)CExcelPaket::Lesen(m_Pfad);
            ADD_FAILURE() << groesse;
        } catch (const CExcelFehler& fehler) {
            EXPECT_THAT(fehler.what(), HasSubstr("gross.bin ist größer als 128 MB"));
        }
    }
}

TEST(ZellAdresseTest, AddressesWithinTheSheetAreRead)
{
    EXPECT_EQ(ZellOrtLesen("A1"), (SZellOrt{1, 1}));
    EXPECT_EQ(ZellOrtLesen("$AB$12"), (SZellOrt{28, 12}));
    EXPECT_EQ(ZellOrtLesen("XFD1048576"), (SZellOrt{16384, 1048576}));
    for (const char* falsch : {"XFE1", "A1048577", "A0", "a1", "A", "1", "A1B", ""}) {
        EXPECT_FALSE(ZellOrtLesen(falsch)) << falsch;
    }
    EXPECT_EQ(ZellAdresse(SZellOrt{28, 12}), "AB12");
    EXPECT_EQ(ZellAdresse('N', 5), "N5");
}

}  // namespace
