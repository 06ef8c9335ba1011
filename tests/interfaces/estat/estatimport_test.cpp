// The E-Stat imports: the rows of a package as interchange records, the id
// changes of a correction, the teaching-subject ids, the class curricula of
// the imported rows, the teachers' records, the value package with its
// matching and the correction package with its messages.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/inidatei.h"
#include "input/sttafelzeilen.h"
#include "interfaces/estat/estatabgleich.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/estatkorrektur.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/imexsatz.h"
#include "model/adresse.h"
#include "model/dokumentaenderung.h"
#include "model/klammerfeld.h"
#include "model/lbef.h"
#include "model/leliste.h"
#include "model/student.h"
#include "planning/diagitem.h"
#include "support/anwendung_testplattform.h"
#include "support/estatkatalog.h"
#include "support/estatpaket.h"
#include "support/estatschuljahr.h"
#include "support/estattestordner.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "values/statpaare.h"

namespace fs = std::filesystem;
using PaketTabelle = estatpaket::Tabelle;

namespace {

int g_nGeaendert = 0;

// Wednesday, 16.12.2026.
std::tm ImportUhr()
{
    std::tm zeit{};
    zeit.tm_year = 126;
    zeit.tm_mon = 11;
    zeit.tm_mday = 16;
    zeit.tm_wday = 3;
    return zeit;
}

CLeListe& LeListe(std::unique_ptr<CLeListe>& liste)
{
    if (liste == nullptr) liste = std::make_unique<CLeListe>();
    return *liste;
}

CLeListenEintrag ListenEintrag(std::int64_t id)
{
    CLeListenEintrag eintrag;
    eintrag.m_nNummer = id;
    return eintrag;
}

std::vector<std::int64_t> ListenIds(const std::unique_ptr<CLeListe>& liste)
{
    std::vector<std::int64_t> ids;
    if (liste != nullptr) {
        for (const CLeListenEintrag& eintrag : liste->m_aEintraege) ids.push_back(eintrag.m_nNummer);
    }
    return ids;
}

CStatPaarListe Paare(const CElement& element)
{
    CStatPaarListe paare;
    ReadStatPaare(element, paare);
    return paare;
}

CSttFach SttZeile(const std::string& fach, std::int32_t nummer = 0, char art = 0, std::int32_t lehrbereich = 0,
               std::int32_t katalog = 0)
{
    CSttFach zeile;
    zeile.m_strFach = fach;
    zeile.m_aStatistik[kSttEStatWert] = nummer;
    zeile.m_aStatistik[kSttEStatL] = lehrbereich;
    zeile.m_aStatistik[kSttEStatNummer] = katalog;
    zeile.m_cStatistik = art;
    return zeile;
}

// A curriculum-row record as the row reader fills it.
std::unique_ptr<CEStatAbgleichEintrag> SttEintrag(const std::string& id, const std::string& statistik,
                                                  const std::string& fach, const std::string& stunden)
{
    CImExSatz satz(kImExStTafel);
    satz.SetZeile(1, id, CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(1, id);
    satz.SetFeld(10, "DEBAWU  {" + statistik);
    satz.SetFeld(6, fach);
    satz.SetFeld(7, stunden);
    return std::make_unique<CEStatAbgleichEintrag>(satz);
}

}  // namespace

class EStatImportTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        EStatTestOrdner(m_App, m_Basis);
        EStatSchuljahr(38);
        g_nGeaendert = 0;
        m_pVorher = SetDokumentGeaendertFn([] { ++g_nGeaendert; });
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        SetDokumentGeaendertFn(m_pVorher);
        GetEStatDaten().Reset();
        EStatSchuljahrZurueck();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    // A worker on the package of these tables.
    std::unique_ptr<CImExEStat> Paket(const std::vector<PaketTabelle>& tabellen, const std::string& name = "paket.xml")
    {
        estatpaket::Schreiben(m_Basis / name, tabellen);
        auto estat = std::make_unique<CImExEStat>('I', m_Basis / name, ImportUhr);
        EXPECT_EQ(estat->LoadDocument(), 0);
        return estat;
    }

    // The fields of every row of the kind, with the reader's result first.
    static std::vector<std::vector<std::string>> Lesen(CImExEStat& estat, int art, const std::vector<int>& felder)
    {
        std::vector<std::vector<std::string>> zeilen;
        EXPECT_EQ(estat.Open(art), 0);
        CImExSatz satz(art);
        while (estat.IsImportEnd(satz) == 0) {
            std::vector<std::string> zeile{std::to_string(estat.ReadRecord(satz))};
            for (const int feld : felder) zeile.push_back(satz.GetFeld(feld));
            zeilen.push_back(std::move(zeile));
            estat.AfterRecord();
        }
        estat.Close();
        return zeilen;
    }

    fs::path m_Basis = testenv::FreshDir("estatimport");
    CHApp m_App{AnwendungTestPlattform(m_Basis / "app")};
    DokumentGeaendertFn m_pVorher = nullptr;
};

