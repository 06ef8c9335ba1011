// The E-Stat export of lessons and class curricula: the teaching elements
// of the coupling lines with their class and teacher assignments, the
// weeks and hours of a subject group, the students with their course
// choices, and the class-curriculum rows with their numbering, cells and
// checks.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "base/happ.h"
#include "base/inidatei.h"
#include "input/sttafelzeilen.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/estat/xmltabelle.h"
#include "model/schuljahr.h"
#include "model/student.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "planning/diagitem.h"
#include "support/anwendung_testplattform.h"
#include "support/estatkatalog.h"
#include "support/estatpaket.h"
#include "support/estatschuljahr.h"
#include "support/estattabellen.h"
#include "support/estattestordner.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

using Zeilen = std::vector<std::vector<std::string>>;

// (check number, element, further object) of every entry.
std::vector<std::tuple<int, std::string, std::string>> Pruefungen(CImExEStat& estat)
{
    std::vector<std::tuple<int, std::string, std::string>> liste;
    const CDiagItemList& diag = estat.GetDiagListe();
    for (std::size_t i = 0; i < diag.size(); ++i) {
        const auto* eintrag = dynamic_cast<const CEStatExportEintrag*>(diag.At(i));
        liste.emplace_back(eintrag->Pruefung(), eintrag->m_pElement != nullptr ? eintrag->m_pElement->m_strName : "",
                           eintrag->ZweitName());
    }
    return liste;
}

CSttFach Zeile(const std::string& fach, int stunden, char art, int lehrbereich, int katalog, int form = 0)
{
    CSttFach zeile;
    zeile.m_strFach = fach;
    zeile.m_nWochenMin = static_cast<std::uint8_t>(stunden);
    zeile.m_nFlags = 0;
    zeile.m_cStatistik = art;
    zeile.m_aStatistik[kSttEStatL] = lehrbereich;
    zeile.m_aStatistik[kSttEStatNummer] = katalog;
    zeile.m_aStatistik[kSttEStatViert] = form;
    return zeile;
}

}  // namespace

class EStatUnterrichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        EStatTestOrdner(m_App, m_Basis);
        std::ofstream(m_Basis / "paket.xml") << "<data/>";
        CIniDatei(m_Basis / "estat" / "estat.ini").WriteString("xml", "importfile", (m_Basis / "paket.xml").string());
        GetEStatDaten().Reset();
        estatkatalog::Fuellen();
        EStatSchuljahr(38);
        const char* ids[] = {"-1", "-2", "-3"};
        CKla* klassen[] = {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a};
        for (int i = 0; i < 3; ++i) klassen[i]->m_strFremdschluessel = ids[i];
        m_Schule.hugo->m_strFremdschluessel = "101";
        m_Schule.schmidt->m_strFremdschluessel = "103";
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        GetEStatDaten().Reset();
        EStatSchuljahrZurueck();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    [[nodiscard]] CImExEStat Export() const { return CImExEStat('E', m_Basis / "export.xml"); }

    fs::path m_Basis = testenv::FreshDir("estatunterricht");
    CHApp m_App{AnwendungTestPlattform(m_Basis / "app")};
};

