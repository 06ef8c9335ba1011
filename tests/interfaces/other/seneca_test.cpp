// The Seneca document: the eight tables of the import (courses, subjects
// with their course, activities, rooms, the new time grid, classes with
// the lessons of their course, staff), the failures that end the run, and
// the teachers' non-regular and regular timetables of the export.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "interfaces/other/senecaxml.h"
#include "interfaces/other/spanxmlschule.h"
#include "model/beschreibung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "support/koppschule.h"

namespace seneca_test {

// A field, a row of fields and a table.
std::string Dato(const std::string& name, const std::string& wert)
{
    return "<dato nombre_dato=\"" + name + "\">" + wert + "</dato>";
}
std::string Zeile(const std::string& felder) { return "<grupo_datos seq=\"ROW\">" + felder + "</grupo_datos>"; }
std::string Tabelle(const std::string& name, const std::string& inhalt)
{
    return "<grupo_datos seq=\"" + name + "\">" + inhalt + "</grupo_datos>\n";
}
std::string Dokument(const std::string& tabellen)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SERVICIO modulo=\"HORARIOS\">\n<BLOQUE_DATOS>\n" + tabellen +
           "</BLOQUE_DATOS>\n</SERVICIO>\n";
}
std::string Tramos(int anzahl, int erster = 510)
{
    std::string zeilen;
    for (int i = 0; i < anzahl; ++i) {
        const int beginn = erster + 60 * i;
        zeilen += Zeile(Dato("X_TRAMO", "T" + std::to_string(i + 1)) + Dato("T_HORCEN", std::to_string(i + 1) + "a") +
                        Dato("N_INICIO", std::to_string(beginn)) + Dato("N_FIN", std::to_string(beginn + 55)));
    }
    return Tabelle("TRAMOS_HORARIOS", zeilen);
}

const std::string kAnfang =
    Tabelle("ANNO_ACADEMICO", Zeile(Dato("C_ANNO", "2026")) + Dato("F_INIHORREG", "15/09/2026") +
                                  Dato("F_FINHORREG", "22/06/2027")) +
    Tabelle("CURSOS_DEL_CENTRO", Zeile(Dato("X_OFERTAMATRIG", "1E") + Dato("D_OFERTAMATRIG", "Primero ESO")) +
                                     Zeile(Dato("X_OFERTAMATRIG", "1E") + Dato("D_OFERTAMATRIG", "Otro")) +
                                     Zeile(Dato("X_OFERTAMATRIG", "2B") + Dato("D_OFERTAMATRIG", "Segundo Bach"))) +
    // Names of tables and fields without regard to case.
    Tabelle("materias",
            Zeile(Dato("x_materiaomg", "11") + Dato("D_MATERIAC", "Lengua Castellana") + Dato("X_OFERTAMATRIG", "1E")) +
                Zeile(Dato("X_MATERIAOMG", "12") + Dato("D_MATERIAC", "Lengua Castellana") + Dato("X_OFERTAMATRIG", "1E")) +
                Zeile(Dato("X_MATERIAOMG", "13") + Dato("D_MATERIAC", "Música") + Dato("X_OFERTAMATRIG", "7Z")) +
                Zeile(Dato("X_MATERIAOMG", "14") + Dato("D_MATERIAC", "Física") + Dato("X_OFERTAMATRIG", "2B"))) +
    Tabelle("ACTIVIDADES", Zeile(Dato("X_ACTIVIDAD", "A9") + Dato("D_ACTIVIDAD", "Guardia") + Dato("L_REGULAR", "N"))) +
    // A comment in a table is a row without fields.
    Tabelle("DEPENDENCIAS", Zeile(Dato("X_DEPENDENCIA", "D1") + Dato("D_DEPENDENCIA", "Guardia")) + "<!-- nota -->");
const std::string kEnde =
    Tabelle("UNIDADES", Zeile(Dato("X_UNIDAD", "A") + Dato("T_NOMBRE", "1º ESO A") + Dato("X_OFERTAMATRIG", "1E")) +
                            Zeile(Dato("X_UNIDAD", "B") + Dato("T_NOMBRE", "2º Bach B") + Dato("X_OFERTAMATRIG", "2B"))) +
    Tabelle("EMPLEADOS", Zeile(Dato("X_EMPLEADO", "27") + Dato("APELLIDO1", "Rudo") + Dato("NOMBRE", "Zarid") +
                               Dato("F_TOMAPOS", "01/09/2001") + Dato("D_PUESTO", "Maestro")));

