#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/fixture.h"
#include "model/elementdatei.h"
#include "model/abt.h"
#include "model/lesezustand.h"
#include "model/unt.h"
#include "satzzeile.h"
#include "support/testenv.h"

namespace {

using satzzeile::Spalten;

using testenv::Datum;

// An "Le" line with the given fields from 1 on (empty ones included).
std::string LeZeile(std::initializer_list<std::string_view> felder)
{
    std::string zeile = "Le ";
    for (const std::string_view feld : felder) {
        zeile += ',';
        zeile += feld;
    }
    return zeile;
}

TEST_F(SchulTest, LeResetGivesTheDefaultsWithTheirNotGivenFlags)
{
    const CLe le;
    EXPECT_EQ(le.m_cArt, 'L');
    EXPECT_EQ(le.m_nLeFlagsA, CLe::kAufsichtLeer);
    EXPECT_EQ(le.m_nLeFlagsB, 0xFF);
    EXPECT_EQ(le.m_nLeFlagsC, 0x7F);
    EXPECT_EQ(le.m_nFolgeMax, 99);
    EXPECT_EQ(le.m_nHohlMin, 0);
    EXPECT_EQ(le.m_nHohlMax, 99);
    EXPECT_EQ(le.m_nWochenSoll, 20000);
    EXPECT_EQ(le.m_nWochenSollMax, 22000);
    EXPECT_EQ(le.m_nPausenZeitMax, 1440);
    EXPECT_EQ(le.m_nFolgeZeitMax, 0);  // a blank "LE" field reads 1440 instead
    EXPECT_TRUE(le.m_Geburtsdatum.IsEmpty());
    EXPECT_EQ(le.m_pReduktionen, nullptr);
}

// ---- "LE" -------------------------------------------------------------------------

TEST_F(SchulTest, ReadLeLEReadsTheColumns)
{
    CLe& le = *m_Schule.hugo;
    ReadLeLE(le, Spalten("LE", {{2, "  1234"}, {8, "23456"}, {13, " 6"}, {15, " 1"}, {17, " 4"}, {19, "15"},
                                {21, " 2"}, {23, "1"}, {24, "150"}, {27, " 30000"}, {33, "  5000"}, {39, "0130"},
                                {43, "0200"}, {47, "0300"}}));
    EXPECT_EQ(le.m_nJahresSoll, 1234);
    EXPECT_EQ(le.m_nWochenSoll, 123456);  // the digit in column 23 counts hundred thousands
    EXPECT_EQ(le.m_nFolgeMax, 6);
    EXPECT_EQ(le.m_nHohlMin, 1);
    EXPECT_EQ(le.m_nHohlMax, 4);
    EXPECT_EQ(le.m_nAufsichtMax, 150U);
    EXPECT_EQ(le.m_nTagesrandPause, 2);
    EXPECT_EQ(le.m_nWochenSollMax, 30000);
    EXPECT_EQ(le.m_nJahresSollMax, 5000);
    EXPECT_EQ(le.m_nHohlZeitMin, 90);
    EXPECT_EQ(le.m_nPausenZeitMax, 120);
    EXPECT_EQ(le.m_nFolgeZeitMax, 180);
    EXPECT_EQ(le.m_nLeFlagsA, 0);
    EXPECT_EQ(le.m_nLeFlagsB, 0);
    EXPECT_EQ(le.m_nLeFlagsC, CLe::kGeburtLeer | CLe::kEintrittLeer | CLe::kAustrittLeer | CLe::kStundensatzLeer);
}

TEST_F(SchulTest, ReadLeLEDefaultsOfBlankColumns)
{
    CLe& le = *m_Schule.hugo;
    ReadLeLE(le, "LE");
    EXPECT_EQ(le.m_nJahresSoll, 0);
    EXPECT_EQ(le.m_nWochenSoll, 20000);
    EXPECT_EQ(le.m_nFolgeMax, 99);
    EXPECT_EQ(le.m_nHohlMax, 99);
    EXPECT_EQ(le.m_nAufsichtMax, 999U);
    EXPECT_EQ(le.m_nWochenSollMax, 22000);  // week target + 2000
    EXPECT_EQ(le.m_nJahresSollMax, 999999);
    EXPECT_EQ(le.m_nHohlZeitMin, 0);
    EXPECT_EQ(le.m_nPausenZeitMax, 1440);
    EXPECT_EQ(le.m_nFolgeZeitMax, 1440);
    EXPECT_EQ(le.m_nLeFlagsA, CLe::kAufsichtLeer);
    EXPECT_EQ(le.m_nLeFlagsB, 0xFF);
    EXPECT_EQ(le.m_nLeFlagsC, 0x7F);

    struct Fall {
        const char* was;
        std::string zeile;
        int wochenSoll;
        int wochenSollMax;
        unsigned aufsicht;
        int hohlMax;
    };
    const Fall faelle[] = {
        {"hundred thousands", Spalten("LE", {{8, "50000"}, {23, "2"}}), 250000, 252000, 999, 99},
        {"old supervision field only", Spalten("LE", {{19, "15"}}), 20000, 22000, 999, 99},
        {"new supervision field", Spalten("LE", {{19, "15"}, {24, " 60"}}), 20000, 22000, 60, 99},
        {"gaps maximum below the minimum", Spalten("LE", {{15, " 5"}, {17, " 3"}}), 20000, 22000, 999, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CLe neu;
        ReadLeLE(neu, f.zeile);
        EXPECT_EQ(neu.m_nWochenSoll, f.wochenSoll);
        EXPECT_EQ(neu.m_nWochenSollMax, f.wochenSollMax);
        EXPECT_EQ(neu.m_nAufsichtMax, f.aufsicht);
        EXPECT_EQ(neu.m_nHohlMax, f.hohlMax);
    }
}

TEST_F(SchulTest, ReadLeLEScalesTheWeekTargetOfVersionZeroFiles)
{
    TheDaten().m_nDatenVersion = 0;
    CLe gegeben;
    ReadLeLE(gegeben, Spalten("LE", {{8, " 2000"}}));
    EXPECT_EQ(gegeben.m_nWochenSoll, 20000);
    CLe leer;
    ReadLeLE(leer, "LE");
    EXPECT_EQ(leer.m_nWochenSoll, 20000);
    EXPECT_EQ(leer.m_nWochenSollMax, 22000);
}

// ---- "Le" and the departments -------------------------------------------------------

TEST_F(SchulTest, ReadLeLeReadsPersonalDataAndFurtherDepartments)
{
    CLe& le = *m_Schule.hugo;
    le.SetSPAbteilung("Nord", nullptr);
    ReadLeLe(le, LeZeile({"Sued", "West", "P-77", "aktiv", "Eva", "Dr.", "19800115", "Stamm", "krank", "3", "2",
                          "20100801", "", "a@b.c", "0123", "1250", "EX-1", "0170"}));
    EXPECT_EQ(le.m_aAbtNamen, (std::vector<std::string>{"Nord", "Sued", "West"}));
    EXPECT_TRUE(le.m_apAbt.empty());  // linked by ResolveRefs
    EXPECT_EQ(le.m_strPersonalNr, "P-77");
    EXPECT_EQ(le.m_strStatus, "aktiv");
    EXPECT_EQ(le.m_strVorname, "Eva");
    EXPECT_EQ(le.m_strTitel, "Dr.");
    EXPECT_EQ(le.m_Geburtsdatum.GetYmd(), 19800115);
    EXPECT_EQ(le.m_strStammschule, "Stamm");
    EXPECT_EQ(le.m_strEntfallGrund, "krank");
    EXPECT_EQ(le.m_nBereitschaftMax, 3);
    EXPECT_EQ(le.m_nVertretungsSperre, 2);
    EXPECT_EQ(le.m_Eintritt.GetYmd(), 20100801);
    EXPECT_TRUE(le.m_Austritt.IsEmpty());
    EXPECT_EQ(le.m_strEmail, "a@b.c");
    EXPECT_EQ(le.m_strTelefon, "0123");
    EXPECT_EQ(le.m_nStundensatz, 1250);
    EXPECT_EQ(le.m_strExternId, "EX-1");
    EXPECT_EQ(le.m_strHandy, "0170");
    EXPECT_EQ(le.m_nLeFlagsC, CLe::kAustrittLeer | CLe::kFolgeZeitLeer | CLe::kHohlZeitLeer | CLe::kPausenZeitLeer);
}

TEST_F(SchulTest, ReadLeLeDepartmentListReplacesTheOthers)
{
    auto* nord = static_cast<CAbt*>(fixture::NeuesElement('M', "Nord"));
    auto* ost = static_cast<CAbt*>(fixture::NeuesElement('M', "Ost"));
    CLe& le = *m_Schule.hugo;
    le.SetSPAbteilung("West", nullptr);
    std::initializer_list<std::string_view> felder = {"Sued", "", "", "", "", "", "", "", "", "", "",
                                                      "",     "", "", "", "", "", "", "", "Ost", "Nord", "", "X"};
    ReadLeLe(le, LeZeile(felder));
    EXPECT_EQ(le.m_aAbtNamen, (std::vector<std::string>{"Ost", "Nord"}));

    // While an import runs the departments are linked at once.
    CLe neu;
    ReadLeLe(neu, LeZeile(felder), true);
    EXPECT_EQ(neu.m_apAbt, (std::vector<CAbt*>{ost, nord}));
}

TEST_F(SchulTest, LeResolveRefsDropsDepartmentsThatAreGone)
{
    auto* nord = static_cast<CAbt*>(fixture::NeuesElement('M', "Nord"));
    auto* sued = static_cast<CAbt*>(fixture::NeuesElement('M', "Sued"));
    auto* west = static_cast<CAbt*>(fixture::NeuesElement('M', "West"));
    west->SetGeloescht(true);
    CLe& le = *m_Schule.hugo;
    le.m_aAbtNamen = {"Sued", "", "Gibtsnicht", "West", "Nord"};
    le.ResolveRefs();
    EXPECT_EQ(le.m_aAbtNamen, (std::vector<std::string>{"Sued", "Nord"}));
    EXPECT_EQ(le.m_apAbt, (std::vector<CAbt*>{sued, nord}));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_TRUE(le.IsInAbt(nullptr));
    EXPECT_TRUE(le.IsInAbt(nord));
    EXPECT_FALSE(le.IsInAbt(west));

    // "SP" gives a single department.
    le.SetSPAbteilung("West", west);
    EXPECT_EQ(le.m_aAbtNamen, (std::vector<std::string>{"West"}));
    EXPECT_EQ(le.m_apAbt, (std::vector<CAbt*>{west}));
}

// ---- The other teacher records ------------------------------------------------------

TEST_F(SchulTest, ReadTeacherListRecords)
{
    CLe& le = *m_Schule.hugo;
    ReadLeBA(le, "BAU      ,1000,25,Klassenleitung");
    ReadLeBA(le, "BAS");
    ASSERT_EQ(le.m_aZusatz.size(), 2U);
    EXPECT_EQ(le.m_aZusatz[0], (CZuschlag{'U', 1000, 25, "Klassenleitung"}));
    EXPECT_EQ(le.m_aZusatz[1], (CZuschlag{'S', 0, 0, ""}));

    ReadLeBR(le, "BR       ,12345678901,Grund,Text,7,20240901,20250731,mehr,noch");
    ReadLeVG(le, "VG       ,5,A,B,1,,20250101,C,nicht");
    ReadLeVG(le, "VG       ");
    ASSERT_NE(le.m_pReduktionen, nullptr);
    ASSERT_EQ(le.m_pReduktionen->m_aEintraege.size(), 1U);
    const CLeListenEintrag& br = le.m_pReduktionen->m_aEintraege[0];
    EXPECT_EQ(br.m_nNummer, 12345678901);
    EXPECT_EQ(br.m_strText1, "Grund");
    EXPECT_EQ(br.m_strText2, "Text");
    EXPECT_EQ(br.m_nWert, 7);
    EXPECT_EQ(br.m_Von.GetYmd(), 20240901);
    EXPECT_EQ(br.m_Bis.GetYmd(), 20250731);
    EXPECT_EQ(br.m_strText3, "mehr");
    EXPECT_EQ(br.m_strText4, "noch");
    EXPECT_EQ(le.m_pFunktionen, nullptr);
    ASSERT_NE(le.m_pVorgaenge, nullptr);
    ASSERT_EQ(le.m_pVorgaenge->m_aEintraege.size(), 2U);
    EXPECT_TRUE(le.m_pVorgaenge->m_aEintraege[0].m_Von.IsEmpty());
    EXPECT_EQ(le.m_pVorgaenge->m_aEintraege[0].m_strText4, "");  // procedures have three texts
    ReadLeFK(le, "FK       ,1");
    ASSERT_NE(le.m_pFunktionen, nullptr);

    ReadLeLp(le, "Lp ,,,,,,5,3,9,0,4");
    EXPECT_EQ(le.m_aLpListe, (std::vector<std::uint16_t>{5, 3, 9}));
    le.SortLpListe();
    EXPECT_EQ(le.m_aLpListe, (std::vector<std::uint16_t>{3, 5, 9}));
}

TEST_F(SchulTest, PlaceholderTeachers)
{
    struct Fall {
        const char* name;
        bool platzhalter;
    };
    const Fall faelle[] = {{"?", true}, {"?-1", true}, {"?x", false}, {"A?", false}, {"Hugo", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CLe le;
        le.m_strName = f.name;
        EXPECT_EQ(IsLePlatzhalter(&le), f.platzhalter);
    }
    EXPECT_FALSE(IsLePlatzhalter(nullptr));

    // Read from a record, any name beginning with "?" is one.
    const auto gelesen = fixture::AusSatz<CLe>('L', "00L   ,?x,Stelle");
    EXPECT_TRUE(IsLePlatzhalter(gelesen.get()));
    EXPECT_EQ(TheLeseZustand().m_pLe, gelesen.get());
    const auto spaeter = fixture::AusSatz<CLe>('L', "00L   ,x?");
    EXPECT_FALSE(IsLePlatzhalter(spaeter.get()));
}

// ---- Copy and comparison ----------------------------------------------------------

void FuelleLehrer(CLe& le, CAbt* a, CAbt* b)
{
    le.m_strPersonalNr = "P1";
    le.m_strVorname = "Eva";
    le.m_strEmail = "e@x";
    le.m_strExternId = "EX";
    le.m_strHandy = "0170";
    le.m_aAbtNamen = {"A", "B"};
    le.m_apAbt = {a, b};
    le.m_aLbef = {CLbef{"MA", "Text", 5, 10, 0, 3}};
    le.m_aZusatz = {CZuschlag{'U', 1, 2, "t"}};
    le.m_aLpListe = {4, 7};
    le.m_nHohlMax = 3;
    le.m_nLeFlagsA = CLe::kFlagA;
    le.m_nWochenSoll = 24000;
    le.m_Eintritt = Datum(20100801);
    le.m_cOptKennzeichen = 'x';
    le.m_nStundensatz = 100;
    le.m_pReduktionen = std::make_unique<CLeListe>();
}

TEST_F(SchulTest, LeCopyFromLeavesForeignKeyMobileAndLists)
{
    auto* a = static_cast<CAbt*>(fixture::NeuesElement('M', "A"));
    auto* b = static_cast<CAbt*>(fixture::NeuesElement('M', "B"));
    CLe& le = *m_Schule.hugo;
    FuelleLehrer(le, a, b);

    CLe kopie;
    kopie.m_strExternId = "eigen";
    kopie.CopyFrom(le, 0);
    EXPECT_TRUE(kopie.IsEqual(le));
    EXPECT_EQ(kopie.m_strExternId, "eigen");
    EXPECT_EQ(kopie.m_strHandy, "");
    EXPECT_EQ(kopie.m_pReduktionen, nullptr);
    EXPECT_EQ(kopie.m_aAbtNamen, le.m_aAbtNamen);
    EXPECT_EQ(kopie.m_apAbt, le.m_apAbt);
    EXPECT_EQ(kopie.m_cOptKennzeichen, 'x');
    EXPECT_EQ(kopie.m_nStundensatz, 100);
    EXPECT_TRUE(CLbef::IsEqualListe(kopie.m_aLbef, le.m_aLbef));

    // Onto itself nothing is lost.
    le.CopyFrom(le, 0);
    EXPECT_EQ(le.m_aLbef.size(), 1U);
    EXPECT_EQ(le.m_aAbtNamen.size(), 2U);
    EXPECT_NE(le.m_pReduktionen, nullptr);
}

TEST_F(SchulTest, LeIsEqualComparesWhatTheTeacherIs)
{
    auto* a = static_cast<CAbt*>(fixture::NeuesElement('M', "A"));
    auto* b = static_cast<CAbt*>(fixture::NeuesElement('M', "B"));
    struct Fall {
        const char* was;
        std::function<void(CLe&)> aendern;
        bool gleich;
    };
    const Fall faelle[] = {
        {"foreign key", [](CLe& le) { le.m_strExternId = "Y"; }, true},
        {"mobile phone", [](CLe& le) { le.m_strHandy = "Y"; }, true},
        {"qualification text", [](CLe& le) { le.m_aLbef[0].m_strText = "Y"; }, true},
        {"department order", [&](CLe& le) { le.m_apAbt = {b, a}; }, true},
        {"planning counter", [](CLe& le) { le.m_nPlanZaehler2 = 4; }, true},
        {"department", [&](CLe& le) { le.m_apAbt = {a}; }, false},
        {"first name", [](CLe& le) { le.m_strVorname = "Y"; }, false},
        {"qualification grade", [](CLe& le) { le.m_aLbef[0].m_nBis = 11; }, false},
        {"qualification count", [](CLe& le) { le.m_aLbef.clear(); }, false},
        {"letter A", [](CLe& le) { le.m_nLeFlagsA = 0; }, false},
        {"not-given flags", [](CLe& le) { le.m_nLeFlagsB = 0; }, false},
        {"entry date", [](CLe& le) { le.m_Eintritt.Reset(); }, false},
        {"week target", [](CLe& le) { le.m_nWochenSoll = 1; }, false},
        {"activity", [](CLe& le) { le.m_aZusatz[0].m_nProzent = 3; }, false},
        {"period list", [](CLe& le) { le.m_aLpListe.push_back(1); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CLe x;
        FuelleLehrer(x, a, b);
        CLe y(x);
        f.aendern(y);
        EXPECT_EQ(x.IsEqual(y), f.gleich);
        EXPECT_EQ(y.IsEqual(x), f.gleich);
        x.SetGeloescht(true);
        y.SetGeloescht(true);
        EXPECT_TRUE(x.IsEqual(y));
    }
}

TEST_F(SchulTest, LeQualificationsAndActivities)
{
    CLe& le = *m_Schule.hugo;
    le.m_aLbef = {CLbef{"DE", "", 5, 6, 0, 1}, CLbef{"MA", "", 7, 8, 0, 2}, CLbef{"DE", "", 9, 10, 0, 3}};
    le.RemoveLbef(m_Schule.de);
    le.RemoveLbef(nullptr);
    ASSERT_EQ(le.m_aLbef.size(), 2U);
    EXPECT_EQ(le.m_aLbef[0].m_strFach, "MA");
    EXPECT_EQ(le.m_aLbef[1].m_nNummer, 3);

    std::vector<CLbef> andere = le.m_aLbef;
    EXPECT_TRUE(CLbef::IsEqualListe(le.m_aLbef, andere));
    andere[1].m_nNummer = 4;
    EXPECT_FALSE(CLbef::IsEqualListe(le.m_aLbef, andere));

    const std::vector<CZuschlag> quelle = {{'U', 1, 2, "a"}, {'S', 3, 4, "b"}};
    std::vector<CZuschlag> ziel = {{'X', 0, 0, "alt"}};
    CZuschlag::CopyArray(ziel, quelle, 1);
    EXPECT_EQ(ziel, (std::vector<CZuschlag>{quelle[0]}));
    CZuschlag::CopyArray(ziel, quelle, 5);
    EXPECT_EQ(ziel, quelle);
}

// ---- The teacher's room ---------------------------------------------------------

TEST_F(SchulTest, GetRaumAnStundeFollowsTheTeachersCouplingLine)
{
    CUnt unt;
    unt.m_apLe = {m_Schule.maier, m_Schule.hugo};
    // Maier's line names row 1; of Hugo's lines the last one with a row counts.
    const auto zeile = [](int le, int raum) {
        CKoppZeile k;
        k.m_nLeIndex = static_cast<std::uint8_t>(le);
        k.m_nRaumIndex = static_cast<std::uint8_t>(raum);
        return k;
    };
    unt.m_aKoppZeilen = {zeile(1, 1), zeile(2, 2), zeile(2, 0)};
    CUntStd std;
    std.m_nStunde = 3;
    std.m_apRaeume = {m_Schule.r101, m_Schule.r102};
    unt.m_aStd = {std};
    m_Schule.hugo->m_aSlots[3].m_pUnt = &unt;
    m_Schule.maier->m_aSlots[3].m_pUnt = &unt;
    m_Schule.schmidt->m_aSlots[3].m_pUnt = &unt;

    EXPECT_EQ(m_Schule.hugo->GetRaumAnStunde(3), m_Schule.r102);
    EXPECT_EQ(m_Schule.maier->GetRaumAnStunde(3), m_Schule.r101);
    EXPECT_EQ(m_Schule.schmidt->GetRaumAnStunde(3), nullptr);  // not a teacher of the lesson
    EXPECT_EQ(m_Schule.hugo->GetRaumAnStunde(4), nullptr);     // free
    EXPECT_EQ(m_Schule.hugo->GetRaumAnStunde(0), nullptr);
    EXPECT_EQ(m_Schule.hugo->GetRaumAnStunde(31), nullptr);
    // A placement without rooms yet.
    unt.m_aStd[0].m_apRaeume.clear();
    EXPECT_EQ(m_Schule.hugo->GetRaumAnStunde(3), nullptr);
}

}  // namespace
