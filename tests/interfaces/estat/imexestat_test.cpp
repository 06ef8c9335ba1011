// The E-Stat worker: "estat.ini" and "estat.log", the tables of an import,
// the permanent ids, the export document and its file (byte-exact), the
// rows of classes, features and bracketings with their checks, and the
// students of the school administration's file.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "base/happ.h"
#include "base/inidatei.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/estat/xmltabelle.h"
#include "interfaces/imexsatz.h"
#include "model/adresse.h"
#include "model/alias.h"
#include "model/lbef.h"
#include "model/leliste.h"
#include "model/schuljahr.h"
#include "model/student.h"
#include "planning/diagitem.h"
#include "support/anwendung_testplattform.h"
#include "support/dateitext.h"
#include "support/estatschuljahr.h"
#include "support/estattabellen.h"
#include "support/estattestordner.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// Wednesday, 16.12.2026, 13:08:52.
std::tm ExportUhr()
{
    std::tm zeit{};
    zeit.tm_year = 126;
    zeit.tm_mon = 11;
    zeit.tm_mday = 16;
    zeit.tm_wday = 3;
    zeit.tm_yday = 349;
    zeit.tm_hour = 13;
    zeit.tm_min = 8;
    zeit.tm_sec = 52;
    return zeit;
}

std::unique_ptr<CEStatWert> CodeWert(std::int64_t id, std::string code = {})
{
    auto wert = std::make_unique<CEStatWert>();
    wert->Id = id;
    wert->Code = std::move(code);
    return wert;
}

CEStatWerte& WerteTabelle(int flag) { return *GetEStatDaten().TabelleVonFlag(flag); }

std::string DateiInhalt(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// (check number, element short name) of every entry.
std::vector<std::pair<int, std::string>> ExportPruefungen(CImExEStat& estat)
{
    std::vector<std::pair<int, std::string>> liste;
    const CDiagItemList& diag = estat.GetDiagListe();
    for (std::size_t i = 0; i < diag.size(); ++i) {
        const auto* eintrag = dynamic_cast<const CEStatExportEintrag*>(diag.At(i));
        liste.emplace_back(eintrag->Pruefung(), eintrag->m_pElement != nullptr ? eintrag->m_pElement->m_strName : "");
    }
    return liste;
}

}  // namespace

class ImExEStatTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        EStatTestOrdner(m_App, m_Basis);
        // Classes taught the whole school year, without a grade.
        for (CKla* kla : {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}) {
            kla->m_nKlaFlagsA |= CKla::kVonLeer | CKla::kBisLeer;
            kla->m_nKlaFlagsB |= CKla::kJahrgangLeer;
        }
    }
    void TearDown() override
    {
        GetEStatDaten().Reset();
        TheDaten().m_apAliases.clear();
        TheDaten().m_strSchulart.clear();
        EStatSchuljahrZurueck();
        SchulTest::TearDown();
    }

    [[nodiscard]] CIniDatei Ini() const { return CIniDatei(m_Basis / "estat" / "estat.ini"); }
    [[nodiscard]] CImExEStat Export() const { return CImExEStat('E', m_Basis / "export.xml", ExportUhr); }

    // Bildungsgang 10 (code 31101, listed by the built-in pairs with
    // occupations 700 and 701), 11 (31101 as well, its occupations not in
    // the tables: none allowed), 12 (an unlisted code); class kinds 1 and 2,
    // class features 7 and 8, the school branch "GYM" 900.
    static void Wertetabellen(bool berufe = true)
    {
        CEStatDaten& daten = GetEStatDaten();
        daten.m_nGeladen = kEStatAlleEinzeln | kEStatBsstBldg | kEStatBildungsgang | kEStatJgstufe |
                           kEStatUkategorie | kEStatUfach;
        WerteTabelle(kEStatBildungsgang).push_back(CodeWert(10, "31101"));
        WerteTabelle(kEStatBildungsgang).push_back(CodeWert(12, "55555"));
        if (berufe) {
            WerteTabelle(kEStatAusbildungsberuf).push_back(CodeWert(700, "00101"));
            WerteTabelle(kEStatAusbildungsberuf).push_back(CodeWert(701, "00104"));
            daten.ReadBerufZuordnung();
        }
        WerteTabelle(0x1).push_back(CodeWert(1));
        WerteTabelle(0x1).push_back(CodeWert(2));
        WerteTabelle(0x400).push_back(CodeWert(7));
        WerteTabelle(0x400).push_back(CodeWert(8));
        WerteTabelle(0x2000).push_back(CodeWert(900, "GYM"));
    }

    fs::path m_Basis = testenv::FreshDir("imexestat");
    CHApp m_App{AnwendungTestPlattform(m_Basis / "app")};
};