class SenecaTest : public SpanXmlTest {
protected:
    int Importieren(const std::string& text) { return SenecaImport(Datei("seneca.xml", text), Umgebung()); }
    // The lessons of the class.
    static std::vector<const CUnt*> Unterrichte(const CElement* klasse)
    {
        std::vector<const CUnt*> liste;
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (std::ranges::find(unt->m_apKla, klasse) != unt->m_apKla.end()) liste.push_back(unt.get());
        }
        return liste;
    }
};

TEST_F(SenecaTest, ImportReadsEveryTableInItsOrder)
{
    CUnt& alt = koppschule::NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.hugo}});
    ASSERT_EQ(Importieren(Dokument(kAnfang + Tramos(6, 600) + kEnde)), 0);
    EXPECT_EQ(LetzteMeldung(), "Import / Export\nOK!");
    // Subjects, rooms (the comment is an empty row), classes, teachers.
    EXPECT_EQ(m_Abgleiche, (std::vector<std::pair<char, int>>{{'F', 4}, {'R', 2}, {'K', 2}, {'L', 1}}));

    const CElement* lengua = MitSchluessel('F', "1E11");
    ASSERT_NE(lengua, nullptr);
    // The first row of a course names it.
    EXPECT_EQ(lengua->m_strLangname, "Lengua Castellana/Primero ESO");
    EXPECT_EQ(lengua->m_strName, "LenCas/PE");
    EXPECT_EQ(lengua->m_strFremddaten, "1E");
    EXPECT_EQ(MitSchluessel('F', "1E12")->m_strName, "LenCas/PE1");
    // A course that is not in the table.
    EXPECT_EQ(MitSchluessel('F', "7Z13")->m_strLangname, "Música/-");
    EXPECT_EQ(MitSchluessel('F', "7Z13")->m_strName, "Mús/-");
    // The counting spans tables.
    EXPECT_EQ(MitSchluessel('R', "D1")->m_strName, "Gua1");

    const CElement* guardia = MitSchluessel('=', "A9");
    ASSERT_NE(guardia, nullptr);
    EXPECT_EQ(guardia->m_strName, "Gua");
    EXPECT_TRUE(HatElementMerkmal(guardia, "N"));

    const CZeitraster& raster = TheZeitraster();
    EXPECT_EQ(raster.m_nTage, 5);
    EXPECT_EQ(raster.m_nStundenProTag, 6);
    // 600, 660, 720, 780, 840 and 900 are morning; only a start above 900
    // counts as afternoon.
    EXPECT_EQ(raster.m_nNachmittag, 0);
    const CZrStundenDef* erste = raster.GetStundenDef(1);
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->m_nVon, 600);
    EXPECT_EQ(erste->m_nBis, 655);
    EXPECT_EQ(erste->m_aTexte[0], "1a");
    EXPECT_EQ(erste->m_aTexte[1], "T1");

    const CElement* a = MitSchluessel('K', "1EA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_strName, "1ESOA");
    EXPECT_EQ(a->m_strLangname, "1º ESO A/Primero ESO");
    // One lesson per subject of the course, each a lesson of its own.
    const auto lektionen = Unterrichte(a);
    ASSERT_EQ(lektionen.size(), 2U);
    EXPECT_EQ(lektionen[0]->m_apFa, (std::vector<CFa*>{static_cast<CFa*>(const_cast<CElement*>(lengua))}));
    EXPECT_NE(lektionen[0]->m_apFa, lektionen[1]->m_apFa);
    EXPECT_TRUE(lektionen[0]->m_apLe.empty());
    EXPECT_EQ(Unterrichte(MitSchluessel('K', "2BB")).size(), 1U);
    // The school's lesson 1 stays as it was.
    EXPECT_EQ(alt.m_apKla, (std::vector<CKla*>{m_Schule.k1b}));

    const auto* rudo = dynamic_cast<const CLe*>(MitSchluessel('L', "27"));
    ASSERT_NE(rudo, nullptr);
    EXPECT_EQ(rudo->m_strLangname, "Rudo ");
    EXPECT_EQ(rudo->m_strName, "Rud");
    EXPECT_EQ(rudo->m_strVorname, "Zarid");
    EXPECT_EQ(rudo->m_strStatus, "01/09/2001");
    EXPECT_EQ(m_pApp->GetSettingString("Seneca", "Importpath", "", 1), (m_Ordner / "seneca.xml").string());
}

