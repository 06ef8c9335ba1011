// The ProEco interface: the import of a folder, the check of the lessons'
// codes against the code tables of the import folder, and the export of
// rooms, class groups, their members and the scheduled lessons.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/happ.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/gepordner.h"
#include "interfaces/other/proecotabellen.h"
#include "interfaces/other/proecotransfer.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// Times the document was marked modified.
int g_nProEcoGeaendert = 0;

const std::vector<SGepFeld> kProEcoInd{{"NUMIND", 'C', 10, 0}, {"AINOMU", 'C', 20, 0}, {"AIPREN", 'C', 15, 0},
                                       {"AINADD", 'C', 8, 0},  {"AICIVI", 'C', 2, 0},  {"AIABRE", 'C', 5, 0},
                                       {"AISEXE", 'C', 1, 0}};
const std::vector<SGepFeld> kProEcoDiv{{"DIVCOD", 'C', 5, 0}, {"DIVLIB", 'C', 20, 0}, {"DIVEFDC", 'N', 2, 0},
                                       {"DIVANFF", 'C', 4, 0}};
const std::vector<SGepFeld> kProEcoTmt{{"MATIMN", 'C', 5, 0}, {"MATILC", 'C', 20, 0}};

class ProEcoTest : public GepSchulTest {
protected:
    void SetUp() override
    {
        GepSchulTest::SetUp();
        m_pApp = AnsichtenApp("proeco_einstellungen");
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        m_pApp.reset();
        testenv::Meldungen().Clear();
        GepSchulTest::TearDown();
    }

    std::unique_ptr<CHApp> m_pApp;

    static void SetImportOrdner(const std::string& ordner)
    {
        CHApp::Get()->WriteSettingString("Proeco", "Importpath", ordner, 1);
    }

    // The element gets an alias for the authorities.
    static void BehoerdenAlias(CElement* element, const std::string& name)
    {
        CAlias* alias = FindAliasByName(element->m_cArt, name, element->m_strName, kAliasSucheAnlegen);
        ASSERT_NE(alias, nullptr);
        alias->m_nFlags |= CAlias::kBehoerde;
    }

    // The short names, sorted: an alias keeps its set in memory order.
    static std::vector<std::string> Namen(const std::vector<CElement*>& elemente)
    {
        std::vector<std::string> namen;
        for (const CElement* e : elemente) namen.push_back(e->m_strName);
        std::ranges::sort(namen);
        return namen;
    }

    // The code tables of a check: class 1a, teachers P1 and P2 (a deleted
    // P9 between them), subject DE.
    static void CodeTabellen(const fs::path& ordner)
    {
        GepDatei(ordner / "X_div.dbf", kProEcoDiv, {{"1a", "", "0", ""}});
        GepDatei(ordner / "X_ind.dbf", kProEcoInd,
                 {{"P1", "", "", "", "", "", ""}, {"*P9", "", "", "", "", "", ""}, {"P2", "", "", "", "", "", ""}});
        GepDatei(ordner / "X_tmt.dbf", kProEcoTmt, {{"DE", ""}});
    }

    // What the entries say: kind, lesson number, element.
    static std::vector<std::string> Eintraege(const CDiagItemList& liste)
    {
        std::vector<std::string> texte;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const CDiagItem* e = liste.At(i);
            texte.push_back(std::to_string(e->m_nArt) + " " + (e->m_pUnt != nullptr ? std::to_string(e->m_pUnt->m_nNummer) : "-") +
                            " " + (e->m_pElement != nullptr ? e->m_pElement->m_strName : "-"));
        }
        return texte;
    }
};

// The last row of the table cut short, its header counting it.
void LetzteZeileKuerzen(const fs::path& datei, int zeilen)
{
    std::string bytes = DateiText(datei);
    bytes[4] = static_cast<char>(zeilen);
    bytes.resize(bytes.size() - 4);
    DateiSchreiben(datei, bytes);
}

using ProEcoImportTest = ProEcoTest;