TEST_F(ImExEStatTest, IniValuesAndOneLogLinePerTransfer)
{
    {
        const CImExEStat estat = Export();
        EXPECT_EQ(estat.GetWochen(), 38);
        EXPECT_EQ(estat.GetSchulstelle(), "");
        EXPECT_EQ(estat.GetHeute().GetYmd(), 20261216);
    }
    Ini().WriteString("Schule", "SST_SCHULSTELLEN_ID", std::string(70, '1'));
    Ini().WriteString("Schule", "DST_DIENSTSTELLE_ID", "04100001");
    Ini().WriteInt("Schule", "wochen", 36);
    const CImExEStat estat = Export();
    EXPECT_EQ(estat.GetSchulstelle(), std::string(64, '1'));
    EXPECT_EQ(estat.GetDienststelle(), "04100001");
    EXPECT_EQ(estat.GetWochen(), 36);

    estat.Protokoll(0, "Export export.xml");
    estat.Protokoll(-1003, "Export export.xml");
    EXPECT_EQ(DateiInhalt(estat.GetLogDatei()), "Wed Dec 16 13:08:52 2026\t0\tExport export.xml\n"
                                          "Wed Dec 16 13:08:52 2026\t-1003\tExport export.xml\n");
}

TEST_F(ImExEStatTest, ImportTablesMapTheSchemaToTheFilesColumns)
{
    std::ofstream(m_Basis / "klassen.xml")
        << "<data><table name=\"SVN_KLASSE\"><columndef><column>KL_BEZEICHNUNG</column><column>X</column>"
           "<column>KL_KLASSE_ID</column></columndef><rows><row><cl>5a</cl><cl>?</cl><cl>-1</cl></row>"
           "<row><cl>5b</cl></row></rows></table>"
           "<table name=\"SVN_LEHRER\"><columndef/><rows><row><cl>x</cl></row></rows></table></data>";
    CImExEStat estat('I', m_Basis / "klassen.xml", ExportUhr);
    ASSERT_EQ(estat.LoadDocument(), 0);
    ASSERT_EQ(estat.Open(kImExKlasse), 0);
    ASSERT_EQ(estat.GetRowCount(), 2);
    CImExSatz satz(kImExKlasse);
    ASSERT_EQ(estat.ReadRecord(satz), 0);
    EXPECT_EQ(estat.GetZellText(0), "-1");
    EXPECT_EQ(estat.GetZellText(1), "5a");
    EXPECT_EQ(estat.GetZellText(2), "");  // the file lacks the column
    estat.AfterRecord();
    ASSERT_EQ(estat.ReadRecord(satz), 0);
    EXPECT_EQ(estat.GetZellText(0), "");  // the row lacks the cell
    EXPECT_EQ(estat.GetZellText(1), "5b");

    // A table without any column reads no row.
    ASSERT_EQ(estat.Open(kImExLehrer), 0);
    EXPECT_EQ(estat.IsImportEnd(satz), 1);
}