TEST_F(EStatImportTest, RowsFillTheInterchangeRecordPerKind)
{
    m_Schule.k1b->m_strFremdschluessel = "-2";
    auto estat = Paket({
        {"SVN_SD_UNTERRICHTSFACH",
         {"UF_UNTERRICHTSFACH_ID", "UF_KUERZEL", "UF_KURZ_BEZEICHNUNG", "UF_LANG_BEZEICHNUNG", "UF_VON", "UF_BIS"},
         {{"11", "D", "Deutsch", "Deutsch lang", "", ""},
          {"12", "E", "", "", "", "15.12.2026"},
          {"13", "F", "", "", "16.12.2026", "16.12.2026"},
          {"14", "G", "", "", "17.12.2026", ""}}},
        {"SVN_LEHRER",
         {"LEH_LEHRER_ID", "LEH_LEHRER_SVSW_ID", "LEH_NACHNAME", "LEH_VORNAME", "LEH_GEBURTSDATUM", "LEH_GESCHLECHT",
          "LEH_ADR_ADRESSE_ID", "LEH_KUERZEL", "LEH_PERSONALNUMMER"},
         {{"101", "SV1", "Berg", "Eva", "03.04.1970", "0", "1234567890123456", "BE", "777"},
          {"102", "", "Kahl", "", "", "1", "", "KA", ""},
          {"103", "", "", "", "", "", "", "", ""}}},
        {"SVN_KLASSE",
         {"KL_KLASSE_ID", "KL_BEZEICHNUNG", "KL_BDG_BILDUNGSGANG_ID", "KL_BB_BSST_BLDG_ID", "KL_JAHRGANGSTUFE",
          "KL_WL_KLASSEN_ART_ID", "KL_IST_INTEGRATIVE_KLASSE", "KL_IST_PLAN_KLASSE", "KL_PLAN_KL_BEZEICHNUNG",
          "KL_AKTIV_VON", "KL_AKTIV_BIS", "KL_ABF_AUSBILDUNGSBERUF_ID"},
         {{"201", "5a", "31", "32", "5", "1", "0", "1", "5a plan", "01.08.2026", "31.07.2027", ""},
          {"202", "5b", "", "", "", "", "", "", "", "", "", ""}}},
        {"SVN_SCHUELER",
         {"SCH_SCHUELER_ID", "SCH_SCHUELER_SVSW_ID", "SCH_NACHNAME", "SCH_VORNAME1", "SCH_GEBURTSDATUM",
          "SCH_GESCHLECHT", "SCH_KL_KLASSE_ID", "SCH_KLASSE_ID"},
         {{"301", "", "Alt", "Ali", "05.06.0012", "0", "-2", ""},
          {"302", "S2", "Bau", "", "05.06.2012", "1", "999", ""},
          {"303", "", "Cor", "", "", "", "-2", "7c"}}},
        {"SVN_KLASSE_STUNDENTAFEL",
         {"KST_KLASSE_STUNDENTAFEL_ID", "KST_KL_KLASSE_ID", "KST_BF_BSST_UFACH_ID", "KST_UK_BSST_UKATEGORIE_ID",
          "KST_K_KLASSE_STT_UKATEGORIE_ID", "KST_LBE_LEHRBEREICH_ID", "KST_UFACH_SCHULE", "KST_SOLL_STUNDEN_SCHULE"},
         {{"-1002", "-2", "500", "", "", "1", "DE", "2.5"}}},
    });
    using Z = std::vector<std::vector<std::string>>;
    // A subject is read within its validity at the reference day.
    EXPECT_EQ(Lesen(*estat, kImExFach, {0, 1, 5, 7}),
              (Z{{"0", "D", "11", "Deutsch", "Deutsch lang"},
                 {"1", "E", "12", "", ""},
                 {"0", "F", "13", "", ""},
                 {"1", "G", "14", "", ""}}));
    EXPECT_EQ(Lesen(*estat, kImExLehrer, {0, 1, 5, 20, 28, 26, 7, 25}),
              (Z{{"0", "SV1", "101", "Berg", "Eva", "19700403", "2", "1234567890123456", "777"},
                 {"0", "KA", "102", "Kahl", "", "", "1", "", ""},
                 {"0", "103", "103", "", "", "", "", "", ""}}));
    EXPECT_EQ(Lesen(*estat, kImExKlasse, {0, 1, 3, 5, 20, 24, 25, 10}),
              (Z{{"0", "5a", "201", "5a", "5a", "5", "20260801", "20270731", "DEBAWU  {1{32{31{{0{1{5a plan{"},
                 {"0", "5b", "202", "5b", "5b", "", "", "", "DEBAWU  {{{{{{{{"}}));
    EXPECT_EQ(Lesen(*estat, kImExStudent, {0, 1, 5, 20, 26, 23, 22}),
              (Z{{"0", "301", "301", "Alt", "Ali", "19120605", "2", "1b"},
                 {"0", "S2", "302", "Bau", "", "20120605", "1", ""},
                 {"0", "303", "303", "Cor", "", "", "", "7c"}}));
    EXPECT_EQ(Lesen(*estat, kImExStTafel, {0, 1, 10, 6, 7}),
              (Z{{"0", "-1002", "-1002", "DEBAWU  {-2{500{{{1{", "DE", "2.5"}}));
}