TEST_F(ProEcoImportTest, AFolderIsReadIntoTheSchool)
{
    const fs::path ordner = testenv::FreshDir("proeco_import");
    GepDatei(ordner / "X_ind.dbf", kProEcoInd,
             {{"P1", "Dupont", "Jean", "20060913", "M", "DUP", "1"},
              {"P2", "Martin", "Anne", "", "Mm", "", "2"},
              {"*P3", "Geloescht", "", "", "", "", ""}});
    GepDatei(ordner / "X_sal.dbf", {{"SALCOD", 'C', 5, 0}, {"SALLOC", 'C', 2, 0}, {"SALCAP", 'N', 3, 0}},
             {{"S1", "A", "30"}});
    GepDatei(ordner / "X_tmt.dbf", {{"MATIMN", 'C', 5, 0}, {"MATILC", 'C', 20, 0}, {"MATILL", 'C', 20, 0}},
             {{"MAT", "Maths", "Texte"}});
    GepDatei(ordner / "X_div.dbf", kProEcoDiv, {{"5A", "Cinq A", "25", "ANF"}, {"5B", "", "0", ""}});
    GepDatei(ordner / "X_gpd.dbf", {{"GROCOD", 'C', 13, 0}, {"DIVCOD", 'C', 5, 0}},
             {{"GR1", "5A"}, {"GR1", "5B"}, {"GR2", "5A"}});
    GepDatei(ordner / "X_men.dbf",
             {{"MENNUM", 'C', 5, 0}, {"MATIMN", 'C', 5, 0}, {"MOCOCO", 'C', 2, 0}, {"ELSTCO", 'C', 13, 0},
              {"ELSTTY", 'C', 1, 0}, {"MENHEN", 'N', 5, 2}, {"MENHAG", 'N', 5, 2}, {"MENHPO", 'N', 5, 2},
              {"NUMIND", 'C', 10, 0}},
             {{"101", "MAT", "CG", "5A", "D", "3.00", "3.00", "0.00", "P1"},
              {"102", "MAT", "", "GR1", "G", "2.50", "2.00", "0.00", "P2"},
              {"103", "MAT", "", "5B", "G", "1.00", "1.00", "0.00", "P2"}});
    // Hugo is P1 for ProEco; the alias GR1 has 1c already.
    BehoerdenAlias(m_Schule.hugo, "P1");
    FindAliasByName('K', "GR1", "1a", kAliasSucheAnlegen);

    EXPECT_EQ(ProEcoImport(ordner.string() + "/"), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(proeco::ImportOrdner(), ordner.string());

    // Teachers: matched by alias, else new under AIABRE or NUMIND.
    const auto lehrer = [this](const char* name) { return dynamic_cast<CLe*>(Liste('L').FindByName(name, 0)); };
    CLe* hugo = m_Schule.hugo;
    EXPECT_EQ(hugo->m_strLangname, "Dupont");
    EXPECT_EQ(hugo->m_strVorname, "Jean");
    EXPECT_EQ(hugo->m_strPersonalNr, "P1");
    EXPECT_NE(hugo->m_nLeFlagsA & CLe::kMaennlich, 0);
    EXPECT_EQ(lehrer("DUP"), nullptr);
    ASSERT_NE(lehrer("P2"), nullptr);
    EXPECT_EQ(lehrer("P2")->m_strLangname, "Martin");
    EXPECT_NE(lehrer("P2")->m_nLeFlagsA & CLe::kWeiblich, 0);
    EXPECT_EQ(lehrer("P3"), nullptr);

    auto* raum = dynamic_cast<CRaum*>(Liste('R').FindByName("S1", 0));
    ASSERT_NE(raum, nullptr);
    EXPECT_EQ(raum->m_nKapazitaet, 30);
    ASSERT_NE(Liste('F').FindByName("MAT", 0), nullptr);
    EXPECT_EQ(Liste('F').FindByName("MAT", 0)->m_strText, "Texte");
    auto* k5a = dynamic_cast<CKla*>(Liste('K').FindByName("5A", 0));
    ASSERT_NE(k5a, nullptr);
    EXPECT_EQ(k5a->m_strLangname, "Cinq A");
    EXPECT_EQ(k5a->m_nWeiblich, 25);
    EXPECT_EQ(k5a->m_strText, "ANF");

    // Members add their classes to the alias; a missing alias is made.
    EXPECT_EQ(Namen(FindAliasByName('K', "GR1", {}, 0)->m_apElemente), (std::vector<std::string>{"1a", "5A", "5B"}));
    EXPECT_EQ(Namen(FindAliasByName('K', "GR2", {}, 0)->m_apElemente), (std::vector<std::string>{"5A"}));

    // "D" names its class; "G" of an alias its classes; "G" of a code no
    // alias has the code itself.
    CUnt* einzeln = UnterrichtMitText("101");
    ASSERT_NE(einzeln, nullptr);
    EXPECT_EQ(einzeln->m_nStunden, 3);
    EXPECT_EQ(Namen({einzeln->m_apKla.begin(), einzeln->m_apKla.end()}), (std::vector<std::string>{"5A"}));
    EXPECT_EQ(Namen({einzeln->m_apLe.begin(), einzeln->m_apLe.end()}), (std::vector<std::string>{"Hugo"}));
    ASSERT_NE(einzeln->m_pBeschreibung, nullptr);
    EXPECT_EQ(einzeln->m_pBeschreibung->m_strName, "CG");
    CUnt* gruppe = UnterrichtMitText("102");
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(gruppe->m_nStunden, 2);
    EXPECT_EQ(Namen({gruppe->m_apKla.begin(), gruppe->m_apKla.end()}), (std::vector<std::string>{"1a", "5A", "5B"}));
    EXPECT_EQ(Namen({gruppe->m_apLe.begin(), gruppe->m_apLe.end()}), (std::vector<std::string>{"P2"}));
    CUnt* code = UnterrichtMitText("103");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(Namen({code->m_apKla.begin(), code->m_apKla.end()}), (std::vector<std::string>{"5B"}));

    // A second import updates the same teachers and lessons.
    const std::size_t lehrerZahl = Liste('L').Elemente().size();
    const std::size_t unterrichte = TheUntListe().Unterrichte().size();
    ProEcoImport(ordner.string());
    EXPECT_EQ(Liste('L').Elemente().size(), lehrerZahl);
    EXPECT_EQ(TheUntListe().Unterrichte().size(), unterrichte);
    EXPECT_EQ(UnterrichtMitText("101"), einzeln);
    EXPECT_EQ(einzeln->m_aKoppZeilen.size(), 1U);
}

TEST_F(ProEcoImportTest, ATableThatCannotBeReadIsReportedAndTheNextOneFollows)
{
    const fs::path ordner = testenv::FreshDir("proeco_import_luecke");
    GepDatei(ordner / "X_tmt.dbf", kProEcoTmt, {{"MAT", "Maths"}});
    EXPECT_EQ(ProEcoImport(ordner.string()), 0);
    // Every other table is missing: one box each, with the file's name.
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 5U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text,
              "Auf die Datei konnte nicht zugegriffen werden.\n" + (ordner / "X_ind.dbf").string());
    EXPECT_EQ(testenv::Meldungen().boxes[4].text,
              "Auf die Datei konnte nicht zugegriffen werden.\n" + (ordner / "X_men.dbf").string());
    EXPECT_NE(Liste('F').FindByName("MAT", 0), nullptr);
}