TEST_F(ImExEStatTest, PermanentIdsOfTeachersAreClearedOnce)
{
    CLe& art1 = *m_Schule.hugo;
    art1.m_strFremdschluessel = "12";
    art1.m_strFremddaten = "DEBAWU  {{{{{{{{{5{33{44:1~45:2{";
    art1.m_pAdresse = std::make_unique<CAdresse>();
    art1.m_pAdresse->m_nNummer = 7;
    art1.m_pReduktionen = std::make_unique<CLeListe>();
    art1.m_pReduktionen->m_aEintraege.resize(2);
    art1.m_pReduktionen->m_aEintraege[0].m_nNummer = 5;
    art1.m_pReduktionen->m_aEintraege[1].m_nNummer = -2;
    art1.m_aLbef.resize(1);
    art1.m_aLbef[0].m_nNummer = 9;
    CLe& art0 = *m_Schule.maier;
    art0.m_strFremdschluessel = "13";
    art0.m_pVorgaenge = std::make_unique<CLeListe>();
    art0.m_pVorgaenge->m_aEintraege.resize(1);
    art0.m_pVorgaenge->m_aEintraege[0].m_nNummer = 4;
    CLe& negativ = *m_Schule.schmidt;
    negativ.m_strFremdschluessel = "-3";
    negativ.m_strFremddaten = "DEBAWU  {{{{{{{{{5{-4{{";

    CImExEStat estat = Export();
    for (int lauf = 0; lauf < 2; ++lauf) {
        estat.PermanenteIdsLoeschen();
        EXPECT_EQ(art1.m_strFremdschluessel, "");
        EXPECT_EQ(art1.m_strFremddaten, "DEBAWU  {{{{{{{{{5{{{");
        EXPECT_EQ(art1.m_pAdresse->m_nNummer, 0);
        EXPECT_EQ(art1.m_pReduktionen->m_aEintraege[0].m_nNummer, 0);
        EXPECT_EQ(art1.m_pReduktionen->m_aEintraege[1].m_nNummer, -2);
        EXPECT_EQ(art1.m_aLbef[0].m_nNummer, 0);
        EXPECT_EQ(art0.m_strFremdschluessel, "13");  // not a permanent E-Stat teacher
        EXPECT_EQ(art0.m_pVorgaenge->m_aEintraege[0].m_nNummer, 0);
        EXPECT_EQ(negativ.m_strFremdschluessel, "-3");
        EXPECT_EQ(negativ.m_strFremddaten, "DEBAWU  {{{{{{{{{5{-4{{");
    }
}

TEST_F(ImExEStatTest, DefaultWriterGivesTheFileByteForByte)
{
    Ini().WriteString("Schule", "DST_DIENSTSTELLE_ID", "04100001");
    CImExEStat estat = Export();
    ASSERT_EQ(estat.CreateDokument(), 0);
    ASSERT_EQ(estat.Open(kImExAlias), 0);
    CXmlTabelle tabelle(estat.GetDokument(), "SVN_KLASSE_KLAMMERUNG");
    tabelle.m_ZeilenElement = estat.GetDokument()->document_element().child("table").child("rows");
    pugi::xml_node zeile;
    ASSERT_EQ(tabelle.AddZeile(zeile), 0);
    for (const char* text : {"-1", "  -2", "", "Größe € <&>"}) tabelle.AddZelle(zeile, text, false);
    int positionen = 0;
    estat.SetFortschritt([&](int position, int, int) { positionen = std::max(positionen, position); });
    ASSERT_EQ(estat.Save(), 0);
    EXPECT_EQ(positionen, 100);
    EXPECT_EQ(DateiInhalt(m_Basis / "export.xml"),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
              "<!DOCTYPE data PUBLIC \"-//ISB AG//DTD ESTAT-INTERFACE//DE\" \"estat.dtd\">\r\n"
              "<data>\r\n"
              "  <info date=\"16.12.2026\" authority=\"04100001\" creator=\"kv-Horix 2007\"/>\r\n"
              "  <table name=\"SVN_KLASSE_KLAMMERUNG\">\r\n"
              "    <columndef>\r\n"
              "      <column type=\"number\" primarykey=\"true\" required=\"true\">KLA_KLASSE_KLAMMERUNG_ID</column>\r\n"
              "      <column type=\"number\" required=\"true\">KLA_KL_KLASSE_ID</column>\r\n"
              "      <column type=\"number\" required=\"true\">KLA_KL_STAT_KLASSE_ID</column>\r\n"
              "      <column type=\"string\">KLA_BEZEICHNUNG</column>\r\n"
              "    </columndef>\r\n"
              "    <rows>\r\n"
              "      <row><cl>-1</cl><cl>-2</cl><cl/><cl>Gr\xF6\xDF" "e &#8364; &lt;&amp;&gt;</cl></row>\r\n"
              "    </rows>\r\n"
              "  </table>\r\n"
              "</data>\r\n"
              "\r\n");
}

