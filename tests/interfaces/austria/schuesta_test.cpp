// The SchueSta exchange against the stand-in library: binding, the student
// import with its class counts, choice groups, lessons and course choices,
// and the texts the export hands over.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interfaces/austria/schuesta.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "support/demoimportschule.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/schulstand.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;

std::filesystem::path FakeOrdner(const char* variante) { return std::filesystem::path(HORIX_SWTOKV_ORDNER) / variante; }

// The test's own handle of the stand-in library: its records and protocol.
class FakeBibliothek {
public:
    explicit FakeBibliothek(const char* variante = "neu")
        : m_pHandle(dlopen(SchueStaBibliothek(FakeOrdner(variante)).c_str(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~FakeBibliothek()
    {
        if (m_pHandle != nullptr) dlclose(m_pHandle);
    }
    FakeBibliothek(const FakeBibliothek&) = delete;
    FakeBibliothek& operator=(const FakeBibliothek&) = delete;

    void Setzen(int version, const std::string& saetze, bool ohneNull = false) const
    {
        using Fn = void (*)(int, const char*, int);
        reinterpret_cast<Fn>(dlsym(m_pHandle, "FakeSetzen"))(version, saetze.c_str(), ohneNull ? 1 : 0);
    }
    [[nodiscard]] std::string Protokoll() const
    {
        using Fn = const char* (*)();
        return reinterpret_cast<Fn>(dlsym(m_pHandle, "FakeProtokoll"))();
    }

private:
    void* m_pHandle;
};

class SchueStaTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
        testenv::Meldungen().Clear();
    }
    static std::unique_ptr<CSchueSta> Worker(char modus, bool anlegen = false, int namen = CSchueSta::kNameKurz,
                                             bool schalter = false)
    {
        auto worker = std::make_unique<CSchueSta>(modus, "C:\\Schuesta", 2024, anlegen, namen, schalter);
        EXPECT_EQ(worker->LoadDll(FakeOrdner("neu")), 0);
        return worker;
    }
    static CStudent* Student(const std::string& nummer)
    {
        return dynamic_cast<CStudent*>(TheDaten().GetListe('T')->FindByName(nummer, CElListe::kNameStill));
    }

    FakeBibliothek m_Fake;
};

// The exchange into the demo school (two terms), saved and opened again.
class SchueStaDemoTest : public DemoImportTest {
protected:
    // A student record of the first class, the choice of its first
    // teacher's first subject.
    static std::string StudentSatz(const std::string& nummer)
    {
        const std::string klasse = TheDaten().GetListe('K')->GetAt(0)->m_strName;
        const std::string fach = TheDaten().GetListe('F')->GetAt(0)->m_strName;
        const std::string lehrer = TheDaten().GetListe('L')->GetAt(0)->m_strName;
        return "ST," + nummer + ",Neu,Nina,w," + klasse + ",A,W," + fach + "," + lehrer;
    }
    static int Importieren()
    {
        CSchueSta worker('I', "C:\\Schuesta", 2024, true, CSchueSta::kNameKurz, false);
        EXPECT_EQ(worker.LoadDll(FakeOrdner("neu")), 0);
        return worker.Importieren();
    }