using ProEcoPruefungTest = ProEcoTest;

TEST_F(ProEcoPruefungTest, EachUnknownCodeIsReportedOnceAndClassesWithoutAliasGetOne)
{
    const fs::path ordner = testenv::FreshDir("proeco_pruefung");
    CodeTabellen(ordner);
    SetImportOrdner(ordner.string() + "/");
    BehoerdenAlias(m_Schule.hugo, "P1");
    BehoerdenAlias(m_Schule.schmidt, "P2");  // after the deleted row
    using koppschule::NeuerUnt;
    NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    NeuerUnt(3, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    NeuerUnt(4, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.schmidt}});
    NeuerUnt(5, {{m_Schule.de, {m_Schule.k1a, m_Schule.k2a}, nullptr}});
    NeuerUnt(6, {{m_Schule.de, {m_Schule.k2a, m_Schule.k1b}, nullptr}});
    NeuerUnt(7, {{m_Schule.sp, {}, m_Schule.maier}});
    // An alias grp2 is left as it is.
    FindAliasByName('K', "grp2", "2a", kAliasSucheAnlegen);

    CProEcoSal raeume;
    CImExProEco worker(CImExBase::kExport, ordner / "Y_sal.dbf", &raeume);
    CDiagItemList liste;
    bool gefragt = false;
    g_nProEcoGeaendert = 0;
    const DokumentGeaendertFn vorher = SetDokumentGeaendertFn([] { ++g_nProEcoGeaendert; });
    EXPECT_EQ(ProEcoPruefung(worker, liste, [&gefragt] { gefragt = true; return std::optional<std::string>(); }), 0);
    SetDokumentGeaendertFn(vorher);
    EXPECT_FALSE(gefragt);
    // The new aliases grp1 and grp3 mark the document modified.
    EXPECT_EQ(g_nProEcoGeaendert, 2);
    EXPECT_EQ(Eintraege(liste), (std::vector<std::string>{"9 2 MA", "10 2 1b", "8 2 Maier", "11 4 1a", "11 5 1a",
                                                          "8 5 -", "11 6 2a", "9 7 SP"}));
    EXPECT_EQ(liste.At(0)->GetValueText(), "La matière n'exite pas!");
    EXPECT_EQ(liste.At(0)->GetKindText(), "");
    EXPECT_EQ(liste.At(3)->GetValueText(), "Il n'y a pas un 'alias' (2e nom) pour cette combinaison des classes!");

    CAlias* grp1 = FindAliasByName('K', "grp1", {}, 0);
    ASSERT_NE(grp1, nullptr);
    EXPECT_EQ(Namen(grp1->m_apElemente), (std::vector<std::string>{"1a", "1b"}));
    EXPECT_EQ(Namen(FindAliasByName('K', "grp2", {}, 0)->m_apElemente), (std::vector<std::string>{"2a"}));
    CAlias* grp3 = FindAliasByName('K', "grp3", {}, 0);
    ASSERT_NE(grp3, nullptr);
    EXPECT_EQ(Namen(grp3->m_apElemente), (std::vector<std::string>{"1b", "2a"}));
    EXPECT_EQ(proeco::ImportOrdner(), ordner.string());
}