TEST_F(EStatImportTest, CorrectionsChangeTheIdsByColumnName)
{
    CLe& hugo = *m_Schule.hugo;
    CLe& maier = *m_Schule.maier;
    hugo.m_strFremdschluessel = "-7";
    maier.m_pAdresse = std::make_unique<CAdresse>();
    maier.m_pAdresse->m_nNummer = 1234567890123456;
    SetKlammerFeld(maier.m_strFremddaten, 10, "-55");
    LeListe(hugo.m_pReduktionen).m_aEintraege = {ListenEintrag(-3)};
    LeListe(maier.m_pReduktionen).m_aEintraege = {ListenEintrag(-3)};
    LeListe(hugo.m_pFunktionen).m_aEintraege = {ListenEintrag(-4)};
    LeListe(hugo.m_pVorgaenge).m_aEintraege = {ListenEintrag(9), ListenEintrag(-5)};
    WriteStatPaare(hugo, {{-6, 4711}, {-60, 4712}});
    hugo.m_aLbef = {CLbef{"DE", {}, 0, 0, 0, -8}, CLbef{"MA", {}, 0, 0, 0, -8}};
    maier.m_aLbef = {CLbef{"DE", {}, 0, 0, 0, -8}};
    m_Schule.k1a->m_strFremdschluessel = "-1";
    auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', "-9"));
    student->m_strFremdschluessel = "-9";
    auto* andere = static_cast<CStudent*>(fixture::NeuesElement('T', "Eva"));
    andere->m_strFremdschluessel = "-10";
    m_Schule.ahs->m_aFaecher = {SttZeile("KU"), SttZeile("DE", -1), SttZeile("MA", -2)};

    struct Fall {
        const char* spalte;
        std::int64_t alt;
        std::int64_t neu;
    };
    const std::vector<Fall> faelle = {
        {"LEH_LEHRER_ID", -7, 70},
        {"KL_KLASSE_ID", -1, 10},
        {"KST_KLASSE_STUNDENTAFEL_ID", -1003, 5501},
        {"KST_KLASSE_STUNDENTAFEL_ID", -999, 5599},  // no row number 0
        {"SCH_SCHUELER_ID", -9, 90},
        {"SCH_SCHUELER_ID", -10, 100},
        {"ADR_ADRESSE_ID", 1234567890123456, 1234567890123457},
        {"BV_BESCHAEFT_VERH_ID", -55, 55},
        {"LR_LEHRER_REDUKTION_ID", -3, 30},
        {"LF_LEHRER_FKT_AUFG_ID", -4, 40},
        {"VO_VORGANG_ID", -5, 50},
        {"LB_LEHRERBEFAEHIGUNG_ID", -6, 60},
        {"LEF_LEHRFACH_ID", -8, 80},
        {"XX_UNBEKANNT_ID", -2, 20},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(EStatKorrekturAnwenden(fall.spalte, 0, fall.alt, fall.neu), 0);

    EXPECT_EQ(hugo.m_strFremdschluessel, "70");
    EXPECT_EQ(m_Schule.k1a->m_strFremdschluessel, "10");
    EXPECT_EQ(m_Schule.ahs->m_aFaecher[0].m_aStatistik[kSttEStatWert], 0);
    EXPECT_EQ(m_Schule.ahs->m_aFaecher[1].m_aStatistik[kSttEStatWert], 5501);
    EXPECT_EQ(m_Schule.ahs->m_aFaecher[2].m_aStatistik[kSttEStatWert], -2);  // -2 is no class's row
    EXPECT_EQ(student->m_strFremdschluessel, "90");
    EXPECT_EQ(student->m_strName, "90");  // its short name was the old id
    EXPECT_EQ(andere->m_strFremdschluessel, "100");
    EXPECT_EQ(andere->m_strName, "Eva");
    EXPECT_EQ(maier.m_pAdresse->m_nNummer, 1234567890123457);
    EXPECT_EQ(GetKlammerFeld(maier.m_strFremddaten, 10), "55");
    // The first teacher that holds the old id; the others keep it.
    EXPECT_EQ(ListenIds(hugo.m_pReduktionen), std::vector<std::int64_t>{30});
    EXPECT_EQ(ListenIds(maier.m_pReduktionen), std::vector<std::int64_t>{-3});
    EXPECT_EQ(ListenIds(hugo.m_pFunktionen), std::vector<std::int64_t>{40});
    EXPECT_EQ(ListenIds(hugo.m_pVorgaenge), (std::vector<std::int64_t>{9, 50}));
    EXPECT_EQ(Paare(hugo), (CStatPaarListe{{60, 4711}, {-60, 4712}}));
    // Teaching subjects: the first of every teacher.
    EXPECT_EQ(hugo.m_aLbef[0].m_nNummer, 80);
    EXPECT_EQ(hugo.m_aLbef[1].m_nNummer, -8);
    EXPECT_EQ(maier.m_aLbef[0].m_nNummer, 80);
}

TEST_F(EStatImportTest, TeachingSubjectIdsByNameAndForTheTeachersSubjects)
{
    CEStatDaten& daten = GetEStatDaten();
    daten.m_nGeladen = kEStatAlleEinzeln;
    CEStatWerte& liste46 = *daten.TabelleVonFlag(0x8000);
    const auto wert = [&liste46](std::int64_t id, std::string text, std::string code) {
        auto w = std::make_unique<CEStatWert>();
        w->Id = id;
        w->Text = std::move(text);
        w->Code = std::move(code);
        liste46.push_back(std::move(w));
    };
    wert(41, "Deutsch", "D");
    wert(42, "Mathematik", "MA");
    wert(43, "ma", "X");  // a later match wins
    wert(44, "Sport", "S");
    m_Schule.de->m_strLangname = "Deutsch";
    m_Schule.sp->m_strFremddaten = "DEBAWU  {9{";
    m_Schule.hugo->m_aLbef = {CLbef{"MA", {}, 0, 0, 0, 0}, CLbef{"DE", "DEBAWU  {0{1{0{", 0, 0, 0, 0},
                              CLbef{"SP", "DEBAWU  {5{{7{", 0, 0, 0, 0}};
    WriteStatPaare(*m_Schule.hugo, {{3, 4711}});
    m_Schule.maier->m_aLbef = {CLbef{"DE", {}, 0, 0, 0, 0}};
    WriteStatPaare(*m_Schule.maier, {{3, 4711}, {4, 4712}});

    EStatLehrfaecherZuordnen();

    EXPECT_EQ(GetKlammerFeld(m_Schule.de->m_strFremddaten, 1), "41");
    EXPECT_EQ(GetKlammerFeld(m_Schule.ma->m_strFremddaten, 1), "43");
    EXPECT_EQ(GetKlammerFeld(m_Schule.sp->m_strFremddaten, 1), "9");  // already had one
    const auto& lbef = m_Schule.hugo->m_aLbef;
    EXPECT_EQ(GetKlammerFeld(lbef[0].m_strText, 1), "43");
    EXPECT_EQ(GetKlammerFeld(lbef[0].m_strText, 3), "3");  // the one qualification
    EXPECT_EQ(GetKlammerFeld(lbef[1].m_strText, 1), "41");
    EXPECT_EQ(GetKlammerFeld(lbef[1].m_strText, 2), "1");
    EXPECT_EQ(GetKlammerFeld(lbef[2].m_strText, 1), "5");
    EXPECT_EQ(GetKlammerFeld(lbef[2].m_strText, 3), "7");
    // Two qualifications: the type stays open.
    EXPECT_EQ(GetKlammerFeld(m_Schule.maier->m_aLbef[0].m_strText, 1), "41");
    EXPECT_EQ(GetKlammerFeld(m_Schule.maier->m_aLbef[0].m_strText, 3), "");
}

TEST_F(EStatImportTest, CurriculumRowsFindCompleteOrCreateLines)
{
    estatkatalog::Fuellen();
    m_Schule.de->m_strFremdschluessel = "77";
    m_Schule.k1a->m_strFremdschluessel = "-1";
    m_Schule.k1b->m_strFremdschluessel = "-2";
    m_Schule.k2a->m_strFremdschluessel = "-3";
    CStTafel& ahs = *m_Schule.ahs;
    ahs.m_aFaecher = {SttZeile("DE"), SttZeile("M*"), SttZeile("SP", 0, 'S', 2, 7), SttZeile("KU", 3001)};
    m_Schule.k1a->m_pStTafel = &ahs;
    auto* andere = static_cast<CStTafel*>(fixture::NeuesElement('S', "AND"));
    andere->m_aFaecher = {SttZeile("EN", 4001)};
    m_Schule.k2a->m_pStTafel = andere;

    CEStatAbgleichListe eintraege;
    eintraege.push_back(SttEintrag("1001", "-1{500{{{1{", "", "3"));    // 'F' 500: subject 77 is DE
    eintraege.push_back(SttEintrag("1002", "-1{{{7{2{", "Sport", "2"));  // 'S' by its E-Stat data
    eintraege.push_back(SttEintrag("1003", "-1{{600{{{", "MA", "4"));    // 'B' by the name pattern
    eintraege.push_back(SttEintrag("4001", "-3{{{{{", "EN", "1"));      // row already in the model
    eintraege.push_back(SttEintrag("1004", "-1{{601{{{", "Chemie", "2.9"));
    eintraege.push_back(SttEintrag("1005", "-2{501{{{{", "", "1"));     // class without curriculum
    eintraege.push_back(SttEintrag("1006", "-2{999{{{{", "", "1"));
    eintraege.push_back(SttEintrag("1007", "-9{{{{{", "DE", "1"));      // no such class

    {
        SCOPED_TRACE("without the option to create");
        CImExEStat estat('I', m_Basis / "p.xml", ImportUhr);
        ASSERT_EQ(EStatStundentafelnAnlegen(estat, eintraege), 0);
        ASSERT_EQ(ahs.m_aFaecher.size(), 4U);
        EXPECT_EQ(ahs.m_aFaecher[0].m_aStatistik, (std::array<std::int32_t, 4>{1001, 1, 500, 0}));
        EXPECT_EQ(ahs.m_aFaecher[0].m_cStatistik, 'F');
        EXPECT_EQ(ahs.m_aFaecher[1].m_aStatistik, (std::array<std::int32_t, 4>{1003, 0, 600, 0}));
        EXPECT_EQ(ahs.m_aFaecher[1].m_cStatistik, 'B');
        EXPECT_EQ(ahs.m_aFaecher[2].m_aStatistik, (std::array<std::int32_t, 4>{1002, 2, 7, 0}));
        EXPECT_EQ(m_Schule.k1b->m_pStTafel, nullptr);
        EXPECT_EQ(andere->m_aFaecher.size(), 1U);
    }
    {
        SCOPED_TRACE("with it");
        CImExEStat estat('I', m_Basis / "p.xml", ImportUhr);
        estat.SetImportOptionen(1, 0, 0);
        ASSERT_EQ(EStatStundentafelnAnlegen(estat, eintraege), 0);
        ASSERT_EQ(ahs.m_aFaecher.size(), 5U);
        const CSttFach& chemie = ahs.m_aFaecher[4];
        EXPECT_EQ(chemie.m_strFach, "Chemie");
        EXPECT_EQ(chemie.m_nWochenMin, 2);
        EXPECT_EQ(chemie.m_nWochenMax, 2);
        EXPECT_EQ(chemie.m_nFlags & (CSttFach::kWochenMinLeer | CSttFach::kWochenMaxLeer), 0);
        EXPECT_EQ(chemie.m_aStatistik, (std::array<std::int32_t, 4>{1004, 0, 601, 0}));
        EXPECT_EQ(chemie.m_cStatistik, 'B');
        CStTafel* neu = m_Schule.k1b->m_pStTafel;
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->m_strName, "ST_E-Stat_1b");
        EXPECT_EQ(neu->m_strLangname, "Stundentafel 1b");
        ASSERT_EQ(neu->m_aFaecher.size(), 2U);
        // An empty name: the subject of the E-Stat subject, else "<?>".
        EXPECT_EQ(neu->m_aFaecher[0].m_strFach, "<?>");  // 501 is subject 78, which no subject has
        EXPECT_EQ(neu->m_aFaecher[0].m_cStatistik, 'F');
        EXPECT_EQ(neu->m_aFaecher[1].m_strFach, "<?>");
        EXPECT_EQ(FindKlasseZuStundentafel(neu), m_Schule.k1b);
        EXPECT_EQ(andere->m_aFaecher.size(), 1U);
    }
    int index = -1;
    EXPECT_EQ(FindStundentafelZeile("4001", index), andere);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(FindStundentafelZeile("x", index), nullptr);
    EXPECT_EQ(index, -1);
    m_Schule.k1a->SetGeloescht(true);
    EXPECT_EQ(FindKlasseZuStundentafel(&ahs), nullptr);
}

