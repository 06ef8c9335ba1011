// The school-data transfer format: the records its lines make in both
// import layouts, the time grid and the week-pattern groups it changes, the
// export file and the transfers of its sheet.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/land.h"
#include "base/schuljahrbasis.h"
#include "deutschschule.h"
#include "exportschritte.h"
#include "interfaces/germany/importstatus.h"
#include "interfaces/germany/imexstpcurriculum.h"
#include "interfaces/germany/imexstptransfer.h"
#include "interfaces/germany/stptransfer.h"
#include "model/bundesland.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/koppzeile.h"
#include "model/maskendienste.h"
#include "model/raum.h"
#include "model/sttfach.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "model/zrstundendef.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

void StfSchreiben(const std::filesystem::path& datei, const std::string& text)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << text;
}

// A record as the model would get it: kind, key line and every given field.
std::string Protokoll(const CImExSatz& satz)
{
    int modus = 0;
    std::string text = std::to_string(satz.GetSatzArt(0)) + " " + satz.GetZeile(modus);
    for (int n = 0; n < satz.GetFeldAnzahl(); ++n) {
        if (satz.IsGegeben(n)) text += " " + std::to_string(n) + "=" + satz.GetFeld(n);
    }
    return text;
}

// Every record of a line, whether the line commits it or the driver does;
// the model is not touched.
template <typename Worker>
class Mitschnitt : public Worker {
public:
    using Worker::Worker;
    int Dispatch(CImExSatz& satz) override
    {
        saetze.push_back(Protokoll(satz));
        return 0;
    }
    std::vector<std::string> saetze;
};

// The records of the lines, read as the driver reads them; `unt` is the
// lesson the record is building.
template <typename Worker>
std::vector<std::string> Einlesen(const std::string& zeilen, const std::function<void(Worker&)>& einrichten = {},
                               CUnt* unt = nullptr)
{
    const auto datei = testenv::FreshDir("stptransfer_lesen") / "STFHO.TXT";
    StfSchreiben(datei, zeilen);
    Mitschnitt<Worker> leser(CImExBase::kImport, datei);
    if (einrichten) einrichten(leser);
    EXPECT_EQ(leser.Open(), 0);
    CImExSatz satz(0, 0);
    satz.SetUnterricht(unt);
    while (leser.IsImportEnd(satz) == 0) {
        if (leser.ReadRecord(satz) != 1) leser.Dispatch(satz);
    }
    std::erase(leser.saetze, "0 ");
    return leser.saetze;
}

std::vector<std::string> Haupt(const std::string& zeilen, int wertImport = 0, int fachSpalte = 7)
{
    return Einlesen<CImExStpTransfer>(zeilen, [&](CImExStpTransfer& w) {
        w.SetWertImport(wertImport);
        w.SetFachSpalte(fachSpalte);
    });
}

using StpTransferTest = DeutschSchulTest;