TEST_F(EStatUnterrichtTest, WeeksAndHoursOfASubjectGroup)
{
    using koppschule::NeuerUnt;
    struct Fall {
        const char* name;
        int w;                // weeks setting
        int jahr;             // weeks of the school year (0: none)
        std::vector<CUnt*> unt;
        int wochen;
        std::string stunden;
    };
    CUnt& gruppe = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}}});
    gruppe.m_pGru = m_Schule.wpf;
    m_Schule.wpf->m_nFaktor = 50000;
    CUnt& halb = NeuerUnt(2, {{m_Schule.de, {m_Schule.k1a}}}, 3);
    halb.m_nFlags |= CUnt::kHalbeStunde;
    CUnt& haelfte = NeuerUnt(3, {{m_Schule.de, {m_Schule.k1a}}}, 2);
    haelfte.m_strText1 = "=19";
    CUnt& block = NeuerUnt(4, {{m_Schule.de, {m_Schule.k1a}}});
    block.m_strText1 = "=12 Block";
    CUnt& null = NeuerUnt(5, {{m_Schule.de, {m_Schule.k1a}}});
    null.m_strText1 = "=0 Block";
    CUnt& buchstabe = NeuerUnt(6, {{m_Schule.de, {m_Schule.k1a}}});
    buchstabe.m_strText1 = "=x";
    const std::vector<Fall> faelle = {
        {"group factor 0.5", 38, 38, {&gruppe}, 19, "1.0"},
        {"half hour", 38, 38, {&halb}, 38, "2.5"},
        {"plus two hours over half the weeks", 38, 38, {&halb, &haelfte}, 38, "3.5"},
        {"weeks of the lesson text", 38, 38, {&block}, 12, "1.0"},
        {"=0 keeps the weeks", 19, 38, {&null}, 19, "1.0"},
        {"= and a letter keeps them", 19, 38, {&buchstabe}, 19, "1.0"},
        {"no weeks setting", 0, 38, {&halb}, 38, "2.5"},
        {"school year of no weeks", 19, 0, {&halb}, 38, "2.5"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TheSchuljahr().m_nSchulwochen = static_cast<std::uint16_t>(fall.jahr);
        CEStatKlassen klassen({m_Schule.k1a});
        CEStatFaecher faecher(m_Schule.de, &klassen);
        for (CUnt* unt : fall.unt) faecher.AddUnt(std::make_unique<CEStatGruppenEintrag>(unt, 0, 0));
        int wochen = -1;
        int stunden = -1;
        faecher.BerechneStunden(fall.w, wochen, stunden);
        EXPECT_EQ(wochen, fall.wochen);
        EXPECT_EQ(EStatZehntel(stunden * 0.00001), fall.stunden);
    }
}

