// The MV statistics exchange: grade codes, conversions, the import of the
// four files with their matching, and the export of the lesson units.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "deutschschule.h"
#include "interfaces/datenabgleich.h"
#include "interfaces/germany/imexmvstat.h"
#include "interfaces/germany/mvstatjahrgang.h"
#include "interfaces/germany/mvstattexte.h"
#include "interfaces/germany/mvstattransfer.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/klammerfeld.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "planning/diagitem.h"
#include "support/koppschule.h"
#include "support/prozessausgabe.h"
#include "support/schulstand.h"
#include "support/testenv.h"

using koppschule::NeuerUnt;
using koppschule::Zeile;

namespace {

void MvDatei(const std::filesystem::path& datei, const std::string& text)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << text;
}

const char* const kMvLehrer = R"(<?xml version="1.0" encoding="UTF-8"?>
<ALLE_LEHRER>
  <Lehrer>
    <LEHRERNUMMER>L100</LEHRERNUMMER>
    <Lehrerdaten><grunddaten><Name>Mueller</Name><Vorname>Hans</Vorname><Titel>Dr.</Titel>
      <Geschlecht>1</Geschlecht><Geburtsdatum>01021970</Geburtsdatum></grunddaten></Lehrerdaten>
  </Lehrer>
  <Lehrer>
    <Lehrernummer>L200</Lehrernummer>
    <Lehrerdaten><Grunddaten><Name>Neu</Name><Geschlecht>w</Geschlecht><Geburtsdatum>01.02.1970</Geburtsdatum></Grunddaten></Lehrerdaten>
  </Lehrer>
</ALLE_LEHRER>
)";

const char* const kMvKataloge = R"(<?xml version="1.0" encoding="UTF-8"?>
<Alle_Kataloge>
  <Katalog><Katalogname>Schularten</Katalogname><Katalog_ID>1</Katalog_ID><Stand>1</Stand>
    <Wert><Katalogwert_ID>X1</Katalogwert_ID><Kurz>GS</Kurz></Wert></Katalog>
  <Katalog><Katalogname>FÄCHER</Katalogname><Katalog_ID>2</Katalog_ID><Stand>1</Stand>
    <Wert><Katalogwert_ID>999</Katalogwert_ID><Kurz>SO</Kurz><Lang>Sonstiges</Lang></Wert>
    <Wert><Katalogwert_ID>S1</Katalogwert_ID><Kurz>DE</Kurz><Lang>Deutsch</Lang></Wert>
    <Wert><Katalogwert_ID>S2</Katalogwert_ID><Kurz>BIO</Kurz><Lang>Biologie</Lang></Wert>
  </Katalog>
</Alle_Kataloge>
)";

const char* const kMvSchueler = R"(<?xml version="1.0" encoding="UTF-8"?>
<Alle_Schueler>
  <Schueler><Schuelernummer>T7</Schuelernummer>
    <Schuelerdaten><Grunddaten><Name>Kurz</Name><Vorname>Eva</Vorname><Geschlecht>1</Geschlecht>
      <Geburtsdatum>24122010</Geburtsdatum></Grunddaten></Schuelerdaten></Schueler>
</Alle_Schueler>
)";

const char* const kMvKlassen = R"(<?xml version="1.0" encoding="UTF-8"?>
<Alle_Klassen><Klasse><Klassenname>5a</Klassenname></Klasse><Klasse><klassenname>1a</klassenname></Klasse></Alle_Klassen>
)";

// What the matching dialog would leave: entries linked to elements by SBS
// id and entries ticked by SBS id, then OK or Cancel.
struct MvAbgleich {
    std::vector<std::pair<std::string, CElement*>> links;
    std::vector<std::string> haken;
    bool ok = true;
    std::vector<std::vector<std::string>> gesehen;  // per entry: key, linked element, the fields 0 5 20 21 23 26 28

