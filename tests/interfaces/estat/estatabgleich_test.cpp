// What a linked E-Stat record takes over into its element, and the texts,
// areas and severities of the two diagnosis entries.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/datum.h"
#include "interfaces/estat/estatabgleich.h"
#include "interfaces/estat/estatdiag.h"
#include "model/adresse.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/student.h"
#include "model/sttfach.h"
#include "support/fixture.h"

namespace {

// Takes the record's fields over into the element as a linked entry.
void Uebernehmen(int art, const std::map<int, std::string>& felder, CElement* element)
{
    CImExSatz satz(art);
    satz.SetZeile(0, "4711", 0);
    for (const auto& [nummer, text] : felder) satz.SetFeld(nummer, text);
    CEStatAbgleichEintrag eintrag(satz);
    eintrag.m_pElement = element;
    eintrag.Uebernehmen();
}

int Ymd(const CDatum& datum) { return datum.GetYmd(); }

}  // namespace

class EStatAbgleichTest : public SchulTest {};

TEST_F(EStatAbgleichTest, ClassTakesGradeDatesAndStatisticsText)
{
    CKla& kla = *m_Schule.k1a;
    kla.m_nKlaFlagsB |= CKla::kJahrgangLeer;
    kla.m_strFremddaten = "alt";
    Uebernehmen(kImExKlasse, {{20, "7"}, {24, "20260901"}, {10, "DEBAWU  {1{2{"}}, &kla);
    EXPECT_EQ(kla.m_nJahrgang, 7);
    EXPECT_EQ(kla.m_nKlaFlagsB & CKla::kJahrgangLeer, 0);
    EXPECT_EQ(Ymd(kla.m_DatumVon), 20260901);
    EXPECT_EQ(kla.m_nKlaFlagsA & CKla::kVonLeer, 0);
    EXPECT_NE(kla.m_nKlaFlagsA & CKla::kBisLeer, 0);  // field 25 empty
    EXPECT_EQ(kla.m_strFremddaten, "DEBAWU  {1{2{");
    // An empty grade and statistics text leave the class's.
    Uebernehmen(kImExKlasse, {{25, "20270731"}}, &kla);
    EXPECT_EQ(kla.m_nJahrgang, 7);
    EXPECT_EQ(kla.m_strFremddaten, "DEBAWU  {1{2{");
    EXPECT_EQ(kla.m_nKlaFlagsA & CKla::kBisLeer, 0);
    EXPECT_NE(kla.m_nKlaFlagsA & CKla::kVonLeer, 0);
    EXPECT_EQ(Ymd(kla.m_DatumVon), 20260901);  // the date stays, only its flag follows
}

TEST_F(EStatAbgleichTest, TeacherTakesNumberBirthDateAndAddressId)
{
    CLe& le = *m_Schule.hugo;
    le.m_pAdresse.reset();
    Uebernehmen(kImExLehrer, {{25, "P-17"}, {28, "19700315"}, {7, "-9000000000"}}, &le);
    EXPECT_EQ(le.m_strPersonalNr, "P-17");
    EXPECT_EQ(Ymd(le.m_Geburtsdatum), 19700315);
    EXPECT_EQ(le.m_nLeFlagsC & CLe::kGeburtLeer, 0);
    ASSERT_NE(le.m_pAdresse, nullptr);
    EXPECT_EQ(le.m_pAdresse->m_nNummer, -9000000000LL);
    le.m_pAdresse->m_strOrt = "Ulm";
    Uebernehmen(kImExLehrer, {{7, "12"}}, &le);
    EXPECT_EQ(le.m_pAdresse->m_nNummer, 12);
    EXPECT_EQ(le.m_pAdresse->m_strOrt, "Ulm");
    EXPECT_EQ(le.m_strPersonalNr, "P-17");
    EXPECT_NE(le.m_nLeFlagsC & CLe::kGeburtLeer, 0);
}

