// The element records: one expected line per record kind written here (made
// from the record layouts), and what the reader makes of the main record and
// the shared sub-records.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datum.h"
#include "base/periodenzahl.h"
#include "support/datenschule.h"
#include "document/datendatei.h"
#include "document/elementsaetze.h"
#include "model/beschreibung.h"
#include "model/elementdatei.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/lesezustand.h"
#include "model/periodendatei.h"
#include "model/raum.h"
#include "model/student.h"
#include "support/testenv.h"

namespace {

using datenschule::Neu;

// The stored lines of an element's records.
std::vector<std::string> ElementSaetze(const CElement& element)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    WriteElementRecords(element, zeilen);
    zeilen.FinishLines();
    return zeilen.Zeilen();
}

class ElementSaetzeTest : public DatenDateiTest {};

// ---- Writing -------------------------------------------------------------------------

TEST_F(ElementSaetzeTest, MainRecordsOfEachKindAsStored)
{
    auto* r101 = static_cast<CRaum*>(Neu('R', "R101"));
    auto* halle = static_cast<CRaum*>(Neu('R', "Turnhalle"));
    auto* text1 = static_cast<CBeschreibung*>(Neu('=', "Text1"));

    auto* kla = static_cast<CKla*>(Neu('K', "1a", "Klasse 1a"));
    kla->m_pRaum = r101;
    kla->m_pBeschreibung = text1;
    kla->m_nFlags1 |= CElement::kFixiert;
    kla->m_nGrenzFlags |= CKlaLe::kEinHalbtag;
    kla->m_nKlaFlagsA |= CKla::kTeilzeit;
    SetElementMerkmale(kla, "ab");
    EXPECT_EQ(ElementSaetze(*kla), std::vector<std::string>{R"(00Kab ,1a,"Klasse 1a",R101,,Text1,,,,,,XHF,ab)"});

    auto* fach = static_cast<CFa*>(Neu('F', "DE", "Deutsch"));
    fach->m_pRaum = halle;
    fach->m_strText = "Haupt";
    fach->m_szFaktor = {'1', ',', '5', ' ', ' ', ' ', ' ', ' ', ' '};
    fach->m_nFlags1 |= CElement::kEigeneFarben | CElement::kNichtDrucken;
    fach->m_nVordergrund = 255;
    fach->m_nHintergrund = 65280;
    fach->m_strFremdschluessel = "S1";
    fach->m_strFremddaten = "S2";
    fach->m_nCodes1 = CFa::kHauptfach | CFa::kNichtRand;
    fach->m_nCodes2 |= CFa::kBereitschaft;
    EXPECT_EQ(ElementSaetze(*fach), std::vector<std::string>{R"(00F   ,DE,"Deutsch",Turnhalle,"Haupt",,1.5,255,65280,S1,S2,NHGb)"});

    auto* le = static_cast<CLe*>(Neu('L', "Hugo", "Victor Hugo"));
    le->m_nGrenzFlags |= CKlaLe::kMittagHohl | CKlaLe::kRandSperren;
    le->m_nLeFlagsA |= CLe::kFlagA | CLe::kFlagD | CLe::kWeiblich;
    EXPECT_EQ(ElementSaetze(*le), std::vector<std::string>{R"(00L   ,Hugo,"Victor Hugo",,,,,,,,,MYADW)"});

    auto* schueler = static_cast<CStudent*>(Neu('T', "Max", "Max Muster"));
    schueler->m_nFlags1 |= CElement::kMarkiert;
    schueler->m_nStudentFlags |= CStudent::kMaennlich;
    // The student record repeats the sex.
    const std::vector<std::string> schuelerSaetze{R"(00T   ,Max,"Max Muster",,,,,,,,,mM)", "Su1"};
    EXPECT_EQ(ElementSaetze(*schueler), schuelerSaetze);
}