    MVStatAbgleichFn Fn()
    {
        return [this](const std::vector<CDatenabgleichEintrag*>& eintraege) {
            CDatenabgleich abgleich(eintraege);
            for (CDatenabgleichEintrag* eintrag : eintraege) {
                gesehen.push_back({eintrag->m_strKey, eintrag->m_pElement != nullptr ? eintrag->m_pElement->m_strName : "",
                                   eintrag->Feld(0), eintrag->Feld(5), eintrag->Feld(20), eintrag->Feld(21),
                                   eintrag->Feld(23), eintrag->Feld(26), eintrag->Feld(28)});
                for (const auto& [schluessel, element] : links) {
                    if (schluessel == eintrag->m_strKey) abgleich.Link(*eintrag, {element});
                }
                for (const std::string& schluessel : haken) {
                    if (schluessel == eintrag->m_strKey) eintrag->m_bChecked = 1;
                }
            }
            if (!ok) abgleich.Zuruecknehmen();
            return ok;
        };
    }
};

class MVStatTest : public DeutschSchulTest {
protected:
    void SetUp() override
    {
        DeutschSchulTest::SetUp();
        testenv::Meldungen().Clear();
        m_Ordner = testenv::FreshDir("mvstat");
    }

    mvstat::ImportAuswahl Auswahl(int teil, const std::string& datei) const
    {
        mvstat::ImportAuswahl auswahl;
        auswahl.ordner = m_Ordner.string();
        auswahl.dateien[static_cast<std::size_t>(teil)] = datei;
        return auswahl;
    }

    std::filesystem::path m_Ordner;
};

}  // namespace

// ---- grade codes and conversions -------------------------------------------

TEST(MVStatJahrgang, ClassCodesMapByTheStoredCode)
{
    for (const auto& [klasse, einheit] : std::vector<std::pair<int, int>>{
             {0, 0}, {1, 0}, {2, 1}, {3, 1}, {7, 7}, {10, 12}, {11, 16}, {14, 19}, {23, 32}, {24, 35}, {25, 36}, {27, 38}, {28, 0}, {29, 0}, {-1, 0}}) {
        EXPECT_EQ(MvStatEinheitJahrgang(klasse), einheit) << klasse;
    }
}

TEST(MVStatJahrgang, MergeCombinesInEitherOrderAndGivesNoneForUnlistedPairs)
{
    for (const auto& [a, b, ergebnis] : std::vector<std::tuple<int, int, int>>{
             {12, 16, 14}, {16, 12, 14}, {7, 8, 9}, {8, 7, 9}, {7, 16, 23}, {16, 7, 23}, {1, 12, 0}, {12, 1, 0}, {1, 1, 1},
             {10, 8, 11}, {17, 18, 22}, {24, 17, 28}, {24, 25, 27}, {29, 32, 33}, {33, 30, 33}, {0, 5, 0}, {5, 0, 0}, {2, 4, 0}}) {
        EXPECT_EQ(MergeJahrgang(a, b), ergebnis) << a << "," << b;
    }
}

TEST(MVStatUmwandlung, DatesGenderKindAndBilingual)
{
    EXPECT_EQ(MVStatDatum("01021970"), "19700201");
    EXPECT_EQ(MVStatDatum("01.02.1970"), "00000000");
    EXPECT_EQ(MVStatDatum(""), "00000000");
    for (const char* text : {"2", "w", "", "11"}) EXPECT_EQ(MVStatGeschlecht(text), "2") << text;
    EXPECT_EQ(MVStatGeschlecht("1"), "1");
    for (const auto& [text, art] : std::vector<std::pair<const char*, int>>{{"a", 0}, {"B", 11}, {"0", 0}, {"9", 9}, {"A", 10}, {"Z", 35}, {"AB", 0}, {"", 0}}) {
        EXPECT_EQ(MVStatArt(text), art) << text;
    }
    for (const auto& [text, wert] : std::vector<std::pair<const char*, int>>{{"P", 1}, {"englisch", 2}, {"F", 3}, {"x", 0}, {"", 0}}) {
        EXPECT_EQ(MVStatBilingual(text), wert) << text;
    }
}