    FakeBibliothek m_Fake;
};

// A record the exchange cannot take fails it whole: the class counts the
// exchange empties at its start, the students and choices read before
// the record all stay as they were.
TEST_F(SchueStaDemoTest, AnExchangeThatFailsLeavesTheSchoolAsItWas)
{
    const std::string vorher = schulstand::Stand();
    AutoMeldungenRecorder meldungen;
    m_Fake.Setzen(300, StudentSatz("9001") + "\n" + StudentSatz(""));
    EXPECT_LT(Importieren(), 0);
    EXPECT_TRUE(schulstand::Genannt(meldungen, "SchueSta, Zeile 2: ", "Feld 2 fehlt"));
    EXPECT_EQ(schulstand::Abweichung(vorher), "");
    SpeichernUndOeffnen();
    EXPECT_EQ(schulstand::Abweichung(vorher), "");

    // The good record alone is taken, and kept through saving.
    m_Fake.Setzen(300, StudentSatz("9001"));
    EXPECT_EQ(Importieren(), 0);
    SpeichernUndOeffnen();
    EXPECT_TRUE(Gefunden('T', "9001"));
}

TEST_F(SchueStaTest, BindetDieEintraegeUndMeldetFehlendes)
{
    m_Fake.Setzen(305, "");
    EXPECT_EQ(SchueStaVersion(FakeOrdner("neu")), 305);
    EXPECT_EQ(SchueStaVersion(FakeOrdner("alt")), 100);
    EXPECT_EQ(SchueStaVersion(FakeOrdner("fehlt")), 0);

    struct Fall {
        const char* ordner;
        int ergebnis;
        int version;
        const char* meldung;
    };
    for (const Fall& fall : {Fall{"neu", 0, 305, nullptr}, Fall{"alt", 0, 100, nullptr},
                             Fall{"kaputt", CSchueSta::kOhneFunktion, 100, "veraltet"},
                             Fall{"fehlt", CSchueSta::kOhneBibliothek, 100, "SWTOKV.DLL installiert"}}) {
        SCOPED_TRACE(fall.ordner);
        testenv::Meldungen().Clear();
        CSchueSta worker('I', "", 2024, false, 0, false);
        EXPECT_EQ(worker.LoadDll(FakeOrdner(fall.ordner)), fall.ergebnis);
        if (fall.ergebnis == 0) {
            EXPECT_EQ(worker.GetVersion(), fall.version);
        }
        if (fall.meldung == nullptr) {
            EXPECT_TRUE(testenv::Meldungen().boxes.empty());
        } else {
            ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
            EXPECT_NE(testenv::Meldungen().boxes[0].text.find(fall.meldung), std::string::npos);
        }
    }
}

TEST_F(SchueStaTest, ImportZaehltKlassenUndLegtStudentenAn)
{
    fixture::Schule& s = m_Schule;
    s.k2a->m_nMaennlich = 7;
    s.k1b->m_nWeiblich = 9;
    s.k1b->m_nFlags1 |= CElement::kIgnoriert;
    m_Fake.Setzen(300,
                  "ST,1001,Muster,Max,m,1a,A,,DE,Hugo\n"
                  "LE,9,Fremd\n"
                  "ST,1002,Berg,Anna,w,1A,A\n"
                  "ST,1003,Ober,Eva,w,1a,A\n"
                  "ST,1004,Zorn,Udo,m,9z,A");
    auto worker = Worker('I');
    EXPECT_EQ(worker->Importieren(), 0);

    EXPECT_EQ(s.k1a->m_nMaennlich, 1);
    EXPECT_EQ(s.k1a->m_nWeiblich, 1);  // "1A" is another class without IgnoreCase
    EXPECT_EQ(s.k1a->m_nKlaFlagsA & (CKla::kMaennlichLeer | CKla::kWeiblichLeer), 0);
    EXPECT_EQ(s.k2a->m_nMaennlich, 0);
    EXPECT_NE(s.k2a->m_nKlaFlagsA & CKla::kMaennlichLeer, 0);
    EXPECT_EQ(s.k1b->m_nWeiblich, 9);  // skipped by the exchange

    CStudent* max = Student("1001");
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->m_strLangname, "Muster");
    EXPECT_EQ(max->m_strVorname, "Max");
    EXPECT_EQ(max->m_pKlasse, s.k1a);
    EXPECT_NE(Student("1004"), nullptr);
    EXPECT_EQ(Student("9"), nullptr);
    // A choice with an empty kind field ends the choices.
    EXPECT_TRUE(worker->GetWahlen().empty());
    EXPECT_TRUE(worker->GetLog().empty()) << "debug off keeps no log";
}