TEST_F(EStatAbgleichTest, StudentTakesNamesBirthDateClassAndGender)
{
    auto& student = dynamic_cast<CStudent&>(*fixture::NeuesElement('T', "Anna"));
    Uebernehmen(kImExStudent, {{5, "Berg"}, {20, "Anna"}, {26, "20100102"}, {22, "1b"}, {23, "1"}}, &student);
    EXPECT_EQ(student.m_strLangname, "Berg");
    EXPECT_EQ(student.m_strVorname, "Anna");
    EXPECT_EQ(Ymd(student.m_Geburtsdatum), 20100102);
    EXPECT_EQ(student.m_pKlasse, m_Schule.k1b);
    EXPECT_EQ(student.m_nStudentFlags & (CStudent::kWeiblich | CStudent::kMaennlich), CStudent::kWeiblich);
    // An empty class field keeps the class; any other gender is male.
    Uebernehmen(kImExStudent, {{23, "2"}}, &student);
    EXPECT_EQ(student.m_pKlasse, m_Schule.k1b);
    EXPECT_EQ(student.m_nStudentFlags & (CStudent::kWeiblich | CStudent::kMaennlich), CStudent::kMaennlich);
    // A class no class has leaves the student without one.
    Uebernehmen(kImExStudent, {{22, "9z"}}, &student);
    EXPECT_EQ(student.m_pKlasse, nullptr);
}

TEST_F(EStatAbgleichTest, UnlinkedEntriesAndSubjectsChangeNothing)
{
    CKla& kla = *m_Schule.k1a;
    kla.m_nJahrgang = 3;
    Uebernehmen(kImExKlasse, {{20, "7"}}, nullptr);
    EXPECT_EQ(kla.m_nJahrgang, 3);
    m_Schule.ma->m_strLangname = "Mathe";
    Uebernehmen(kImExFach, {{5, "Mathematik"}}, m_Schule.ma);
    EXPECT_EQ(m_Schule.ma->m_strLangname, "Mathe");
}

TEST_F(EStatAbgleichTest, ExportCatalogueGivesTextAreaAndSeverity)
{
    struct Fall {
        int bereich;
        int nummer;
        const char* bereichText;
        const char* text;
        int schwere;
    };
    const Fall faelle[] = {
        {1, 1, "Stammdaten", "Bei der Klasse fehlt die Jahrgangsstufe.", 10},
        {2, 8, "Unterricht", "Die E-Stat-Art der Fachstundentafel ist nicht festgelegt.", 10},
        {1, 28, "Stammdaten", "eigen", 10},
        {2, 31, "Unterricht", "eigen", 0},
        {1, 41, "Stammdaten", "Schüler ohne Klasse", 10},
        {3, 52, "Schüler", "eigen", 10},
        {2, 54, "Unterricht", "Die Stundentafel zu dem Fach kommt bei dem Schüler schon vor. Kurswahl wird ignoriert.", 0},
        {2, 55, "Unterricht", "In der Datei der Schülerverwaltung gibt es keinen Schüler mit der E-Stat-ID .", 0},
        {1, 10, "Stammdaten", "eigen", 10},
        {4, 56, "", "eigen", 10},
        {0, 0, "", "eigen", 10},
    };
    for (const Fall& fall : faelle) {
        const CEStatExportEintrag eintrag(fall.bereich, fall.nummer, nullptr, nullptr, nullptr, "eigen");
        EXPECT_EQ(eintrag.GetKindText(), fall.bereichText) << fall.nummer;
        EXPECT_EQ(eintrag.GetMeldung().text, fall.text) << fall.nummer;
        EXPECT_EQ(eintrag.GetValueText(), fall.text) << fall.nummer;
        EXPECT_EQ(eintrag.GetMeldung().schwere, fall.schwere) << fall.nummer;
    }
    m_Schule.hugo->m_strFremdschluessel = "123456789012";
    const CEStatExportEintrag schueler(2, 55, nullptr, m_Schule.hugo);
    EXPECT_EQ(schueler.GetMeldung().text,
              "In der Datei der Schülerverwaltung gibt es keinen Schüler mit der E-Stat-ID 123456789012.");
    CSttFach zeile;
    zeile.m_strFach = "MA";
    EXPECT_EQ(CEStatExportEintrag(2, 8, nullptr, nullptr, zeile).ZweitName(), "MA");
    EXPECT_EQ(CEStatExportEintrag(1, 22, nullptr, nullptr, m_Schule.k1b).ZweitName(), "1b");
}

TEST_F(EStatAbgleichTest, CorrectionEntriesNameTheirCategory)
{
    const std::pair<int, const char*> faelle[] = {{1, "Korrektur"}, {2, "Fehler"}, {3, "Hinweis"},
                                                  {130, "Fehler"},  {0, ""},       {4, ""}};
    for (const auto& [art, text] : faelle) {
        const CEStatKorrekturEintrag eintrag(art, 5012, "SVN_KLASSE", "KL_NAME", nullptr, "x");
        EXPECT_EQ(eintrag.GetKindText(), text) << art;
        EXPECT_EQ(eintrag.GetValueText(), "5012");
        EXPECT_EQ(eintrag.IstStudentTabelle(), art >= 128) << art;
    }
}