// ---- import -----------------------------------------------------------------

TEST_F(MVStatTest, TheFolderScanTakesTheFirstMatchingNameOfEachPattern)
{
    for (const char* name : {"b_Lehrer.xml", "a_Lehrer.xml", "x_KLASSEN.XML", "kataloge.xml", "Schueler.txt"}) MvDatei(m_Ordner / name, "");
    std::filesystem::create_directory(m_Ordner / "c_Lehrer.xml");
    EXPECT_EQ(mvstat::OrdnerDateien(m_Ordner.string()),
              (std::array<std::string, mvstat::kTeile>{"a_Lehrer.xml", "x_KLASSEN.XML", "", "kataloge.xml"}));
    EXPECT_EQ(mvstat::OrdnerDateien((m_Ordner / "fehlt").string()), (std::array<std::string, mvstat::kTeile>{}));
}

TEST_F(MVStatTest, TeachersAreReadLinkedAppliedAndCreated)
{
    MvDatei(m_Ordner / "s_Lehrer.xml", kMvLehrer);
    MvAbgleich abgleich;
    abgleich.links = {{"L100", m_Schule.hugo}};
    abgleich.haken = {"L200"};
    EXPECT_EQ(MVStatImport(Auswahl(0, "s_Lehrer.xml"), abgleich.Fn()), 0);
    ASSERT_EQ(abgleich.gesehen.size(), 2U);
    EXPECT_EQ(abgleich.gesehen[0], (std::vector<std::string>{"L100", "", "Mueller", "Mueller", "Hans", "Dr.", "", "1", "19700201"}));
    EXPECT_EQ(abgleich.gesehen[1], (std::vector<std::string>{"L200", "", "Neu", "Neu", "", "", "", "2", "00000000"}));
    const CLe& hugo = *m_Schule.hugo;
    EXPECT_EQ(hugo.m_strName, "Mueller");
    EXPECT_EQ(hugo.m_strLangname, "Mueller");
    EXPECT_EQ(hugo.m_strVorname, "Hans");
    EXPECT_EQ(hugo.m_strTitel, "Dr.");
    EXPECT_EQ(hugo.m_strFremdschluessel, "L100");
    const CElement* neu = Liste('L').FindByName("Neu", CElListe::kNameStill);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strFremdschluessel, "L200");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // The next import finds the linked teacher by its SBS id.
    abgleich = {};
    EXPECT_EQ(MVStatImport(Auswahl(0, "s_Lehrer.xml"), abgleich.Fn()), 0);
    ASSERT_EQ(abgleich.gesehen.size(), 2U);
    EXPECT_EQ(abgleich.gesehen[0][1], "Mueller");
    EXPECT_EQ(abgleich.gesehen[1][1], "Neu");
}

TEST_F(MVStatTest, CancelTakesNothingOverAndPutsTheKeysBack)
{
    MvDatei(m_Ordner / "s_Lehrer.xml", kMvLehrer);
    MvAbgleich abgleich;
    abgleich.links = {{"L100", m_Schule.hugo}};
    abgleich.haken = {"L200"};
    abgleich.ok = false;
    const std::size_t lehrer = Liste('L').Elemente().size();
    EXPECT_EQ(MVStatImport(Auswahl(0, "s_Lehrer.xml"), abgleich.Fn()), 0);
    EXPECT_EQ(m_Schule.hugo->m_strName, "Hugo");
    EXPECT_TRUE(m_Schule.hugo->m_strFremdschluessel.empty());
    EXPECT_EQ(Liste('L').Elemente().size(), lehrer);
}

