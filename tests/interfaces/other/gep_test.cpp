// The GEP interface: the brace groups, the tables its record classes write
// (byte for byte, GEP and Belgian layouts), tables read with fields
// missing, the short names of new teachers, and an import of a folder
// followed by an export.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/dbftabelle.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/geptabellen.h"
#include "interfaces/other/geptransfer.h"
#include "interfaces/other/imexgep.h"
#include "interfaces/other/proecotabellen.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/daten.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "interfaces/other/gepordner.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

class GepTest : public GepSchulTest {
protected:
    // The lessons with a number.
    static int Unterrichte()
    {
        int anzahl = 0;
        for (const auto& unt : TheUntListe().Unterrichte()) anzahl += unt->m_nNummer > 0 && !unt->IsGeloescht() ? 1 : 0;
        return anzahl;
    }

    // A box's text (a box of a plain text begins with a line break).
    static std::string BoxText(std::size_t i)
    {
        const std::string& text = testenv::Meldungen().boxes.at(i).text;
        return text.starts_with('\n') ? text.substr(1) : text;
    }

    static std::vector<std::string> Namen(const std::vector<CElement*>& elemente)
    {
        std::vector<std::string> namen;
        for (const CElement* e : elemente) namen.push_back(e->m_strName);
        return namen;
    }
};

}  // namespace