TEST_F(EStatUnterrichtTest, TeachingElementsClassRowsAndCurriculumRows)
{
    using koppschule::NeuerUnt;
    CStTafel& tafel = *m_Schule.ahs;
    tafel.m_strName = "AHS";
    tafel.m_aFaecher = {Zeile("DE", 3, 'F', 1, 500), Zeile("MA", 2, 'B', 0, 600), Zeile("SP", 2, 'S', 2, 7, 0),
                        Zeile("KU", 1, 0, 0, 0)};
    tafel.m_aFaecher[0].m_nFlagI = 1;  // 2.5 hours
    m_Schule.k1b->m_pStTafel = &tafel;
    m_Schule.k2a->m_pStTafel = &tafel;
    m_Schule.k1b->m_nJahrgang = 1;
    m_Schule.k1b->m_nKlaFlagsB = static_cast<std::uint8_t>(m_Schule.k1b->m_nKlaFlagsB & ~CKla::kJahrgangLeer);
    m_Schule.k1b->m_strFremddaten = "DEBAWU  {1{20{";

    NeuerUnt(1, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo}});
    NeuerUnt(2, {{m_Schule.de, {m_Schule.k2a}, m_Schule.maier}, {m_Schule.ma, {m_Schule.k2a}, m_Schule.schmidt}});
    NeuerUnt(3, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}});
    NeuerUnt(4, {{m_Schule.de, {m_Schule.k1b, m_Schule.k1a}, m_Schule.schmidt}});
    NeuerUnt(5, {{m_Schule.sp, {m_Schule.k1b}, m_Schule.hugo}, {m_Schule.sp, {m_Schule.k1b}, m_Schule.schmidt}});

    CImExEStat estat = Export();
    ASSERT_EQ(estat.CreateDokument(), 0);
    ASSERT_EQ(estat.VorbereitungUnterricht(), 0);
    ASSERT_EQ(estat.ExportUnterricht(), 0);
    pugi::xml_document* dokument = estat.GetDokument();
    const Zeilen elemente = EStatTabellenZeilen(dokument, "SVN_UNTERRICHTSELEMENT");
    ASSERT_EQ(elemente.size(), 5U);
    const std::vector<std::string> namen = {elemente[0][2], elemente[1][2], elemente[2][2], elemente[3][2], elemente[4][2]};
    EXPECT_EQ(namen, (std::vector<std::string>{"1b_DE_1", "1b_SP_2", "2a_DE_1", "2a_MA_2", "1a_DE_1"}));
    EXPECT_EQ(elemente[0], (std::vector<std::string>{"-1", "", "1b_DE_1", "1", "38", "1.0", "07.09.2026", "28.05.2027", ""}));
    EXPECT_EQ(elemente[4][5], "2.0");  // lessons 3 and 4 in one element

    EXPECT_EQ(EStatTabellenZeilen(dokument, "SVN_ZUORD_KLASSE_UELEMENT"),
              (Zeilen{{"-1", "-2", "-1", "-1002"},
                      {"-2", "-2", "-2", "-2002"},
                      {"-3", "-3", "-3", "-3003"},
                      {"-4", "-3", "-4", "-4003"},
                      {"-5", "-1", "-5", ""},
                      {"-6", "-2", "-5", "-1002"}}));
    // Line 5's two teachers; lesson 2's teacher without id is left out.
    EXPECT_EQ(EStatTabellenZeilen(dokument, "SVN_ZUORD_LEHRER_UELEMENT"),
              (Zeilen{{"-1", "101", "-1"}, {"-2", "101", "-2"}, {"-3", "103", "-2"}, {"-4", "103", "-4"},
                      {"-5", "101", "-5"}, {"-6", "103", "-5"}}));

    ASSERT_EQ(estat.ExportKlassenstundentafeln(), 0);
    // Class 2a's MA line was numbered -4 by the lesson export; the lines no
    // teaching element used get the next serials here, class 1b first.
    EXPECT_EQ(EStatTabellenZeilen(dokument, "SVN_KLASSE_STUNDENTAFEL"),
              (Zeilen{{"-1002", "-2", "500", "", "", "1", "DE", "2.5", "", "0", "2"},
                      {"-5002", "-2", "", "600", "", "0", "MA", "2", "", "1", "0"},
                      {"-2002", "-2", "", "", "-1", "2", "SP", "2", "", "2", "1"},
                      {"-3003", "-3", "500", "", "", "1", "DE", "2.5", "", "0", "1"},
                      {"-4003", "-3", "", "600", "", "0", "MA", "2", "", "1", "1"},
                      {"-6003", "-3", "", "", "-2", "2", "SP", "2", "", "2", "0"}}));
    EXPECT_EQ(EStatTabellenZeilen(dokument, "SVN_KLASSE_STT_UKATEGORIE"),
              (Zeilen{{"-1", "1", "0", "7", "30", "-2"}, {"-2", "2", "0", "7", "", "-3"}}));
    // The shared curriculum's lines keep the first class's serials.
    EXPECT_EQ(tafel.m_aFaecher[0].m_aStatistik[kSttEStatWert], -1);
    EXPECT_EQ(tafel.m_aFaecher[1].m_aStatistik[kSttEStatWert], -4);
    EXPECT_EQ(tafel.m_aFaecher[2].m_aStatistik[kSttEStatWert], -2);
    EXPECT_EQ(tafel.m_aFaecher[3].m_aStatistik[kSttEStatWert], 0);
    EXPECT_EQ(estat.GetSttZeilen(m_Schule.k1b), nullptr);

    const auto pruefungen = Pruefungen(estat);
    const auto hat = [&](int nummer, const std::string& element, const std::string& zweit = "") {
        return std::ranges::find(pruefungen, std::tuple<int, std::string, std::string>{nummer, element, zweit}) !=
               pruefungen.end();
    };
    EXPECT_TRUE(hat(7, "Maier"));
    EXPECT_TRUE(hat(5, "1a"));
    EXPECT_TRUE(hat(9, "1b", "MA"));
    EXPECT_TRUE(hat(45, "1b", "SP"));
    EXPECT_FALSE(hat(50, "2a", "MA"));
    EXPECT_TRUE(hat(19, "2a"));
    EXPECT_TRUE(hat(38, "1b"));
    EXPECT_TRUE(hat(36, "1b"));
    EXPECT_FALSE(hat(53, "1b", "DE"));
}