TEST_F(ImExEStatTest, DeepDocumentsStopIndentingAtLevelSeven)
{
    pugi::xml_document dokument;
    pugi::xml_node knoten = dokument.append_child("e0");
    for (int i = 1; i <= 9; ++i) knoten = knoten.append_child(("e" + std::to_string(i)).c_str());
    const std::string text = EStatDokumentText(dokument.document_element());
    EXPECT_NE(text.find("\r\n            <e6>\r\n              <e7>\r\n              <e8>\r\n              <e9/>\r\n"
                        "              </e8>\r\n              </e7>\r\n            </e6>\r\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("</e0>\r\n\r\n"));
}

TEST_F(ImExEStatTest, SimpleSaveAndFailedWrites)
{
    CImExEStat estat = Export();
    ASSERT_EQ(estat.CreateDokument(), 0);
    // The default writer keeps the old file when it cannot write.
    estat.SetFileName(m_Basis / "fehlt" / "export.xml");
    EXPECT_EQ(estat.Save(), -1003);
    EXPECT_EQ(estat.GetFehler(), -1003);
    Ini().WriteInt("Settings", "savesimple", 1);
    EXPECT_EQ(estat.Save(), -1003);
    estat.SetFileName(m_Basis / "einfach.xml");
    EXPECT_EQ(estat.Save(), 0);
    const std::string text = DateiInhalt(m_Basis / "einfach.xml");
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\"?>")) << text;
    EXPECT_EQ(text.find("DOCTYPE"), std::string::npos);
}

TEST_F(ImExEStatTest, EmptyTablesAreRemoved)
{
    CImExEStat estat = Export();
    EXPECT_EQ(estat.EntferneLeereTabelle(nullptr, "SVN_ADRESSE"), -1);
    ASSERT_EQ(estat.CreateDokument(), 0);
    pugi::xml_node rows;
    ASSERT_EQ(estat.CreateTabelle("SVN_ADRESSE", rows), 0);
    ASSERT_EQ(estat.CreateTabelle("SVN_KLASSE", rows), 0);
    rows.append_child("row");
    EXPECT_EQ(estat.EntferneLeereTabelle(nullptr, "SVN_ADRESSE"), 0);
    EXPECT_EQ(estat.EntferneLeereTabelle(nullptr, "SVN_KLASSE"), 2);
    EXPECT_EQ(estat.EntferneLeereTabelle(estat.GetDokument(), "SVN_ADRESSE"), 1);
    EXPECT_EQ(estat.EntferneLeereTabelle(nullptr, "SVN_LEHRER"), 1);
}

TEST_F(ImExEStatTest, RunningNumberOfAClassName)
{
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"10", "10"}, {"7/2", "2"}, {"5a", "1"}, {"5B", "2"}, {"5z", "26"}, {"K007", "007"}, {"", "1"}, {"5ä", "1"},
    };
    for (const auto& [name, nummer] : faelle) EXPECT_EQ(EStatLaufendeNummer(name), nummer) << name;
}