TEST_F(SenecaTest, AfternoonPeriodsAndALinkedClassWithoutLessons)
{
    m_Schule.k1a->m_strFremdschluessel = "1EA";
    const std::size_t vorher = Unterrichte(m_Schule.k1a).size();
    ASSERT_EQ(Importieren(Dokument(kAnfang + Tramos(8, 540) + kEnde)), 0);
    // 540 ... 960: 960 only lies above 900.
    EXPECT_EQ(TheZeitraster().m_nStundenProTag, 8);
    EXPECT_EQ(TheZeitraster().m_nNachmittag, 1);
    EXPECT_EQ(MitSchluessel('K', "1EA"), m_Schule.k1a);
    EXPECT_EQ(Unterrichte(m_Schule.k1a).size(), vorher);
}

TEST_F(SenecaTest, FailuresEndTheRunWhereTheyOccur)
{
    struct Fall {
        const char* name;
        std::string text;
        int perioden;  // periods per day afterwards; 0: unchanged
        bool faecher;  // the subjects were imported
    };
    const int alt = TheZeitraster().m_nStundenProTag;
    const std::vector<Fall> faelle{
        // A comment before the data block is taken for it.
        {"comment first", "<SERVICIO><!-- x --><BLOQUE_DATOS>" + kAnfang + Tramos(6) + kEnde + "</BLOQUE_DATOS></SERVICIO>", 0,
         false},
        {"no root child", "<SERVICIO/>", 0, false},
        {"no time slots", Dokument(kAnfang + kEnde), 0, true},
        {"51 periods", Dokument(kAnfang + Tramos(51, 0) + kEnde), 0, true},
        {"50 periods", Dokument(kAnfang + Tramos(50, 0) + kEnde), 50, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        m_Abgleiche.clear();
        const int erwartet = fall.perioden == 50 ? 0 : -1;
        EXPECT_EQ(Importieren(fall.text), erwartet);
        EXPECT_EQ(TheZeitraster().m_nStundenProTag, fall.perioden != 0 ? fall.perioden : alt);
        EXPECT_EQ(MitSchluessel('F', "1E11") != nullptr, fall.faecher);
        if (erwartet != 0) {
            EXPECT_EQ(LetzteMeldung(), "Import / Export\nFehler (-1)!");
            // Classes and teachers are not read.
            EXPECT_EQ(std::ranges::count_if(m_Abgleiche, [](const auto& a) { return a.first == 'K'; }), 0);
        }
    }
}

TEST(SenecaFormat, DatesAndShortNames)
{
    EXPECT_EQ(DatumDmyToYmd("07/03/2006"), "20060307");
    EXPECT_EQ(DatumDmyToYmd("1/9/2005"), "00000000");
    EXPECT_EQ(DatumDmyToYmd(""), "00000000");
    EXPECT_EQ(DatumYmdToDmy("20060307"), "07/03/2006");
    EXPECT_EQ(DatumYmdToDmy("2006037"), "00/00/0000");
    struct Fall {
        const char* text;
        int n;
        bool gross;
        const char* kuerzel;
    };
    for (const Fall& f : {Fall{"Lengua Castellana y Literatura", 3, false, "LenCasyLit"}, Fall{"1º ESO A", 1, true, "1ESOA"},
                          Fall{"Aula (Música)", 3, false, "AulMús"}, Fall{"", 3, true, ""},
                          Fall{"Ábaco Éxito", 1, true, "ÁÉ"}, Fall{"aBC dEf", 0, true, "BCE"}}) {
        EXPECT_EQ(CSenecaXml::Kuerzel(f.text, f.n, f.gross), f.kuerzel) << f.text;
    }
}

class SenecaExportTest : public SenecaTest {
protected:
    void SetUp() override
    {
        SenecaTest::SetUp();
        CZeitraster& raster = TheZeitraster();
        for (int p = 1; p <= 6; ++p) {
            raster.SetStundenDefZeiten(p, 8 + p - 1, 0, 8 + p - 1, 55);
            raster.m_aStundenDefs[static_cast<std::size_t>(p)].m_aTexte[1] = "T" + std::to_string(p);
        }
        m_Schule.hugo->m_strFremdschluessel = "27";
        m_Schule.hugo->m_strLangname = "Zizudi Dudud";
        m_Schule.hugo->m_strStatus = "01/09/2001";
        m_Schule.ma->m_strFremdschluessel = "1E1101";
        m_Schule.ma->m_strFremddaten = "1E";
        m_Schule.k1a->m_strFremdschluessel = "1EA";
        m_Schule.k1a->m_strFremddaten = "1E";
        m_Schule.k1b->m_strFremdschluessel = "B";
        m_Schule.r101->m_strFremdschluessel = "D1";
        m_Schule.text1->m_strFremdschluessel = "A9";
    }
    // The written document with the time of writing left out.
    std::string Exportieren()
    {
        const std::string pfad = (m_Ordner / "seneca.xml").string();
        EXPECT_EQ(SenecaExport(pfad, Umgebung()), 0);
        std::ifstream datei(pfad, std::ios::binary);
        std::ostringstream text;
        text << datei.rdbuf();
        return std::regex_replace(text.str(), std::regex("fecha=\"[0-9/: ]+\""), "fecha=\"*\"");
    }
    static int Slot(int tag, int periode) { return (tag - 1) * 6 + periode; }
    static int Anzahl(const std::string& text, const std::string& muster)
    {
        int n = 0;
        for (std::size_t p = text.find(muster); p != std::string::npos; p = text.find(muster, p + 1)) ++n;
        return n;
    }
};

TEST_F(SenecaExportTest, ADoublePeriodInOneRoomIsOneActivity)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 2);
    koppschule::Platziere(unt, 0, Slot(1, 3));
    koppschule::Platziere(unt, 1, Slot(1, 4));
    const std::string text = Exportieren();
    const std::string regulaer =
        "    <grupo_datos seq=\"HORARIOS_REGULARES\" registros=\"1\">\r\n"
        "      <grupo_datos seq=\"HORARIO_REGULAR_PROFESOR_1\" registros=\"1\">\r\n"
        "        <dato nombre_dato=\"X_EMPLEADO\">27</dato>\r\n"
        "        <dato nombre_dato=\"F_TOMAPOS\">01/09/2001</dato>\r\n"
        "        <grupo_datos seq=\"ACTIVIDAD_1\">\r\n"
        "          <dato nombre_dato=\"N_DIASEMANA\">1</dato>\r\n"
        "          <dato nombre_dato=\"X_TRAMO\">T4</dato>\r\n"
        "          <dato nombre_dato=\"X_DEPENDENCIA\">D1</dato>\r\n"
        "          <dato nombre_dato=\"X_UNIDAD\">A</dato>\r\n"
        "          <dato nombre_dato=\"X_OFERTAMATRIG\">1E</dato>\r\n"
        "          <dato nombre_dato=\"X_MATERIAOMG\">1101</dato>\r\n"
        "          <dato nombre_dato=\"N_HORINI\">600</dato>\r\n"
        "          <dato nombre_dato=\"N_HORFIN\">715</dato>\r\n"
        "        </grupo_datos>\r\n"
        "      </grupo_datos>\r\n"
        "    </grupo_datos>\r\n"
        "  </BLOQUE_DATOS>\r\n"
        "</SERVICIO>\r\n";
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                                 "<SERVICIO modulo=\"HORARIOS\" tipo=\"I\" autor=\"kv-Horix\" fecha=\"*\">\r\n"
                                 "  <BLOQUE_DATOS>\r\n"
                                 "    <grupo_datos seq=\"ANNO_ACADEMICO\">\r\n"
                                 "      <dato nombre_dato=\"C_ANNO\">"))
        << text;
    EXPECT_NE(text.find("    <grupo_datos seq=\"HORARIOS_NO_REGULARES\" registros=\"0\"/>\r\n" + regulaer), std::string::npos)
        << text;
    EXPECT_EQ(LetzteMeldung(), "Import / Export\nOK!");
    EXPECT_EQ(m_pApp->GetSettingString("Seneca", "Exportpath", "", 1), (m_Ordner / "seneca.xml").string());
}