TEST_F(EStatImportTest, TeacherRecordsAreAddedOncePerId)
{
    CLe& hugo = *m_Schule.hugo;
    CLe& maier = *m_Schule.maier;
    hugo.m_strFremdschluessel = "101";
    maier.m_strFremdschluessel = "102";
    WriteStatPaare(hugo, {{0, 4711}});
    WriteStatPaare(maier, {{5, 4711}});
    hugo.m_aLbef = {CLbef{"DE", "DEBAWU  {41{1{4711{", 0, 0, 0, 0}};
    hugo.m_pAdresse = std::make_unique<CAdresse>();
    hugo.m_pAdresse->m_nNummer = 1234567890123456;
    maier.m_pAdresse = std::make_unique<CAdresse>();
    maier.m_pAdresse->m_nNummer = 1234567890123456;
    maier.m_pAdresse->m_strStrasse = "Alte Gasse";
    hugo.m_nLeFlagsB |= CLe::kWochenSollLeer;
    hugo.m_nLeFlagsC |= CLe::kEintrittLeer;
    maier.m_nLeFlagsB = static_cast<std::uint8_t>(maier.m_nLeFlagsB & ~CLe::kWochenSollLeer);
    maier.m_nWochenSoll = 12000;

    auto estat = Paket({
        {"SVN_LEHRER_REDUKTION",
         {"LR_LEHRER_REDUKTION_ID", "LR_ANZAHL_STUNDEN", "LR_BEFRISTUNG_VON", "LR_BEFRISTUNG_BIS", "LR_KOMMENTAR",
          "LR_IST_DIENSTST_REDUKTION", "LR_LEH_LEHRER_ID", "LR_RKT_REDUKTION_ID", "LR_RG_REDUKTIONSGRUND_ID"},
         {{"9000000001", "1,5", "01.08.2026", "", "Chor", "1", "101", "61", "62"},
          {"9000000002", "1.5", "", "31.07.2027", "", "0", "101", "63", ""},
          {"9000000003", "2", "", "", "", "", "999", "64", ""}}},
        {"SVN_LEHRER_FKT_AUFG",
         {"LF_LEHRER_FKT_AUFG_ID", "LF_LEH_LEHRER_ID", "LF_WL_LEHRFACH_ID", "LF_WL_LEHRER_FKT_AUFG_ID", "LF_VON", "LF_BIS"},
         {{"71", "102", "41", "72", "01.08.2026", "31.07.2027"}}},
        {"SVN_LEHRERBEFAEHIGUNG",
         {"LB_LEHRERBEFAEHIGUNG_ID", "LB_LEH_LEHRER_ID", "LB_WL_LEHRBEFAEHIGUNG_ID"},
         {{"9", "101", "4711"}, {"19", "102", "4711"}, {"29", "102", "4712"}}},
        {"SVN_LEHRFACH",
         {"LEF_LEHRFACH_ID", "LEF_WL_LEHRFACH_ID", "LEF_WL_PRUEFUNGSBEZUG_ID", "LEF_LB_LEHRERBEFAEHIGUNG_ID"},
         {{"81", "41", "1", "9"}, {"82", "42", "2", "29"}, {"83", "43", "", "77"}}},
        {"SVN_ADRESSE",
         {"ADR_ADRESSE_ID", "ADR_PLZ_STRASSE", "ADR_STRASSE", "ADR_HAUSNUMMER", "ADR_ORT", "ADR_SG_STAAT_ID"},
         {{"1234567890123456", "70173", "Königstraße", "1", "Stuttgart", ""}}},
        {"SVN_BESCHAEFT_VERH",
         {"BV_BESCHAEFT_VERH_ID", "BV_IST_STAMM_BESCHVERH", "BV_LFD_NR", "BV_IST_STUNDEN", "BV_VON", "BV_BIS",
          "BV_LEH_LEHRER_ID", "BV_WL_SCHULTYP_ID", "BV_WL_LEHRERKATEGORIE_ID", "BV_ADB_AMTSDIENSTBEZ_ID"},
         {{"501", "1", "1", "", "", "15.12.2026", "101", "1", "2", "3"},  // ended the day before
          {"502", "1", "2", "12,5", "01.09.2020", "", "101", "11", "12", "13"},
          {"503", "0", "3", "25.5", "01.09.2021", "16.12.2026", "101", "21", "22", "23"},
          {"504", "0", "1", "20", "17.12.2026", "", "102", "31", "32", "33"},  // begins the day after
          {"505", "0", "1", "20", "", "", "102", "41", "42", "43"}}},
    });
    estat->SetImportOptionen(0, 1, 0);
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        estat->ImportReduktionen();
        estat->ImportFunktionen();
        estat->ImportLehrbefaehigungen();
        estat->ImportAdressen();
        estat->ImportBeschaeftigung();

        ASSERT_NE(hugo.m_pReduktionen, nullptr);
        const auto& reduktionen = hugo.m_pReduktionen->m_aEintraege;
        ASSERT_EQ(reduktionen.size(), 2U);
        EXPECT_EQ(reduktionen[0].m_nNummer, 9000000001);
        EXPECT_EQ(reduktionen[0].m_nWert, 100);  // read up to the comma
        EXPECT_EQ(reduktionen[0].m_strText1, "61");
        EXPECT_EQ(reduktionen[0].m_strText2, "62");
        EXPECT_EQ(reduktionen[0].m_Von.GetYmd(), 20260801);
        EXPECT_TRUE(reduktionen[0].m_Bis.IsEmpty());
        EXPECT_EQ(reduktionen[0].m_strText3, "Chor");
        EXPECT_EQ(reduktionen[0].m_strText4, "D");
        EXPECT_EQ(reduktionen[1].m_nWert, 150);
        EXPECT_EQ(reduktionen[1].m_strText4, "");
        EXPECT_EQ(reduktionen[1].m_Bis.GetYmd(), 20270731);
        EXPECT_EQ(maier.m_pReduktionen, nullptr);

        ASSERT_NE(maier.m_pFunktionen, nullptr);
        ASSERT_EQ(maier.m_pFunktionen->m_aEintraege.size(), 1U);
        const CLeListenEintrag& funktion = maier.m_pFunktionen->m_aEintraege[0];
        EXPECT_EQ(funktion.m_nNummer, 71);
        EXPECT_EQ(funktion.m_strText1, "72");
        EXPECT_EQ(funktion.m_strText2, "41");
        EXPECT_EQ(funktion.m_Von.GetYmd(), 20260801);

        EXPECT_EQ(Paare(hugo), (CStatPaarListe{{9, 4711}}));
        EXPECT_EQ(Paare(maier), (CStatPaarListe{{5, 4711}, {29, 4712}}));
        // The entry of equal subject, exam and type takes the id; another
        // one is created with the option.
        ASSERT_EQ(hugo.m_aLbef.size(), 1U);
        EXPECT_EQ(hugo.m_aLbef[0].m_nNummer, 81);
        ASSERT_EQ(maier.m_aLbef.size(), 1U);
        const CLbef& neu = maier.m_aLbef[0];
        EXPECT_EQ(neu.m_strFach, "--");
        EXPECT_EQ(GetKlammerFeld(neu.m_strText, 1), "42");
        EXPECT_EQ(GetKlammerFeld(neu.m_strText, 2), "2");
        EXPECT_EQ(GetKlammerFeld(neu.m_strText, 3), "4712");
        EXPECT_EQ(neu.m_nFlags, CLbef::kVonLeer | CLbef::kBisLeer);
        EXPECT_EQ(neu.m_nNummer, 82);

        EXPECT_EQ(*hugo.m_pAdresse, (CAdresse{1234567890123456, "70173", "Königstraße", "1", "Stuttgart", "118"}));
        EXPECT_EQ(maier.m_pAdresse->m_strOrt, "");

        // The last valid row sets the fields; the first with hours and date
        // gives them.
        EXPECT_EQ(GetKlammerFeld(hugo.m_strFremddaten, 10), "503");
        EXPECT_EQ(GetKlammerFeld(hugo.m_strFremddaten, 12), "21");
        EXPECT_EQ(GetKlammerFeld(hugo.m_strFremddaten, 9), "22");
        EXPECT_EQ(GetKlammerFeld(hugo.m_strFremddaten, 4), "23");
        EXPECT_EQ(GetKlammerFeld(hugo.m_strFremddaten, 5), "0");
        EXPECT_EQ(GetKlammerFeld(hugo.m_strFremddaten, 6), "3");
        EXPECT_EQ(hugo.m_nWochenSoll, 12000);
        EXPECT_EQ(hugo.m_nLeFlagsB & CLe::kWochenSollLeer, 0);
        EXPECT_EQ(hugo.m_Eintritt.GetYmd(), 20200901);
        EXPECT_EQ(hugo.m_nLeFlagsC & CLe::kEintrittLeer, 0);
        EXPECT_EQ(GetKlammerFeld(maier.m_strFremddaten, 10), "505");
        EXPECT_EQ(maier.m_nWochenSoll, 12000);  // set before
    }
}