TEST_F(ProEcoPruefungTest, MissingAndUnreadableTablesAreReportedAndAnswered)
{
    const fs::path ordner = testenv::FreshDir("proeco_pruefung_tabellen");
    koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CProEcoSal raeume;
    CImExProEco worker(CImExBase::kExport, ordner / "Y_sal.dbf", &raeume);
    const auto pruefen = [&worker](std::vector<std::string>& arten, const ProEcoOrdnerFrage& frage = {}) {
        CDiagItemList liste;
        const int ergebnis = ProEcoPruefung(worker, liste, frage);
        arten.clear();
        for (std::size_t i = 0; i < liste.size(); ++i) arten.push_back(std::to_string(liste.At(i)->m_nArt));
        return ergebnis;
    };
    std::vector<std::string> arten;

    // No folder stored and none chosen: nothing checked.
    EXPECT_EQ(pruefen(arten, [] { return std::optional<std::string>(); }), 1);
    EXPECT_TRUE(arten.empty());

    // The folder chosen holds no table: 0, each reported missing.
    EXPECT_EQ(pruefen(arten, [&ordner] { return std::optional<std::string>(ordner.string()); }), 0);
    EXPECT_EQ(arten, (std::vector<std::string>{"2", "3", "4", "9", "10", "8"}));
    EXPECT_EQ(proeco::ImportOrdner(), ordner.string());

    // A short last row fails the load; the answer is the last table's.
    // (Hugo has no alias P1 here.)
    CodeTabellen(ordner);
    LetzteZeileKuerzen(ordner / "X_div.dbf", 1);
    EXPECT_EQ(pruefen(arten), 0);
    EXPECT_EQ(arten, (std::vector<std::string>{"5", "10", "8"}));
    LetzteZeileKuerzen(ordner / "X_tmt.dbf", 1);
    EXPECT_EQ(pruefen(arten), -2);
    EXPECT_EQ(arten, (std::vector<std::string>{"5", "7", "9", "10", "8"}));
    fs::remove(ordner / "X_tmt.dbf");
    fs::create_directory(ordner / "X_tmt.dbf");
    EXPECT_EQ(pruefen(arten), 0);
    EXPECT_EQ(arten, (std::vector<std::string>{"5", "4", "9", "10", "8"}));
}

TEST(ProEcoLeseSchluessel, DeletedRowsAreSkippedAndAShortOneFails)
{
    const fs::path ordner = testenv::FreshDir("proeco_schluessel");
    GepDatei(ordner / "X_ind.dbf", kProEcoInd,
             {{"P1", "", "", "", "", "", ""}, {"*P9", "", "", "", "", "", ""}, {"P2", "", "", "", "", "", ""}});
    CProEcoInd lehrer;
    std::set<std::string> codes;
    EXPECT_EQ(ProEcoLeseSchluessel(kImExLehrer, ordner / "X_ind.dbf", lehrer, codes), 0);
    EXPECT_EQ(codes, (std::set<std::string>{"P1", "P2"}));
    codes.clear();
    LetzteZeileKuerzen(ordner / "X_ind.dbf", 3);
    EXPECT_EQ(ProEcoLeseSchluessel(kImExLehrer, ordner / "X_ind.dbf", lehrer, codes), -2);
    EXPECT_EQ(ProEcoLeseSchluessel(kImExLehrer, ordner / "fehlt.dbf", lehrer, codes), -1);
}

using ProEcoExportTest = ProEcoTest;