TEST(GepKlammer, BraceGroupsAreCutOneAfterTheOther)
{
    struct Fall {
        const char* text;
        int n;
        const char* gruppe;
    };
    const Fall faelle[] = {
        {"{1}{ab}", 1, "1"}, {"{1}{ab}", 2, "AB"}, {"{1}{ab}", 3, ""}, {"{1}{ab}", 0, ""}, {"{1}{ab}", -1, ""},
        {"ohne", 1, ""}, {"{}{x}", 1, ""}, {"{}{x}", 2, "X"}, {"{ 2}{sem1}", 1, " 2"},
        {"{A}{CG}{D}{3.000000}{0.000000}{101}", 6, "101"}, {"{é}", 1, "É"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(GetKlammerGruppe(f.text, f.n), f.gruppe) << f.text << " " << f.n;
}

TEST(GepTabellen, ValuesAreWrittenAsTheFieldsAskAndReadBack)
{
    const fs::path ordner = testenv::FreshDir("gep_werte");
    // A real too wide for its field is cut; 0 in an integer field without
    // decimals is blanks, in a real field "0".
    CGepMen men;
    men.DefineFelderBE(false);
    ASSERT_TRUE(men.Create(ordner / "y_men.dbf"));
    men.m_strMennum = "12";
    men.m_strMatimn = "MATHS";
    men.m_strPrgele = " ";
    men.m_strMococo = "  ";
    men.m_strElstco = "5A";
    men.m_strElstty = "D";
    men.m_dMenhen = 100;
    men.m_dMenhag = 2.5;
    men.m_dMenhpo = 0;
    men.m_strNumind = "0123456789X";
    men.AppendRecord();
    ASSERT_TRUE(men.Close(0));
    EXPECT_EQ(DateiText(ordner / "y_men.dbf"),
              GepTabellenBild({{"MENNUM", 'C', 5, 0}, {"MATIMN", 'C', 5, 0}, {"PRGELE", 'C', 1, 0}, {"MOCOCO", 'C', 2, 0},
                               {"ELSTCO", 'C', 8, 0}, {"ELSTTY", 'C', 1, 0}, {"MENHEN", 'N', 5, 2},
                               {"MENHAG", 'N', 5, 2}, {"MENHPO", 'N', 5, 2}, {"NUMIND", 'C', 10, 0}},
                              {"12   MATHS   5A      D100.0 2.50 0.000123456789"}));

    CProEcoGro gro;
    gro.DefineFelder();
    ASSERT_TRUE(gro.Create(ordner / "Y_gro.dbf"));
    gro.m_strGrocod = "GR1";
    gro.m_strGroanff = "5A";
    gro.AppendRecord();
    gro.m_nGroeff = 7;
    gro.AppendRecord();
    ASSERT_TRUE(gro.Close(0));
    EXPECT_EQ(DateiText(ordner / "Y_gro.dbf"),
              GepTabellenBild({{"GROCOD", 'C', 13, 0}, {"GROEFF", 'N', 2, 0}, {"GROANFF", 'C', 4, 0}},
                              {"GR1            5A  ", "GR1           75A  "}));

    CProEcoGpd gpd;
    gpd.DefineFelder();
    ASSERT_TRUE(gpd.Create(ordner / "Y_gpd.dbf"));
    gpd.m_strGrocod = "GR1";
    gpd.m_strDivcod = "5A";
    gpd.AppendRecord();
    ASSERT_TRUE(gpd.Close(0));
    EXPECT_EQ(DateiText(ordner / "Y_gpd.dbf"),
              GepTabellenBild({{"GROCOD", 'C', 13, 0}, {"DIVCOD", 'C', 5, 0}, {"DIVEFF", 'N', 2, 0}},
                              {"GR1          5A     "}));

    // Read back: the members take the values, trimmed.
    CGepMen lesen;
    ASSERT_TRUE(lesen.OpenRead(ordner / "y_men.dbf"));
    ASSERT_EQ(lesen.ReadNext(), 0);
    EXPECT_EQ(lesen.m_strMennum, "12");
    EXPECT_EQ(lesen.m_strPrgele, "");
    EXPECT_DOUBLE_EQ(lesen.m_dMenhen, 100);
    EXPECT_DOUBLE_EQ(lesen.m_dMenhag, 2.5);
    EXPECT_EQ(lesen.m_strNumind, "0123456789");
    CProEcoGro groLesen;
    ASSERT_TRUE(groLesen.OpenRead(ordner / "Y_gro.dbf"));
    ASSERT_EQ(groLesen.ReadNext(), 0);
    EXPECT_EQ(groLesen.m_nGroeff, 0);
    EXPECT_EQ(groLesen.m_strGroanff, "5A");
    ASSERT_EQ(groLesen.ReadNext(), 0);
    EXPECT_EQ(groLesen.m_nGroeff, 7);
}

namespace {

// A record class with the fields of its (GEP) layout, and with the Belgian
// one.
template <class T>
std::unique_ptr<CGepTabelle> MitFeldern()
{
    auto tabelle = std::make_unique<T>();
    tabelle->DefineFelder();
    return tabelle;
}

template <class T>
std::unique_ptr<CGepTabelle> Belgisch()
{
    auto tabelle = std::make_unique<T>();
    tabelle->DefineFelderBE(true);
    return tabelle;
}

}  // namespace

// Every table the GEP and ProEco exports write, in each of its layouts:
// the fields as the file declares them, byte for byte.
TEST(GepTabellen, EveryWrittenTableDeclaresItsFieldsInItsLayout)
{
    struct Fall {
        const char* name;
        std::unique_ptr<CGepTabelle> (*anlegen)();
        std::vector<SGepFeld> felder;
    };
    const std::vector<SGepFeld> menGep{{"MENNUM", 'C', 5, 0}, {"MATIMN", 'C', 5, 0}, {"PRGELE", 'C', 1, 0},
                                       {"MOCOCO", 'C', 2, 0}, {"ELSTCO", 'C', 8, 0}, {"ELSTTY", 'C', 1, 0},
                                       {"MENHEN", 'N', 5, 2}, {"MENHAG", 'N', 5, 2}, {"MENHPO", 'N', 5, 2},
                                       {"NUMIND", 'C', 10, 0}};
    const std::vector<SGepFeld> menBe{{"MENNUM", 'C', 5, 0},  {"MATIMN", 'C', 5, 0},  {"MOCOCO", 'C', 2, 0},
                                      {"ELSTCO", 'C', 13, 0}, {"ELSTTY", 'C', 1, 0},  {"MENHEN", 'N', 5, 2},
                                      {"MENHAG", 'N', 5, 2},  {"MENHPO", 'N', 5, 2},  {"NUMIND", 'C', 10, 0}};
    const std::vector<SGepFeld> couBe{{"COUJOU", 'C', 1, 0}, {"COUSEQ", 'C', 3, 0},  {"COUNBSQ", 'C', 2, 0},
                                      {"MATIMN", 'C', 5, 0}, {"MOCOCO", 'C', 2, 0},  {"ELSTCO", 'C', 14, 0},
                                      {"ELSTTY", 'C', 1, 0}, {"NUMIND", 'C', 10, 0}, {"SALCOD", 'C', 5, 0}};
    const std::vector<SGepFeld> groBe{{"GROCOD", 'C', 13, 0}, {"GROEFF", 'N', 2, 0}, {"GROANFF", 'C', 4, 0}};
    const std::vector<SGepFeld> gpdBe{{"GROCOD", 'C', 13, 0}, {"DIVCOD", 'C', 5, 0}, {"DIVEFF", 'N', 2, 0}};
    const std::vector<Fall> faelle{
        {"GEP ind", &MitFeldern<CGepInd>,
         {{"NUMIND", 'C', 10, 0}, {"AINOMU", 'C', 20, 0}, {"AIPREN", 'C', 15, 0}, {"AINOMN", 'C', 20, 0},
          {"AINADD", 'D', 8, 0}, {"AICIVI", 'C', 2, 0}, {"AISEXE", 'C', 1, 0}}},
        {"GEP sal", &MitFeldern<CGepSal>,
         {{"SALCOD", 'C', 5, 0}, {"SALGRO", 'C', 5, 0}, {"SALLOC", 'C', 2, 0}, {"SALCAP", 'N', 3, 0},
          {"SALCOM", 'C', 20, 0}}},
        {"GEP alt", &MitFeldern<CGepAlt>,
         {{"ALTCOD", 'C', 3, 0}, {"ALTLIC", 'C', 10, 0}, {"ALTLIL", 'C', 40, 0}, {"ALTNUM", 'N', 2, 0}}},
        {"GEP gro", &MitFeldern<CGepGro>,
         {{"GROCOD", 'C', 8, 0}, {"GROLIB", 'C', 20, 0}, {"GROEFPR", 'N', 2, 0}, {"GROEFCO", 'N', 2, 0},
          {"GROEFDC", 'N', 2, 0}, {"GROLED", 'C', 1, 0}}},
        {"GEP gro BE", &Belgisch<CGepGro>, groBe},
        {"GEP gpd", &MitFeldern<CGepGpd>,
         {{"GROCOD", 'C', 8, 0}, {"DIVCOD", 'C', 5, 0}, {"GPDEFPR", 'N', 2, 0}, {"GPDEFCO", 'N', 2, 0},
          {"GPDEFDC", 'N', 2, 0}}},
        {"GEP gpd BE", &Belgisch<CGepGpd>, gpdBe},
        {"GEP men", &MitFeldern<CGepMen>, menGep},
        {"GEP men BE", &Belgisch<CGepMen>, menBe},
        {"GEP cou", &MitFeldern<CGepCou>,
         {{"MENNUM", 'C', 5, 0}, {"COUJOU", 'C', 1, 0}, {"COUSEQ", 'C', 2, 0}, {"ALTCOD", 'C', 3, 0},
          {"ALTNUM", 'N', 2, 0}, {"SALCOD", 'C', 5, 0}}},
        {"GEP cou BE", &MitFeldern<CGepCouBE>, couBe},
        {"ProEco ind", &MitFeldern<CProEcoInd>,
         {{"NUMIND", 'C', 10, 0}, {"AINOMU", 'C', 20, 0}, {"AIPREN", 'C', 15, 0}, {"AINOMN", 'C', 20, 0},
          {"AINADD", 'C', 8, 0}, {"AICIVI", 'C', 2, 0}, {"AIABRE", 'C', 5, 0}, {"AISEXE", 'C', 1, 0}}},
        {"ProEco gpd", &MitFeldern<CProEcoGpd>, gpdBe},
        {"ProEco men", &MitFeldern<CProEcoMen>, menBe},
        {"ProEco gro", &MitFeldern<CProEcoGro>, groBe},
        {"ProEco cou", &MitFeldern<CProEcoCou>, couBe},
    };
    const fs::path ordner = testenv::FreshDir("gep_felder");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::unique_ptr<CGepTabelle> tabelle = fall.anlegen();
        const fs::path datei = ordner / "tabelle.dbf";
        ASSERT_TRUE(tabelle->Create(datei));
        ASSERT_TRUE(tabelle->Close(0));
        EXPECT_EQ(DateiText(datei), GepTabellenBild(fall.felder, {}));
    }
}

TEST(GepTabellen, AReadTableWithoutAFieldKeepsTheMember)
{
    const fs::path ordner = testenv::FreshDir("gep_fehlendes_feld");
    GepDatei(ordner / "X_div.dbf", {{"DIVCOD", 'C', 5, 0}, {"DIVLIB", 'C', 20, 0}}, {{"5A", "Cinq A"}, {"5B", "Cinq B"}});
    CGepDiv div;
    ASSERT_TRUE(div.OpenRead(ordner / "X_div.dbf"));
    div.m_dDivefdc = 17;
    ASSERT_EQ(div.ReadNext(), 0);
    EXPECT_EQ(div.m_strDivcod, "5A");
    EXPECT_DOUBLE_EQ(div.m_dDivefdc, 17);
    ASSERT_EQ(div.ReadNext(), 0);
    EXPECT_EQ(div.m_strDivlib, "Cinq B");
    EXPECT_DOUBLE_EQ(div.m_dDivefdc, 17);
    EXPECT_EQ(div.ReadNext(), -1);
}

TEST(GepTabellen, TheTeacherTableIsReadAsEachInterfaceReadsIt)
{
    const fs::path ordner = testenv::FreshDir("gep_lehrer");
    CGepInd schreiben;
    schreiben.DefineFelder();
    ASSERT_TRUE(schreiben.Create(ordner / "X_ind.dbf"));
    schreiben.m_strNumind = "P1";
    schreiben.m_strAinomu = "Dupont";
    schreiben.m_Ainadd = testenv::Datum(20060913);
    schreiben.m_strAisexe = "1";
    schreiben.AppendRecord();
    ASSERT_TRUE(schreiben.Close(0));

    // GEP reads the date as a date, ProEco as text; ProEco's abbreviation,
    // which this file lacks, keeps its value.
    CGepInd gep;
    ASSERT_TRUE(gep.OpenRead(ordner / "X_ind.dbf"));
    ASSERT_EQ(gep.ReadNext(), 0);
    EXPECT_EQ(gep.m_Ainadd.GetYmd(), 20060913);
    EXPECT_EQ(gep.m_strAinomu, "Dupont");
    CProEcoInd proEco;
    proEco.m_strAiabre = "vorher";
    ASSERT_TRUE(proEco.OpenRead(ordner / "X_ind.dbf"));
    ASSERT_EQ(proEco.ReadNext(), 0);
    EXPECT_EQ(proEco.m_strAinadd, "20060913");
    EXPECT_EQ(proEco.m_strAisexe, "1");
    EXPECT_EQ(proEco.m_strAiabre, "vorher");
}

using GepKurznameTest = GepTest;

TEST_F(GepKurznameTest, ANewTeacherGetsTheFirstFreeOfTheCandidates)
{
    EXPECT_EQ(MakeLehrerKurzname("ABCDEF", "Gh"), "ABCD");
    fixture::NeuesElement('L', "ABCD");
    EXPECT_EQ(MakeLehrerKurzname("ABCDEF", "Gh"), "ABCDG");
    fixture::NeuesElement('L', "ABCDG");
    EXPECT_EQ(MakeLehrerKurzname("ABCDEF", "Gh"), "ABCDG2");
    fixture::NeuesElement('L', "ABCDG2");
    EXPECT_EQ(MakeLehrerKurzname("ABCDEF", "Gh"), "ABCDG3");
    // Characters, not bytes; a short surname stays whole.
    EXPECT_EQ(MakeLehrerKurzname("Müller", "Ute"), "Müll");
    EXPECT_EQ(MakeLehrerKurzname("Li", "A"), "Li");
}

using GepImportTest = GepTest;

TEST_F(GepImportTest, AFolderIsReadIntoTheSchool)
{
    const fs::path ordner = testenv::FreshDir("gep_import");
    GepOrdnerAnlegen(ordner);
    // An existing alias with a group's name keeps its classes.
    FindAliasByName('K', "GRX", "1a", kAliasSucheAnlegen);
    std::vector<std::string> status;
    EXPECT_EQ(GepImport(ordner.string() + "/", [&status](const std::string& t) { status.push_back(t); }), 0);
    EXPECT_EQ(status, (std::vector<std::string>{"Importiere Lehrer...", "Importiere Räume...", "Importiere Fächer...",
                                                "Importiere Klassen...", "Importiere Unterrichtsgruppen...",
                                                "Importiere Klassengruppen...", "Importiere Unterricht...", "FERTIG!"}));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // Teachers: found again by their import key, short names from the names.
    const auto lehrer = [this](const char* name) { return dynamic_cast<CLe*>(Liste('L').FindByName(name, 0)); };
    ASSERT_NE(lehrer("ABCD"), nullptr);
    ASSERT_NE(lehrer("ABCDG"), nullptr);
    ASSERT_NE(lehrer("ABCDG2"), nullptr);
    EXPECT_EQ(lehrer("ABCD")->m_strFremdschluessel, "P1");
    EXPECT_EQ(lehrer("ABCD")->m_strPersonalNr, "P1");
    EXPECT_EQ(lehrer("ABCD")->m_strLangname, "ABCDEF");
    EXPECT_EQ(lehrer("ABCD")->m_strVorname, "GH");
    EXPECT_EQ(lehrer("ABCD")->m_strTitel, "M");
    EXPECT_EQ(lehrer("ABCDG2")->m_strFremdschluessel, "P3");

    auto* raum = dynamic_cast<CRaum*>(Liste('R').FindByName("S1", 0));
    ASSERT_NE(raum, nullptr);
    EXPECT_EQ(raum->m_nKapazitaet, 30);
    EXPECT_EQ(raum->m_strLangname, "A");
    EXPECT_EQ(raum->m_strText, "Labor");
    ASSERT_NE(Liste('F').FindByName("MAT", 0), nullptr);
    EXPECT_EQ(Liste('F').FindByName("MAT", 0)->m_strLangname, "Mathe");

    auto* k5a = dynamic_cast<CKla*>(Liste('K').FindByName("5A", 0));
    ASSERT_NE(k5a, nullptr);
    EXPECT_EQ(k5a->m_strLangname, "Cinq A");
    EXPECT_EQ(k5a->m_nWeiblich, 25);
    EXPECT_EQ(k5a->m_strFremddaten, "{D}");
    EXPECT_EQ(Liste('K').FindByName("6C", 0), nullptr);  // deleted row

    auto* q1 = dynamic_cast<CGru*>(Liste('G').FindByName("Q1", 0));
    ASSERT_NE(q1, nullptr);
    EXPECT_EQ(q1->m_strLangname, "Semaine 1");
    EXPECT_EQ(q1->m_strFremddaten, "{ 1}{sem1}");

    CAlias* gr1 = FindAliasByName('K', "GR1", {}, 0);
    ASSERT_NE(gr1, nullptr);
    std::vector<std::string> klassen = Namen(gr1->m_apElemente);
    std::ranges::sort(klassen);
    EXPECT_EQ(klassen, (std::vector<std::string>{"5A", "5B"}));
    CAlias* grx = FindAliasByName('K', "GRX", {}, 0);
    ASSERT_NE(grx, nullptr);
    EXPECT_EQ(Namen(grx->m_apElemente), (std::vector<std::string>{"1a"}));
    EXPECT_EQ(FindAliasByName('K', "GRZ", {}, 0), nullptr);

    // "D" once; "G" spread over the group's classes as one lesson; an unknown
    // group and another type import nothing.
    CUnt* einzeln = UnterrichtMitText("101");
    ASSERT_NE(einzeln, nullptr);
    EXPECT_EQ(einzeln->m_nStunden, 3);
    EXPECT_EQ(einzeln->m_strText3, "{A}{CG}{D}{3.000000}{0.000000}{101}");
    EXPECT_EQ(Namen({einzeln->m_apKla.begin(), einzeln->m_apKla.end()}), (std::vector<std::string>{"5A"}));
    ASSERT_EQ(einzeln->m_apLe.size(), 1U);
    EXPECT_EQ(einzeln->m_apLe.front()->m_strName, "ABCD");
    CUnt* gruppe = UnterrichtMitText("102");
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(Namen({gruppe->m_apKla.begin(), gruppe->m_apKla.end()}), (std::vector<std::string>{"5A", "5B"}));
    EXPECT_EQ(gruppe->m_apLe.front()->m_strName, "ABCDG");
    EXPECT_EQ(gruppe->m_nStunden, 2);
    EXPECT_EQ(UnterrichtMitText("103"), nullptr);
    EXPECT_EQ(UnterrichtMitText("104"), nullptr);

    // A second import updates the same teachers and groups.
    const std::size_t lehrerZahl = Liste('L').Elemente().size();
    GepImport(ordner.string());
    EXPECT_EQ(Liste('L').Elemente().size(), lehrerZahl);
    EXPECT_EQ(UnterrichtMitText("101"), einzeln);
    EXPECT_EQ(Unterrichte(), 2);
    EXPECT_EQ(q1->m_strFremddaten, "{ 1}{sem1}");
}

TEST_F(GepImportTest, AMissingGroupTableIsReportedAndTheLessonsStillCome)
{
    const fs::path ordner = testenv::FreshDir("gep_ohne_gruppen");
    GepOrdnerAnlegen(ordner);
    fs::remove(ordner / "X_gro.dbf");
    EXPECT_EQ(GepImport(ordner.string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(BoxText(0), (ordner / "X_gro.dbf").string() + ":\nFehler beim Öffnen der Datenquelle!");
    EXPECT_NE(UnterrichtMitText("101"), nullptr);
    // Without the group step no lesson of a group is spread.
    EXPECT_EQ(UnterrichtMitText("102"), nullptr);

    testenv::Meldungen().Clear();
    fs::remove(ordner / "X_men.dbf");
    GepImport(ordner.string());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_EQ(BoxText(1), (ordner / "X_men.dbf").string() + ":\nFehler beim Öffnen der Datenquelle!");
}

using GepExportTest = GepTest;

TEST_F(GepExportTest, AnImportedFolderIsWrittenBackInBothLayouts)
{
    const fs::path ein = testenv::FreshDir("gep_rund_ein");
    GepOrdnerAnlegen(ein);
    GepImport(ein.string());
    CUnt* einzeln = UnterrichtMitText("101");
    CUnt* gruppe = UnterrichtMitText("102");
    ASSERT_NE(einzeln, nullptr);
    ASSERT_NE(gruppe, nullptr);
    // Day 1, third period; day 2, first period, in the week pattern Q1.
    ASSERT_EQ(einzeln->SetStunden(1, 3, 1), 0);
    ASSERT_EQ(gruppe->SetStunden(2, 1, 1), 0);
    gruppe->m_pGru = dynamic_cast<CGru*>(Liste('G').FindByName("Q1", 0));
    // A lesson without GEP text, placed as well.
    {
        CImExSatz satz(kImExUntZeile);
        satz.SetZeile(0, "-1", CImExSatz::kFeldErsetzen);
        satz.SetFeld(8, "1a");
        satz.SetFeld(9, "Hugo");
        satz.SetFeld(10, "DE");
        satz.SetFeld(5, "1");
        CUnt* neu = nullptr;
        ASSERT_EQ(satz.ImportUnterricht(neu), 0);
    }
    CUnt* ohneText = UnterrichtMitText("-1");
    ASSERT_NE(ohneText, nullptr);
    ASSERT_EQ(ohneText->SetStunden(3, 2, 1), 0);
    const std::string nr = std::to_string(ohneText->m_nNummer);
    testenv::Meldungen().Clear();

    const fs::path aus = testenv::FreshDir("gep_rund_aus");
    std::vector<std::string> abgelehnt;
    std::vector<std::string> status;
    EXPECT_EQ(GepExport(aus.string() + "/", false, [&status](const std::string& t) { status.push_back(t); }, {}, &abgelehnt), 0);
    EXPECT_EQ(status.front(), "Exportiere Unterrichtsgruppen...");
    EXPECT_EQ(status.back(), "FERTIG!");
    const std::string gepFehlt = " enthält keine gültigen GEP-Daten.\nExport nicht möglich!";
    EXPECT_EQ(abgelehnt, (std::vector<std::string>{"Unterrichts-Gruppe WPF" + gepFehlt, "Unterricht Nr: " + nr + gepFehlt,
                                                   "Unterricht Nr: " + nr + gepFehlt}));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(BoxText(0), abgelehnt[0] + "\n" + abgelehnt[1] + "\n" + abgelehnt[2]);

    EXPECT_EQ(DateiText(aus / "y_alt.dbf"),
              GepTabellenBild({{"ALTCOD", 'C', 3, 0}, {"ALTLIC", 'C', 10, 0}, {"ALTLIL", 'C', 40, 0}, {"ALTNUM", 'N', 2, 0}},
                              {"Q1 SEM1      Semaine 1                                1"}));
    EXPECT_EQ(DateiText(aus / "y_gro.dbf"),
              GepTabellenBild({{"GROCOD", 'C', 8, 0}, {"GROLIB", 'C', 20, 0}, {"GROEFPR", 'N', 2, 0},
                               {"GROEFCO", 'N', 2, 0}, {"GROEFDC", 'N', 2, 0}, {"GROLED", 'C', 1, 0}},
                              {"GR1                          0 0 0 "}));
    const std::vector<SGepFeld> gpdGep{{"GROCOD", 'C', 8, 0}, {"DIVCOD", 'C', 5, 0}, {"GPDEFPR", 'N', 2, 0},
                                       {"GPDEFCO", 'N', 2, 0}, {"GPDEFDC", 'N', 2, 0}};
    EXPECT_EQ(DateiText(aus / "y_gpd.dbf"), GepTabellenBild(gpdGep, {"GR1     5A    0 0 0", "GR1     5B    0 0 0"}));
    EXPECT_EQ(DateiText(aus / "y_sal.dbf"),
              GepTabellenBild({{"SALCOD", 'C', 5, 0}, {"SALGRO", 'C', 5, 0}, {"SALLOC", 'C', 2, 0}, {"SALCAP", 'N', 3, 0},
                               {"SALCOM", 'C', 20, 0}},
                              {GepLinks("R101", 10) + "Ra  0" + GepLinks("", 20), GepLinks("R102", 10) + "Ra  0" + GepLinks("", 20),
                               GepLinks("Turnh", 12) + "  0" + GepLinks("", 20), GepLinks("S1", 10) + "A  30" + GepLinks("Labor", 20)}));
    const std::vector<SGepFeld> menGep{{"MENNUM", 'C', 5, 0}, {"MATIMN", 'C', 5, 0}, {"PRGELE", 'C', 1, 0},
                                       {"MOCOCO", 'C', 2, 0}, {"ELSTCO", 'C', 8, 0}, {"ELSTTY", 'C', 1, 0},
                                       {"MENHEN", 'N', 5, 2}, {"MENHAG", 'N', 5, 2}, {"MENHPO", 'N', 5, 2},
                                       {"NUMIND", 'C', 10, 0}};
    EXPECT_EQ(DateiText(aus / "y_men.dbf"),
              GepTabellenBild(menGep, {"101  MAT  ACG5A      D 3.00 3.00 0.00P1        ",
                                       "102  MAT  BCOGR1     G 2.00 2.00 1.00P2        "}));
    EXPECT_EQ(DateiText(aus / "y_cou.dbf"),
              GepTabellenBild({{"MENNUM", 'C', 5, 0}, {"COUJOU", 'C', 1, 0}, {"COUSEQ", 'C', 2, 0}, {"ALTCOD", 'C', 3, 0},
                               {"ALTNUM", 'N', 2, 0}, {"SALCOD", 'C', 5, 0}},
                              {"101  14 H   0     ", "102  20 Q1  1     "}));

    // The Belgian variant: its layouts, GEP's fields only, every lesson.
    const fs::path be = testenv::FreshDir("gep_rund_be");
    testenv::Meldungen().Clear();
    EXPECT_EQ(GepExport(be.string(), true, {}, {}, &abgelehnt), 0);
    EXPECT_EQ(abgelehnt, (std::vector<std::string>{"Unterrichts-Gruppe WPF" + gepFehlt}));
    const std::string nul2(2, '\0');
    EXPECT_EQ(DateiText(be / "y_gro.dbf"),
              GepTabellenBild({{"GROCOD", 'C', 13, 0}, {"GROEFF", 'N', 2, 0}, {"GROANFF", 'C', 4, 0}},
                              {"GR1          " + nul2 + std::string(4, '\0')}));
    EXPECT_EQ(DateiText(be / "y_gpd.dbf"),
              GepTabellenBild({{"GROCOD", 'C', 13, 0}, {"DIVCOD", 'C', 5, 0}, {"DIVEFF", 'N', 2, 0}},
                              {"GR1          5A   " + nul2, "GR1          5B   " + nul2}));
    const std::string ohneNr = "Y" + nr + std::string(4 - nr.size(), ' ');
    EXPECT_EQ(DateiText(be / "y_men.dbf"),
              GepTabellenBild({{"MENNUM", 'C', 5, 0}, {"MATIMN", 'C', 5, 0}, {"MOCOCO", 'C', 2, 0}, {"ELSTCO", 'C', 13, 0},
                               {"ELSTTY", 'C', 1, 0}, {"MENHEN", 'N', 5, 2}, {"MENHAG", 'N', 5, 2}, {"MENHPO", 'N', 5, 2},
                               {"NUMIND", 'C', 10, 0}},
                              {"101  MAT  CG5A           D 3.00 3.00 0.00P1        ",
                               "102  MAT  COGR1          G 2.00 2.00 1.00P2        ",
                               ohneNr + "DE     1a           D 1.00 1.00 0.00          "}));
    EXPECT_EQ(DateiText(be / "y_cou.dbf"),
              GepTabellenBild({{"COUJOU", 'C', 1, 0}, {"COUSEQ", 'C', 3, 0}, {"COUNBSQ", 'C', 2, 0}, {"MATIMN", 'C', 5, 0},
                               {"MOCOCO", 'C', 2, 0}, {"ELSTCO", 'C', 14, 0}, {"ELSTTY", 'C', 1, 0},
                               {"NUMIND", 'C', 10, 0}, {"SALCOD", 'C', 5, 0}},
                              {"14  1 MAT  CG" + GepLinks("5A", 14) + "D" + GepLinks("P1", 15), "20  1 MAT  CO" + GepLinks("GR1", 14) + "G" + GepLinks("P2", 15),
                               "32  1 DE     " + GepLinks("1a", 14) + "D" + GepLinks("Hugo", 15)}));
}