TEST_F(StpTransferTest, EveryTagFillsItsFieldsAndCommitsAsItsRuleSays)
{
    struct SFall {
        const char* zeile;
        std::vector<std::string> saetze;
    };
    const std::vector<SFall> faelle{
        {"R1;x;\"A1\";\"Aula gro\xDF\";y;3", {"1 A1 0=A1 5=Aula groß 20=3"}},
        // A separator inside quotes counts for the plain columns after it.
        {"R1;x;\"A1\";\"A;B\";y;3", {"1 A1 0=A1 5=A;B 20=y"}},
        {"A1;\"7\";\"NW\";\"Naturwiss.\"", {"6 NW 0=NW 1=7 5=Naturwiss."}},
        {"F1;17;\"DE\";\"Deutsch\";D", {"2 DE 0=DE 1=17 3=D 5=Deutsch"}},
        {"F2;17;\"DE\";x;\"R101\"", {"2 DE 0=DE 1=17 6=R101"}},
        {"L1;\"9\";\"Hu\";\"Hugo\";\"Victor\";\"Text\";2;x;\"R102\";\"4711\"",
         {"3 Hu 0=Hu 1=9 5=Hugo 6=R102 7=Text 20=Victor 27=4711 36=2"}},
        {"L4;x;\"Hu\";2;a;b", {"3 Hu 0=Hu 43=a~b~"}},
        {"K1;\"3\";\"5a\";\"Klasse\";\"NW\";\"Hu\";x;\"R101\";x;12;\"AHS\";x;5;\"0\";\"9999\"",
         {"4 5a 0=5a 1=3 5=Klasse 6=R101 11=K 14=NW 20=5 21=AHS 22=12 27=Hu 29=9999"}},
        {"P2;S17;x;x;x;2", {"10 S17 0=S17 23=2"}},
        // Two blocked periods of one block; a class block on day 0 from
        // period 0 is skipped, a teacher's is not.
        {"R2;R1;1;2;3;2;;", {"27 R1 0=R1 20=R 21=2 22=3 23=-3", "27 R1 0=R1 20=R 21=2 22=4 23=-3"}},
        {"K2;5a;1;0;0;3;;", {}},
        {"L2;Hu;1;0;0;3;;",
         {"25 Hu 0=Hu 20=L 21=0 22=0 23=-3", "25 Hu 0=Hu 20=L 21=0 22=1 23=-3", "25 Hu 0=Hu 20=L 21=0 22=2 23=-3"}},
        {"L3;x;\"Hu\";2;DE;MA", {"15 Hu 0=Hu 20=DE", "15 Hu 0=Hu 20=MA"}},
        {"T1;x;\"AHS\";\"Lang\";2;\"D\";x;4;0;1;;\"M\";x;5;0;1;", {"18 AHS 0=AHS 5=Lang 6=D 7=4 8=4", "18 AHS 0=AHS 5=Lang 6=M 7=5 8=5"}},
        {"T1;x;\"AHS\";\"Lang\";0", {}},
        // Without student key and number the name is made of class and names.
        {"P1;;\"5a\";\"Muster\";\"Max\";x;;x;0", {"10 5a_Muster_Max 0=5a_Muster_Max 5=Muster 20=Max 22=5a"}},
        {"P1;\"S1\";\"5a\";\"Muster\";\"Max\";x;\"123\";x;2;\"MA\";\"1\";x;x;\"E\";\"\";x;x",
         {"10 S1 0=S1 5=Muster 20=Max 21=123 22=5a", "24 S1 0=S1 21=MA1 23=5a", "24 S1 0=S1 21=E 23=5a"}},
        // The column-30 prefix puts its own case on the subject.
        {"U1;4711;\"5a\";\"Hu\";x;x;\"ma1\";\"R101\";\"3\";\"Text\";;;;;\"9\";;;\"WPF\";;;;;;;;;;\"20240903\";;\"MA\"",
         {"5 4711 0=4711 5=3 8=5a 9=Hu 10=MA1 13=20240903 21=R101 23=Text 26=9"}},
        {"XX;1;2", {}},
    };
    for (const SFall& fall : faelle) EXPECT_EQ(Haupt(fall.zeile), fall.saetze) << fall.zeile;
}

TEST_F(StpTransferTest, TeacherValuesMakeValueLessonsOrAreSummedIntoTheTeacher)
{
    const std::string zeile = "L5;x;T1;3;1;;20;;9;-;2,5;;9;;2;\"B\"";
    EXPECT_EQ(Haupt(zeile, 1), (std::vector<std::string>{"3 T1 0=T1 30=19.500000"}));
    EXPECT_EQ(Haupt(zeile + "\r\n" + zeile, 0),
              (std::vector<std::string>{"5 -1 0=-1 2=I 5=2.5 9=T1 10=9 36=2500", "5 -1 0=-1 2=I 5=2 9=T1 10=9 23=B",
                                        "3 T1 0=T1 30=20.000000", "5 -2 0=-2 2=I 5=2.5 9=T1 10=9 36=2500",
                                        "5 -2 0=-2 2=I 5=2 9=T1 10=9 23=B", "3 T1 0=T1 30=20.000000"}));
    // A code "1" after other entries discards what they added.
    EXPECT_EQ(Haupt("L5;x;T1;2;9;;5;;1;;20;", 1), (std::vector<std::string>{"3 T1 0=T1 30=20.000000"}));
}

