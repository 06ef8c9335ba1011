// The master-data tables on both engines: a school built in memory is
// written by the write engine and loaded into an empty school, which then
// holds every element as the data file would write it and the links the
// data file does not carry; the rules of single columns (departments,
// curriculum lines, blank letters, signs, the address number) and the
// open-session paths of the sub-rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datum.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "database/dbklalesaetze.h"
#include "database/dbschuelersaetze.h"
#include "database/dbsitzung.h"
#include "database/dbstammsaetze.h"
#include "database/dbtab.h"
#include "database/dbtabklale.h"
#include "database/dbtabstammlisten.h"
#include "database/dbtabunter.h"
#include "database/dbuntersaetze.h"
#include "database/recordset.h"
#include "model/abt.h"
#include "model/absenzgrund.h"
#include "model/adresse.h"
#include "model/daten.h"
#include "model/aktuelleperiode.h"
#include "model/elementdatei.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/kla.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/sttafel.h"
#include "model/sttfach.h"
#include "model/student.h"
#include "testdatenbank.h"

namespace {

constexpr std::int32_t kStammSchule = 1;

// What the school holds of the master data: per element the data-file
// records it writes and the values the data file does not carry.
std::map<std::string, std::string> StammBild()
{
    std::map<std::string, std::string> bild;
    for (const char art : {'M', '=', 'H', 'E', 'R', 'S', 'F', 'L', 'K', 'T', 'I', 'W'}) {
        for (const auto& element : TheDaten().GetListe(art)->Elemente()) {
            if (element->IsGeloescht()) continue;
            CAsciZeilen zeilen;
            WriteElementRecords(*element, zeilen);
            std::string text = "id " + std::to_string(element->m_nNummer) + "\n";
            for (const auto& zeile : zeilen.Zeilen()) text += zeile + "\n";
            if (const auto* raum = dynamic_cast<const CRaum*>(element.get())) {
                text += "alternative " + (raum->m_pRaum != nullptr ? raum->m_pRaum->m_strName : std::string("-")) + "\n";
            }
            if (const auto* le = dynamic_cast<const CLe*>(element.get())) {
                for (const CAbt* abt : le->m_apAbt) text += "department " + abt->m_strName + "\n";
                if (le->m_pAdresse != nullptr) text += "address " + std::to_string(le->m_pAdresse->m_nNummer) + "\n";
                text += "flags " + std::to_string(le->m_nLeFlagsA) + " " + std::to_string(le->m_nLeFlagsB) + " " +
                        std::to_string(le->m_nLeFlagsC) + "\n";
            }
            if (const auto* student = dynamic_cast<const CStudent*>(element.get())) {
                text += "class " + (student->m_pKlasse != nullptr ? student->m_pKlasse->m_strName : std::string("-")) + "\n";
                for (const CKla* kla : student->m_apKlassen) text += "further " + kla->m_strName + "\n";
                text += "born " + std::to_string(student->m_Geburtsdatum.GetYmd()) + " flags " +
                        std::to_string(student->m_nStudentFlags) + " sign " + std::string(1, student->m_cOptimierung) + "\n";
            }
            if (const auto* tafel = dynamic_cast<const CStTafel*>(element.get())) {
                for (const CSttFach& zeile : tafel->m_aFaecher) {
                    text += "line " + std::to_string(zeile.m_nNummer) + "/" + std::to_string(zeile.m_nSortId) + " flags " +
                            std::to_string(zeile.m_nFlags) + "\n";
                }
            }
            bild[std::string(1, art) + " " + element->m_strName] = text;
        }
    }
    return bild;
}

class DbStamm : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        Anmelden(m_Sitzung);
        for (CDbTab* tab : m_Sitzung.m_Tabs) ASSERT_TRUE(tab->DeleteRows(kStammSchule, 0, 0));
    }
    void TearDown() override
    {
        SetPeriodenZahl(1);
        SetAktuellePeriode(0);
        m_Sitzung.m_State = CDbSitzung::kKeineSitzung;
        m_Sitzung.m_Database.Close();
    }

    void Anmelden(CDbSitzung& sitzung) { ModellAnmelden(sitzung, GetParam()); }

    static void Schreiben(CDbSitzung& sitzung, std::int32_t counter) { ModellSchreiben(sitzung, counter); }

    // The full load of the model tables, as the login runs it.
    static void Laden(CDbSitzung& sitzung)
    {
        ModellLaden(sitzung);
    }

    // Loads the written rows into a school of its own and answers its picture.
    // `aktiv` is the period the user works on while loading.
    std::map<std::string, std::string> InNeueSchuleLaden(const std::function<void()>& danach = {}, int perioden = 1,
                                                         std::uint8_t aktiv = 0)
    {
        CSchule schule;
        CSchulAuswahl auswahl(schule);
        SetPeriodenZahl(perioden);
        SetAktuellePeriode(aktiv);
        CDbSitzung& sitzung = TheDbSitzung();
        Anmelden(sitzung);
        Laden(sitzung);
        auto bild = StammBild();
        if (danach) danach();
        sitzung.m_State = CDbSitzung::kKeineSitzung;
        sitzung.m_Database.Close();
        return bild;
    }

    template <class S>
    std::vector<std::unique_ptr<S>> Zeilen(const std::vector<std::string>& sort)
    {
        return AlleZeilen<S>(m_Sitzung.m_Database, sort);
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

// A small school with every master-data kind and the values and links the
// tables carry.
void StammSchuleBauen()
{
    CAbt& mathe = NeuesElement<CAbt>('M', "MA");
    CAbt& sprachen = NeuesElement<CAbt>('M', "SPR");
    NeuesElement<CAbt>('M', "NW").m_strLangname = "Naturwissenschaften";
    NeuesElement<CBeschreibung>('=', "Text1").m_strLangname = "Eine Beschreibung";
    CGang& gang = NeuesElement<CGang>('H', "G1");
    gang.m_cDisloz = 'B';
    NeuesElement<CElement>('E', "Alter");

    CRaum& r1 = NeuesElement<CRaum>('R', "R1");
    CRaum& r2 = NeuesElement<CRaum>('R', "R2");
    CRaum& turnhalle = NeuesElement<CRaum>('R', "TH");
    r1.m_pRaum = &r2;
    r2.m_pRaum = &r2;  // its own alternative
    r1.m_pAbt = &mathe;
    r1.m_strGang1 = "G1";
    r1.m_cDisloz = '2';
    r1.m_nKapazitaet = 30;
    r1.m_nRaumFlags = 0;
    turnhalle.m_nGewicht = 4;
    turnhalle.m_nRaumFlags = CRaum::kKapazitaetLeer;

    CStTafel& tafel = NeuesElement<CStTafel>('S', "ST5");
    CSttFach de;
    de.m_strFach = "DE";
    de.m_aBloecke = {2, 1, 3, 1, 2};
    de.m_nWochenMin = 3;
    de.m_nFlags = CSttFach::kWochenMaxLeer;
    de.m_cStatistik = 'K';
    de.m_aStatistik = {11, 22, 33, 44};
    CSttFach ma;
    ma.m_strFach = "MA";
    ma.m_aBloecke = {2, 2};
    ma.m_nFlagA = 1;
    ma.m_cArt = 'G';
    tafel.m_aFaecher = {de, ma};
    tafel.m_strLangname = "Stundentafel 5";

    CFa& fach = NeuesElement<CFa>('F', "DE");
    fach.m_strFachgruppe = "Sprachen";
    fach.m_cFolgeKla = '3';
    fach.m_nWochenMin = 2;
    fach.m_nLeer = 0x10;  // the second break value set
    fach.m_aMinuten[CFa::kPause2] = 10;
    fach.m_aMinuten[CFa::kPause1] = 7;  // not given: reads back as the default
    NeuesElement<CFa>('F', "MA");

    CLe& hugo = NeuesElement<CLe>('L', "Hugo");
    hugo.m_strVorname = "Hugo";
    hugo.m_strEmail = "hugo@schule.example";
    hugo.m_apAbt = {&sprachen, &mathe};
    hugo.m_aAbtNamen = {"SPR", "MA"};
    hugo.m_nFolgeMax = 5;
    hugo.m_nLeFlagsB = static_cast<std::uint8_t>(hugo.m_nLeFlagsB & ~CLe::kFolgeLeer);
    hugo.m_nStundensatz = 4250;
    hugo.m_nLeFlagsC = static_cast<std::uint8_t>(hugo.m_nLeFlagsC & ~(CLe::kStundensatzLeer | CLe::kGeburtLeer));
    hugo.m_Geburtsdatum.Set(19700315, 1);
    hugo.m_cOptKennzeichen = 'X';
    hugo.m_pAdresse = std::make_unique<CAdresse>();
    hugo.m_pAdresse->m_nNummer = 123456789012;
    hugo.m_pAdresse->m_strOrt = "Linz";
    hugo.m_pAdresse->m_strStrasse = "Hauptplatz";
    CLbef lbef;
    lbef.m_strFach = "DE";
    lbef.m_nVon = 5;
    lbef.m_nBis = 9;
    lbef.m_nNummer = 7;
    hugo.m_aLbef = {lbef, CLbef{"MA", "zweite", 0, 0, CLbef::kVonLeer | CLbef::kBisLeer, 0}};
    CLe& offen = NeuesElement<CLe>('L', "?1");
    offen.m_cOptKennzeichen = ' ';
    offen.m_nLeFlagsA |= CLe::kPlatzhalter;

    CKla& k5a = NeuesElement<CKla>('K', "5a");
    k5a.m_pStTafel = &tafel;
    k5a.m_strStTafelName = "ST5";
    k5a.m_strKlassenlehrer = "Hugo";
    k5a.m_pAbt = &sprachen;
    k5a.m_strAbtName = "SPR";
    k5a.m_strHauptklasse = "5a,Łódź";  // outside the Windows code page
    k5a.m_strStammschule = "Grünau";
    k5a.m_cKlGruppe = 'A';
    k5a.m_nJahrgang = 5;
    k5a.m_nMaennlich = 12;
    k5a.m_nKlaFlagsA = CKla::kVonLeer | CKla::kBisLeer;
    k5a.m_nKlaFlagsB = 0;
    k5a.m_DatumVon = AktuellesSchuljahr().m_Beginn;
    k5a.m_DatumBis = AktuellesSchuljahr().m_Ende;
    CKla& k5b = NeuesElement<CKla>('K', "5b");
    k5b.m_cKlGruppe = ' ';

    CStudent& anna = NeuesElement<CStudent>('T', "Anna");
    anna.m_pKlasse = &k5a;
    anna.m_apKlassen = {&k5b, &k5a};
    anna.m_strVorname = "Anna";
    anna.m_strIdNummer = "S-17";
    anna.m_cOptimierung = 'Q';
    anna.m_Geburtsdatum.Set(20120407, 1);
    anna.m_nStudentFlags = 0;
    CStudent& ben = NeuesElement<CStudent>('T', "Ben");
    ben.m_cOptimierung = ' ';

    CFerien& ferien = NeuesElement<CFerien>('I', "Herbst");
    ferien.m_Von.Set(20261026, 1);
    ferien.m_Bis.Set(20261030, 1);
    ferien.m_nWocheNach = 2;
    ferien.m_nFlagF = 1;
    CAbsenzGrund& grund = NeuesElement<CAbsenzGrund>('W', "K");
    grund.m_strLangname = "krank";
    grund.m_nGrundFlags = CAbsenzGrund::kA;
}

TEST_P(DbStamm, AModelWrittenAndLoadedIntoAnEmptySchoolIsTheSame)
{
    StammSchuleBauen();
    Schreiben(m_Sitzung, 5);
    const auto vorher = StammBild();
    ASSERT_EQ(vorher.size(), 20U);
    const auto nachher = InNeueSchuleLaden([] {
        // What the data file does not show: the signs and the teacher's
        // department names in their order.
        const CLe* hugo = static_cast<const CLe*>(TheDaten().GetListe('L')->FindByName("Hugo", 0x10));
        ASSERT_NE(hugo, nullptr);
        EXPECT_EQ(hugo->m_aAbtNamen, (std::vector<std::string>{"SPR", "MA"}));
        EXPECT_EQ(hugo->m_cOptKennzeichen, 'X');
        EXPECT_EQ(hugo->m_aLbef.size(), 2U);
        const auto* k5a = static_cast<const CKla*>(TheDaten().GetListe('K')->FindByName("5a", 0x10));
        ASSERT_NE(k5a, nullptr);
        EXPECT_EQ(k5a->m_strHauptklasse, "5a,Łódź");
        const auto* offen = static_cast<const CLe*>(TheDaten().GetListe('L')->FindByName("?1", 0x10));
        ASSERT_NE(offen, nullptr);
        EXPECT_NE(offen->m_nLeFlagsA & CLe::kPlatzhalter, 0);
    });
    for (const auto& [name, text] : vorher) {
        SCOPED_TRACE(name);
        ASSERT_EQ(nachher.count(name), 1U);
        EXPECT_EQ(nachher.at(name), text);
    }
    EXPECT_EQ(nachher.size(), vorher.size());

    // The twelve-digit address number: its last nine digits and its first three.
    const auto adressen = Zeilen<CDbAddress>({"ID"});
    ASSERT_EQ(adressen.size(), 1U);
    EXPECT_EQ(adressen[0]->m_Id1, 456789012);
    EXPECT_EQ(adressen[0]->m_Id2, 123);
    EXPECT_EQ(adressen[0]->m_Type, 101);

    // A second write of the unchanged model changes no row.
    for (const auto& satz : Zeilen<CDbStudent>({"STUDENT_ID"})) EXPECT_EQ(satz->m_Counter, 5) << satz->m_Name;
    Schreiben(m_Sitzung, 6);
    for (const auto& satz : Zeilen<CDbTeacher>({"TEACHER_ID"})) EXPECT_EQ(satz->m_Counter, 5) << satz->m_Name;
    for (const auto& satz : Zeilen<CDbPerTabElement>({"Number"})) EXPECT_EQ(satz->m_Counter, 5) << satz->m_Number;
    for (const auto& satz : Zeilen<CDbTeachQuali>({"Number"})) EXPECT_EQ(satz->m_Counter, 5) << satz->m_Number;
    for (const auto& satz : Zeilen<CDbClass>({"CLASS_ID"})) EXPECT_EQ(satz->m_Counter, 5) << satz->m_Name;
    for (const auto& satz : Zeilen<CDbRoom>({"ROOM_ID"})) EXPECT_EQ(satz->m_Counter, 5) << satz->m_Name;
    for (const auto& satz : Zeilen<CDbSubjects>({"SUBJECT_ID"})) EXPECT_EQ(satz->m_Counter, 5) << satz->m_Name;
}

// A teacher of two terms with a copy of its own per term: one row per term,
// and loaded, the copies per term again, each with its own values and its
// own qualifications.
TEST_P(DbStamm, TeachersOfTwoTermsComeBackTermByTerm)
{
    SetPeriodenZahl(2);
    SetAktuellePeriode(0);
    CLe& hugo = NeuesElement<CLe>('L', "Hugo");
    auto gruppe = std::make_unique<CElPerioden>();
    gruppe->m_aEintraege.resize(2);
    for (int term = 0; term < 2; ++term) {
        auto kopie = CElListe::NewElement('L');
        auto& le = static_cast<CLe&>(*kopie);
        le.CopyFrom(hugo, 0);
        le.m_strVorname = "Term " + std::to_string(term + 1);
        le.m_nHohlMax = static_cast<std::uint8_t>(3 + term);
        le.m_nLeFlagsB = static_cast<std::uint8_t>(le.m_nLeFlagsB & ~CLe::kHohlMaxLeer);
        le.m_aLbef = {CLbef{term == 0 ? "DE" : "MA", "", 0, 0, CLbef::kVonLeer | CLbef::kBisLeer, term}};
        le.m_pPerioden = gruppe.get();
        le.m_nPeriode = static_cast<std::uint8_t>(term);
        gruppe->m_aEintraege[static_cast<std::size_t>(term)].m_pKopie = kopie.get();
        gruppe->m_apKopien.push_back(std::move(kopie));
    }
    hugo.CopyFrom(*gruppe->m_aEintraege[0].m_pKopie, 0);
    hugo.m_pPerioden = gruppe.get();
    gruppe->m_pListenElement = &hugo;
    gruppe->m_nGeladen = 0;
    PeriodenGruppen('L')->push_back(std::move(gruppe));
    Schreiben(m_Sitzung, 5);

    const auto zeilen = Zeilen<CDbTeacher>({"TEACHER_ID", "TERM_ID"});
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0]->m_TERM_ID, 1);
    EXPECT_EQ(zeilen[1]->m_FirstName, "Term 2");
    EXPECT_EQ(Zeilen<CDbTeachQuali>({"TERM_ID"}).size(), 2U);

    InNeueSchuleLaden([] {
        auto* geladen = dynamic_cast<CLe*>(TheDaten().GetListe('L')->FindByName("Hugo", 0x10));
        ASSERT_NE(geladen, nullptr);
        const CElPerioden* perioden = PeriodenGruppe(geladen);
        ASSERT_NE(perioden, nullptr);
        for (int term = 0; term < 2; ++term) {
            SCOPED_TRACE(term);
            const auto* kopie = dynamic_cast<const CLe*>(perioden->GetEintrag(term));
            ASSERT_NE(kopie, nullptr);
            EXPECT_EQ(kopie->m_strVorname, "Term " + std::to_string(term + 1));
            EXPECT_EQ(kopie->m_nHohlMax, 3 + term);
            ASSERT_EQ(kopie->m_aLbef.size(), 1U);
            EXPECT_EQ(kopie->m_aLbef[0].m_strFach, term == 0 ? "DE" : "MA");
        }
        // The list element shows the current term.
        EXPECT_EQ(geladen->m_strVorname, "Term 1");
    }, 2);
    // Loaded while the second term is the current one: its row.
    InNeueSchuleLaden([] {
        auto* geladen = dynamic_cast<CLe*>(TheDaten().GetListe('L')->FindByName("Hugo", 0x10));
        ASSERT_NE(geladen, nullptr);
        EXPECT_EQ(geladen->m_strVorname, "Term 2");
        EXPECT_EQ(geladen->m_nHohlMax, 4);
    }, 2, 1);
    SetAktuellePeriode(0);
}