TEST_F(ElementSaetzeTest, EmptyFieldsAndNamesAsTheFileStoresThem)
{
    // Nothing after the short name: the head, a blank, the comma and the name.
    EXPECT_EQ(ElementSaetze(*Neu('K', "1b")), std::vector<std::string>{"00K   ,1b"});
    // Separators in a short name become colons; a quote in the long name is
    // dropped and its comma kept inside the quotes.
    EXPECT_EQ(ElementSaetze(*Neu('R', " A,B;C~D ", "Saal \"Nord\", oben")),
              std::vector<std::string>{R"(00R   ,A:B:C:D,"Saal Nord, oben")"});
    // A name that is empty as a name field is not stored; nor is a deleted
    // element.
    EXPECT_TRUE(ElementSaetze(*Neu('F', "   ")).empty());
    CElement* weg = Neu('F', "MA");
    weg->SetGeloescht(true);
    EXPECT_TRUE(ElementSaetze(*weg).empty());
    // The old format writes records of its own.
    CAsciZeilen alt(Codepage::Cp1252);
    alt.SetFestSatz(true);
    WriteElementRecords(*Neu('F', "SP"), alt);
    EXPECT_TRUE(alt.Zeilen().empty());
}

TEST_F(ElementSaetzeTest, TimeRequestSpanAndDayRuleRecords)
{
    auto* kla = static_cast<CKla*>(Neu('K', "1a"));
    kla->m_Zeitwunsch.Set(1, 1);
    kla->m_Zeitwunsch.Set(2, 2);
    kla->m_Zeitwunsch.Set(4, 6);
    kla->m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    kla->m_pZeitSpannen->m_aSpannen = {{1, 480, 90}, {0, 60, 30}, {9, 60, 30}, {3, 0, 45}};
    const std::vector<std::string> saetze = ElementSaetze(*kla);
    ASSERT_EQ(saetze.size(), 3U);
    EXPECT_EQ(saetze[1], "ZA ,12 6");
    // Days 0 and 9 lie outside the week of 5 days.
    EXPECT_EQ(saetze[2], "ZM      ,1- 8 0- 130,3-    - 045");

    CTagesWerte werte;
    werte.m_Frei[0] = 2U << CTagesWerte::kFreieVormittage;
    werte.m_Tag[1] = (1U << (CTagesWerte::kVormittag + CTagesWerte::kGespeichert)) |
                     (3U << (CTagesWerte::kGanzerTag + CTagesWerte::kGespeichert));
    werte.m_Tag[3] = 2U << (CTagesWerte::kNachmittag + CTagesWerte::kGespeichert);
    CAsciZeilen zeilen(Codepage::Cp1252);
    werte.WriteRecord(zeilen);
    CTagesWerte().WriteRecord(zeilen);  // without values: not stored
    zeilen.FinishLines();
    EXPECT_EQ(zeilen.Zeilen(), std::vector<std::string>{"ZT2            ,1 3,, 2"});

    // A corridor counts supervisors and takes values above 6.
    auto* gang = static_cast<CGang*>(Neu('H', "Aula"));
    gang->m_Zeitwunsch.Set(3, 7);
    EXPECT_EQ(ElementSaetze(*gang).back(), "ZA ,  7");
}

TEST_F(ElementSaetzeTest, SpansBeyondTheRecordWidthAreDropped)
{
    CElement* raum = Neu('R', "R1");
    raum->m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    raum->m_pZeitSpannen->m_aSpannen.assign(70, CZeitSpanne{2, 600, 50});
    const std::string zm = ElementSaetze(*raum).back();
    EXPECT_LE(zm.size(), 708U);
    // 58 fields of 12 columns fit behind the first comma (column 8); the
    // comma of the last one is not stored.
    EXPECT_EQ(std::count(zm.begin(), zm.end(), ','), 58);
}

TEST_F(ElementSaetzeTest, HolidayRecord)
{
    CFerien ferien;
    ferien.m_strName = "Herbst";
    ferien.m_strLangname = "Herbstferien";
    ferien.m_Von = DatumFromText("20241028", 8);
    ferien.m_Bis = DatumFromText("20241101", 8);
    ferien.m_nWocheNach = 2;
    ferien.m_nFlagF = 1;
    EXPECT_EQ(ElementSaetze(ferien), std::vector<std::string>{"FE2  ,Herbst,Herbstferien,20241028,20241101,F"});
}

// ---- Reading -------------------------------------------------------------------------