TEST_F(SenecaExportTest, BlocksSplitAtRoomsDaysAndClasses)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo, m_Schule.r101}}, 4);
    koppschule::Platziere(unt, 0, Slot(1, 3), {m_Schule.r101});
    koppschule::Platziere(unt, 1, Slot(1, 4), {m_Schule.r102});
    // The last period of Monday and the first of Tuesday.
    koppschule::Platziere(unt, 2, Slot(1, 6), {m_Schule.r101});
    koppschule::Platziere(unt, 3, Slot(2, 1), {m_Schule.r101});
    const std::string text = Exportieren();
    EXPECT_EQ(Anzahl(text, "seq=\"ACTIVIDAD_"), 8);
    EXPECT_NE(text.find("registros=\"8\""), std::string::npos);
    EXPECT_EQ(Anzahl(text, "<dato nombre_dato=\"X_UNIDAD\">A</dato>"), 4);
    // The second class has no course of its own and keeps the first's.
    EXPECT_EQ(Anzahl(text, "<dato nombre_dato=\"X_UNIDAD\">B</dato>\r\n          <dato nombre_dato=\"X_OFERTAMATRIG\">1E"), 4);
    // A room without an id still has its field.
    EXPECT_EQ(Anzahl(text, "<dato nombre_dato=\"X_DEPENDENCIA\"/>"), 2);
    EXPECT_EQ(Anzahl(text, "<dato nombre_dato=\"N_DIASEMANA\">2</dato>"), 2);
}

