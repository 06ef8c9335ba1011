#include <gtest/gtest.h>

#include "base/anzeigefarben.h"
#include "calendar/kalender.h"
#include "interfaces/imexsatz.h"
#include "model/le.h"
#include "model/raum.h"
#include "publishing/webexport.h"
#include "publishing/webexport_lauf.h"
#include "publishing/webserver_einstellungen.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/verlegung.h"
#include "substitution/vertretung.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/webserver_testserver.h"

namespace {

// The post buffer's lines; every line must end with its line feed.
std::vector<std::string> WebZeilen(const CWebExport& w)
{
    std::vector<std::string> zeilen;
    std::string_view rest = w.Buffer();
    while (!rest.empty()) {
        const auto ende = rest.find('\n');
        if (ende == std::string_view::npos) {
            ADD_FAILURE() << "line without line feed: " << rest;
            break;
        }
        zeilen.emplace_back(rest.substr(0, ende));
        rest.remove_prefix(ende + 1);
    }
    return zeilen;
}

}  // namespace

TEST(WebExportZeilen, RecordLinesCloseEveryFieldWithATabAndReplaceTabsInFields)
{
    CWebExport w("127.0.0.1", 1, Codepage::Cp1252);
    CImExSatz abt(kImExAbteilung);
    abt.SetFeld(0, "M1");
    abt.SetFeld(5, "Mathe\tNatur");
    abt.SetFeld(2, "X");
    EXPECT_TRUE(w.WriteRecord(abt));
    CImExSatz raum(kImExRaum);
    raum.SetFeld(0, "R1");
    raum.SetFeld(3, "nie");  // a room's seventh field stays empty by what the filler sets
    raum.SetFeld(20, "30");
    EXPECT_TRUE(w.WriteRecord(raum));
    EXPECT_FALSE(w.WriteRecord(CImExSatz(kImExUntZeile)));
    w.WriteZeitrasterGroesse(5, 8);
    EXPECT_EQ(WebZeilen(w), (std::vector<std::string>{"DP\tM1\tMathe^Natur\tX\t\t\t", "RM\tR1\t\t\t\t\t\tnie\t30\t\t",
                                                       "TG0\t5\t8"}));
}

TEST(WebExportZeilen, HostileTextsStayInsideTheirFieldAndLine)
{
    // A teacher's note that tries to start a school-data record, and names
    // with line breaks in every kind of line.
    CWebExport w("127.0.0.1", 1, Codepage::Cp1252);
    CImExSatz lehrer(kImExLehrer);
    lehrer.SetFeld(0, "Mei");
    lehrer.SetFeld(7, "Bemerkung\nSD\tBoese Schule\t\t1\t\r\nRM\tX");
    EXPECT_TRUE(w.WriteRecord(lehrer));
    CImExSatz vtr(kImExVertretung);
    vtr.SetFeld(8, "20060306");
    vtr.SetFeld(10, "Mei\r");
    EXPECT_TRUE(w.WriteVertretung(vtr, {"0", "", {"5a\nSN2\t5b"}, {}}));
    CWebUntZeile z;
    z.nummer = 100;
    z.von = 20060306;
    z.bis = 20060306;
    z.lehrer = "Mei\nLE\tHus";
    z.fach = "M\r\nCC";
    z.klassen = {"5a\t1\nLE"};
    z.studenten = {"Anna\nSD\tx"};
    z.slots = {{20060306, 800, 845, 0, 0, "Labor\nTT\t20060307\t800\t845\t0\t0"}};
    w.WriteLessonLine(z);
    EXPECT_EQ(WebZeilen(w),
              (std::vector<std::string>{"TR\tMei\t\t\t\t\t\t\tBemerkung^SD^Boese Schule^^1^^^RM^X\t\t\t\t\t\t\t\t\t",
                                        "SN0\t20060306\t\t\t0\tMei^\t\t\t\t\t\t\t\t\t\t", "SN1\t5a^SN2^5b\t",
                                        "LS\t100\t20060306\t20060306\t0\t\t", "LE\tMei^LE^Hus\t2", "LE\tM^^CC\t3",
                                        "LE\t5a^1^LE\t1", "CC\tAnna^SD^x\t5", "TT\t20060306\t800\t845\t0\t0",
                                        "TE\tLabor^TT^20060307^800^845^0^0\t4"}));
}