TEST_F(StpTransferTest, ALessonLineWithoutClassesWaitsForItsClassLine)
{
    const std::string u1 = "U1;4711;;\"Hu\";x;x;\"MA\"\r\n";
    EXPECT_EQ(Haupt(u1 + "U6;4711;2;\"5a\";\"5b\""), (std::vector<std::string>{"5 4711 0=4711 8=5a,5b 9=Hu 10=MA"}));
    EXPECT_EQ(Haupt(u1 + "R1;x;\"A1\""), (std::vector<std::string>{"1 A1 0=A1"}));
    EXPECT_EQ(Haupt(u1), std::vector<std::string>{});
}

TEST_F(StpTransferTest, TheSubjectColumnComesFromTheSettingWithinItsRange)
{
    const std::string zeile = "U1;1;\"5a\";x;\"SP\";x;\"MA\"";
    EXPECT_EQ(Haupt(zeile, 0, 5), (std::vector<std::string>{"5 1 0=1 8=5a 9=x 10=SP"}));
    EXPECT_EQ(Haupt(zeile, 0, 0), (std::vector<std::string>{"5 1 0=1 8=5a 9=x"}));
    for (const int wert : {-1, 51}) {
        m_pApp->WriteSettingInt("StpTransfer", "FachPos", wert, 1);
        EXPECT_EQ(stptransfer::FachSpalte(), 7) << wert;
    }
    m_pApp->WriteSettingInt("StpTransfer", "FachPos", 50, 1);
    EXPECT_EQ(stptransfer::FachSpalte(), 50);
    m_pApp->WriteSettingInt("StpTransfer", "FachPos", 0, 1);
    EXPECT_EQ(stptransfer::FachSpalte(), 0);
}

