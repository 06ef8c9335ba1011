// The E-Stat table model over small documents of our own: loaded tables
// read by catalogue number, created ones by schema position, the column
// catalogue, the schema and the failures of missing nodes.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>
#include <string>

#include "interfaces/estat/estatschema.h"
#include "interfaces/estat/estatspaltenmap.h"
#include "interfaces/estat/xmltabelle.h"
#include "interfaces/xmltextform.h"

namespace {

pugi::xml_document Dokument(const char* text)
{
    pugi::xml_document dokument;
    EXPECT_TRUE(dokument.load_string(text));
    return dokument;
}

// SVN_SD_UNTERRICHTSFACH with its columns in an order of its own, one
// column the catalogue does not know and without UF_SCHLUESSEL (1) and
// UF_IST_FREMDSPRACHE (5).
constexpr const char* kFaecher = R"(<estat>
<table name="SVN_SD_UNTERRICHTSFACH">
 <columndef>
  <column type="string" format="50">UF_KURZ_BEZEICHNUNG</column>
  <column type="number" format="########" primarykey="TRUE">UF_UNTERRICHTSFACH_ID</column>
  <column type="string">UF_UNBEKANNT</column>
  <column type="string" format="10">UF_KUERZEL</column>
  <column type="date">UF_VON</column>
  <column>UF_LANG_BEZEICHNUNG</column>
 </columndef>
 <rows>
  <row><cl>Deutsch</cl><cl>101</cl><cl>x</cl><cl>D</cl><cl>01.08.2006</cl><cl>Deutsch lang</cl></row>
  <row><cl>Mathematik</cl><cl>102</cl><cl>y</cl><cl>M</cl><cl/><cl>Mathematik lang</cl></row>
 </rows>
</table>
<table name="ANDERE"><columndef><column>A</column></columndef><rows><row><cl>1</cl></row></rows></table>
</estat>)";

}  // namespace

TEST(XmlTabelle, LoadedTableIsReadByCatalogueNumberWhateverTheColumnOrder)
{
    pugi::xml_document dokument = Dokument(kFaecher);
    CXmlTabelle tabelle(&dokument, "SVN_SD_UNTERRICHTSFACH");
    ASSERT_EQ(tabelle.Load(nullptr, ""), 0);
    EXPECT_EQ(tabelle.m_nZeilen, 2);
    EXPECT_EQ(tabelle.m_nKeySpalte, 0);  // UF_UNTERRICHTSFACH_ID, primary without regard to case
    ASSERT_EQ(tabelle.m_arSpalten.size(), 8u);  // up to UF_VON (7)
    EXPECT_EQ(tabelle.m_arSpalten[1], nullptr);  // UF_SCHLUESSEL is missing
    EXPECT_EQ(tabelle.m_arSpalten[0]->m_nPos, 1);

    const pugi::xml_node zweite = tabelle.GetZeile(1);
    std::string text;
    // Column 3 is UF_KURZ_BEZEICHNUNG, which stands first in the file.
    EXPECT_EQ(tabelle.GetZellText(zweite, 3, text, false), 0);
    EXPECT_EQ(text, "Mathematik");
    EXPECT_EQ(tabelle.GetZellText(zweite, 4, text, false), 0);
    EXPECT_EQ(text, "Mathematik lang");
    EXPECT_EQ(tabelle.GetZellText(zweite, -1, text, false), 0);  // the key column's number as position
    EXPECT_EQ(text, "Mathematik");
    // A column the file lacks reads the cell at the position of its number.
    EXPECT_EQ(tabelle.GetZellText(zweite, 1, text, false), 0);
    EXPECT_EQ(text, "102");
    // Raw: the position itself; the unknown column is there, but undefined.
    EXPECT_EQ(tabelle.GetZellText(zweite, 2, text, true), 0);
    EXPECT_EQ(text, "y");
    EXPECT_EQ(tabelle.FindSpalte("UF_KUERZEL"), 3);
    EXPECT_EQ(tabelle.FindSpalte("UF_UNBEKANNT"), -1);
    EXPECT_FALSE(tabelle.KnotenFehlt());
}