TEST_P(DbStamm, CurriculumLinesAreNumberedAndSortedAndKeepFiveBlocks)
{
    CStTafel& tafel = NeuesElement<CStTafel>('S', "ST");
    for (const std::int32_t nummer : {0, 5, 0}) {
        CSttFach zeile;
        zeile.m_strFach = "F" + std::to_string(nummer);
        zeile.m_nNummer = nummer;
        tafel.m_aFaecher.push_back(zeile);
    }
    tafel.m_aFaecher[0].m_aBloecke = {1, 2, 3, 4, 5, 6, 7};
    tafel.m_aFaecher[1].m_aBloecke = {2, 3};
    Schreiben(m_Sitzung, 5);
    EXPECT_EQ(tafel.m_aFaecher[0].m_nNummer, 6);
    EXPECT_EQ(tafel.m_aFaecher[2].m_nNummer, 7);
    struct CErwartet {
        std::int32_t nummer;
        std::int32_t sortId;
        std::vector<int> bloecke;
    };
    const CErwartet erwartet[] = {{5, 2, {2, 3, 0, 0, 0}}, {6, 1, {1, 2, 3, 4, 5}}, {7, 3, {0, 0, 0, 0, 0}}};
    const auto zeilen = Zeilen<CDbPerTabElement>({"Number"});
    ASSERT_EQ(zeilen.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zeilen[i]->m_Number, erwartet[i].nummer);
        EXPECT_EQ(zeilen[i]->m_SortId, erwartet[i].sortId);
        std::vector<int> bloecke;
        for (int b = 0; b < CDbPerTabElement::kBlockSpalten; ++b) bloecke.push_back(zeilen[i]->Block(b));
        EXPECT_EQ(bloecke, erwartet[i].bloecke);
    }

    // Loaded, the lines come in the order of their sort numbers' rows.
    InNeueSchuleLaden([] {
        const auto* geladen = static_cast<const CStTafel*>(TheDaten().GetListe('S')->FindByName("ST", 0x10));
        ASSERT_NE(geladen, nullptr);
        ASSERT_EQ(geladen->m_aFaecher.size(), 3U);
        EXPECT_EQ(geladen->m_aFaecher[0].m_strFach, "F5");
        EXPECT_EQ(geladen->m_aFaecher[1].m_aBloecke, (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    });
}

// The re-read of a running session: sub-rows go to the scratch element and
// reach the owner at the end of its rows, whatever the owner held.
TEST_P(DbStamm, AReReadReplacesTheOwnersLinesAndQualifications)
{
    CStTafel& tafel = NeuesElement<CStTafel>('S', "ST");
    for (const char* fach : {"DE", "MA", "EN", "SP"}) {
        CSttFach zeile;
        zeile.m_strFach = fach;
        tafel.m_aFaecher.push_back(zeile);
    }
    CLe& le = NeuesElement<CLe>('L', "Hugo");
    le.m_aLbef = {CLbef{"DE", "", 1, 4, 0, 1}, CLbef{"MA", "", 0, 0, CLbef::kVonLeer, 2}};
    Schreiben(m_Sitzung, 5);
    tafel.m_aFaecher.resize(2);
    tafel.m_aFaecher[0].m_strFach = "alt";
    le.m_aLbef.clear();

    m_Sitzung.m_State = CDbSitzung::kOffen;
    const auto wiederLesen = [&](int code, std::int32_t eigentuemer) {
        CDbTab* tab = m_Sitzung.FindTab(code);
        tab->SetFilter(-1, 0);
        ASSERT_TRUE(tab->OpenRecordset(1));
        tab->BeginSubRows();
        for (; !tab->IsEndOfTable(); tab->MoveNext()) ASSERT_TRUE(tab->ReadSatz());
        tab->GetRecord()->Close();
        m_Sitzung.FindTab(eigentuemer)->SetCurrentElement(code == 57 ? static_cast<CElement*>(&tafel) : &le);
        tab->EndSubRows();
    };
    wiederLesen(165, 101);
    ASSERT_EQ(le.m_aLbef.size(), 2U);
    EXPECT_EQ(le.m_aLbef[0].m_nBis, 4);
    EXPECT_EQ(le.m_aLbef[1].m_nFlags, CLbef::kVonLeer);
    EXPECT_TRUE(CLbef::IsEqualListe(le.m_aLbef, std::vector<CLbef>{CLbef{"DE", "", 1, 4, 0, 1}, CLbef{"MA", "", 0, 0, CLbef::kVonLeer, 2}}));

    // The rows are read while the owner still holds its two lines.
    CDbTab* zeilenTab = m_Sitzung.FindTab(57);
    zeilenTab->SetFilter(-1, 0);
    ASSERT_TRUE(zeilenTab->OpenRecordset(1));
    zeilenTab->BeginSubRows();
    for (; !zeilenTab->IsEndOfTable(); zeilenTab->MoveNext()) ASSERT_TRUE(zeilenTab->ReadSatz());
    zeilenTab->GetRecord()->Close();
    EXPECT_EQ(tafel.m_aFaecher.size(), 2U);
    m_Sitzung.FindTab(16)->SetCurrentElement(&tafel);
    zeilenTab->EndSubRows();
    std::vector<std::string> faecher;
    for (const CSttFach& zeile : tafel.m_aFaecher) faecher.push_back(zeile.m_strFach);
    EXPECT_EQ(faecher, (std::vector<std::string>{"DE", "MA", "EN", "SP"}));
}

TEST_P(DbStamm, AStudentsFirstFiveFurtherClassesAreWritten)
{
    std::vector<CKla*> klassen;
    for (int i = 1; i <= 7; ++i) klassen.push_back(&NeuesElement<CKla>('K', "K" + std::to_string(i)));
    NeuesElement<CStudent>('T', "Anna").m_apKlassen = klassen;
    NeuesElement<CStudent>('T', "Ben");
    Schreiben(m_Sitzung, 5);
    const auto zeilen = Zeilen<CDbStudent>({"STUDENT_ID"});
    ASSERT_EQ(zeilen.size(), 2U);
    std::vector<std::int32_t> anna;
    std::vector<std::int32_t> ben;
    for (int i = 0; i < CDbStudent::kWeitereKlassen; ++i) {
        anna.push_back(zeilen[0]->WeitereKlasse(i));
        ben.push_back(zeilen[1]->WeitereKlasse(i));
    }
    EXPECT_EQ(anna, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ben, (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
}

TEST_P(DbStamm, TheDepartmentRowsOfEverySchoolAndTheirNames)
{
    NeuesElement<CAbt>('M', "MA");
    NeuesElement<CAbt>('M', "DE");
    Schreiben(m_Sitzung, 5);
    auto& abteilungen = dynamic_cast<CDbTabDepartment&>(*m_Sitzung.FindTab(6));
    ASSERT_TRUE(abteilungen.ReadAllRows());
    EXPECT_EQ(abteilungen.GetNameList(kStammSchule, 2026, 1), "MA,DE");
    EXPECT_EQ(abteilungen.GetNameList(kStammSchule, 2026, 2), "");
    EXPECT_EQ(abteilungen.GetNameList(kStammSchule + 1, 2026, 1), "");
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbStamm, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