TEST_F(ProEcoExportTest, TheTablesAreWrittenAfterTheCheck)
{
    const fs::path ein = testenv::FreshDir("proeco_export_ein");
    CodeTabellen(ein);
    SetImportOrdner(ein.string());
    BehoerdenAlias(m_Schule.hugo, "P1");
    BehoerdenAlias(m_Schule.de, "DEU");
    m_Schule.k1a->m_strText = "T1a";
    // 1: DE for 1a by Hugo, the second and third period of day 1, with a
    // description; 2: MA for 1a and 1b without alias on day 2, first period.
    CUnt& eins = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    eins.m_pBeschreibung = m_Schule.text1;
    ASSERT_EQ(eins.SetStunden(1, 2, 1), 0);
    ASSERT_EQ(eins.SetStunden(1, 3, 1), 0);
    CUnt& zwei = koppschule::NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, nullptr}});
    ASSERT_EQ(zwei.SetStunden(2, 1, 1), 0);

    const fs::path aus = testenv::FreshDir("proeco_export_aus");
    int geoeffnet = 0;
    std::vector<std::string> eintraege;
    std::vector<std::pair<int, int>> fortschritt;
    EXPECT_EQ(ProEcoExport(
                  aus.string() + "/", {},
                  [&](std::unique_ptr<CDiagItemList>& liste) {
                      ++geoeffnet;
                      eintraege = Eintraege(*liste);
                      liste.reset();
                  },
                  [&fortschritt](int position, int, int bis) { fortschritt.emplace_back(position, bis); }),
              0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(geoeffnet, 1);
    // DE goes by its alias DEU, which the subject table lacks.
    EXPECT_EQ(eintraege, (std::vector<std::string>{"9 1 DE", "9 2 MA", "11 2 1a", "8 2 -"}));
    EXPECT_EQ(proeco::ExportOrdner(), aus.string());
    // The last table's range: the placed periods.
    ASSERT_FALSE(fortschritt.empty());
    EXPECT_EQ(fortschritt.back(), (std::pair<int, int>{3, 3}));

    EXPECT_EQ(DateiText(aus / "Y_sal.dbf"),
              GepTabellenBild({{"SALCOD", 'C', 5, 0}, {"SALGRO", 'C', 5, 0}, {"SALLOC", 'C', 2, 0}, {"SALCAP", 'N', 3, 0},
                               {"SALCOM", 'C', 20, 0}},
                              {GepLinks("R101", 10) + "Ra  0" + GepLinks("", 20), GepLinks("R102", 10) + "Ra  0" + GepLinks("", 20),
                               GepLinks("Turnh", 12) + "  0" + GepLinks("", 20)}));
    // The check made grp1 for 1a and 1b; GROANFF is the first class's text.
    EXPECT_EQ(DateiText(aus / "Y_gro.dbf"),
              GepTabellenBild({{"GROCOD", 'C', 13, 0}, {"GROEFF", 'N', 2, 0}, {"GROANFF", 'C', 4, 0}},
                              {GepLinks("grp1", 13) + "  T1a "}));
    EXPECT_EQ(DateiText(aus / "Y_gpd.dbf"),
              GepTabellenBild({{"GROCOD", 'C', 13, 0}, {"DIVCOD", 'C', 5, 0}, {"DIVEFF", 'N', 2, 0}},
                              {GepLinks("grp1", 13) + "1a     ", GepLinks("grp1", 13) + "1b     "}));
    const std::vector<SGepFeld> cou{{"COUJOU", 'C', 1, 0},  {"COUSEQ", 'C', 3, 0}, {"COUNBSQ", 'C', 2, 0},
                                    {"MATIMN", 'C', 5, 0},  {"MOCOCO", 'C', 2, 0}, {"ELSTCO", 'C', 14, 0},
                                    {"ELSTTY", 'C', 1, 0},  {"NUMIND", 'C', 10, 0}, {"SALCOD", 'C', 5, 0}};
    EXPECT_EQ(DateiText(aus / "Y_cou.dbf"),
              GepTabellenBild(cou, {"100204DEU  Te" + GepLinks("1a", 14) + "D" + GepLinks("P1", 10) + "     ",
                                    "200002MA     " + GepLinks("grp1", 14) + "G" + GepLinks("", 10) + "     "}));
}

TEST_F(ProEcoExportTest, WithoutAFolderForTheCheckTheTablesAreStillWritten)
{
    koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    const fs::path aus = testenv::FreshDir("proeco_export_ohne");
    int geoeffnet = 0;
    EXPECT_EQ(ProEcoExport(aus.string(), [] { return std::optional<std::string>(); },
                           [&geoeffnet](std::unique_ptr<CDiagItemList>&) { ++geoeffnet; }),
              0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Il n'y a pas des données de ProEco à examiner!");
    EXPECT_EQ(geoeffnet, 0);
    for (const char* name : {"Y_sal.dbf", "Y_gro.dbf", "Y_gpd.dbf", "Y_cou.dbf"}) EXPECT_TRUE(fs::is_regular_file(aus / name)) << name;
}

}  // namespace