TEST_F(MVStatTest, TheSubjectsComeFromTheFaecherCatalogueWithout999)
{
    MvDatei(m_Ordner / "kataloge.xml", kMvKataloge);
    MvAbgleich abgleich;
    abgleich.links = {{"S1", m_Schule.de}};
    abgleich.haken = {"S2"};
    EXPECT_EQ(MVStatImport(Auswahl(3, "kataloge.xml"), abgleich.Fn()), 0);
    ASSERT_EQ(abgleich.gesehen.size(), 2U);
    EXPECT_EQ(abgleich.gesehen[0][0], "S1");
    EXPECT_EQ(abgleich.gesehen[1][0], "S2");
    EXPECT_EQ(m_Schule.de->m_strLangname, "Deutsch");
    EXPECT_EQ(m_Schule.de->m_strFremdschluessel, "S1");
    const CElement* bio = Liste('F').FindByName("BIO", CElListe::kNameStill);
    ASSERT_NE(bio, nullptr);
    EXPECT_EQ(bio->m_strLangname, "Biologie");
}

TEST_F(MVStatTest, StudentsAndClassesAreRead)
{
    MvDatei(m_Ordner / "Schueler.xml", kMvSchueler);
    MvDatei(m_Ordner / "Klassen.xml", kMvKlassen);
    MvAbgleich abgleich;
    mvstat::ImportAuswahl auswahl = Auswahl(1, "Klassen.xml");
    auswahl.dateien[2] = "Schueler.xml";
    EXPECT_EQ(MVStatImport(auswahl, abgleich.Fn()), 0);
    ASSERT_EQ(abgleich.gesehen.size(), 3U);
    EXPECT_EQ(abgleich.gesehen[0], (std::vector<std::string>{"5a", "", "5a", "5a", "", "", "", "", ""}));
    EXPECT_EQ(abgleich.gesehen[1][0], "1a");
    EXPECT_EQ(abgleich.gesehen[2], (std::vector<std::string>{"T7", "", "Kurz", "Kurz", "Eva", "", "1", "20101224", ""}));
}

// Each value the school refuses while the matched entries are taken over
// is named with the file and the line its item begins in; the students
// are still made.
TEST_F(MVStatTest, EachRefusedValueOfATakenEntryIsNamedWithFileAndLine)
{
    MvDatei(m_Ordner / "Schueler.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Alle_Schueler>\n"
                                       "<Schueler><Schuelernummer>T8</Schuelernummer><Schuelerdaten><Grunddaten>"
                                       "<Name>Acht</Name><Geburtsdatum>31022010</Geburtsdatum></Grunddaten></Schuelerdaten></Schueler>\n"
                                       "<Schueler><Schuelernummer>T9</Schuelernummer><Schuelerdaten><Grunddaten>"
                                       "<Name>Neun</Name><Geburtsdatum>24122010</Geburtsdatum></Grunddaten></Schuelerdaten></Schueler>\n"
                                       "<Schueler><Schuelernummer>T10</Schuelernummer><Schuelerdaten><Grunddaten>"
                                       "<Name>Zehn</Name><Geburtsdatum>3x122010</Geburtsdatum></Grunddaten></Schuelerdaten></Schueler>\n"
                                       "</Alle_Schueler>\n");
    MvAbgleich abgleich;
    abgleich.haken = {"T8", "T9", "T10"};
    AutoMeldungenRecorder meldungen;
    EXPECT_EQ(MVStatImport(Auswahl(2, "Schueler.xml"), abgleich.Fn()), 0);
    const std::string datei = (m_Ordner / "Schueler.xml").string();
    EXPECT_TRUE(schulstand::Genannt(meldungen, datei + ", Zeile 3: ", "'20100231' ist kein g\u00fcltiges Datum"));
    EXPECT_TRUE(schulstand::Genannt(meldungen, datei + ", Zeile 5: ", "'2010123x' ist kein g\u00fcltiges Datum"));
    EXPECT_EQ(std::ranges::count(meldungen.eintraege, CImExSatzKern::kTextAblehnung, &AutoMeldungenRecorder::Eintrag::nr), 2);
    for (const char* name : {"Acht", "Neun", "Zehn"}) EXPECT_NE(Liste('T').FindByName(name, CElListe::kNameStill), nullptr) << name;
}