TEST_F(EStatUnterrichtTest, StudentsAndCourseChoicesOfTeachingElements)
{
    using koppschule::NeuerUnt;
    CStTafel& tafel = *m_Schule.ahs;
    tafel.m_aFaecher = {Zeile("DE", 3, 'F', 1, 500), Zeile("*", 2, 'B', 1, 600)};
    m_Schule.k1b->m_pStTafel = &tafel;
    m_Schule.k1b->m_nKlaFlagsC |= CKla::kProfilKlasse;
    m_Schule.sp->m_strName = "SP3";
    const auto student = [](const char* name, const char* id, CKla* kla, bool gefunden) {
        auto* s = static_cast<CStudent*>(fixture::NeuesElement('T', name));
        s->m_strFremdschluessel = id;
        s->m_pKlasse = kla;
        if (gefunden) s->m_nStudentFlags |= CStudent::kImEStatGefunden;
        return s;
    };
    CStudent* anna = student("Anna", "9001", m_Schule.k1b, true);
    CStudent* bert = student("Bert", "9002", m_Schule.k1b, false);
    CStudent* carl = student("Carl", "9003", nullptr, true);
    CStudent* dora = student("Dora", "", m_Schule.k1b, true);
    CStudent* eva = student("Eva", "9005", m_Schule.k1b, true);  // listed without a choice
    student("Fritz", "9006", m_Schule.k2a, true);
    CStudent* gina = student("Gina", "9007", m_Schule.k1b, true);

    const auto kurs = [](CUnt& unt, CFa* fach, std::initializer_list<std::pair<CStudent*, const char*>> wahlen) {
        unt.SetSchuelerListe(1);
        for (const auto& [s, pruefung] : wahlen) {
            unt.m_pSchueler->m_apStudenten.push_back(s);
            if (pruefung == nullptr) continue;
            CWal* wahl = s->AddKursWahl(&unt, fach, 0x40);
            ASSERT_NE(wahl, nullptr);
            wahl->m_strText = pruefung;
        }
    };
    kurs(NeuerUnt(10, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.hugo}}), m_Schule.ma,
         {{anna, "sM"}, {bert, ""}, {carl, ""}, {dora, ""}, {eva, nullptr}});
    kurs(NeuerUnt(11, {{m_Schule.sp, {m_Schule.k1b}, m_Schule.hugo}}), m_Schule.sp, {{anna, ""}, {gina, ""}});
    NeuerUnt(12, {{m_Schule.de, {m_Schule.k2a}, m_Schule.hugo}});

    CImExEStat estat = Export();
    ASSERT_EQ(estat.CreateDokument(), 0);
    estat.VorbereitungUnterricht();
    ASSERT_EQ(estat.ExportUnterricht(), 0);
    pugi::xml_document* dokument = estat.GetDokument();
    // Both courses map to the "*" line: Anna's second choice collides.
    EXPECT_EQ(EStatTabellenZeilen(dokument, "SVN_SCHUELER_KURSWAHL"),
              (Zeilen{{"-1", "9001", "1", "1", "1", "-1002"}, {"-2", "9007", "0", "0", "3", "-1002"}}));
    EXPECT_EQ(EStatTabellenZeilen(dokument, "SVN_ZUORD_SCHUELER_UELMENT"),
              (Zeilen{{"-1", "9001", "-1"}, {"-2", "9003", "-1"}, {"-3", "9001", "-2"}, {"-4", "9007", "-2"},
                      {"-5", "9006", "-3"}}));
    const auto pruefungen = Pruefungen(estat);
    using P = std::tuple<int, std::string, std::string>;
    EXPECT_EQ(std::ranges::count(pruefungen, P{55, "Bert", ""}), 1);
    EXPECT_EQ(std::ranges::count(pruefungen, P{32, "Carl", ""}), 1);
    EXPECT_EQ(std::ranges::count(pruefungen, P{54, "Anna", "SP3"}), 1);
    EXPECT_EQ(std::ranges::count(pruefungen, P{5, "2a", ""}), 1);

    // Without students: no student assignments.
    CImExEStat ohne = Export();
    ASSERT_EQ(ohne.CreateDokument(), 0);
    ohne.SetMitStudenten(0);
    ohne.VorbereitungUnterricht();
    ASSERT_EQ(ohne.ExportUnterricht(), 0);
    EXPECT_TRUE(EStatTabellenZeilen(ohne.GetDokument(), "SVN_ZUORD_SCHUELER_UELMENT").empty());
    EXPECT_EQ(EStatTabellenZeilen(ohne.GetDokument(), "SVN_SCHUELER_KURSWAHL").size(), 2U);
}

TEST_F(EStatUnterrichtTest, AValuePackageThatIsNotNamedOrUnreadableStopsTheStep)
{
    CImExEStat estat = Export();
    ASSERT_EQ(estat.CreateDokument(), 0);
    CIniDatei ini(m_Basis / "estat" / "estat.ini");
    ini.WriteString("xml", "importfile", (m_Basis / "fehlt.xml").string());
    EXPECT_EQ(estat.ExportUnterricht(), -1);
    ini.WriteString("xml", "importfile", "");
    EXPECT_EQ(estat.ExportUnterricht(), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("konnten nicht geladen"), std::string::npos);
    EXPECT_NE(testenv::Meldungen().boxes[1].text.find("nicht mehr gefunden"), std::string::npos);
    EXPECT_TRUE(EStatTabellenZeilen(estat.GetDokument(), "SVN_UNTERRICHTSELEMENT").empty());
}

