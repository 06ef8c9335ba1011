// The GestIB import and export: classes from CURS and GRUP, teachers from
// "surname, first name", unique short names across tables, the matching
// step (automatic links by foreign key, created and skipped entries,
// Cancel), the activities without matching, the lesson of a new subject,
// and the SESSIO entries of the export.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "interfaces/other/gestibxml.h"
#include "interfaces/other/spanxmlschule.h"
#include "model/beschreibung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace gestib_test {

constexpr const char* kGestIBDatei = R"(<?xml version="1.0" encoding="UTF-8"?>
<CENTRE>
  <CURSOS>
    <CURS codi="1ESO" descripcio="Primer curs ESO"><GRUP nom="A"/><GRUP nom="B"/></CURS>
    <CURS codi="9ESO" descripcio="Primer curs ESO"><GRUP nom="A"/><NOTA/></CURS>
    <CURS codi="2BAT" descripcio="Segon Batxillerat"/>
  </CURSOS>
  <PROFESSORS>
    <PROFESSOR codi="27" nom="Rudo Davuru, Zarid"/>
    <PROFESSOR codi="28" nom="Pons"/>
  </PROFESSORS>
  <MATERIES>
    <MATERIA codi="M1" curs="1ESO" descripcio="Matemàtiques A" curta="MAT-A"/>
    <MATERIA codi="M2" curs="2BAT" descripcio="Matemàtiques II" curta="MAT-A"/>
    <MATERIA codi="M3" curs="7ESO" descripcio="Música" curta="MUS-C"/>
  </MATERIES>
  <ACTIVITATS>
    <ACTIVITAT codi="G1" descripcio="Guàrdia de pati"/>
  </ACTIVITATS>
  <AULES/>
</CENTRE>
)";

class GestIBTest : public SpanXmlTest {
protected:
    int Importieren(const std::string& text = kGestIBDatei)
    {
        return GestIBImport(Datei("gestib.xml", text), Umgebung());
    }
    static std::string Lesen(const std::string& pfad)
    {
        std::ifstream datei(pfad, std::ios::binary);
        std::ostringstream text;
        text << datei.rdbuf();
        return text.str();
    }
};

TEST_F(GestIBTest, ImportBuildsClassesTeachersSubjectsAndActivities)
{
    EXPECT_EQ(Importieren(), 0);
    EXPECT_EQ(LetzteMeldung(), "Import / Export\nOK!");
    // Every table but the activities goes through matching; the empty room
    // table shows nothing.
    EXPECT_EQ(m_Abgleiche, (std::vector<std::pair<char, int>>{{'K', 4}, {'L', 2}, {'F', 3}}));

    const CElement* a = MitSchluessel('K', "1ESO-A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_strName, "PcESO-A");
    EXPECT_EQ(a->m_strLangname, "Primer curs ESO-A");
    EXPECT_EQ(a->m_strFremddaten, "A");
    ASSERT_NE(MitSchluessel('K', "1ESO-B"), nullptr);
    // Alike abbreviations count on; children after the last GRUP give no
    // class; a CURS without GRUP gives one with an empty group.
    EXPECT_EQ(MitSchluessel('K', "9ESO-A")->m_strName, "PcESO-A1");
    EXPECT_EQ(MitSchluessel('K', "9ESO-"), nullptr);
    ASSERT_NE(MitSchluessel('K', "2BAT-"), nullptr);
    EXPECT_EQ(MitSchluessel('K', "2BAT-")->m_strLangname, "Segon Batxillerat-");

    const auto* rudo = dynamic_cast<const CLe*>(MitSchluessel('L', "27"));
    ASSERT_NE(rudo, nullptr);
    EXPECT_EQ(rudo->m_strName, "RudDav");
    EXPECT_EQ(rudo->m_strLangname, "Rudo Davuru");
    EXPECT_EQ(rudo->m_strVorname, "Zarid");
    const auto* pons = dynamic_cast<const CLe*>(MitSchluessel('L', "28"));
    ASSERT_NE(pons, nullptr);
    EXPECT_EQ(pons->m_strVorname, "");

    EXPECT_EQ(MitSchluessel('F', "M1")->m_strName, "MAT-A");
    EXPECT_EQ(MitSchluessel('F', "M2")->m_strName, "MAT-A1");
    EXPECT_EQ(MitSchluessel('F', "M1")->m_strFremddaten, "1ESO");
    const CElement* guardia = MitSchluessel('=', "G1");
    ASSERT_NE(guardia, nullptr);
    EXPECT_EQ(guardia->m_strName, "Guàdepat");
    EXPECT_EQ(m_pApp->GetSettingString("GestIB", "Importpath", "", 1), (m_Ordner / "gestib.xml").string());
}

TEST_F(GestIBTest, ANewSubjectGetsALessonWithTheClassOfItsCourseAndGroup)
{
    Importieren();
    const CElement* matA = MitSchluessel('F', "M1");
    const CElement* klasse = MitSchluessel('K', "1ESO-A");
    const CElement* mus = MitSchluessel('F', "M3");
    const CUnt* mitKlasse = nullptr;
    const CUnt* ohneKlasse = nullptr;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (std::ranges::find(unt->m_apFa, matA) != unt->m_apFa.end()) mitKlasse = unt.get();
        if (std::ranges::find(unt->m_apFa, mus) != unt->m_apFa.end()) ohneKlasse = unt.get();
    }
    ASSERT_NE(mitKlasse, nullptr);
    ASSERT_EQ(mitKlasse->m_apKla.size(), 1U);
    EXPECT_EQ(mitKlasse->m_apKla[0], klasse);
    EXPECT_TRUE(mitKlasse->m_apLe.empty());
    ASSERT_NE(ohneKlasse, nullptr);
    EXPECT_TRUE(ohneKlasse->m_apKla.empty());
}