TEST_F(MVStatTest, FaultyFilesGiveTheirCodesUnderThePartsHeading)
{
    MvDatei(m_Ordner / "falsch_Lehrer.xml", R"(<Alle_Klassen><Lehrer/></Alle_Klassen>)");
    MvDatei(m_Ordner / "kaputt_Klassen.xml", "<Alle_Klassen><Klasse>");
    MvDatei(m_Ordner / "leer_Schueler.xml", "<Alle_Schueler/>");
    for (const auto& [teil, datei, code] : std::vector<std::tuple<int, const char*, int>>{
             {0, "fehlt_Lehrer.xml", 1}, {0, "falsch_Lehrer.xml", 2}, {1, "kaputt_Klassen.xml", 2}, {2, "leer_Schueler.xml", 2}}) {
        CMVStatXml worker(CImExBase::kImport, m_Ordner);
        const char* wurzeln[] = {"Alle_Lehrer", "Alle_Klassen", "Alle_Schueler"};
        const char* zeilen[] = {"Lehrer", "Klasse", "Schueler"};
        const int arten[] = {kImExLehrer, kImExKlasse, kImExStudent};
        worker.SetTabelle(datei, wurzeln[teil], zeilen[teil]);
        EXPECT_EQ(worker.DateiImport(arten[teil], {}), code) << datei;
    }
    mvstat::ImportAuswahl auswahl = Auswahl(0, "fehlt_Lehrer.xml");
    auswahl.dateien[1] = "kaputt_Klassen.xml";
    auswahl.an[1] = false;
    EXPECT_EQ(MVStatImport(auswahl, {}), 1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Fehler beim Importieren der Lehrer!\nImportdatei nicht gefunden");
    EXPECT_EQ(mvstat::ErgebnisText(5), "Ungültige XML-Datei");
    EXPECT_EQ(mvstat::ErgebnisText(9), "Unbekannter Fehler");
}

// ---- export -----------------------------------------------------------------

namespace {

class MVStatExportTest : public MVStatTest {
protected:
    void SetUp() override
    {
        MVStatTest::SetUp();
        const fixture::Schule& s = m_Schule;
        SetKlammerFeld(s.k1a->m_strFremddaten, 1, "3");
        SetKlammerFeld(s.k1a->m_strFremddaten, 2, "10");
        SetKlammerFeld(s.k1b->m_strFremddaten, 1, "3");
        SetKlammerFeld(s.k1b->m_strFremddaten, 2, "11");
        m_pGestrichen = static_cast<CKla*>(fixture::NeuesElement('K', "9x"));
        SetElementMerkmale(m_pGestrichen, "-");
        SetKlammerFeld(m_pGestrichen->m_strFremddaten, 2, "7");
        s.hugo->m_strFremdschluessel = "L1";
        s.maier->m_strFremdschluessel = "L2";
        s.de->m_strFremdschluessel = "F1";
        s.sp->m_strFremdschluessel = "F3";
        m_pAnna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
        m_pAnna->m_strFremdschluessel = "S1";
        m_pBert = static_cast<CStudent*>(fixture::NeuesElement('T', "Bert"));

        CUnt& de1 = NeuerUnt(1, {Zeile{s.de, {s.k1a, s.k1b}, s.hugo}}, 4);
        de1.m_aKoppZeilen[0].m_strText2 = "Englisch";
        de1.m_aKoppZeilen[0].m_strText3 = "B";
        Schueler(de1, {m_pAnna});
        CUnt& de2 = NeuerUnt(2, {Zeile{s.de, {s.k1b, s.k1a}, s.hugo}}, 2);
        de2.m_aKoppZeilen[0].m_strText2 = "e";
        de2.m_aKoppZeilen[0].m_strText3 = "B";
        Schueler(de2, {m_pAnna, m_pBert});
        CUnt& ma = NeuerUnt(3, {Zeile{s.ma, {s.k1a}, s.maier}}, 3);
        ma.m_aKoppZeilen[0].m_strText3 = "a";
        Schueler(ma, {m_pBert});
        NeuerUnt(4, {Zeile{s.sp, {s.k2a}, s.schmidt}}, 2).m_aKoppZeilen[0].m_strText3 = "1";
        NeuerUnt(5, {Zeile{s.sp, {m_pGestrichen, s.k1b}, s.schmidt}}, 1).m_aKoppZeilen[0].m_strText3 = "2";
        // None of these gives a unit.
        NeuerUnt(6, {Zeile{s.de, {s.k1a}, s.hugo}}, 1).m_strCodes = "-";
        NeuerUnt(0, {Zeile{s.de, {s.k1a}, s.hugo}}, 1);
        NeuerUnt(7, {Zeile{s.de, {s.k1a}, s.hugo}}, 1).m_nFlags2 |= CUnt::kGeloescht;
        m_pFragezeichen->m_nLeFlagsA |= CLe::kPlatzhalter;
        NeuerUnt(8, {Zeile{s.ma, {s.k1a}, m_pFragezeichen}}, 1);
        NeuerUnt(9, {Zeile{s.ma, {m_pGestrichen}, s.maier}}, 1);
        CFa* ohne = static_cast<CFa*>(fixture::NeuesElement('F', "-X"));
        SetElementMerkmale(ohne, "-");
        NeuerUnt(10, {Zeile{ohne, {s.k1a}, s.maier}}, 1);
        m_pApp->WriteSettingInt(mvstat::kSektion, "Debug", 1, 1);
    }

    static void Schueler(CUnt& unt, std::vector<CStudent*> studenten)
    {
        unt.m_pSchueler = std::make_unique<CUntSchueler>();
        unt.m_pSchueler->m_apStudenten = std::move(studenten);
    }

    mvstat::ExportAuswahl Auswahl() const
    {
        mvstat::ExportAuswahl auswahl;
        auswahl.ordner = m_Ordner.string();
        return auswahl;
    }

    // The rows the diagnosis window would show, "|"-joined.
    std::vector<std::string> Exportieren(const mvstat::ExportAuswahl& auswahl, int erwartet = 0)
    {
        std::vector<std::string> zeilen;
        m_bDiagnose = false;
        EXPECT_EQ(MVStatExport(auswahl, [&](std::unique_ptr<CDiagItemList>& liste) {
                      m_bDiagnose = true;
                      for (std::size_t i = 0; liste && i < liste->size(); ++i) {
                          std::string text;
                          for (const std::string& t : MVStatProblemZeile(dynamic_cast<CMVStatProblem&>(*liste->At(i)), static_cast<int>(i) + 1)) text += t + "|";
                          zeilen.push_back(text);
                      }
                  }),
                  erwartet);
        return zeilen;
    }

    CKla* m_pGestrichen = nullptr;
    CStudent* m_pAnna = nullptr;
    CStudent* m_pBert = nullptr;
    bool m_bDiagnose = false;
};

}  // namespace

TEST_F(MVStatExportTest, BothFilesMatchTheGoldenFilesAndTheProblemsAreListed)
{
    const std::vector<std::string> probleme = Exportieren(Auswahl());
    const std::filesystem::path einheiten = m_Ordner / "Unterrichtseinheiten.xml";
    const std::filesystem::path schueler = m_Ordner / "Unterrichtseinheiten.Schueler.xml";
    EXPECT_EQ(Lesen(einheiten), Golden("mvstat_einheiten.xml"));
    EXPECT_EQ(Lesen(schueler), Golden("mvstat_schueler.xml"));
    for (const auto& datei : {einheiten, schueler}) {
        EXPECT_EQ(ProzessAusgabe("xmllint --noout '" + datei.string() + "' 2>&1; echo $?"), "0\n") << datei;
    }
    EXPECT_TRUE(m_bDiagnose);
    EXPECT_EQ(probleme, (std::vector<std::string>{
                            "1|||Schmidt|Lehrer ist keine SBS Id zugeordnet|",
                            "2|||2a|Bei Klasse ist keine Schulart eingetragen|",
                            "3|||2a|Bei Klasse ist kein Jahrgang eingetragen|",
                            "4|2|3||Bei Unterrichtseinheit ist die Art des Unterrichts nicht eingetragen|",
                            "5|||Bert|Schueler ist keine SBS Id zugeordnet|",
                        }));
}

TEST_F(MVStatExportTest, UnitsMergeLinesOfTheSameKeyInAnyClassOrder)
{
    CMVStatXml worker(CImExBase::kExport, m_Ordner);
    worker.EinheitenBilden();
    const auto& einheiten = worker.Einheiten();
    ASSERT_EQ(einheiten.size(), 4U);
    const CMVStatEinheit& de = *einheiten[0];
    EXPECT_EQ(de.m_nStunden, 6);
    EXPECT_EQ(de.UnterrichtNummern(" "), "1 2 ");
    EXPECT_EQ(de.m_nJahrgang, 14);
    EXPECT_EQ(de.m_nArt, 11);
    EXPECT_EQ(de.m_nBilingual, 2);
    EXPECT_EQ(de.m_nSchulart, 3);
    EXPECT_EQ(einheiten[1]->m_nArt, 0);
    // The struck-out first class leaves its grade to the next one.
    EXPECT_EQ(einheiten[3]->m_apKlassen, (std::vector<CKla*>{m_Schule.k1b}));
    EXPECT_EQ(einheiten[3]->m_nJahrgang, 16);
}

TEST_F(MVStatExportTest, WithoutDebugNoDebugChildrenAndWithoutBoxesNothing)
{
    m_pApp->WriteSettingInt(mvstat::kSektion, "Debug", 0, 1);
    mvstat::ExportAuswahl auswahl = Auswahl();
    auswahl.schueler = false;
    Exportieren(auswahl);
    const std::string text = Lesen(m_Ordner / "Unterrichtseinheiten.xml");
    EXPECT_EQ(text.find("DEBUG"), std::string::npos);
    EXPECT_NE(text.find("<Fach>999</Fach>\r\n    <Fach_Freitext>MA</Fach_Freitext>"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_Ordner / "Unterrichtseinheiten.Schueler.xml"));

    std::filesystem::remove(m_Ordner / "Unterrichtseinheiten.xml");
    auswahl.einheiten = false;
    Exportieren(auswahl);
    EXPECT_FALSE(m_bDiagnose);
    EXPECT_TRUE(std::filesystem::is_empty(m_Ordner));
    EXPECT_EQ(m_pApp->GetSettingInt(mvstat::kSektion, "ExpUE", 1, 1), 0);
}

TEST_F(MVStatExportTest, NoProblemClosesTheWindowAndAFailedSaveGivesCode4)
{
    for (const auto& alt : TheUntListe().Unterrichte()) alt->m_nFlags2 |= CUnt::kGeloescht;
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    unt.m_aKoppZeilen[0].m_strText3 = "1";
    EXPECT_TRUE(Exportieren(Auswahl()).empty());
    EXPECT_TRUE(m_bDiagnose);

    mvstat::ExportAuswahl auswahl = Auswahl();
    auswahl.ordner = (m_Ordner / "fehlt").string();
    Exportieren(auswahl, 4);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Fehler beim Exportieren der Unterrichtseinheiten!\nFehler beim Speichern der Exportdatei");
    EXPECT_EQ(testenv::Meldungen().boxes[1].text,
              "Fehler beim Exportieren der Unterrichtseinheiten für Schüler!\nFehler beim Speichern der Exportdatei");
}