TEST_F(SchueStaTest, IgnoreCaseFindetDieKlasseUndDasDebugLogHaeltDieSaetze)
{
    m_Fake.Setzen(300, "ST,1002,Berg,Anna,w,1A,A\nXX,1");
    auto worker = Worker('I', false, CSchueSta::kNameKurz, true);
    worker->SetDebug(true);
    worker->Importieren();
    EXPECT_EQ(m_Schule.k1a->m_nWeiblich, 1);
    EXPECT_EQ(worker->GetLog(), "ST,1002,Berg,Anna,w,1A,A\r\nXX,1\r\n");
}

TEST_F(SchueStaTest, WahlgruppenZaehlenUndWerdenKurswahlen)
{
    fixture::Schule& s = m_Schule;
    CUnt& de = NeuerUnt(12, {{s.de, {s.k1a}, s.hugo}});
    de.m_aKoppZeilen[0].m_nSchueler1 = 5;
    CUnt& ma = NeuerUnt(13, {{s.ma, {s.k1a}, s.maier}});
    m_Fake.Setzen(300,
                  "ST,1001,Muster,Max,m,1a,A,W,DE,Hugo, ,MA,Maier\n"
                  "ST,1002,Berg,Anna,w,1a,A,W,DE,Hugo,,SP,Hugo\n"
                  "ST,1003,Ober,Eva,w,1a,A,W,SP,Schmidt");
    auto worker = Worker('I');
    worker->Importieren();

    ASSERT_EQ(worker->GetWahlen().size(), 3U);
    const CSchueStaWahl& gruppe = worker->GetWahlen()[0];
    EXPECT_EQ(gruppe.m_strSchluessel, "1a,Hugo,DE");
    EXPECT_EQ(gruppe.m_nMaennlich, 1);
    EXPECT_EQ(gruppe.m_nWeiblich, 1);
    EXPECT_EQ(gruppe.m_astrStudenten, (std::vector<std::string>{"1001", "1002"}));

    EXPECT_EQ(de.m_aKoppZeilen[0].m_nSchueler1, 1);
    EXPECT_EQ(de.m_aKoppZeilen[0].m_nSchueler2, 1);
    EXPECT_EQ(de.m_aKoppZeilen[0].m_nFlags & (CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer), 0);
    // Kind 'W': both students choose the course.
    ASSERT_TRUE(de.HasSchueler());
    EXPECT_EQ(de.m_pSchueler->m_apStudenten.size(), 2U);
    EXPECT_NE(Student("1001")->GetWahlFuerKurs(&de, s.de), nullptr);
    // A blank kind: counts, but no course choice.
    EXPECT_EQ(ma.m_aKoppZeilen[0].m_nSchueler1, 1);
    EXPECT_EQ(Student("1001")->GetWahlFuerKurs(&ma, s.ma), nullptr);
    // Without CreateUnt a missing lesson leaves no trace.
    EXPECT_EQ(TheUntListe().Unterrichte().size(), 2U);
    EXPECT_TRUE(worker->GetMeldungen().empty());
}

TEST_F(SchueStaTest, SchonGewaehlterUnterrichtGibtEineMeldung)
{
    fixture::Schule& s = m_Schule;
    CUnt& de = NeuerUnt(12, {{s.de, {s.k1a}, s.hugo}});
    m_Fake.Setzen(300, "ST,1001,Muster,Max,m,1a,A,W,DE,Hugo");
    Worker('I')->Importieren();
    ASSERT_EQ(de.m_pSchueler->m_apStudenten.size(), 1U);

    m_Fake.Setzen(300, "ST,1001,Muster,Max,m,1a,A,W,DE,Hugo");
    auto worker = Worker('I');
    worker->Importieren();
    ASSERT_EQ(worker->GetMeldungen().size(), 1U);
    EXPECT_EQ(worker->GetMeldungen()[0],
              "Student: 1001, Unterricht: 12, Fach: DE\nStudent hat diesen Unterricht bereits gewählt");
    EXPECT_EQ(de.m_pSchueler->m_apStudenten.size(), 1U);
}