TEST_F(GestIBTest, MatchingLinksByForeignKeyTakesCheckedEntriesAndCancelAppliesNothing)
{
    // A deleted element with the id is not linked; of two live ones the
    // first is.
    m_Schule.maier->m_strFremdschluessel = "27";
    m_Schule.maier->SetGeloescht(true);
    m_Schule.hugo->m_strFremdschluessel = "27";
    m_Schule.schmidt->m_strFremdschluessel = "27";
    // An unlinked entry whose short name the school uses fills that element.
    m_Schule.ma->m_strName = "MAT-A";
    m_Antwort = [this](const std::vector<CDatenabgleichEintrag*>& eintraege) {
        if (eintraege.front()->m_cArt == 'L') {
            EXPECT_EQ(eintraege[0]->m_pElement, m_Schule.hugo);
            EXPECT_EQ(eintraege[1]->m_pElement, nullptr);
            eintraege[1]->m_bChecked = 0;  // "Pons" is not created
        }
        return eintraege.front()->m_cArt != 'K';  // the classes are cancelled
    };
    Importieren();
    EXPECT_EQ(m_Schule.hugo->m_strName, "RudDav");
    EXPECT_EQ(m_Schule.hugo->m_strVorname, "Zarid");
    EXPECT_EQ(m_Schule.schmidt->m_strName, "Schmidt");
    EXPECT_EQ(MitSchluessel('L', "28"), nullptr);
    EXPECT_EQ(MitSchluessel('K', "1ESO-A"), nullptr);
    EXPECT_EQ(m_Schule.ma->m_strFremdschluessel, "M1");
    EXPECT_EQ(m_Schule.ma->m_strLangname, "Matemàtiques A");
}

TEST_F(GestIBTest, AFileThatCannotBeReadEndsWithTheErrorAndNoMatching)
{
    EXPECT_EQ(Importieren("<CENTRE><CURSOS>"), -1);
    EXPECT_EQ(LetzteMeldung(), "Import / Export\nFehler (-1)!");
    EXPECT_TRUE(m_Abgleiche.empty());
}

TEST_F(GestIBTest, ADocumentTypeWithAnExternalEntityIsNotFollowed)
{
    const std::string geheim = Datei("geheim.txt", "SECRET");
    const std::string text = "<!DOCTYPE CENTRE [<!ENTITY x SYSTEM \"file://" + geheim +
                             "\">]>\n<CENTRE><PROFESSORS><PROFESSOR codi=\"1\" nom=\"&x;\"/></PROFESSORS></CENTRE>";
    Importieren(text);
    for (int i = 0; i < Liste('L').GetSize(); ++i) EXPECT_EQ(Liste('L').GetAt(i)->m_strLangname.find("SECRET"), std::string::npos);
}

class GestIBExportTest : public GestIBTest {
protected:
    void SetUp() override
    {
        GestIBTest::SetUp();
        CZeitraster& raster = TheZeitraster();
        for (int p = 1; p <= 6; ++p) raster.SetStundenDefZeiten(p, 8 + p - 1, 5, 8 + p - 1, 50);
        m_Schule.hugo->m_strFremdschluessel = "27";
        m_Schule.hugo->m_strLangname = "Zizudi Dudud";
        m_Schule.ma->m_strFremdschluessel = "M1";
        m_Schule.ma->m_strFremddaten = "1ESO";
        m_Schule.ma->m_strLangname = "Mates";
        m_Schule.k1a->m_strFremddaten = "A";
        m_Schule.k1b->m_strFremddaten = "B";
        m_Schule.r101->m_strFremdschluessel = "A1";
        m_Schule.r102->m_strFremdschluessel = "A2";
    }
    std::string Exportieren()
    {
        const std::string pfad = (m_Ordner / "horari.xml").string();
        EXPECT_EQ(GestIBExport(pfad, Umgebung()), 0);
        return Lesen(pfad);
    }
    static int Slot(int tag, int periode) { return (tag - 1) * 6 + periode; }
};