TEST(XmlTabelle, LoadSpaltenTakesTypeAndWidthFromTypeAndFormat)
{
    struct Fall {
        const char* column;
        int typ;
        int breite;
    };
    const Fall faelle[] = {
        {"<column>A_VON</column>", CXmlSpalte::kNumber, 8},
        {R"(<column type="number" format="################">A_VON</column>)", CXmlSpalte::kNumber, 16},
        {R"(<column type="number" format="###.#">A_VON</column>)", CXmlSpalte::kFloat, 0},
        {R"(<column type="NUMBER" format="###">A_VON</column>)", CXmlSpalte::kString, 3},
        {R"(<column type="string" format="100">A_VON</column>)", CXmlSpalte::kString, 100},
        {R"(<column type="String" format="12">A_VON</column>)", CXmlSpalte::kString, 12},
        {R"(<column type="string">A_VON</column>)", CXmlSpalte::kString, 240},
        {R"(<column type="date" format="dd.mm.yyyy">A_VON</column>)", CXmlSpalte::kDate, 10},
        {R"(<column type="date">A_VON</column>)", CXmlSpalte::kDate, 10},
    };
    for (const Fall& fall : faelle) {
        const std::string text = std::string("<e><table name=\"T\"><columndef>") + fall.column +
                                 "</columndef><rows/></table></e>";
        pugi::xml_document dokument = Dokument(text.c_str());
        CXmlSpalten spalten;
        ASSERT_EQ(CXmlTabelle::LoadSpalten(&dokument, "T", spalten), 0) << fall.column;
        // A_VON is number 7 of its group.
        ASSERT_EQ(spalten.size(), 8u) << fall.column;
        ASSERT_NE(spalten[7], nullptr);
        EXPECT_EQ(spalten[7]->m_nTyp, fall.typ) << fall.column;
        EXPECT_EQ(spalten[7]->m_nBreite, fall.breite) << fall.column;
        EXPECT_EQ(spalten[7]->m_nPos, 0);
    }
    pugi::xml_document leer = Dokument(R"(<e><table name="T"><columndef/><rows/></table></e>)");
    CXmlSpalten spalten;
    EXPECT_EQ(CXmlTabelle::LoadSpalten(&leer, "T", spalten), 1);
    pugi::xml_document ohneWurzel;
    EXPECT_EQ(CXmlTabelle::LoadSpalten(&ohneWurzel, "T", spalten), -1);
}

TEST(XmlTabelle, CatalogueFindsOnlyTheExactName)
{
    struct Fall {
        const char* name;
        int nummer;
    };
    const Fall faelle[] = {
        {"LEH_ANSPARPHASE", 32},       {"LEH_ANSPARPHASE_VON", 14},  {"K_WL_UNTERRICHTSFORM_ID", 2},
        {"UK_WL_UNTERRICHTSFORM_ID", 5}, {"K_WL_UKATEGORIE_ID", 3},  {"UK_WL_UKATEGORIE_ID", 4},
        {"K_JS_BSST_JGSTUFE_ID", 4},   {"UK_JS_BSST_JGSTUFE_ID", 6}, {"A_ABSCHLUSS_ID", 0},
        {"SCH_KLASSE_ID", 45},         {"ERC_BEMERKUNG", 2},         {"LEH_ANSPARPHASE_", -1},
        {"leh_ansparphase", -1},       {"", -1},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(EStatKatalogNummer(fall.name), fall.nummer) << fall.name;

    std::set<std::string_view> namen;
    int anzahl = 0;
    ASSERT_EQ(EStatKatalogGruppen(), 48);
    for (int g = 0; g < EStatKatalogGruppen(); ++g) {
        const CEStatKatalogGruppe& gruppe = EStatKatalogGruppe(g);
        for (int i = 0; i < gruppe.anzahl; ++i) {
            EXPECT_TRUE(gruppe.namen[i].starts_with(std::string(gruppe.prefix) + "_")) << gruppe.namen[i];
            namen.insert(gruppe.namen[i]);
            ++anzahl;
        }
    }
    EXPECT_EQ(anzahl, 465);
    EXPECT_EQ(namen.size(), 465u);

    // A document column whose name only contains a catalogue name keeps its own number.
    pugi::xml_document dokument = Dokument(R"(<e><table name="K"><columndef>
        <column>UK_WL_UKATEGORIE_ID</column><column>K_WL_UKATEGORIE_ID</column><column>NICHT_DA</column>
        </columndef><rows><row><cl>a</cl><cl>b</cl><cl>c</cl></row></rows></table></e>)");
    CXmlTabelle tabelle(&dokument, "K");
    ASSERT_EQ(tabelle.Load(nullptr, ""), 0);
    std::string text;
    tabelle.GetZellText(tabelle.GetZeile(0), 3, text, false);
    EXPECT_EQ(text, "b");
    tabelle.GetZellText(tabelle.GetZeile(0), 4, text, false);
    EXPECT_EQ(text, "a");
}

TEST(XmlTabelle, SchemaHoldsTheColumnsAndFlagsOfEachTable)
{
    const int spaltenJeSchema[] = {9, 4, 3, 11, 6, 10, 6, 8, 17, 3, 15, 11, 20, 3, 6, 6, 4, 12, 3, 4, 6, 11};
    for (int schema = 1; schema <= 22; ++schema) {
        CXmlSpalten spalten;
        GetEStatSchema(schema, spalten);
        ASSERT_EQ(static_cast<int>(spalten.size()), spaltenJeSchema[schema - 1]) << schema;
        for (int i = 0; i < static_cast<int>(spalten.size()); ++i) {
            EXPECT_EQ(spalten[static_cast<std::size_t>(i)]->m_nPos, i);
            EXPECT_TRUE(spalten[static_cast<std::size_t>(i)]->m_bAktiv);
        }
        // Every key column is also required, but those of the teachers and the employments.
        const bool keyPflicht = schema != 11 && schema != 12 && schema != 15;
        EXPECT_EQ(spalten[0]->m_bPrimaer, schema != 15) << schema;
        EXPECT_EQ(spalten[0]->m_bPflicht, keyPflicht) << schema;
    }
    CXmlSpalten spalten;
    GetEStatSchema(0, spalten);
    GetEStatSchema(23, spalten);
    EXPECT_TRUE(spalten.empty());
    EXPECT_EQ(EStatSchemaTabelle(13), "SVN_KLASSE");
    EXPECT_EQ(EStatSchemaTabelle(23), "");

    GetEStatSchema(22, spalten);
    EXPECT_EQ(spalten[9]->m_strName, "VO_ANZAHL_STUNDEN");
    EXPECT_EQ(spalten[9]->m_nTyp, CXmlSpalte::kFloat);
    EXPECT_EQ(spalten[9]->m_nNachkomma, 1);
    EXPECT_FALSE(spalten[9]->m_bPflicht);
    spalten.clear();
    GetEStatSchema(18, spalten);
    EXPECT_EQ(spalten[6]->GetFormat(), "#####.##");
    EXPECT_EQ(spalten[6]->GetTypName(), "number");
    spalten.clear();
    GetEStatSchema(9, spalten);
    EXPECT_EQ(spalten[11]->m_strName, "SCH_KL_KLASSE_ID");
    EXPECT_EQ(spalten[11]->m_nTyp, CXmlSpalte::kNumber);
    EXPECT_EQ(spalten[16]->m_strName, "SCH_KLASSE_ID");
    EXPECT_EQ(spalten[16]->m_nBreite, 240);
}

TEST(XmlTabelle, CreatedTableWritesActiveColumnsAndEveryCellBySchemaPosition)
{
    pugi::xml_document dokument = Dokument("<estat/>");
    CXmlTabelle tabelle(&dokument, "SVN_KLASSE_KLAMMERUNG");
    GetEStatSchema(17, tabelle.m_arSpalten);
    tabelle.m_arSpalten[3]->m_bAktiv = false;
    auto gleitkomma = std::make_unique<CXmlSpalte>("X_STUNDEN", 4, "float", 5, 1, false, false);
    tabelle.m_arSpalten.push_back(std::move(gleitkomma));
    ASSERT_EQ(tabelle.Create(nullptr, ""), 0);
    pugi::xml_node zeile;
    ASSERT_EQ(tabelle.AddZeile(zeile), 0);
    EXPECT_EQ(tabelle.AddZelle(zeile, "-1", false), 0);
    EXPECT_EQ(tabelle.AddZelle(zeile, "", false), 0);
    EXPECT_EQ(tabelle.AddZelle(zeile, "", true), 0);
    EXPECT_EQ(tabelle.AddZelle(zeile, "7a<b", false), 0);
    EXPECT_EQ(XmlRohText(dokument.document_element()),
              "<estat><table name=\"SVN_KLASSE_KLAMMERUNG\"><columndef>"
              "<column type=\"number\" primarykey=\"true\" required=\"true\">KLA_KLASSE_KLAMMERUNG_ID</column>"
              "<column type=\"number\" required=\"true\">KLA_KL_KLASSE_ID</column>"
              "<column type=\"number\" required=\"true\">KLA_KL_STAT_KLASSE_ID</column>"
              "<column type=\"number\" format=\"#####.#\">X_STUNDEN</column>"
              "</columndef><rows><row><cl>-1</cl><cl/><cl/><cl>7a&lt;b</cl></row></rows></table></estat>");

    // Read back by position: the empty cells keep the places.
    CXmlTabelle leser(&dokument, "SVN_KLASSE_KLAMMERUNG");
    ASSERT_EQ(leser.Load(nullptr, ""), 0);
    std::string text;
    EXPECT_EQ(leser.GetZellText(leser.GetZeile(0), 3, text, true), 0);
    EXPECT_EQ(text, "7a<b");
    EXPECT_EQ(leser.SetZellText(leser.GetZeile(0), 1, "42"), 0);
    EXPECT_EQ(leser.GetZellText(leser.GetZeile(0), 1, text, true), 0);
    EXPECT_EQ(text, "42");
}

TEST(XmlTabelle, FindZeileAndReplaceSpalte)
{
    pugi::xml_document dokument = Dokument(kFaecher);
    CXmlTabelle tabelle(&dokument, "SVN_SD_UNTERRICHTSFACH");
    ASSERT_EQ(tabelle.Load(nullptr, ""), 0);
    // The key column's number is its position: here the first cell.
    EXPECT_EQ(tabelle.FindZeile("Mathematik", -1), tabelle.GetZeile(1));
    const pugi::xml_node treffer = tabelle.FindZeile("102", 0);
    ASSERT_TRUE(treffer);
    EXPECT_EQ(treffer, tabelle.GetZeile(1));
    EXPECT_EQ(tabelle.FindZeile("D", 2), tabelle.GetZeile(0));  // UF_KUERZEL by catalogue number
    EXPECT_FALSE(tabelle.FindZeile("103", 0));
    EXPECT_FALSE(tabelle.FindZeile("d", 2));  // case counts

    const CXmlSpalte neu("UF_KURZ", 0, "string", 20, 0, true, false);
    EXPECT_EQ(tabelle.ReplaceSpalte("UF_KURZ_BEZEICHNUNG", neu), 0);
    const pugi::xml_node erste = dokument.document_element().child("table").child("columndef").first_child();
    EXPECT_EQ(XmlRohText(erste), "<column type=\"string\" required=\"true\">UF_KURZ</column>");
    const std::string vorher = XmlRohText(dokument.document_element());
    EXPECT_EQ(tabelle.ReplaceSpalte("GIBT_ES_NICHT", neu), 0);
    EXPECT_EQ(XmlRohText(dokument.document_element()), vorher);
    CXmlTabelle keine(&dokument, "FEHLT");
    EXPECT_EQ(keine.ReplaceSpalte("A", neu), 1);
}

TEST(XmlTabelle, MissingNodesFailTheCallAndAreMarked)
{
    pugi::xml_document dokument = Dokument(R"(<e>
        <table name="OHNE_ROWS"><columndef><column>A_VON</column></columndef></table>
        <table name="KURZ"><columndef><column>A_ABSCHLUSS_ID</column><column>A_VON</column></columndef>
          <rows><row><cl>1</cl></row></rows></table></e>)");
    CXmlTabelle ohneRows(&dokument, "OHNE_ROWS");
    EXPECT_EQ(ohneRows.Load(nullptr, ""), -1);
    EXPECT_TRUE(ohneRows.KnotenFehlt());
    pugi::xml_node zeile;
    EXPECT_EQ(ohneRows.AddZeile(zeile), -1);

    CXmlTabelle fehlt(&dokument, "GIBT_ES_NICHT");
    EXPECT_EQ(fehlt.Load(nullptr, ""), 1);
    EXPECT_FALSE(fehlt.KnotenFehlt());
    EXPECT_FALSE(fehlt.FindZeile("1", -1));

    CXmlTabelle kurz(&dokument, "KURZ");
    ASSERT_EQ(kurz.Load(nullptr, ""), 0);
    std::string text = "alt";
    EXPECT_FALSE(kurz.GetZeile(1));
    EXPECT_TRUE(kurz.KnotenFehlt());
    CXmlTabelle kurz2(&dokument, "KURZ");
    ASSERT_EQ(kurz2.Load(nullptr, ""), 0);
    EXPECT_EQ(kurz2.GetZellText(kurz2.GetZeile(0), 7, text, false), -1);  // the row has one cell only
    EXPECT_EQ(text, "");
    EXPECT_TRUE(kurz2.KnotenFehlt());
    EXPECT_EQ(kurz2.GetZellText(kurz2.GetZeile(0), 30, text, false), -1);  // beyond the definitions
    EXPECT_EQ(kurz2.GetZellText({}, 0, text, false), -1);
    EXPECT_EQ(kurz2.SetZellText(kurz2.GetZeile(0), 7, "x"), -1);
    EXPECT_FALSE(kurz2.FindZeile("1", 7));
    EXPECT_EQ(kurz2.AddZelle({}, "x", false), -1);

    // A definition array with a hole cannot be created; nothing is added.
    pugi::xml_document neu = Dokument("<e/>");
    CXmlTabelle luecke(&neu, "L");
    luecke.m_arSpalten.resize(2);
    luecke.m_arSpalten[1] = std::make_unique<CXmlSpalte>("A", 1, "string", 0, 0, false, false);
    EXPECT_EQ(luecke.Create(nullptr, ""), -1);
    EXPECT_FALSE(neu.document_element().first_child());
    pugi::xml_document ohneWurzel;
    CXmlTabelle keineWurzel(&ohneWurzel, "W");
    EXPECT_EQ(keineWurzel.Create(nullptr, ""), -1);
    EXPECT_EQ(keineWurzel.Load(nullptr, ""), -1);
}

TEST(XmlTabelle, TableNameIsNeverPartOfTheQuery)
{
    pugi::xml_document dokument = Dokument(kFaecher);
    for (const char* name : {R"(x"] | //table[@name="ANDERE)", "x' or '1'='1", R"(*)", "ANDERE\"", ""}) {
        CXmlTabelle tabelle(&dokument, name);
        EXPECT_EQ(tabelle.Load(nullptr, ""), 1) << name;
        EXPECT_EQ(tabelle.m_nZeilen, 0) << name;
    }
}

TEST(XmlTabelle, MapSpaltenGivesEachSchemaColumnItsFilePosition)
{
    pugi::xml_document dokument = Dokument(R"(<e><table name="SVN_KLASSE_KLAMMERUNG"><columndef>
        <column>KLA_BEZEICHNUNG</column><column>KLA_KLASSE_KLAMMERUNG_ID</column><column>KLA_KL_KLASSE_ID</column>
        </columndef><rows/></table><table name="LEER"><columndef/><rows/></table></e>)");
    CXmlSpalten schema;
    GetEStatSchema(17, schema);
    CXmlSpalten map;
    int fehler = 99;
    EXPECT_EQ(EStatMapSpalten(dokument, "SVN_KLASSE_KLAMMERUNG", schema, map, fehler), 0);
    EXPECT_EQ(fehler, 0);
    ASSERT_EQ(map.size(), 4u);
    const int positionen[] = {1, 2, -1, 0};
    for (std::size_t i = 0; i < map.size(); ++i) EXPECT_EQ(map[i]->m_nPos, positionen[i]) << i;

    EXPECT_EQ(EStatMapSpalten(dokument, "LEER", schema, map, fehler), 1);
    EXPECT_EQ(fehler, 0);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(EStatMapSpalten(dokument, "FEHLT", schema, map, fehler), 1);
    EXPECT_EQ(fehler, kEStatMapKeineSpalten);
    pugi::xml_document ohneWurzel;
    EXPECT_EQ(EStatMapSpalten(ohneWurzel, "LEER", schema, map, fehler), -1);
    EXPECT_EQ(fehler, kEStatMapKeineWurzel);
}