TEST_F(SenecaExportTest, NonRegularLessonsSkippedTeachersAndTheDebugSuffix)
{
    m_Schule.text1->m_aMerkmale = {'N'};
    CUnt& guardia = koppschule::NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    guardia.m_pBeschreibung = m_Schule.text1;
    CUnt& ohneSchluessel = koppschule::NeuerUnt(2, {{m_Schule.ma, {}, m_Schule.hugo}}, 2);
    CBeschreibung ohne;
    ohne.m_aMerkmale = {'N'};
    ohneSchluessel.m_pBeschreibung = &ohne;
    m_Schule.maier->m_strFremdschluessel.clear();
    CUnt& maier = koppschule::NeuerUnt(3, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 1);
    koppschule::Platziere(maier, 0, Slot(2, 2));
    CUnt& ohneKlasse = koppschule::NeuerUnt(4, {{m_Schule.ma, {}, m_Schule.hugo}}, 1);
    koppschule::Platziere(ohneKlasse, 0, Slot(3, 2));
    m_pApp->WriteSettingInt("Seneca", "Debug", 1, 1);
    const std::string text = Exportieren();
    EXPECT_NE(text.find("<grupo_datos seq=\"HORARIO_NO_REGULAR_PROFESOR_1\" registros=\"1\">\r\n"
                        "        <dato nombre_dato=\"X_EMPLEADO\">27#Zizudi Dudud</dato>\r\n"
                        "        <dato nombre_dato=\"F_TOMAPOS\">01/09/2001</dato>\r\n"
                        "        <grupo_datos seq=\"ACTIVIDAD_1\">\r\n"
                        "          <dato nombre_dato=\"X_ACTIVIDAD\">A9#" +
                        m_Schule.text1->m_strLangname +
                        "</dato>\r\n"
                        "          <dato nombre_dato=\"N_MINSEN\">240</dato>\r\n"),
              std::string::npos)
        << text;
    // The teacher without an id is not written; a lesson without class has
    // no X_UNIDAD.
    EXPECT_EQ(Anzahl(text, "X_EMPLEADO"), 2);
    EXPECT_EQ(Anzahl(text, "X_UNIDAD"), 0);
    EXPECT_NE(text.find("<dato nombre_dato=\"X_MATERIAOMG\">1101#"), std::string::npos);
    EXPECT_NE(text.find("<grupo_datos seq=\"HORARIOS_REGULARES\" registros=\"1\">"), std::string::npos);
}

TEST_F(SenecaExportTest, ValidityDatesAndTheSchoolYear)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 1);
    koppschule::Platziere(unt, 0, Slot(1, 1));
    unt.m_VonDatum = DatumFromText("20261001", 0);
    unt.m_BisDatum = DatumFromText("20261130", 0);
    const std::string text = Exportieren();
    EXPECT_NE(text.find("<dato nombre_dato=\"F_INICIO\">01/10/2026</dato>\r\n"
                        "          <dato nombre_dato=\"F_FIN\">30/11/2026</dato>\r\n"
                        "          <dato nombre_dato=\"N_HORINI\">480</dato>"),
              std::string::npos)
        << text;
    // The year in which the school year begins.
    EXPECT_TRUE(std::regex_search(text, std::regex("<dato nombre_dato=\"C_ANNO\">[0-9]{4}</dato>"))) << text;
}

TEST_F(SenecaExportTest, AFileThatCannotBeWrittenEndsWithTheError)
{
    EXPECT_EQ(SenecaExport((m_Ordner / "fehlt" / "seneca.xml").string(), Umgebung()), -1);
    EXPECT_EQ(LetzteMeldung(), "Import / Export\nFehler (-1)!");
}

}  // namespace seneca_test