TEST_F(EStatUnterrichtTest, ACorrectionPackageGivesTheExportedRecordsTheirPermanentIds)
{
    using koppschule::NeuerUnt;
    CStTafel& tafel = *m_Schule.ahs;
    tafel.m_aFaecher = {Zeile("DE", 3, 'F', 1, 500), Zeile("MA", 2, 'B', 0, 600)};
    m_Schule.k1b->m_pStTafel = &tafel;
    m_Schule.k2a->m_pStTafel = &tafel;
    m_Schule.hugo->m_strFremdschluessel = "-5";
    auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', "-9"));
    student->m_strFremdschluessel = "-9";
    NeuerUnt(1, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo}});
    NeuerUnt(2, {{m_Schule.ma, {m_Schule.k2a}, m_Schule.schmidt}});

    CImExEStat estat = Export();
    ASSERT_EQ(estat.CreateDokument(), 0);
    ASSERT_EQ(estat.VorbereitungUnterricht(), 0);
    ASSERT_EQ(estat.ExportUnterricht(), 0);
    ASSERT_EQ(estat.ExportKlassenstundentafeln(), 0);
    ASSERT_EQ(estat.Save(), 0);

    // The administration's answer: a permanent id for every provisional
    // one the export sent, the class changes first in the file.
    pugi::xml_document gesendet;
    ASSERT_TRUE(gesendet.load_file((m_Basis / "export.xml").c_str()));
    std::vector<std::vector<std::string>> korrekturen;
    const auto korrektur = [&korrekturen](const std::string& tabelle, const std::string& spalte, const std::string& alt,
                                          const std::string& neu) {
        korrekturen.push_back({tabelle, alt, spalte, alt, neu, "3072"});
    };
    for (const auto& zeile : EStatTabellenZeilen(&gesendet, "SVN_KLASSE_STUNDENTAFEL")) {
        korrektur("SVN_KLASSE", "KL_KLASSE_ID", zeile[1], std::to_string(800 - std::stoi(zeile[1])));
    }
    for (const auto& zeile : EStatTabellenZeilen(&gesendet, "SVN_KLASSE_STUNDENTAFEL")) {
        korrektur("SVN_KLASSE_STUNDENTAFEL", "KST_KLASSE_STUNDENTAFEL_ID", zeile[0],
                  std::to_string(7000 - std::stoi(zeile[0]) / 1000));
    }
    for (const auto& zeile : EStatTabellenZeilen(&gesendet, "SVN_ZUORD_LEHRER_UELEMENT")) {
        if (zeile[1].front() == '-') korrektur("SVN_LEHRER", "LEH_LEHRER_ID", zeile[1], "905");
    }
    korrektur("SVN_SCHUELER", "SCH_SCHUELER_ID", "-9", "909");
    estatpaket::Schreiben(m_Basis / "korrektur.xml",
                          {{"SVN_KORREKTUR",
                            {"KRR_TABELLENNAME", "KRR_DATENSATZ_ID", "KRR_ATTRIBUT_BEZEICHNUNG", "KRR_WERT_ALT",
                             "KRR_WERT_NEU", "KRR_ERC_CODE_ID"},
                            korrekturen}});
    CImExEStat import('I', m_Basis / "korrektur.xml");
    ASSERT_EQ(import.LoadDocument(), 0);
    ASSERT_EQ(import.ImportKorrekturpaket(), 0);

    EXPECT_EQ(m_Schule.k1b->m_strFremdschluessel, "802");
    EXPECT_EQ(m_Schule.k2a->m_strFremdschluessel, "803");
    EXPECT_EQ(m_Schule.k1a->m_strFremdschluessel, "-1");  // sent no curriculum row
    EXPECT_EQ(m_Schule.hugo->m_strFremdschluessel, "905");
    EXPECT_EQ(student->m_strFremdschluessel, "909");
    EXPECT_EQ(student->m_strName, "909");
    // The shared curriculum's lines kept the serials of class 1b.
    EXPECT_EQ(tafel.m_aFaecher[0].m_aStatistik[kSttEStatWert], 7001);
    EXPECT_EQ(tafel.m_aFaecher[1].m_aStatistik[kSttEStatWert], 7002);
}