TEST_F(SchueStaTest, ArtZeichenEntscheidetUndCreateUntLegtAbMinusEinsAn)
{
    fixture::Schule& s = m_Schule;
    auto* pflicht = static_cast<CBeschreibung*>(fixture::NeuesElement('=', "Pflicht"));
    auto* turnus = static_cast<CBeschreibung*>(fixture::NeuesElement('=', "Turnus"));
    CUnt& pflichtDe = NeuerUnt(12, {{s.de, {s.k1a}, s.hugo}});
    pflichtDe.m_pBeschreibung = pflicht;
    CUnt& kursDe = NeuerUnt(14, {{s.de, {s.k1a}, s.hugo}});
    kursDe.m_pBeschreibung = turnus;
    CUnt& pflichtSp = NeuerUnt(16, {{s.sp, {s.k1a}, s.schmidt}});
    pflichtSp.m_pBeschreibung = pflicht;
    m_Fake.Setzen(300,
                  "ST,1001,Muster,Max,m,1a,A,T,DE,Hugo\n"
                  "ST,1002,Berg,Anna,w,1a,A,Q,SP,Schmidt\n"
                  "ST,1003,Ober,Eva,w,1b,A,X,MA,Maier");
    auto worker = Worker('I', true);
    worker->Importieren();

    // 'T' passes over the lesson of kind 'P'.
    EXPECT_EQ(kursDe.m_aKoppZeilen[0].m_nSchueler1, 1);
    EXPECT_EQ(pflichtDe.m_aKoppZeilen[0].m_nSchueler1, 0);
    EXPECT_NE(pflichtDe.m_aKoppZeilen[0].m_nFlags & CKoppZeile::kAnzahl1Leer, 0);
    EXPECT_EQ(pflichtSp.m_aKoppZeilen[0].m_nSchueler2, 0);
    // Kind 'Q' fits no lesson: two lessons are made.
    ASSERT_EQ(TheUntListe().Unterrichte().size(), 5U);
    CUnt* neu1 = TheUntListe().Unterrichte()[3].get();
    CUnt* neu2 = TheUntListe().Unterrichte()[4].get();
    EXPECT_EQ(neu1->m_apFa, std::vector<CFa*>{s.sp});
    EXPECT_EQ(neu1->m_aKoppZeilen[0].m_nSchueler2, 1);
    EXPECT_EQ(neu2->m_apKla, std::vector<CKla*>{s.k1b});
    EXPECT_NE(Student("1003")->GetWahlFuerKurs(neu2, s.ma), nullptr);
}

TEST_F(SchueStaTest, TabAbVersion401UndNurBisZumNullbyte)
{
    fixture::Schule& s = m_Schule;
    CUnt& de = NeuerUnt(12, {{s.de, {s.k1a}, s.hugo}});
    m_Fake.Setzen(401, "ST\t1001\tMuster, Max\tMax\tm\t1a\tA\tW\tDE\tHugo\nST,1002,Berg,Anna,w,1a,A,W,DE,Hugo");
    Worker('I')->Importieren();
    EXPECT_EQ(Student("1001")->m_strLangname, "Muster, Max");
    EXPECT_EQ(de.m_aKoppZeilen[0].m_nSchueler2, 1) << "a record without a tab splits at commas";

    // A tab is no separator up to version 400.
    m_Fake.Setzen(400, "ST\t1005\tA\tB\tm\t1a");
    Worker('I')->Importieren();
    EXPECT_EQ(Student("1005"), nullptr);

    // The library fills the whole buffer without a zero byte.
    m_Fake.Setzen(300, "ST,1006,Voll,Ina,w,1a,A", true);
    Worker('I')->Importieren();
    ASSERT_NE(Student("1006"), nullptr);
    EXPECT_EQ(m_Schule.k1a->m_nWeiblich, 1);
}