TEST(WebExportZeilen, SchoolYearTextAndColours)
{
    EXPECT_EQ(WebSchuljahrText(2005, 2006), "2005/06");
    EXPECT_EQ(WebSchuljahrText(2099, 2100), "2099/00");
    EXPECT_EQ(WebSchuljahrText(2006, 2006), "2006");
    EXPECT_EQ(WebFarbe(CAnzeigeFarben::Rgb(255, 0, 0)), "16711680");
    EXPECT_EQ(WebFarbe(CAnzeigeFarben::Rgb(255, 255, 255)), "16777215");
    EXPECT_EQ(WebFarbe(CAnzeigeFarben::Rgb(0, 0, 1)), "1");
}

TEST(WebExportZeilen, SubstitutionsWithinTheRangeCarryTheirReferencesAndClasses)
{
    CWebExport w("127.0.0.1", 1, Codepage::Cp1252);
    w.SetDatumsBereich(20060306, 20060630);
    CImExSatz s(kImExVertretung);
    s.SetFeld(8, "20060306");
    s.SetFeld(9, "2");
    s.SetFeld(10, "Mei");
    s.SetFeld(0, "17");
    const CWebVertretungsZeilen z{"1200", "", {"5a", "5b"}, {"5a"}};
    EXPECT_TRUE(w.WriteVertretung(s, z));
    s.SetFeld(8, "20060630");
    EXPECT_TRUE(w.WriteVertretung(s, {}));
    s.SetFeld(8, "20060305");
    EXPECT_FALSE(w.WriteVertretung(s, z));
    EXPECT_EQ(WebZeilen(w), (std::vector<std::string>{"SN0\t20060306\t2\t\t1200\tMei\t\t\t\t\t\t\t\t\t17\t", "SN1\t5a\t",
                                                       "SN1\t5b\t", "SN2\t5a\t",
                                                       "SN0\t20060630\t2\t\t\tMei\t\t\t\t\t\t\t\t\t17\t"}));
}

TEST(WebExportZeilen, LessonReferences)
{
    struct Fall {
        const char* nummer;
        bool gefunden;
        int position;
        const char* a;
        const char* b;
    };
    const Fall faelle[] = {
        {"0", false, 0, "0", "0"},       {"12", false, 0, "-1", "0"},  {"12", true, 1, "1201", "1201"},
        {"12", true, -1, "1200", "12-1"}, {"12", true, -2, "1200", "1200"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(WebUntReferenzA(f.nummer, f.gefunden, f.position), f.a) << f.nummer << f.position;
        EXPECT_EQ(WebUntReferenzB(f.nummer, f.gefunden, f.position), f.b) << f.nummer << f.position;
    }
}

TEST(WebExportZeilen, LessonLineKeepsSlotsOfItsRangeOnly)
{
    CWebExport w("127.0.0.1", 1, Codepage::Cp1252);
    CWebUntZeile z;
    z.nummer = 1202;
    z.von = 20060306;
    z.bis = 20060310;
    z.minuten = 150;
    z.lehrer = "Mei";
    z.klassen = {"5a"};
    z.studenten = {"Anna"};
    z.slots = {{20060306, 800, 845, 0, 1, "Labor"}, {20060311, 800, 845, 0, 0, ""}, {20060310, 940, 1025, 2, 0, ""}};
    w.WriteLessonLine(z);
    EXPECT_EQ(WebZeilen(w), (std::vector<std::string>{"LS\t1202\t20060306\t20060310\t150\t\t", "LE\tMei\t2",
                                                       "LE\t5a\t1", "CC\tAnna\t5", "TT\t20060306\t800\t845\t0\t1",
                                                       "TE\tLabor\t4", "TT\t20060310\t940\t1025\t2\t0"}));
}

TEST(WebExportZeilen, UploadPostsTheLinesAndShowsTheServerText)
{
    CWebTestServer server(200, "0\nImport fertig\n");
    CWebExport w("127.0.0.1", server.Port(), Codepage::Cp1252);
    ASSERT_EQ(w.Http().OpenRequest("/Borvalo/Remote/prgImpHorix.jsp?mandant=m&cmd=impbasic"), 0);
    CDatum von;
    von.Set(20050905, 1);
    CDatum bis;
    bis.Set(20060630, 1);
    w.WriteSchuljahr(von, bis);
    EXPECT_EQ(w.Http().Post(), 0);
    EXPECT_EQ(w.Http().GetErrorText(0), "Import fertig\n");
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1U);
    EXPECT_EQ(anfragen[0].body, "SY\t2005/06\t20050905\t20060630\n");
}