TEST_F(GestIBExportTest, ConsecutivePeriodsInOneRoomGiveOneEntryWrittenAsIndentedText)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 2);
    koppschule::Platziere(unt, 0, Slot(1, 3));
    koppschule::Platziere(unt, 1, Slot(1, 4));
    EXPECT_EQ(Exportieren(),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
              "<HORARI>\r\n"
              "  <SESSIONS>\r\n"
              "    <SESSIO professor=\"27\" curs=\"1ESO\" grup=\"A\" dia=\"1\" hora=\"10.05\" durada=\"90\" aula=\"A1\" "
              "materia=\"M1\" activitat=\"\"/>\r\n"
              "  </SESSIONS>\r\n"
              "</HORARI>\r\n");
    EXPECT_EQ(LetzteMeldung(), "Import / Export\nOK!");
    EXPECT_EQ(m_pApp->GetSettingString("GestIB", "Exportpath", "", 1), (m_Ordner / "horari.xml").string());
}

TEST_F(GestIBExportTest, GapsRoomChangesAndClassesSplitTheEntries)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo, m_Schule.r101}}, 4);
    koppschule::Platziere(unt, 0, Slot(1, 3), {m_Schule.r101});
    koppschule::Platziere(unt, 1, Slot(1, 4), {m_Schule.r102});
    koppschule::Platziere(unt, 2, Slot(2, 2), {m_Schule.r101});
    koppschule::Platziere(unt, 3, Slot(2, 4), {m_Schule.r101});
    unt.m_pBeschreibung = m_Schule.text1;
    m_Schule.text1->m_strFremdschluessel = "G1";
    const std::string text = Exportieren();
    const auto anzahl = [&text](const std::string& muster) {
        int n = 0;
        for (std::size_t p = text.find(muster); p != std::string::npos; p = text.find(muster, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(anzahl("<SESSIO "), 8);
    EXPECT_EQ(anzahl("grup=\"A\""), 4);
    EXPECT_EQ(anzahl("grup=\"B\""), 4);
    EXPECT_EQ(anzahl("dia=\"1\" hora=\"10.05\" durada=\"45\" aula=\"A1\""), 2);
    EXPECT_EQ(anzahl("dia=\"1\" hora=\"11.05\" durada=\"45\" aula=\"A2\""), 2);
    EXPECT_EQ(anzahl("dia=\"2\" hora=\"9.05\""), 2);
    EXPECT_EQ(anzahl("activitat=\"G1\""), 8);
}

TEST_F(GestIBExportTest, SkippedTeachersAndLessonsAndTheDebugSuffix)
{
    m_Schule.maier->m_strFremdschluessel = "";
    m_Schule.schmidt->m_strFremdschluessel = "12";
    m_Schule.schmidt->m_aMerkmale = {'-'};
    CUnt& a = koppschule::NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
    CUnt& ohneNummer = koppschule::NeuerUnt(0, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
    CUnt& strich = koppschule::NeuerUnt(3, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
    strich.m_strCodes = "-";
    CUnt& maier = koppschule::NeuerUnt(4, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    CUnt& schmidt = koppschule::NeuerUnt(5, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.schmidt}});
    for (CUnt* unt : {&a, &ohneNummer, &strich, &maier, &schmidt}) koppschule::Platziere(*unt, 0, Slot(3, 1));
    m_pApp->WriteSettingInt("GestIB", "Debug", 1, 1);
    const std::string text = Exportieren();
    EXPECT_NE(text.find("<SESSIO professor=\"27#Zizudi Dudud\" curs=\"1ESO\" grup=\"A#"), std::string::npos) << text;
    EXPECT_NE(text.find("materia=\"M1#Mates\""), std::string::npos);
    EXPECT_NE(text.find("aula=\"\""), std::string::npos);
    EXPECT_EQ(text.find("<SESSIO ", text.find("<SESSIO ") + 1), std::string::npos) << text;
}

TEST_F(GestIBExportTest, AFileThatCannotBeWrittenEndsWithTheError)
{
    EXPECT_EQ(GestIBExport((m_Ordner / "fehlt" / "horari.xml").string(), Umgebung()), -1);
    EXPECT_EQ(LetzteMeldung(), "Import / Export\nFehler (-1)!");
}

}  // namespace gestib_test