TEST_F(ElementSaetzeTest, MainRecordReadBack)
{
    LeseZeilen({R"(00Kab ,A:B,"Klasse, 1a",R101,"mehr",Text1,1.5,255,255,S1,S2,XHFK,abc)"});
    ASSERT_EQ(Liste('K').GetSize(), 1);
    const auto* kla = static_cast<const CKla*>(Liste('K').GetAt(0));
    EXPECT_EQ(TheLeseZustand().m_pElement, kla);
    EXPECT_EQ(kla->m_strName, "A:B");
    EXPECT_EQ(kla->m_strLangname, "Klasse, 1a");
    EXPECT_EQ(kla->m_strRaumName, "R101");
    EXPECT_EQ(kla->m_strText, "mehr");
    EXPECT_EQ(kla->m_strBeschreibungName, "Text1");
    // Equal colours are unreadable: black on white.
    EXPECT_EQ(kla->m_nVordergrund, 0U);
    EXPECT_EQ(kla->m_nHintergrund, 0xFFFFFFU);
    EXPECT_EQ(kla->m_nFlags1 & CElement::kFixiert, CElement::kFixiert);
    EXPECT_EQ(kla->m_nGrenzFlags & CKlaLe::kEinHalbtag, CKlaLe::kEinHalbtag);
    EXPECT_EQ(kla->m_nKlaFlagsA & CKla::kTeilzeit, CKla::kTeilzeit);
    EXPECT_EQ(kla->m_nKlaFlagsC & CKla::kFlagK, CKla::kFlagK);
    EXPECT_EQ(GetMerkmaleText(kla->m_aMerkmale), "abc");
}

TEST_F(ElementSaetzeTest, DuplicatesPlaceholdersAndUnknownKinds)
{
    LeseZeilen({"00K   ,.", "00K   ,1a", "00K   ,1a", "00K   ,.", "ZA ,1", "00Q   ,x", "ZA ,1"});
    const CElListe& klassen = Liste('K');
    // The first placeholder stays; the second is dropped and leaves no
    // element current, so the time request after it goes nowhere.
    ASSERT_EQ(klassen.GetSize(), 3);
    EXPECT_EQ(klassen.GetAt(0)->m_strName, ".");
    EXPECT_FALSE(klassen.GetAt(1)->IsGeloescht());
    EXPECT_TRUE(klassen.GetAt(2)->IsGeloescht());
    for (int i = 0; i < klassen.GetSize(); ++i) EXPECT_FALSE(klassen.GetAt(i)->m_Zeitwunsch.HasValues());
    EXPECT_EQ(TheLeseZustand().m_pElement, nullptr);
}

TEST_F(ElementSaetzeTest, SubRecordsOfTheCurrentElement)
{
    LeseZeilen({"00K   ,1a", "ZA ,12 6789", "ZM      ,1- 8 0- 130,3-    - 045,x", "ZT2   1        ,1 3,, 2",
                "00H   ,Aula", "ZA ,  7"});
    const auto* kla = static_cast<const CKla*>(Liste('K').GetAt(0));
    EXPECT_EQ(kla->m_Zeitwunsch.Get(1), 1);
    EXPECT_EQ(kla->m_Zeitwunsch.Get(2), 2);
    EXPECT_EQ(kla->m_Zeitwunsch.Get(3), 0);
    EXPECT_EQ(kla->m_Zeitwunsch.Get(4), 6);
    EXPECT_EQ(kla->m_Zeitwunsch.Get(5), 0);  // '7' is no request of a class
    ASSERT_NE(kla->m_pZeitSpannen, nullptr);
    const std::vector<CZeitSpanne> spannen{{1, 480, 90}, {3, 0, 45}};
    EXPECT_EQ(kla->m_pZeitSpannen->m_aSpannen, spannen);
    const CTagesWerte& werte = kla->m_TagesWerte;
    EXPECT_EQ(TagesCode(werte.m_Frei[0], CTagesWerte::kFreieVormittage), 2);
    EXPECT_EQ(TagesCode(werte.m_Frei[1], CTagesWerte::kFreieVormittage), 1);
    EXPECT_EQ(TagesCode(werte.m_Tag[1], CTagesWerte::kVormittag), 1);
    EXPECT_EQ(TagesCode(werte.m_Tag[1], CTagesWerte::kGanzerTag + CTagesWerte::kGespeichert), 3);
    EXPECT_EQ(TagesCode(werte.m_Tag[3], CTagesWerte::kNachmittag), 2);
    EXPECT_EQ(Liste('H').GetAt(0)->m_Zeitwunsch.Get(3), 7);
}