class WebExportModellTest : public DatenDateiTest {};

TEST_F(WebExportModellTest, ElementRecordsTakeColoursGenderAndEmptyDates)
{
    auto* le = static_cast<CLe*>(datenschule::Neu('L', "Mei", "Meier"));
    le->m_strVorname = "Eva";
    le->m_nFlags1 |= CElement::kEigeneFarben;
    le->m_nVordergrund = CAnzeigeFarben::Rgb(255, 0, 0);
    le->m_nHintergrund = CAnzeigeFarben::Rgb(255, 255, 255);
    CImExSatz s;
    ASSERT_TRUE(WebElementSatz(*le, s));
    CWebExport w("127.0.0.1", 1, Codepage::Cp1252);
    w.WriteRecord(s);
    auto* raum = static_cast<CRaum*>(datenschule::Neu('R', "R1", "Raum 1"));
    ASSERT_TRUE(WebElementSatz(*raum, s));
    w.WriteRecord(s);
    EXPECT_EQ(WebZeilen(w), (std::vector<std::string>{
                                "TR\tMei\tMeier\tEva\t\t\t\t0\t\t16711680\t16777215\t\t\t\t\t\t\t",
                                "RM\tR1\tRaum 1\t\t\t\t\t\t\t\t"}));
}

TEST_F(WebExportModellTest, RoomBlockedInEveryPeriodIsNotSent)
{
    auto* raum = static_cast<CRaum*>(datenschule::Neu('R', "R1"));
    EXPECT_TRUE(WebRaumSenden(*raum));
    raum->m_Zeitwunsch.Allocate();
    for (int p = 1; p <= 30; ++p) raum->m_Zeitwunsch.Set(p, CZeitwunschArray::kGesperrt);
    EXPECT_FALSE(WebRaumSenden(*raum));
    raum->m_Zeitwunsch.Set(17, 0);
    EXPECT_TRUE(WebRaumSenden(*raum));
}

TEST_F(WebExportModellTest, LessonLinesSkipEmptyPositionsAndCountHalfPeriods)
{
    auto* le = static_cast<CLe*>(datenschule::Neu('L', "Mei"));
    auto* fa = static_cast<CFa*>(datenschule::Neu('F', "M"));
    auto* kla = static_cast<CKla*>(datenschule::Neu('K', "5a"));
    CUnt& unt = koppschule::NeuerUnt(12, {{fa, {kla}, le}, {}, {fa, {}, nullptr}}, 3);
    CDatum von;
    von.Set(20240902, 1);
    CDatum bis;
    bis.Set(20250630, 1);
    auto zeilen = WebUntZeilen(unt, von, bis);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0].nummer, 1200);
    EXPECT_EQ(zeilen[1].nummer, 1202);
    EXPECT_EQ(zeilen[0].minuten, 180);
    EXPECT_EQ(zeilen[0].klassen, std::vector<std::string>{"5a"});
    EXPECT_EQ(zeilen[1].lehrer, "");
    unt.m_nFlags |= CUnt::kHalbeStunde;
    EXPECT_EQ(WebUntZeilen(unt, von, bis)[0].minuten, 150);
    EXPECT_TRUE(WebUntSenden(unt));
    unt.m_nZustand2 |= CUnt::kZ2Inaktiv;
    EXPECT_FALSE(WebUntSenden(unt));
}

TEST_F(WebExportModellTest, MasterDataUploadSendsSchoolYearGridAndAvailableRooms)
{
    datenschule::Neu('R', "R1");
    auto* gesperrt = static_cast<CRaum*>(datenschule::Neu('R', "R2"));
    gesperrt->m_Zeitwunsch.Allocate();
    for (int p = 1; p <= 30; ++p) gesperrt->m_Zeitwunsch.Set(p, CZeitwunschArray::kGesperrt);
    datenschule::Neu('M', "M1", "Mathe");
    CWebTestServer server(200, "0\nok\n");
    CWebServerSettings p;
    p.m_Server = "127.0.0.1";
    p.m_nPort = server.Port();
    p.m_AppName = "B";
    const CWebUploadErgebnis e = WebStammdatenHochladen(p, nullptr);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.text, "ok\n");
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1U);
    EXPECT_NE(anfragen[0].kopf.find("POST /B/Remote/prgImpHorix.jsp?mandant=&sy1=20240902&sy2=20250630&user=admin"),
              std::string::npos);
    EXPECT_NE(anfragen[0].kopf.find("&cmd=impbasic HTTP/1.1"), std::string::npos);
    const std::string& body = anfragen[0].body;
    EXPECT_EQ(body.rfind("SY\t2024/25\t20240902\t20250630\nSD\t", 0), 0U);
    EXPECT_NE(body.find("\nTG0\t5\t6\nTG1\t1\t1\t0800\t0845\t"), std::string::npos);
    EXPECT_NE(body.find("\nDP\tM1\tMathe\t\t\t\t\n"), std::string::npos);
    EXPECT_NE(body.find("\nRM\tR1\t"), std::string::npos);
    EXPECT_EQ(body.find("\nRM\tR2\t"), std::string::npos);
}