TEST_F(SchueStaTest, ExportReichtFaecherLehrerUndKlassenWeiter)
{
    fixture::Schule& s = m_Schule;
    SetElementMerkmale(s.sp, "-");
    s.de->m_strLangname = "Deutsch";
    s.ma->m_strLangname = "Mathematik";
    s.hugo->m_strLangname = "Hugo";
    s.hugo->m_strVorname = "Victor";
    s.maier->m_strLangname = "Maier";
    s.maier->m_strVorname = "Eva";
    s.schmidt->m_strLangname = "Schmidt";
    NeuerUnt(12, {{s.de, {s.k1a, s.k2a}, s.hugo}}, 4);
    NeuerUnt(13, {{s.de, {s.k1a}, s.maier}}, 5);
    NeuerUnt(14, {{s.ma, {s.k1a}, s.maier}}, 3);
    auto* hilfs = static_cast<CKla*>(fixture::NeuesElement('K', "H1"));
    NeuerUnt(15, {{s.ma, {hilfs}, s.hugo}}, 2);

    m_Fake.Setzen(204, "");
    auto worker = Worker('E', true, CSchueSta::kNameKurz, true);
    EXPECT_EQ(worker->Exportieren(), 0);
    EXPECT_EQ(m_Fake.Protokoll(),
              "Anlegen|24|C:\\Schuesta|0\n"
              "Kanon|C:\\Schuesta|24,DE,Deutsch,MA,Mathematik,|1\n"
              "Lehrer|C:\\Schuesta|24,Hugo,Hugo Victor,,,Maier,Maier Eva,,,Schmi,Schmidt ,,,|1\n"
              "LehrFach|C:\\Schuesta|24,1a,, ,DE,5,Hugo/Maier, ,MA,3,Maier,|3\n"
              "LehrFach|C:\\Schuesta|24,2a,, ,DE,4,Hugo,|3\n"
              "Loeschen|4711\n");
    EXPECT_TRUE(worker->GetMeldungen().empty());
}

TEST_F(SchueStaTest, ExportAlterBibliothekUndLangeLehrerlisten)
{
    fixture::Schule& s = m_Schule;
    // Three teachers joined by "/": 30 characters give no warning, 31 one.
    CLe* a = static_cast<CLe*>(fixture::NeuesElement('L', std::string(10, 'A')));
    CLe* b = static_cast<CLe*>(fixture::NeuesElement('L', std::string(9, 'B')));
    CLe* c = static_cast<CLe*>(fixture::NeuesElement('L', std::string(9, 'C')));
    CLe* d = static_cast<CLe*>(fixture::NeuesElement('L', std::string(10, 'D')));
    NeuerUnt(12, {{s.de, {s.k1a}, a}, {s.de, {s.k1a}, b}, {s.de, {s.k1a}, c}});
    NeuerUnt(13, {{s.ma, {s.k2a}, a}, {s.ma, {s.k2a}, d}, {s.ma, {s.k2a}, c}});

    m_Fake.Setzen(150, "");
    auto worker = Worker('E');
    worker->Exportieren();
    const std::string protokoll = m_Fake.Protokoll();
    EXPECT_EQ(protokoll.find("Kanon"), std::string::npos);
    EXPECT_NE(protokoll.find("Lehrer|C:\\Schuesta|24,Hugo,Victor Hugo ,Maier,Eva Maier ,"), std::string::npos)
        << protokoll;
    EXPECT_NE(protokoll.find("LehrFach|C:\\Schuesta|24,1a,, ,DE,1,AAAAAAAAAA/BBBBBBBBB/CCCCCCCCC,|0"),
              std::string::npos);
    ASSERT_EQ(worker->GetMeldungen().size(), 1U);
    EXPECT_EQ(worker->GetMeldungen()[0],
              "Achtung: Die Lehrerausgabe: AAAAAAAAAA/DDDDDDDDDD/CCCCCCCCC ist für SchüSta zu lange und wird "
              "abgeschnitten.");
}

}  // namespace