TEST_F(EStatImportTest, TeachingQualificationsAreCreatedOnlyWithTheOption)
{
    m_Schule.hugo->m_strFremdschluessel = "101";
    auto estat = Paket({
        {"SVN_LEHRERBEFAEHIGUNG", {"LB_LEHRERBEFAEHIGUNG_ID", "LB_LEH_LEHRER_ID", "LB_WL_LEHRBEFAEHIGUNG_ID"}, {{"9", "101", "4711"}}},
        {"SVN_LEHRFACH",
         {"LEF_LEHRFACH_ID", "LEF_WL_LEHRFACH_ID", "LEF_WL_PRUEFUNGSBEZUG_ID", "LEF_LB_LEHRERBEFAEHIGUNG_ID"},
         {{"81", "41", "1", "9"}}},
    });
    estat->ImportLehrbefaehigungen();
    EXPECT_TRUE(m_Schule.hugo->m_aLbef.empty());
    EXPECT_EQ(Paare(*m_Schule.hugo), (CStatPaarListe{{9, 4711}}));
}

TEST_F(EStatImportTest, ValuePackageStoresStationAndOfficeAndMatchesEveryKind)
{
    m_Schule.hugo->m_strFremdschluessel = "101";  // linked already
    m_Schule.k1a->m_strFremdschluessel = "201";
    m_Schule.hugo->m_strLangname = "Hugo";
    CStTafel& ahs = *m_Schule.ahs;
    ahs.m_aFaecher = {SttZeile("DE")};
    m_Schule.k1a->m_pStTafel = &ahs;
    auto estat = Paket(
        {
            {"SVN_SCHULSTELLE", {"SST_SCHULSTELLEN_ID", "SST_DST_DIENSTSTELLE_ID"}, {{"11", "7654321"}, {"12", "1234567"}}},
            {"SVN_DIENSTSTELLE", {"DST_DIENSTSTELLE_ID", "DST_SCHLUESSEL"}, {{"7654321", "04100001"}, {"1234567", "04100002"}}},
            {"SVN_ZUORD_UFACH_SZWEIG", {"US_UF_UNTERRICHTSFACH_ID", "US_SZW_SCHULZWEIG_ID"}, {{"21", "900"}, {"22", "901"}}},
            {"SVN_LEHRER",
             {"LEH_LEHRER_ID", "LEH_LEHRER_SVSW_ID", "LEH_NACHNAME", "LEH_PERSONALNUMMER", "LEH_KUERZEL", "LEH_ADR_ADRESSE_ID"},
             {{"101", "", "Hugo", "4711", "", "9876543210987654"}, {"102", "Maier", "Neu", "", "", ""}, {"103", "", "Ganz", "", "GA", ""}}},
            {"SVN_SD_UNTERRICHTSFACH", {"UF_UNTERRICHTSFACH_ID", "UF_KUERZEL"}, {{"21", "CH"}, {"22", "PH"}}},
            {"SVN_KLASSE", {"KL_KLASSE_ID", "KL_BEZEICHNUNG", "KL_JAHRGANGSTUFE"}, {{"201", "1a", "5"}, {"202", "9z", "9"}}},
            {"SVN_SCHUELER", {"SCH_SCHUELER_ID", "SCH_NACHNAME", "SCH_GEBURTSDATUM", "SCH_KL_KLASSE_ID"},
             {{"301", "Alt", "05.06.2012", "201"}}},
            {"SVN_KLASSE_STUNDENTAFEL",
             {"KST_KLASSE_STUNDENTAFEL_ID", "KST_KL_KLASSE_ID", "KST_UFACH_SCHULE", "KST_SOLL_STUNDEN_SCHULE"},
             {{"201001", "201", "DE", "3"}}},
            {"SVN_ADRESSE", {"ADR_ADRESSE_ID", "ADR_STRASSE", "ADR_ORT"}, {{"9876543210987654", "Weg 1", "Ulm"}}},
        },
        "svn_estat_01234567.xml");
    estat->SetSchulzweig(900);
    estat->SetImportOptionen(0, 0, 1);
    std::vector<std::string> info;
    estat->SetInfo([&info](std::string_view text) { info.emplace_back(text); });
    std::vector<std::vector<std::string>> gezeigt;
    estat->SetAbgleich([&](const std::vector<CDatenabgleichEintrag*>& eintraege) {
        std::vector<std::string> schluessel;
        for (CDatenabgleichEintrag* eintrag : eintraege) {
            schluessel.push_back(eintrag->m_strKey + (eintrag->m_pElement != nullptr ? "=" + eintrag->m_pElement->m_strName : ""));
            // Every unlinked teacher, subject and class is to be created.
            if (eintrag->m_pElement == nullptr) eintrag->m_bChecked = 1;
        }
        gezeigt.push_back(schluessel);
        return true;
    });

    EXPECT_EQ(estat->ImportWertepaket(), 0);

    // Two stations: the one of the office in the file name.
    const CIniDatei ini(m_Basis / "estat" / "estat.ini");
    EXPECT_EQ(ini.GetString("Schule", "SST_SCHULSTELLEN_ID"), "12");
    EXPECT_EQ(ini.GetString("Schule", "DST_DIENSTSTELLE_ID"), "1234567");
    EXPECT_EQ(ini.GetString("Schule", "DIENSTSTELLE"), "04100002");
    EXPECT_EQ(GetEStatDaten().m_strDienststelle, "04100002");
    EXPECT_EQ(info, (std::vector<std::string>{"Lehrer einlesen", "Fächer einlesen", "Klassen einlesen",
                                              "Schüler einlesen", "Klassenstundentafeln einlesen"}));
    // Subjects of other branches never reach the dialog.
    ASSERT_EQ(gezeigt.size(), 4U);
    EXPECT_EQ(gezeigt[0], (std::vector<std::string>{"101=Hugo", "102", "103"}));
    EXPECT_EQ(gezeigt[1], (std::vector<std::string>{"21"}));
    EXPECT_EQ(gezeigt[2], (std::vector<std::string>{"201=1a", "202"}));
    EXPECT_EQ(gezeigt[3], (std::vector<std::string>{"301"}));

    // The linked teacher took its record over, its address came after.
    EXPECT_EQ(m_Schule.hugo->m_strPersonalNr, "4711");
    ASSERT_NE(m_Schule.hugo->m_pAdresse, nullptr);
    EXPECT_EQ(m_Schule.hugo->m_pAdresse->m_strOrt, "Ulm");
    // A used short name gives the id; new classes and students are named
    // by their id.
    CElListe& lehrer = Liste('L');
    ASSERT_NE(lehrer.FindByKey("102", 0), nullptr);
    EXPECT_EQ(lehrer.FindByKey("102", 0)->m_strName, "102");
    ASSERT_NE(lehrer.FindByKey("103", 0), nullptr);
    EXPECT_EQ(lehrer.FindByKey("103", 0)->m_strName, "GA");
    ASSERT_NE(Liste('F').FindByKey("21", 0), nullptr);
    EXPECT_EQ(Liste('F').FindByKey("21", 0)->m_strName, "CH");
    EXPECT_EQ(Liste('F').FindByKey("22", 0), nullptr);
    ASSERT_NE(Liste('K').FindByKey("202", 0), nullptr);
    EXPECT_EQ(Liste('K').FindByKey("202", 0)->m_strName, "202");
    EXPECT_EQ(m_Schule.k1a->m_nJahrgang, 5);
    auto* student = dynamic_cast<CStudent*>(Liste('T').FindByKey("301", 0));
    ASSERT_NE(student, nullptr);
    EXPECT_EQ(student->m_strName, "301");
    EXPECT_NE(student->m_nStudentFlags & CStudent::kExtern, 0);
    EXPECT_TRUE(fs::exists(m_Basis / "estat" / "Studenten.dat"));
    // The curriculum row found its line.
    EXPECT_EQ(ahs.m_aFaecher[0].m_aStatistik[kSttEStatWert], 201001);
    EXPECT_GT(g_nGeaendert, 0);
}