TEST_F(ElementSaetzeTest, TimeRequestFieldIsTakenWholeOnABigGrid)
{
    // 8 days of 50 periods: a request behind more than 350 blanks.
    testenv::SetZeitraster(8, 50);
    std::string za = "ZA ," + std::string(390, ' ') + "3";
    LeseZeilen({"00L   ,Hugo", za});
    EXPECT_EQ(Liste('L').GetAt(0)->m_Zeitwunsch.Get(391), 3);
}

TEST_F(ElementSaetzeTest, SubRecordsWithoutTheirObjectArePassedOver)
{
    LeseZeilen({"KL 25 12", "Kl ,AHS", "ZV ,1", "LE ,x", "Le ,x", "BA ,x", "Lp ,1", "LK 1", "Ad ,x", "RA x", "Ra ,x",
                "SP   5,M", "TT ,DE", "Sw ,1", "ZA ,1", "ZM      ,1- 8 0- 130", "ZT1", "Su 1,Max"});
    // Only the student record reports its missing object.
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Internal Error 0007 please contact our Support ("),
              std::string::npos);
}

// ---- Period copies -------------------------------------------------------------------

// A period manager that keeps what it is given.
class CTestPerioden : public IPeriodenDatei {
public:
    void WritePeriode(int periode, CAsciZeilen& zeilen) override { zeilen.AddLine("0P" + std::to_string(periode + 1), 0); }
    void ReadPeriode(std::string_view line) override { gelesen.emplace_back(line); }
    [[nodiscard]] bool HatPerioden() const override { return true; }
    int ReadLine(std::string_view line) override
    {
        if (!line.starts_with("PE")) return 0;
        gelesen.emplace_back(line);
        return 1;
    }
    void WriteGrouped(std::vector<std::vector<std::string>>& t, std::string_view arten, CAsciZeilen& zeilen) override
    {
        tabelle = t;
        satzArten = arten;
        for (std::size_t i = 0; i < t.size(); ++i) {
            zeilen.Zeilen().push_back("PE" + std::to_string(i + 1));
            for (std::string& zeile : t[i]) zeilen.Zeilen().push_back(zeile);
        }
    }

    std::vector<std::string> gelesen;
    std::vector<std::vector<std::string>> tabelle;
    std::string satzArten;
};

TEST_F(ElementSaetzeTest, PeriodCopiesAreWrittenOncePerDistinctCopy)
{
    SetPeriodenZahl(3);
    CTestPerioden perioden;
    CElPerioden eintrag;
    auto kopie = [](const std::string& langname) {
        auto kla = std::make_unique<CKla>();
        kla->m_strName = "1a";
        kla->m_strLangname = langname;
        return kla;
    };
    eintrag.m_apKopien.push_back(kopie("erste"));
    eintrag.m_apKopien.push_back(kopie("zweite"));
    eintrag.m_aEintraege = {{0, eintrag.m_apKopien[0].get()}, {0, eintrag.m_apKopien[1].get()},
                            {0, eintrag.m_apKopien[1].get()}};

    CAsciZeilen zeilen(Codepage::Cp1252);
    WriteElPerioden(eintrag, 'K', zeilen, perioden);
    const std::vector<std::string> erwartet{"0pK ,1-", "0pK ,2-3-", "PE1", R"(00K   ,1a,"erste")", "PE2",
                                            R"(00K   ,1a,"zweite")"};
    EXPECT_EQ(zeilen.Zeilen(), erwartet);
    EXPECT_EQ(perioden.satzArten, "00,SP,RA,Ra,LK,ZT,LE,Le,Ad,KL,Kl,LK,SP,BF,ZA,ZT,ZP,ZM,ZV");

    // No copy that writes anything: nothing at all.
    eintrag.m_apKopien[0]->SetGeloescht(true);
    eintrag.m_apKopien[1]->SetGeloescht(true);
    CAsciZeilen leer(Codepage::Cp1252);
    WriteElPerioden(eintrag, 'K', leer, perioden);
    EXPECT_TRUE(leer.Zeilen().empty());
}

}  // namespace