TEST_F(ImExEStatTest, ClassRowsWithTheirCellsFeaturesAndChecks)
{
    EStatSchuljahr(40);
    Wertetabellen();
    Ini().WriteString("Schule", "SST_SCHULSTELLEN_ID", "4711");
    TheDaten().m_strSchulart = "gym";
    CKla& a = *m_Schule.k1a;
    a.m_strFremddaten = "DEBAWU  {1{20{10{701{1{{Plan{7~99~{{Ort{{{";
    a.m_nJahrgang = 5;
    a.m_nKlaFlagsB = static_cast<std::uint8_t>(a.m_nKlaFlagsB & ~CKla::kJahrgangLeer);
    a.m_strKlassenlehrer = "Hugo";
    m_Schule.hugo->m_strFremdschluessel = "-9";
    CKla& b = *m_Schule.k1b;
    b.m_strFremddaten = "DEBAWU  {3{0{0{0{{1{{{1{{1{3{";
    b.m_DatumVon.Set(20270104, 1);
    b.m_nKlaFlagsA = static_cast<std::uint8_t>(b.m_nKlaFlagsA & ~CKla::kVonLeer);
    CKla& c = *m_Schule.k2a;
    c.m_strFremddaten = "DEBAWU  {{{}";
    c.m_strFremdschluessel = "123";
    SetElementMerkmale(&c, "-");

    CImExEStat estat = Export();
    ASSERT_EQ(estat.CreateDokument(), 0);
    ASSERT_EQ(estat.ExportVorbereiten(), 0);
    EXPECT_EQ(estat.GetSchulzweig(), 900);
    EXPECT_EQ(TheDaten().m_strSchulart, "GYM");
    ASSERT_EQ(estat.Run(kImExKlasse, 1, 0), 0);

    const auto zeilen = EStatTabellenZeilen(estat.GetDokument(), "SVN_KLASSE");
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], (std::vector<std::string>{"-1", "1a", "10", "20", "5", "1", "1", "1", "0", "Plan", "1a",
                                                   "38", "4711", "07.09.2026", "11.06.2027", "701", "0", "Ort", "0",
                                                   "-9"}));
    // From 4.1.2027: 23 of the 40 weeks, scaled to 38 / 40.
    EXPECT_EQ(zeilen[1], (std::vector<std::string>{"-2", "1b", "0", "0", "", "3", "3", "", "1", "", "1b", "21",
                                                   "4711", "04.01.2027", "11.06.2027", "", "1", "", "1", ""}));
    EXPECT_EQ(a.m_strFremdschluessel, "-1");
    EXPECT_EQ(b.m_strFremdschluessel, "-2");
    EXPECT_EQ(c.m_strFremdschluessel, "");  // marked "-": no row
    EXPECT_EQ(EStatTabellenZeilen(estat.GetDokument(), "SVN_KLASSE_EMERKMAL"),
              (std::vector<std::vector<std::string>>{{"-1", "-1", "7"}, {"-2", "-1", "99"}}));
    // The feature table precedes the class table in the file.
    EXPECT_STREQ(estat.GetDokument()->document_element().child("table").attribute("name").value(),
                 "SVN_KLASSE_EMERKMAL");
    EXPECT_EQ(ExportPruefungen(estat), (std::vector<std::pair<int, std::string>>{
                                     {48, "1a"}, {2, "1b"}, {37, "1b"}, {1, "1b"}, {47, "1b"}}));
}