TEST_F(EStatImportTest, ClassesOnlyLinkNothingAndTakeNothingOver)
{
    m_Schule.k1a->m_strFremdschluessel = "201";
    m_Schule.k1a->m_nJahrgang = 1;
    auto estat = Paket({{"SVN_KLASSE", {"KL_KLASSE_ID", "KL_BEZEICHNUNG", "KL_JAHRGANGSTUFE"},
                         {{"201", "1a", "5"}, {"202", "1b", "6"}, {"203", "7c", "7"}}}});
    std::vector<const CElement*> gelesen;
    estat->SetAbgleich([&](const std::vector<CDatenabgleichEintrag*>& eintraege) {
        for (CDatenabgleichEintrag* eintrag : eintraege) gelesen.push_back(eintrag->m_pElement);
        // The dialog's own matching links by name; the user links 1a by
        // hand and marks 7c for creation.
        CDatenabgleich abgleich(eintraege);
        abgleich.AutoAbgleich();
        eintraege[0]->m_pElement = m_Schule.k1a;
        eintraege[2]->m_bChecked = 1;
        return true;
    });
    CEStatAbgleichListe liste;
    EXPECT_EQ(estat->ImportAbgleich(kImExKlasse, 0, liste, 1), 0);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(gelesen, (std::vector<const CElement*>{nullptr, nullptr, nullptr}));
    EXPECT_EQ(m_Schule.k1a->m_nJahrgang, 1);
    EXPECT_EQ(m_Schule.k1b->m_strFremdschluessel, "202");  // linked by the dialog
    EXPECT_NE(m_Schule.k1b->m_nJahrgang, 6);
    ASSERT_NE(Liste('K').FindByKey("203", 0), nullptr);
    EXPECT_EQ(Liste('K').FindByKey("203", 0)->m_strName, "203");
}