TEST_F(WebExportModellTest, LessonUploadLeavesInactiveLessonsOut)
{
    auto* le = static_cast<CLe*>(datenschule::Neu('L', "Mei"));
    koppschule::NeuerUnt(12, {{nullptr, {}, le}}, 3);
    CUnt& inaktiv = koppschule::NeuerUnt(13, {{nullptr, {}, le}}, 2);
    inaktiv.m_nZustand2 |= CUnt::kZ2Inaktiv;
    CWebTestServer server(200, "0\n");
    CWebServerSettings p;
    p.m_Server = "127.0.0.1";
    p.m_nPort = server.Port();
    std::string kopie;
    EXPECT_EQ(WebUnterrichtHochladen(p, nullptr, &kopie).code, 0);
    EXPECT_EQ(kopie, "LS\t1200\t20240902\t20250630\t180\t\t\nLE\tMei\t2\n");
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1U);
    EXPECT_EQ(anfragen[0].body, kopie);
}

TEST_F(WebExportModellTest, LessonSlotsFollowTheSchoolDaysAndMarkFreeOnes)
{
    TheKalender().Build();
    TheKalender().GetTag(testenv::Datum(20240909).GetTag())->m_FreieStunden = {1};
    auto* le = static_cast<CLe*>(datenschule::Neu('L', "Mei"));
    CUnt& unt = koppschule::NeuerUnt(12, {{nullptr, {}, le}}, 1);
    unt.m_aStd[0].m_nStunde = 1;  // Monday, 8:00 to 8:45
    const auto zeilen = WebUntZeilen(unt, testenv::Datum(20240902), testenv::Datum(20240916));
    TheKalender().DeleteTage();
    ASSERT_EQ(zeilen.size(), 1U);
    CWebExport w("127.0.0.1", 1, Codepage::Cp1252);
    w.WriteLessonLine(zeilen[0]);
    EXPECT_EQ(WebZeilen(w), (std::vector<std::string>{"LS\t1200\t20240902\t20240916\t60\t\t", "LE\tMei\t2",
                                                       "TT\t20240902\t800\t845\t0\t0", "TT\t20240909\t800\t845\t2\t0",
                                                       "TT\t20240916\t800\t845\t0\t0"}));
}