TEST_F(ImExEStatTest, OccupationChecksOnlyForListedBildungsgaenge)
{
    EStatSchuljahr(40);
    struct Fall {
        bool berufe;
        const char* bildungsgang;
        const char* beruf;
        const char* zelle;
        std::vector<int> pruefungen;
    };
    const std::vector<Fall> faelle = {
        {true, "10", "701", "701", {}},
        {true, "10", "702", "702", {42}},
        {true, "10", "0", "", {4}},
        {true, "10", "", "", {4}},
        {false, "10", "701", "", {43}},  // listed, but none of its occupations is known
        {false, "10", "", "", {}},
        {true, "12", "0", "", {}},       // not listed: unknown, written as it stands
        {true, "12", "705", "705", {}},
        {true, "13", "705", "705", {46}},
    };
    for (const Fall& fall : faelle) {
        Wertetabellen(fall.berufe);
        WerteTabelle(0x400).clear();
        m_Schule.k1a->m_strFremddaten = std::string("DEBAWU  {1{20{") + fall.bildungsgang + "{" + fall.beruf + "{";
        m_Schule.k1a->m_nJahrgang = 5;
        m_Schule.k1a->m_nKlaFlagsB = static_cast<std::uint8_t>(m_Schule.k1a->m_nKlaFlagsB & ~CKla::kJahrgangLeer);
        SetElementMerkmale(m_Schule.k1b, "-");
        SetElementMerkmale(m_Schule.k2a, "-");
        CImExEStat estat = Export();
        ASSERT_EQ(estat.CreateDokument(), 0);
        estat.ExportVorbereiten();
        ASSERT_EQ(estat.Run(kImExKlasse, 1, 0), 0);
        const auto zeilen = EStatTabellenZeilen(estat.GetDokument(), "SVN_KLASSE");
        ASSERT_EQ(zeilen.size(), 1u);
        EXPECT_EQ(zeilen[0][15], fall.zelle) << fall.bildungsgang << "/" << fall.beruf;
        std::vector<int> nummern;
        for (const auto& [nummer, name] : ExportPruefungen(estat)) {
            if (nummer != 23 && nummer != 37) nummern.push_back(nummer);
        }
        EXPECT_EQ(nummern, fall.pruefungen) << fall.bildungsgang << "/" << fall.beruf;
        GetEStatDaten().Reset();
    }
}

TEST_F(ImExEStatTest, WeekCountScalingAndItsLimit)
{
    EStatSchuljahr(42);
    Wertetabellen();
    m_Schule.k1a->m_strFremddaten = "DEBAWU  {1{20{10{701{";
    SetElementMerkmale(m_Schule.k1b, "-");
    SetElementMerkmale(m_Schule.k2a, "-");
    EXPECT_EQ(m_Schule.k1a->GetAktiveWochen(), 42);
    const auto lauf = [&](int wochen, int schulwochen) {
        Ini().WriteInt("Schule", "wochen", wochen);
        TheSchuljahr().m_nSchulwochen = static_cast<std::uint16_t>(schulwochen);
        CImExEStat estat = Export();
        estat.CreateDokument();
        estat.ExportVorbereiten();
        estat.Run(kImExKlasse, 1, 0);
        std::string text;
        for (std::size_t i = 0; i < estat.GetDiagListe().size(); ++i) {
            const auto* eintrag = dynamic_cast<const CEStatExportEintrag*>(estat.GetDiagListe().At(i));
            if (eintrag->Pruefung() == 28) text = eintrag->GetMeldung().text;
        }
        return std::make_pair(EStatTabellenZeilen(estat.GetDokument(), "SVN_KLASSE")[0][11], text);
    };
    EXPECT_EQ(lauf(38, 42), std::make_pair(std::string("38"), std::string()));
    EXPECT_EQ(lauf(0, 42), std::make_pair(std::string("42"), std::string("Die Klasse hat 42 Unterrichtswochen (mehr als 40).")));
    // A school year without weeks does not scale.
    EXPECT_EQ(lauf(38, 0), std::make_pair(std::string("42"), std::string("Die Klasse hat 42 Unterrichtswochen (mehr als 40).")));
    EXPECT_EQ(lauf(41, 41), std::make_pair(std::string("42"), std::string("Die Klasse hat 42 Unterrichtswochen (mehr als 40).")));
}