TEST_F(EStatImportTest, ACancelledTeacherMatchingTakesNothingOver)
{
    m_Schule.hugo->m_strFremdschluessel = "101";
    auto estat = Paket({
        {"SVN_LEHRER", {"LEH_LEHRER_ID", "LEH_PERSONALNUMMER"}, {{"101", "4711"}}},
        {"SVN_BESCHAEFT_VERH", {"BV_BESCHAEFT_VERH_ID", "BV_LEH_LEHRER_ID"}, {{"501", "101"}}},
        {"SVN_SCHUELER", {"SCH_SCHUELER_ID", "SCH_NACHNAME"}, {{"301", "Alt"}}},
    });
    estat->SetAbgleich([](const std::vector<CDatenabgleichEintrag*>&) { return false; });
    CEStatAbgleichListe liste;
    EXPECT_EQ(estat->ImportAbgleich(kImExLehrer, 0, liste, 0), 0);
    EXPECT_EQ(m_Schule.hugo->m_strPersonalNr, "");
    EXPECT_EQ(GetKlammerFeld(m_Schule.hugo->m_strFremddaten, 10), "");
    // The external students are written even so.
    EXPECT_EQ(estat->ImportAbgleich(kImExStudent, 0, liste, 0), 0);
    EXPECT_EQ(Liste('T').FindByKey("301", 0), nullptr);
    EXPECT_TRUE(fs::exists(m_Basis / "estat" / "Studenten.dat"));
    // A kind the package lacks reads nothing.
    EXPECT_EQ(estat->ImportAbgleich(kImExKlasse, 0, liste, 0), 0);
    EXPECT_TRUE(liste.empty());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(EStatImportTest, CorrectionPackageAppliesIdChangesClassesLastAndListsTheRest)
{
    m_Schule.k1a->m_strFremdschluessel = "-1";
    m_Schule.hugo->m_strFremdschluessel = "101";
    m_Schule.ahs->m_aFaecher = {SttZeile("DE", -1)};
    m_Schule.k1a->m_pStTafel = m_Schule.ahs;
    const std::vector<std::string> korrekturSpalten = {"KRR_TABELLENNAME", "KRR_DATENSATZ_ID", "KRR_ATTRIBUT_BEZEICHNUNG",
                                                       "KRR_WERT_ALT", "KRR_WERT_NEU", "KRR_ERC_CODE_ID"};
    const std::vector<std::string> fehlerSpalten = {"ERR_TABELLENNAME", "ERR_DATENSATZ_ID", "ERR_ATTRIBUT_BEZEICHNUNG",
                                                    "ERR_ERC_CODE_ID", "ERR_BEMERKUNG"};
    const PaketTabelle korrekturen{"SVN_KORREKTUR",
                              korrekturSpalten,
                              {{"SVN_KLASSE", "-1", "KL_KLASSE_ID", "-1", "801", "3072"},
                               {"SVN_KLASSE_STUNDENTAFEL", "-1001", "KST_KLASSE_STUNDENTAFEL_ID", "-1001", "5501", "3072"},
                               {"SVN_KLASSE", "-1", "KL_BEZEICHNUNG", "", "", "1"}}};
    const PaketTabelle fehler{"SVN_FEHLER",
                         fehlerSpalten,
                         {{"SVN_KLASSE", "801", "KL_JAHRGANGSTUFE", "4999", "Stufe fehlt"},
                          {"SVN_LEHRER", "101", "LEH_NACHNAME", "5000", ""},
                          {"SVN_FREMDSPRACHENFOLGE", "7", "", "17", ""}}};
    std::vector<std::unique_ptr<CDiagItemList>> fenster;
    const EStatDiagOeffner vorher = SetEStatDiagOeffner([&fenster](std::unique_ptr<CDiagItemList>& liste, bool export_) {
        EXPECT_FALSE(export_);
        fenster.push_back(std::move(liste));
    });
    struct Meldung {
        int art;
        int nummer;
        std::string tabelle;
        std::string feld;
        const CElement* element;
        std::string bemerkung;
        bool operator==(const Meldung&) const = default;
    };
    const auto zeilen = [&fenster] {
        std::vector<Meldung> z;
        for (std::size_t i = 0; i < fenster.back()->size(); ++i) {
            const auto* e = dynamic_cast<const CEStatKorrekturEintrag*>(fenster.back()->At(i));
            z.push_back({e->m_nArt, e->m_nWert, e->m_strTabelle, e->m_strFeld, e->m_pElement, e->m_strBemerkung});
        }
        return z;
    };

    auto estat = Paket({korrekturen, fehler});
    std::vector<std::string> info;
    estat->SetInfo([&info](std::string_view text) { info.emplace_back(text); });
    EXPECT_EQ(estat->ImportKorrekturpaket(), 0);
    EXPECT_EQ(info, (std::vector<std::string>{"Übernahme der Korrekturen", "Einlesen der Fehlertabelle"}));
    // The curriculum row was found by the class's old id before the class
    // changed.
    EXPECT_EQ(m_Schule.k1a->m_strFremdschluessel, "801");
    EXPECT_EQ(m_Schule.ahs->m_aFaecher[0].m_aStatistik[kSttEStatWert], 5501);
    ASSERT_EQ(fenster.size(), 1U);
    EXPECT_EQ(zeilen(), (std::vector<Meldung>{{1, 1, "SVN_KLASSE", "KL_BEZEICHNUNG", nullptr, ""},
                                            {2, 4999, "SVN_KLASSE", "KL_JAHRGANGSTUFE", m_Schule.k1a, "Stufe fehlt"},
                                            {3, 5000, "SVN_LEHRER", "LEH_NACHNAME", m_Schule.hugo, ""},
                                            {2 + 128, 17, "SVN_FREMDSPRACHENFOLGE", "", nullptr, ""}}));

    {
        SCOPED_TRACE("error 3000 blocks every correction");
        PaketTabelle gesperrt = fehler;
        gesperrt.zeilen.push_back({"SVN_SCHULE", "", "", "3000", ""});
        PaketTabelle zurueck = korrekturen;
        zurueck.zeilen[0] = {"SVN_KLASSE", "801", "KL_KLASSE_ID", "801", "802", "3072"};
        auto zweites = Paket({zurueck, gesperrt}, "gesperrt.xml");
        EXPECT_EQ(zweites->ImportKorrekturpaket(), 0);
        EXPECT_EQ(m_Schule.k1a->m_strFremdschluessel, "801");
        ASSERT_EQ(fenster.size(), 2U);
        EXPECT_EQ(fenster.back()->size(), 4U);  // the errors only
    }
    {
        SCOPED_TRACE("no correction table: the errors without elements");
        auto drittes = Paket({fehler}, "ohne.xml");
        EXPECT_EQ(drittes->ImportKorrekturpaket(), 0);
        ASSERT_EQ(fenster.size(), 3U);
        EXPECT_EQ(zeilen()[0].element, nullptr);
    }
    {
        SCOPED_TRACE("nothing to list opens no window");
        auto viertes = Paket({PaketTabelle{"SVN_KORREKTUR", korrekturSpalten, {}}}, "leer.xml");
        EXPECT_EQ(viertes->ImportKorrekturpaket(), 0);
        EXPECT_EQ(fenster.size(), 3U);
    }
    SetEStatDiagOeffner(vorher);
}