TEST_F(StpTransferTest, PlacementLinesCountPerKeyAndSetDoublePeriodsAndBlocks)
{
    CUnt& unt = koppschule::NeuerUnt(1, {koppschule::Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 7);
    const auto saetze = Einlesen<CImExStpTransfer>(
        "U2;4711;2;1;1;2;\"R1\";x;x;2;3;2;;;\r\nU2;4711;1;3;1;3;;;\r\nU2;4712;0", {}, &unt);
    EXPECT_EQ(saetze, (std::vector<std::string>{"11 4711 0=4711 21=R1 22=1 23=1 27=2", "11 4711 0=4711 22=2 23=3 27=2",
                                                "11 4711 0=4711 22=3 23=1 27=3"}));
    EXPECT_EQ(unt.m_nDoppelMin, 2);
    EXPECT_EQ(unt.m_nDoppelMax, 2);
    EXPECT_EQ(unt.m_nLeer & (CUnt::kLeerDoppelMin | CUnt::kLeerDoppelMax), 0);
    EXPECT_EQ(unt.m_aBloecke, (std::vector<std::uint8_t>{3}));
}

TEST_F(StpTransferTest, TheNthPlacementLineOfAKeyBelongsToItsNthLessonLine)
{
    const auto datei = testenv::FreshDir("stptransfer_index") / "STFHO.TXT";
    StfSchreiben(datei, "U2;7;0\r\nU2;7;0\r\nU2;8;0\r\nU2;7;0");
    CImExStpTransfer leser(CImExBase::kImport, datei);
    ASSERT_EQ(leser.Open(), 0);
    CImExSatz satz(0, 0);
    std::vector<int> indexe;
    while (leser.ReadRecord(satz) == 1) indexe.push_back(satz.GetSub1());
    EXPECT_EQ(indexe, (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(StpTransferTest, AWeekPatternBecomesALessonGroupWithItsInterruptions)
{
    CDatum w0 = AktuellesSchuljahr().GetBeginn();
    w0.ToWochenAnfang();
    const int d = TheZeitraster().GetTage();
    const auto tag = [&](int n) { return w0.GetTag() + n; };
    CImExStpTransfer worker(CImExBase::kImport, "STFHO.TXT");
    EXPECT_EQ(worker.GruppeAusWochen("    "), nullptr);
    const int vorher = Liste('G').GetSize();
    CGru* gru = worker.GruppeAusWochen("  XX X");
    ASSERT_NE(gru, nullptr);
    EXPECT_EQ(gru->m_Von.GetTag(), tag(14));
    EXPECT_EQ(gru->m_Bis.GetTag(), tag(35 + d));
    EXPECT_EQ(gru->m_nDatumFlags, 0);
    ASSERT_EQ(gru->m_aUnterbrechungen.size(), 1U);
    EXPECT_EQ(gru->m_aUnterbrechungen[0].m_Von.GetTag(), tag(28));
    EXPECT_EQ(gru->m_aUnterbrechungen[0].m_Bis.GetTag(), tag(28 + d));
    EXPECT_EQ(Liste('G').GetSize(), vorher + 1);
    // Without a group name the group is numbered after the "UG" names.
    EXPECT_EQ(gru->m_strName, "UG1");
    // An equal group is used again.
    EXPECT_EQ(worker.GruppeAusWochen("  XX X"), gru);
    EXPECT_EQ(Liste('G').GetSize(), vorher + 1);
}

TEST_F(StpTransferTest, AWeekPatternLineNamesTheGroupAfterTheLessonLine)
{
    CUnt& unt = koppschule::NeuerUnt(1, {koppschule::Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    // "WPF" is taken: the group is numbered.
    Einlesen<CImExStpTransfer>("U1;1;\"1a\";;;;;;;;;;;;;;;\"Kurs\"\r\nU5;1;\"X X\"\r\nU1;2;\"1a\";;;;;;;;;;;;;;;\"WPF\"\r\nU5;2;\" XX\"",
                            {}, &unt);
    ASSERT_NE(unt.m_pGru, nullptr);
    EXPECT_EQ(unt.m_pGru->m_strName, "UG1");
    EXPECT_EQ(unt.m_pGru->m_strLangname, "WPF");
    const auto* erste = dynamic_cast<CGru*>(Liste('G').FindByName("Kurs", CElListe::kNameStill));
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->m_aUnterbrechungen.size(), 1U);
}

TEST_F(StpTransferTest, ASchoolLineSetsTheTimeGridWithinItsLimits)
{
    struct SFall {
        int tage;
        int perioden;
        bool gilt;
    };
    for (const SFall fall : {SFall{7, 50, true}, SFall{8, 6, false}, SFall{5, 51, false}, SFall{0, 6, false},
                             SFall{1, 1, true}}) {
        const int tageVorher = TheZeitraster().GetTage();
        const int periodenVorher = TheZeitraster().m_nStundenProTag;
        const auto saetze = Haupt("U0;20240902;;;" + std::to_string(fall.perioden) + ";;;" +
                                  std::to_string(fall.tage) + ";45;7.45;8:15");
        ASSERT_EQ(saetze.size(), 1U);
        EXPECT_EQ(saetze[0], "17  8=20240902 9=20250828");
        EXPECT_EQ(TheZeitraster().GetTage(), fall.gilt ? fall.tage : tageVorher) << fall.tage;
        EXPECT_EQ(TheZeitraster().m_nStundenProTag, fall.gilt ? fall.perioden : periodenVorher) << fall.perioden;
    }
}

// The days of the grid when the time-request masks are asked to close.
struct MaskenSchliessen : IMaskenDienste {
    void CloseZwMasks() override { tage.push_back(TheZeitraster().GetTage()); }
    std::vector<int> tage;
};

TEST_F(StpTransferTest, TheTimeRequestMasksCloseBeforeTheNewGridTakesOver)
{
    MaskenSchliessen masken;
    IMaskenDienste* vorher = GetMaskenDienste();
    SetMaskenDienste(&masken);
    const int tage = TheZeitraster().GetTage();
    Haupt("U0;20240902;;;4;;;" + std::to_string(tage == 6 ? 5 : 6) + ";45;8.00");
    SetMaskenDienste(vorher);
    ASSERT_FALSE(masken.tage.empty());
    EXPECT_EQ(masken.tage.front(), tage);
    EXPECT_NE(TheZeitraster().GetTage(), tage);
}

TEST_F(StpTransferTest, CountsBeyondTheLineReadNoMoreThanTheLineHolds)
{
    EXPECT_EQ(Haupt("L3;x;\"Hu\";2000000000;DE").size(), 5U);
    EXPECT_EQ(Haupt("R2;R1;2000000000;2;3;2000000000").size(), 50U);
    // The student and one choice per column from column 10 on.
    EXPECT_EQ(Haupt("P1;S1;5a;x;x;x;x;x;2000000000;MA").size(), 11U);
}

TEST_F(StpTransferTest, TheStartTimesAndTheLengthGiveThePeriodTexts)
{
    Haupt("U0;20240902;;;3;;;5;45;7.45;8.15;11.50");
    ASSERT_EQ(TheZeitraster().GetTage(), 5);
    const std::vector<std::pair<std::string, std::string>> erwartet{{"7.45", "8.30"}, {"8.15", "9.00"}, {"11.50", "12.35"}};
    for (int i = 1; i <= 3; ++i) {
        const CZrStundenDef* def = TheZeitraster().GetStundenDef(i);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->m_strVon, erwartet[static_cast<std::size_t>(i - 1)].first) << i;
        EXPECT_EQ(def->m_strBis, erwartet[static_cast<std::size_t>(i - 1)].second) << i;
    }
}

TEST_F(StpTransferTest, TheCurriculumLayoutReadsMarkerStringsAndOnePeriodPlacements)
{
    const auto lesen = [](const std::string& zeilen) { return Einlesen<CImExStpTransferCurriculum>(zeilen); };
    EXPECT_EQ(lesen("L2;\"Hu\";;  -;;;;;x"), (std::vector<std::string>{"25 Hu 0=Hu 20=L 21=2 22=3 23=-3"}));
    EXPECT_EQ(lesen("T1;\"AHS\";2;\"D\";4;\"M\";5"),
              (std::vector<std::string>{"18 AHS 0=AHS 6=D 7=4 8=4", "18 AHS 0=AHS 6=M 7=5 8=5"}));
    EXPECT_EQ(lesen("U2;9;2;1;2;\"R1\";x;3;4;;x"),
              (std::vector<std::string>{"11 9 0=9 21=R1 22=1 23=2 27=1", "11 9 0=9 22=3 23=4 27=1"}));
    EXPECT_EQ(lesen("R1;\"A1\";\"Aula\";x;3\r\nK1;\"5a\";\"Klasse\";\"NW\";\"Hu\";;;;\"AHS\";\"5\""),
              (std::vector<std::string>{"1 A1 0=A1 5=Aula 20=3", "4 5a 0=5a 5=Klasse 14=NW 20=5 21=AHS 27=Hu"}));
    EXPECT_EQ(lesen("U1;7;\"5a\";\"Hu\";\"MA\";x;\"R1\";3;Text"),
              (std::vector<std::string>{"5 7 0=7 5=3 8=5a 9=Hu 10=MA 21=R1 23=Text"}));
    EXPECT_EQ(lesen("U0;20240902;;;3;;;5\r\nP1;S1;5a"), std::vector<std::string>{});
}

TEST_F(StpTransferTest, ThePageShowsTheCategoryOnlyWhenItChangesAndEveryLineNumber)
{
    const auto datei = testenv::FreshDir("stptransfer_status") / "STFHO.TXT";
    StfSchreiben(datei, "R1;;\"A1\"\r\nR2;R1;0\r\nF1;;\"DE\"\r\nXX\r\nU1;1;\"5a\"");
    ImportStatusProtokoll status;
    CImExStpTransfer leser(CImExBase::kImport, datei);
    leser.SetStatus(&status);
    ASSERT_EQ(leser.Open(), 0);
    CImExSatz satz(0, 0);
    while (leser.IsImportEnd(satz) == 0) leser.ReadRecord(satz);
    EXPECT_EQ(status.info, (std::vector<std::string>{"Räume", "Räume", "Fächer", "Unbekannt", "Unterricht"}));
    EXPECT_EQ(status.zeilen, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(leser.GetZeilennummer(), 5);

    ImportStatusProtokoll curriculum;
    CImExStpTransferCurriculum zweiter(CImExBase::kImport, datei);
    zweiter.SetStatus(&curriculum);
    ASSERT_EQ(zweiter.Open(), 0);
    while (zweiter.IsImportEnd(satz) == 0) zweiter.ReadRecord(satz);
    EXPECT_EQ(curriculum.info, (std::vector<std::string>{"Räume", "Fächer", "Unbekannt", "Unterricht"}));
}

TEST_F(StpTransferTest, TheImportTakesElementsIntoTheModelAndRemembersTheFile)
{
    const auto datei = testenv::FreshDir("stptransfer_import") / "STFHO.TXT";
    StfSchreiben(datei, "R1;;\"R9\";\"Labor\";;24\r\nL1;\"77\";\"Neu\";\"Neumann\";\"Nina\"\r\nF1;5;\"CH\";\"Chemie\";C");
    ImportStatusProtokoll status;
    std::vector<int> positionen;
    EXPECT_EQ(StpTransferImport(datei.string(), false, &status, [&](int pos, int, int) { positionen.push_back(pos); }), 0);
    const auto* raum = dynamic_cast<CRaum*>(Liste('R').FindByName("R9", CElListe::kNameStill));
    ASSERT_NE(raum, nullptr);
    EXPECT_EQ(raum->m_strLangname, "Labor");
    const CElement* lehrer = Liste('L').FindByName("Neu", CElListe::kNameStill);
    ASSERT_NE(lehrer, nullptr);
    EXPECT_EQ(lehrer->m_strFremdschluessel, "77");
    EXPECT_NE(Liste('F').FindByName("CH", CElListe::kNameStill), nullptr);
    EXPECT_EQ(status.zeilen.back(), "3");
    EXPECT_FALSE(positionen.empty());
    EXPECT_EQ(stptransfer::ImportPfad(), datei.string());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(StpTransferTest, AnImportFileThatCannotBeReadShowsItsErrorAndName)
{
    const auto datei = testenv::FreshDir("stptransfer_fehlt") / "STFHO.TXT";
    testenv::Meldungen().Clear();
    EXPECT_LT(StpTransferImport(datei.string(), true, nullptr, {}), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(datei.string()), std::string::npos);
    testenv::Meldungen().Clear();
}

TEST_F(StpTransferTest, BremenAlwaysSumsTeacherValues)
{
    EXPECT_FALSE(stptransfer::WertImport());
    m_pApp->WriteSettingInt("StpTransfer", "WertImport", 1, 1);
    EXPECT_TRUE(stptransfer::WertImport());
    m_pApp->WriteSettingInt("StpTransfer", "WertImport", 0, 1);
    SetLandKz("DE");
    SetBundeslandKz("BREM");
    EXPECT_TRUE(stptransfer::WertImport());
    SetBundeslandKz({});
    SetLandKz({});
}

TEST_F(StpTransferTest, NamesSplitOffTheirTrailingNumberOnlyAfterTwoCharacters)
{
    struct SFall {
        const char* name;
        std::string teil;
        int nummer;
    };
    for (const SFall& fall : {SFall{"Ma1", "Ma", 1}, SFall{"E", "E", 0}, SFall{"M2", "M2", 2}, SFall{"GK12", "GK", 12},
                              SFall{"Ab0", "Ab0", 0}, SFall{"12", "12", 12}}) {
        const auto [teil, nummer] = CImExStpTransfer::SplitNameNummer(fall.name);
        EXPECT_EQ(teil, fall.teil) << fall.name;
        EXPECT_EQ(nummer, fall.nummer) << fall.name;
    }
}

class StpTransferExportTest : public DeutschSchulTest {
protected:
    // The fixture school with placements, a curriculum of three lines and a
    // student with choices.
    void SetUp() override
    {
        DeutschSchulTest::SetUp();
        Unterrichte();
        const fixture::Schule& s = m_Schule;
        s.r101->m_strFremdschluessel = "r-1";
        s.r101->m_strLangname = "Raum 101";
        s.de->m_strLangname = "Deutsch";
        s.hugo->m_strLangname = "Hugo";
        s.k1a->m_strLangname = "Klasse 1a";
        CUnt& de = *TheUntListe().Unterrichte().front();
        const auto setze = [&](std::size_t i, int tag, int periode, CRaum* raum) {
            de.m_aStd[i].m_nStunde = static_cast<std::int16_t>(TheZeitraster().GetStundenNr(tag, periode));
            de.m_aStd[i].m_apRaeume = {raum};
        };
        setze(0, 1, 2, s.r101);
        setze(1, 1, 1, s.r101);
        setze(2, 1, 3, s.r102);
        setze(3, 3, 1, nullptr);
        for (const char* fach : {"MA", "SP"}) {
            CSttFach zeile;
            zeile.m_strFach = fach;
            zeile.m_nWochenMin = 2;
            zeile.m_nFlags &= static_cast<std::uint8_t>(~CSttFach::kWochenMinLeer);
            s.ahs->m_aFaecher.push_back(zeile);
        }
        s.ahs->m_aFaecher.back().m_nFlags |= CSttFach::kWochenMinLeer;
        auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna", "Arm"));
        anna->m_strVorname = "Anna";
        anna->m_pKlasse = s.k1a;
        for (const char* name : {"Ma1", "E", "M2"}) {
            auto wahl = std::make_shared<CWal>();
            wahl->m_pFa = static_cast<CFa*>(fixture::NeuesElement('F', name));
            anna->m_apWahlen.push_back(wahl);
        }
        anna->m_apWahlen.front()->m_pKurs = &de;
        anna->m_apWahlen.push_back(std::make_shared<CWal>());
    }
};

TEST_F(StpTransferExportTest, TheFixtureSchoolGivesTheGoldenFile)
{
    const auto datei = testenv::FreshDir("stptransfer_export") / "HOSTF.TXT";
    CImExStpTransfer schreiber(CImExBase::kExport, datei);
    ASSERT_EQ(schreiber.Open(), 0);
    for (const int art : {kImExRaum, kImExFach, kImExLehrer, kImExKlasse, kImExStudent, 18, kImExUntZeile}) {
        ExportSchritte(schreiber, art, art == kImExUntZeile ? 0x10 : 0);
    }
    ASSERT_EQ(schreiber.Close(), 0);
    EXPECT_EQ(Lesen(datei), Golden("hostf.txt"));
    // The export command writes the same on the record's walks.
    const auto walk = testenv::FreshDir("stptransfer_walk") / "HOSTF.TXT";
    ASSERT_EQ(StpTransferExport(walk.string(), nullptr, {}), 0);
    EXPECT_EQ(Lesen(walk), Golden("hostf.txt"));
}

TEST_F(StpTransferExportTest, MasterDataAndCurriculaReadBackWhatTheExportWrote)
{
    const auto datei = testenv::FreshDir("stptransfer_rund") / "HOSTF.TXT";
    {
        CImExStpTransfer schreiber(CImExBase::kExport, datei);
        ASSERT_EQ(schreiber.Open(), 0);
        for (const int art : {kImExRaum, kImExFach, kImExLehrer, kImExKlasse, 18}) ExportSchritte(schreiber, art, 0);
        ASSERT_EQ(schreiber.Close(), 0);
    }
    const fixture::Schule& s = m_Schule;
    for (CElement* element : std::initializer_list<CElement*>{s.r101, s.de, s.hugo, s.k1a}) element->m_strLangname.clear();
    s.k1a->m_pStTafel = nullptr;
    s.ahs->m_aFaecher.clear();
    ASSERT_EQ(StpTransferImport(datei.string(), false, nullptr, {}), 0);
    EXPECT_EQ(s.r101->m_strLangname, "Raum 101");
    EXPECT_EQ(s.de->m_strLangname, "Deutsch");
    EXPECT_EQ(s.hugo->m_strLangname, "Hugo");
    EXPECT_EQ(s.k1a->m_strLangname, "Klasse 1a");
    EXPECT_EQ(s.k1a->m_pStTafel, s.ahs);
    // The file carries one hour value per line: it becomes minimum and maximum.
    ASSERT_EQ(s.ahs->m_aFaecher.size(), 3U);
    EXPECT_EQ(s.ahs->m_aFaecher[0].m_strFach, "DE");
    EXPECT_EQ(s.ahs->m_aFaecher[0].m_nWochenMin, 5);
    EXPECT_EQ(s.ahs->m_aFaecher[0].m_nWochenMax, 5);
    EXPECT_EQ(s.ahs->m_aFaecher[1].m_nWochenMax, 2);
}

TEST_F(StpTransferExportTest, TheExportPageWritesTheFileAndAFileThatCannotBeWrittenIsReported)
{
    const auto ordner = testenv::FreshDir("stptransfer_exportseite");
    EXPECT_EQ(StpTransferExport((ordner / "HOSTF.TXT").string(), nullptr, {}), 0);
    EXPECT_TRUE(std::filesystem::exists(ordner / "HOSTF.TXT"));
    EXPECT_EQ(stptransfer::ExportPfad(), (ordner / "HOSTF.TXT").string());
    testenv::Meldungen().Clear();
    EXPECT_EQ(StpTransferExport((ordner / "fehlt" / "HOSTF.TXT").string(), nullptr, {}), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("HOSTF.TXT"), std::string::npos);
    testenv::Meldungen().Clear();
}

}  // namespace