TEST_F(ImExEStatTest, BracketingRowsAndTheirChecks)
{
    EStatSchuljahr(40);
    Wertetabellen();
    const auto alias = [](std::string name, std::vector<CElement*> klassen, std::uint8_t flags = CAlias::kBehoerde) {
        auto neu = std::make_unique<CAlias>('K');
        neu->m_strName = std::move(name);
        neu->m_nFlags = flags;
        neu->m_apElemente = std::move(klassen);
        TheDaten().m_apAliases.push_back(std::move(neu));
    };
    CKla* k1a = m_Schule.k1a;
    CKla* k1b = m_Schule.k1b;
    CKla* k2a = m_Schule.k2a;
    alias("ESKL_1a", {k1a, k1b});
    alias("ESKL_2a", {k1a, k2a});     // 2a marked "-": left out without a check
    alias("ESKL_1b", {k1b, k2a});     // the member 2a lowers the count: 35
    alias("ESKL_9z", {k1a, k1b});     // no such class: 22
    alias("ESKL_1a", {k1a});          // one class: 34
    alias("ESKL_1b", {k1a, k1b}, 0);  // not marked for the authorities
    alias("KL_1a", {k1a, k1b});
    SetElementMerkmale(k2a, "-");

    CImExEStat estat = Export();
    ASSERT_EQ(estat.CreateDokument(), 0);
    estat.ExportVorbereiten();
    ASSERT_EQ(estat.Run(kImExKlasse, 1, 0), 0);
    estat.GetDiagListe().Clear();
    ASSERT_EQ(estat.Run(kImExAlias, 1, CImExSatz::kOptNurKlassenAlias), 0);
    EXPECT_EQ(EStatTabellenZeilen(estat.GetDokument(), "SVN_KLASSE_KLAMMERUNG"),
              (std::vector<std::vector<std::string>>{
                  {"-1", "-1", "-1", "1a"}, {"-2", "-2", "-1", "1a"}, {"-3", "-2", "-2", "1b"}}));
    EXPECT_EQ(ExportPruefungen(estat),
              (std::vector<std::pair<int, std::string>>{{35, "1b"}, {22, ""}, {34, "1a"}}));
}