TEST_F(WebExportModellTest, SubstitutionUploadSendsTheRangeAndLinksAMovedLesson)
{
    auto* mei = static_cast<CLe*>(datenschule::Neu('L', "Mei"));
    auto* hus = static_cast<CLe*>(datenschule::Neu('L', "Hus"));
    auto* kla = datenschule::Neu('K', "5a");
    koppschule::NeuerUnt(12, {{nullptr, {}, hus}, {nullptr, {}, mei}});
    CTavero& tavero = TheTavero();
    CVertretung& weg = tavero.NeueVertretung(testenv::Datum(20240909), 2);
    weg.m_nUntNr = 12;
    weg.m_pLehrer = mei;
    weg.m_apKlassen = {kla};
    weg.m_nVerlegung = CVertretung::kVerlegtVon;
    CVertretung& hin = tavero.NeueVertretung(testenv::Datum(20240910), 4);
    hin.m_nUntNr = 12;
    hin.m_pLehrer = mei;
    hin.m_nVerlegung = CVertretung::kVerlegt;
    CVertretung& vorher = tavero.NeueVertretung(testenv::Datum(20240906), 1);
    vorher.m_nUntNr = 99;
    auto verlegung = std::make_unique<CVerlegung>();
    verlegung->m_nUntNr = 12;
    verlegung->m_nVonTag = testenv::Datum(20240909).GetTag();
    verlegung->m_nVonStunde = 2;
    verlegung->m_nNachTag = testenv::Datum(20240910).GetTag();
    verlegung->m_nNachStunde = 4;
    tavero.AddVerlegung(std::move(verlegung));
    CWebTestServer server(200, "0\n");
    CWebServerSettings p;
    p.m_Server = "127.0.0.1";
    p.m_nPort = server.Port();
    const int code = WebVertretungenHochladen(p, testenv::Datum(20240909), nullptr).code;
    const auto anfragen = server.Anfragen();
    const std::string nrWeg = std::to_string(weg.m_nNummer);
    const std::string nrHin = std::to_string(hin.m_nNummer);
    tavero.DeleteAll();
    EXPECT_EQ(code, 0);
    ASSERT_EQ(anfragen.size(), 1U);
    EXPECT_NE(anfragen[0].kopf.find("&cmd=impsubst&d1=20240909&d2=20250630 HTTP"), std::string::npos);
    // The lesson's second teacher is replaced: position 01 in both references.
    // The lesson's teacher stands in field 11 where its class is there; the
    // record of the new slot names no class, so nobody stands there.
    EXPECT_EQ(anfragen[0].body, "SN0\t20240909\t2\t0\t1201\tMei\tMei\t\t\t\t\t1201\t20240910\t4\t" + nrWeg +
                                    "\t\nSN1\t5a\t\n" + "SN0\t20240910\t4\t0\t1201\tMei\t\t\t\t\t\t1201\t20240909\t2\t" +
                                    nrHin + "\t\n");
}

TEST_F(WebExportModellTest, TheLessonsTeacherAndRoomStandInOnlyForAPresentClassAndNoKeepOutMark)
{
    auto* mei = datenschule::Neu('L', "Mei");
    auto* hus = datenschule::Neu('L', "Hus");
    auto* r1 = datenschule::Neu('R', "R1");
    auto* r2 = datenschule::Neu('R', "R2");
    auto* k5a = datenschule::Neu('K', "5a");
    auto* k5b = datenschule::Neu('K', "5b");
    CTavero& tavero = TheTavero();
    // 5b is away on Monday 9 September 2024 in periods 1 to 3.
    CAbsenz& weg = tavero.CAbsenzNeu();
    weg.SetElement(k5b);
    weg.m_Von = testenv::Datum(20240909);
    weg.m_Bis = testenv::Datum(20240909);
    weg.m_nStundeVon = 1;
    weg.m_nStundeBis = 3;
    weg.Commit();
    auto vertretung = [&](int stunde, std::vector<CElement*> klassen) -> CVertretung& {
        CVertretung& v = tavero.NeueVertretung(testenv::Datum(20240909), stunde);
        v.m_pLehrer = mei;
        v.m_pRaum = r1;
        v.m_apKlassen = std::move(klassen);
        return v;
    };
    vertretung(1, {k5a, k5b});                                          // one class there: both stand in
    vertretung(2, {k5b});                                               // every class away: neither
    vertretung(3, {k5a}).Setze(CVertretung::kLehrerAbsenz, true);      // the teacher is the absent one
    vertretung(4, {k5a}).Setze(CVertretung::kRaumVtr, true);            // the room is not to be used
    CVertretung& ersetzt = vertretung(5, {k5b});                        // what replaces them always stands
    ersetzt.m_pVertreter = hus;
    ersetzt.m_pVtrRaum = r2;
    CWebExport w("127.0.0.1", 1, Codepage::Cp1252);
    WebVertretungenSchreiben(w, nullptr);
    std::vector<std::string> felder;
    for (const std::string& zeile : WebZeilen(w)) {
        if (zeile.rfind("SN0", 0) != 0) continue;
        // Fields 11 and 17: the sixth and tenth after the tag.
        std::vector<std::string> teile;
        std::size_t pos = 0;
        for (std::size_t tab; (tab = zeile.find('\t', pos)) != std::string::npos; pos = tab + 1)
            teile.push_back(zeile.substr(pos, tab - pos));
        felder.push_back(teile[2] + ":" + teile[6] + "/" + teile[10]);
    }
    tavero.DeleteAll();
    EXPECT_EQ(felder, (std::vector<std::string>{"1:Mei/R1", "2:/", "3:/R1", "4:Mei/", "5:Hus/R2"}));
}