TEST_F(ImExEStatTest, StudentsOfTheAdministrationFileAreTiedAndCopied)
{
    const auto student = [](const std::string& name, const std::string& schluessel, CKla* klasse) {
        auto& neu = dynamic_cast<CStudent&>(*fixture::NeuesElement('T', name));
        neu.m_strFremdschluessel = schluessel;
        neu.m_pKlasse = klasse;
        neu.m_nStudentFlags |= CStudent::kImEStatGefunden;
        return &neu;
    };
    CStudent* anna = student("Anna", "501", m_Schule.k1b);
    CStudent* bert = student("Bert", "502", nullptr);
    CStudent* cora = student("Cora", "503", m_Schule.k1a);
    CStudent* dora = student("Dora", "504", m_Schule.k2a);
    CStudent* ohne = student("Ohne", "599", m_Schule.k1a);
    Wertetabellen();
    SetElementMerkmale(m_Schule.k2a, "-");
    const std::string spalten =
        "<columndef><column type=\"number\" primarykey=\"true\" required=\"true\">SCH_SCHUELER_ID</column>"
        "<column required=\"true\">SCH_NACHNAME</column><column>SCH_KLASSE_ID</column>%KL%</columndef>";
    const auto datei = [&](bool mitKl) {
        std::string kopf = spalten;
        kopf.replace(kopf.find("%KL%"), 4, mitKl ? "<column>SCH_KL_KLASSE_ID</column>" : "");
        const std::string leer = mitKl ? "<cl>k</cl><cl/>" : "<cl>k</cl>";
        std::ofstream(m_Basis / "schueler.xml")
            << "<data><table name=\"SVN_SCHUELER\">" << kopf << "<rows>"
            << "<row><cl>501</cl><cl>Adam</cl>" << leer << "</row>"
            << "<row><cl>502</cl><cl>Bach</cl>" << leer << "</row>"
            << "<row><cl>503</cl><cl/>" << leer << "</row>"
            << "<row><cl>504</cl><cl>Dorn</cl>" << leer << "</row>"
            << "<row><cl>777</cl><cl>Xaver</cl>" << leer << "</row>"
            << "</rows></table>"
            << "<table name=\"SVN_SCHUELER_BLDG\"><columndef/><rows/></table>"
            << "<table name=\"SVN_LEHRER\"><columndef/><rows/></table>"
            << "<table name=\"SVN_KLASSE_STT\"><columndef/><rows/></table>"
            << "<table><columndef/><rows/></table></data>";
    };

    CImExEStat keine = Export();
    EXPECT_EQ(keine.ExportSchueler(), 1);
    Ini().WriteString("xml", "studxml", (m_Basis / "schueler.xml").string());
    std::ofstream(m_Basis / "schueler.xml") << "<data>";
    EXPECT_EQ(keine.ExportSchueler(), -1);

    for (const bool mitKl : {true, false}) {
        datei(mitKl);
        CImExEStat estat = Export();
        ASSERT_EQ(estat.CreateDokument(), 0);
        estat.ExportVorbereiten();
        estat.GetDiagListe().Clear();
        EXPECT_EQ(ohne->m_nStudentFlags & CStudent::kImEStatGefunden, 0);
        ASSERT_EQ(estat.ExportSchueler(), 0);
        for (CStudent* gefunden : {anna, bert, cora, dora})
            EXPECT_NE(gefunden->m_nStudentFlags & CStudent::kImEStatGefunden, 0) << gefunden->m_strName;
        const auto zeilen = EStatTabellenZeilen(estat.GetDokument(), "SVN_SCHUELER");
        ASSERT_EQ(zeilen.size(), 5u);
        const std::vector<std::string> klassen = {"-2", "", "-1", "-3", ""};
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (mitKl) {
                EXPECT_EQ(zeilen[i][2], "k");  // SCH_KLASSE_ID keeps the file's value
                EXPECT_EQ(zeilen[i][3], klassen[i]);
            } else {
                EXPECT_EQ(zeilen[i][2], klassen[i]);
            }
        }
        const pugi::xml_node tabelle = estat.GetDokument()->document_element().find_child_by_attribute("table", "name", "SVN_SCHUELER");
        EXPECT_EQ(tabelle.child("columndef").last_child().text().get(), std::string("SCH_KL_KLASSE_ID"));
        std::vector<std::string> namen;
        for (const pugi::xml_node t : estat.GetDokument()->document_element().children("table"))
            namen.emplace_back(t.attribute("name").value());
        EXPECT_EQ(namen, (std::vector<std::string>{"SVN_KLASSE_EMERKMAL", "SVN_SCHUELER", "SVN_SCHUELER_BLDG"}));
        EXPECT_EQ(ExportPruefungen(estat), (std::vector<std::pair<int, std::string>>{
                                         {41, "Bert"}, {52, "Cora"}, {40, "Dora"}, {51, ""}}));
        const CDiagItemList& diag = estat.GetDiagListe();
        EXPECT_EQ(dynamic_cast<const CEStatExportEintrag*>(diag.At(1))->GetMeldung().text,
                  "SVN_SCHUELER: Das notwendige Feld SCH_NACHNAME ist leer.");
        EXPECT_EQ(dynamic_cast<const CEStatExportEintrag*>(diag.At(3))->GetMeldung().text,
                  "Der Schüler Xaver mit der Id 777 wurde nicht gefunden (Unterschiedliche E-Stat-ID in kv-Horix "
                  "und SV ?)");
    }
}
