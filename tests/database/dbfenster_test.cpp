// The stored views, the settings of the single-instance windows, the window
// placements (shared and per user) and the screen sets, written and loaded
// on both engines.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>
#include <memory>
#include <string>

#include "database/dbformatsaetze.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabviews.h"
#include "base/datum.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "calendar/fensterperfin.h"
#include "courses/bandmatrix_fenster.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstudmatrix_fenster.h"
#include "courses/skw_fenster.h"
#include "document/bildschirmsatz.h"
#include "document/fenster_planung.h"
#include "input/fenster_stammdat.h"
#include "input/fenster_ufolg.h"
#include "input/fenster_unteingabe.h"
#include "input/fenster_untmatrix.h"
#include "input/fenster_werteinperioden.h"
#include "document/fensterliste.h"
#include "document/kursstudwahl_fenster.h"
#include "exams/klausur.h"
#include "model/levorschlagoptionen.h"
#include "model/umatrixoptionen.h"
#include "model/schule.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "testdatenbank.h"

namespace {

constexpr std::int32_t kFensterSchule = 1;
constexpr std::int32_t kFensterAnna = 3;  // the user ModellAnmelden logs in
constexpr std::int32_t kFensterBert = 4;

TEST(DbFensterTyp, TypeCodesTravelAsTwoSignedCharacters)
{
    EXPECT_EQ(TypCodeText(FensterTyp("Ex")), "Ex");
    EXPECT_EQ(TypCodeFromText("Ex"), 0x4578);
    EXPECT_EQ(TypCodeFromText(TypCodeText(FensterTyp("UM"))), FensterTyp("UM"));
    // Read back as 256 times the first character plus the last.
    EXPECT_EQ(TypCodeFromText("Axz"), 256 * 'A' + 'z');
    EXPECT_EQ(TypCodeFromText(""), 0);
}

class DbFenster : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        ResetFensterRecords();
        ModellAnmelden(m_Sitzung, GetParam());
        for (CDbTab* tab : m_Sitzung.m_Tabs) ASSERT_TRUE(tab->DeleteRows(kFensterSchule, 0, 0));
    }
    void TearDown() override
    {
        m_Sitzung.m_State = CDbSitzung::kKeineSitzung;
        m_Sitzung.m_Database.Close();
        ResetFensterRecords();
    }

    // A login of the user into a school of its own: every table loaded in
    // order, then `pruefen`.
    void Laden(std::int32_t user, const std::function<void()>& pruefen, const std::function<void()>& vorher = {})
    {
        ResetFensterRecords();
        if (vorher) vorher();
        CSchule schule;
        CSchulAuswahl auswahl(schule);
        CDbSitzung& sitzung = TheDbSitzung();
        ModellAnmelden(sitzung, GetParam());
        sitzung.m_UserId = user;
        ModellLaden(sitzung);
        pruefen();
        sitzung.m_State = CDbSitzung::kKeineSitzung;
        sitzung.m_Database.Close();
    }

    std::vector<std::unique_ptr<CDbWindows>> WindowsZeilen(int typ)
    {
        auto zeilen = AlleZeilen<CDbWindows>(m_Sitzung.m_Database, {"Type", "ID", "Owner", "Number"});
        std::erase_if(zeilen, [typ](const auto& z) { return z->m_Type != typ; });
        return zeilen;
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_P(DbFenster, AFormatWindowOpenForOneUserArrivesClosedForAnotherAtTheSamePlace)
{
    auto neu = std::make_unique<CStp>();
    CStp& stp = *neu;
    AddStp(std::move(neu));
    stp.m_strName = "Kla1";
    stp.m_cArt = 'K';
    stp.m_nX = 40;
    stp.m_nY = 50;
    stp.m_nBreite = 300;
    stp.m_aPane = {11, 22, 33, 0};
    stp.m_nFlags = CFenster::kOffen;
    ModellSchreiben(m_Sitzung, 5);

    const auto zeilen = WindowsZeilen(1);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0]->m_Owner, 0);
    EXPECT_EQ(zeilen[1]->m_Owner, kFensterAnna);
    for (const auto& zeile : zeilen) {
        EXPECT_EQ(zeile->m_Flags.find('A') != std::string::npos, true);
        EXPECT_EQ(zeile->m_PositionX, 40);
        EXPECT_EQ(zeile->m_Number, 0);
        EXPECT_EQ(zeile->m_NameW, "Kla1");
    }

    for (const std::int32_t user : {kFensterAnna, kFensterBert}) {
        Laden(user, [user] {
            CStp* geladen = FindStp("Kla1");
            ASSERT_NE(geladen, nullptr);
            EXPECT_EQ(geladen->IsOpen(), user == kFensterAnna);
            EXPECT_EQ(geladen->m_nX, 40);
            EXPECT_EQ(geladen->m_nY, 50);
            EXPECT_EQ(geladen->m_nBreite, 300);
            EXPECT_EQ(geladen->m_aPane[2], 33);
        });
    }
}

TEST_P(DbFenster, AFormatStoresTheDatesItShowsNotThoseItWasReadWith)
{
    // The window widened the format to other days than its record had.
    auto neu = std::make_unique<CStp>();
    CStp& stp = *neu;
    AddStp(std::move(neu));
    stp.m_strName = "Kla2";
    stp.m_cArt = 'K';
    stp.m_DatumVon = CDatum::FromTag(45530);
    stp.m_DatumBis = CDatum::FromTag(45536);
    stp.m_nVonTag = 45530;
    stp.m_nBisTag = 45842;
    ModellSchreiben(m_Sitzung, 5);

    const auto zeilen = WindowsZeilen(1);
    ASSERT_EQ(zeilen.size(), 2U);
    for (const auto& zeile : zeilen) {
        EXPECT_EQ(zeile->m_DateFrom, CDatum::FromTag(45530).GetYmd());
        EXPECT_EQ(zeile->m_DateTo, CDatum::FromTag(45842).GetYmd());
    }
    EXPECT_EQ(stp.m_nVonTag, 45530);
    EXPECT_EQ(stp.m_nBisTag, 45842);
}

TEST_P(DbFenster, AScreenSetOfThreeWindowsIsStoredTwiceAndOwnRowsReplaceTheShared)
{
    CScreenSet set;
    set.m_strName = "Gruppe";
    set.m_strBeschreibung = "Drei Fenster";
    set.m_nKnopf = 3;
    set.m_cModus = 'V';
    set.m_nFlags = CScreenSet::kMarkeD;
    for (const char* typ : {"Di", "Ks", "Pd"}) {
        CFenster fenster;
        fenster.m_nTyp = FensterTyp(typ);
        fenster.m_nX = 10 * static_cast<int>(set.m_aEintraege.size() + 1);
        set.m_aEintraege.push_back(fenster);
    }
    TheFensterFenGru().m_aSets.push_back(set);
    ModellSchreiben(m_Sitzung, 5);

    const auto zeilen = WindowsZeilen(5);
    ASSERT_EQ(zeilen.size(), 6U);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(zeilen[i]->m_Owner, i < 3 ? 0 : kFensterAnna);
        EXPECT_EQ(zeilen[i]->m_Number, static_cast<std::int32_t>(i % 3) + 1);
    }
    EXPECT_EQ(zeilen[2]->m_TypeM, "Pd");

    // Anna keeps one own window only: hers replace the shared three.
    m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"Windows\" WHERE \"Type\" = 5 AND \"Owner\" = 3 AND \"Number\" > 1");
    const auto pruefen = [](std::size_t fenster) {
        return [fenster] {
            const auto& sets = TheFensterFenGru().m_aSets;
            ASSERT_EQ(sets.size(), 1U);
            EXPECT_EQ(sets[0].m_strName, "Gruppe");
            EXPECT_EQ(sets[0].m_strBeschreibung, "Drei Fenster");
            EXPECT_EQ(sets[0].m_nKnopf, 3);
            EXPECT_EQ(sets[0].m_cModus, 'V');
            EXPECT_EQ(sets[0].m_nFlags, CScreenSet::kMarkeD);
            ASSERT_EQ(sets[0].m_aEintraege.size(), fenster);
            EXPECT_EQ(sets[0].m_aEintraege[0].m_nTyp, FensterTyp("Di"));
            EXPECT_EQ(sets[0].m_aEintraege.back().m_nX, static_cast<int>(10 * fenster));
        };
    };
    Laden(kFensterAnna, pruefen(1));
    Laden(kFensterBert, pruefen(3));
}

TEST_P(DbFenster, ViewsAndSingleInstanceWindowsKeepTheirSettings)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    CAnsicht& vv = verw.GetAnsicht(masktyp::kVv);
    vv.m_cArt = ' ';
    vv.m_nAnsichtFlags = CAnsicht::kFlag0 | CAnsicht::kFlag3;
    vv.m_aVorschlagSchalter = {true, false, true, false};
    vv.m_aVorschlagZahlen = {1, -2, 70000, 4};  // 16-bit values: 70000 keeps 4464
    vv.m_Schrift.m_nGroesse = 120;
    CAnsicht& ka = verw.GetAnsicht(masktyp::kKa);
    ka.m_cArt = 'L';
    ka.m_KalenderTag.Set(20260914, 1);

    CFensterPlanung& pd = *FindPlanungsFenster(CFensterPlanung::kPlanungsDialog);
    pd.m_Einstellungen.nAktSpalte = 7;
    pd.m_Einstellungen.nSpaltenZoom = 150;
    pd.m_Einstellungen.nErstePeriode = 2;
    pd.m_Einstellungen.nLetzteMinute = 900;
    pd.m_Einstellungen.strBand = "B1";
    pd.m_Einstellungen.bUntHalten = true;
    pd.SetFlag(CFensterPlanung::kVorne, true);
    pd.SetFlag(CFensterPlanung::kUntSchueler, true);
    pd.m_Schrift.m_nGroesse = 90;
    CStatischesFenster& fp = *FindStatischesFenster(FensterTyp("Fp"));
    fp.m_aZahlen = {5, 6};
    ModellSchreiben(m_Sitzung, 5);

    const auto views = AlleZeilen<CDbViews>(m_Sitzung.m_Database, {"Type", "VIEWS_ID"});
    const auto finde = [&views](const std::string& typ) -> const CDbViews* {
        for (const auto& v : views)
            if (v->m_TypeM == typ) return v.get();
        return nullptr;
    };
    ASSERT_NE(finde("Vv"), nullptr);
    EXPECT_EQ(finde("Vv")->m_Type, 3);
    EXPECT_EQ(finde("Vv")->m_FieldText255[6], " ");
    ASSERT_NE(finde("Ex"), nullptr);
    EXPECT_EQ(finde("Ex")->m_Type, 4);
    ASSERT_NE(finde("Fp"), nullptr);
    EXPECT_EQ(finde("Fp")->m_FieldInt[18], 5);
    EXPECT_EQ(finde("Fp")->m_FieldInt[19], 6);
    ASSERT_NE(finde("Pd"), nullptr);
    EXPECT_EQ(finde("Pd")->m_FieldText255[7], "B1");
    // An empty kind text reads as a blank kind letter.
    m_Sitzung.m_Database.ExecuteSQL("UPDATE \"Views\" SET \"FieldText255G\" = '' WHERE \"TypeM\" = 'Vv'");

    Laden(kFensterAnna, [] {
        CAnsichtenVerw& geladen = TheAnsichtenVerw();
        ASSERT_EQ(geladen.GetAnsichten().size(), 2U);
        // The view read last is the current one, no mask is.
        EXPECT_EQ(geladen.GetAktAnsicht(), geladen.GetAnsichten().back().get());
        EXPECT_EQ(geladen.GetAktMaske(), nullptr);
        const CAnsicht* vv = nullptr;
        const CAnsicht* ka = nullptr;
        for (const auto& a : geladen.GetAnsichten()) (a->m_nTyp == masktyp::kVv ? vv : ka) = a.get();
        ASSERT_NE(vv, nullptr);
        ASSERT_NE(ka, nullptr);
        EXPECT_EQ(vv->m_cArt, ' ');
        EXPECT_EQ(vv->m_nAnsichtFlags, CAnsicht::kFlag0 | CAnsicht::kFlag3);
        EXPECT_EQ(vv->m_aVorschlagSchalter, (std::array<bool, 4>{true, false, true, false}));
        EXPECT_EQ(vv->m_aVorschlagZahlen, (std::array<std::int32_t, 4>{1, -2, 4464, 4}));
        EXPECT_EQ(vv->m_Schrift.m_nGroesse, 120);
        EXPECT_EQ(ka->m_cArt, 'L');
        EXPECT_EQ(ka->m_KalenderTag.GetYmd(), 20260914);

        const CFensterPlanung& pd = *FindPlanungsFenster(CFensterPlanung::kPlanungsDialog);
        EXPECT_EQ(pd.m_Einstellungen.nAktSpalte, 7);
        EXPECT_EQ(pd.m_Einstellungen.nSpaltenZoom, 150);
        EXPECT_EQ(pd.m_Einstellungen.nErstePeriode, 2);
        EXPECT_EQ(pd.m_Einstellungen.nLetzteMinute, 900);
        EXPECT_EQ(pd.m_Einstellungen.strBand, "B1");
        EXPECT_TRUE(pd.m_Einstellungen.bUntHalten);
        EXPECT_TRUE(pd.HatFlag(CFensterPlanung::kVorne));
        EXPECT_TRUE(pd.HatFlag(CFensterPlanung::kUntSchueler));
        EXPECT_EQ(pd.m_Schrift.m_nGroesse, 90);
        EXPECT_EQ(FindStatischesFenster(FensterTyp("Fp"))->m_aZahlen, (std::array<std::int32_t, 2>{5, 6}));
    });
}

TEST_P(DbFenster, RowsWithoutTheirWindowAreLeftByTheLoadAndOtherUsersRowsStay)
{
    auto maske = std::make_unique<CMask0>(' ', masktyp::kSd);
    maske->m_strName = "Ohne Art";
    TheAnsichtenVerw().AppendMask0(std::move(maske));
    ModellSchreiben(m_Sitzung, 5);
    CDatabase& db = m_Sitzung.m_Database;
    // A kind no window has, a window row of a missing mask, a row of
    // another user and an overview row without kind.
    db.ExecuteSQL("UPDATE \"Views\" SET \"TypeM\" = 'Zz' WHERE \"TypeM\" = 'Fp'");
    db.ExecuteSQL("UPDATE \"Windows\" SET \"ID\" = 999 WHERE \"TypeM\" = 'Fp'");
    db.ExecuteSQL("UPDATE \"Windows\" SET \"Owner\" = 9 WHERE \"TypeM\" = 'Di' AND \"Owner\" = 3");
    db.ExecuteSQL("UPDATE \"Windows\" SET \"TypeM\" = 'Ms', \"Type1\" = 0 WHERE \"Type\" = 2");

    Laden(kFensterAnna, [] {
        ASSERT_EQ(TheAnsichtenVerw().GetMasken().size(), 1U);
        const CMask0& geladen = *TheAnsichtenVerw().GetMasken()[0];
        EXPECT_EQ(geladen.m_nTyp, masktyp::kMs);
        EXPECT_EQ(geladen.m_cArt, '?');
    });
    // The load only reads: rows of unknown kinds or windows stay as they are.
    for (const auto& v : AlleZeilen<CDbViews>(db, {"Type", "VIEWS_ID"})) EXPECT_FALSE(v->m_Deleted) << v->m_TypeM;
    int fremde = 0;
    for (const auto& w : WindowsZeilen(4)) {
        if (w->m_Id == 999) {
            EXPECT_FALSE(w->m_Deleted);
        }
        if (w->m_Owner == 9) ++fremde;
    }
    EXPECT_EQ(fremde, 1);
    // A write of Anna's leaves the other user's row alone.
    ModellSchreiben(m_Sitzung, 6);
    fremde = 0;
    for (const auto& w : WindowsZeilen(4))
        if (w->m_Owner == 9 && !w->m_Deleted && w->m_Counter == 5) ++fremde;
    EXPECT_EQ(fremde, 1);
}

// The course windows' descriptors of their own classes, fresh (the reset
// of a course window keeps some print values by design, so a load starts
// from new ones); on leaving, the generic descriptors return, as the other
// tests have them.
class CKursFensterFrisch {
public:
    CKursFensterFrisch() { Frisch(); }
    ~CKursFensterFrisch()
    {
        for (const char* typ : {"Kk", "Ks", "Sk", "Sm", "Kw"}) StatischesFensterZuruecknehmen(FensterTyp(typ));
    }
    CKursFensterFrisch(const CKursFensterFrisch&) = delete;
    CKursFensterFrisch& operator=(const CKursFensterFrisch&) = delete;

    static void Frisch()
    {
        StatischesFensterEinsetzen<CKursKopplungFenster>();
        StatischesFensterEinsetzen<CFensterKursStud>();
        StatischesFensterEinsetzen<CFensterSkw>();
        StatischesFensterEinsetzen<CKursStudMatrixFenster>();
        StatischesFensterEinsetzen<CFensterKursStudWahl>();
    }
};

template <class T>
T& Art(const char* typ)
{
    return dynamic_cast<T&>(*FindStatischesFenster(FensterTyp(typ)));
}

CSeitenLayout Quer()
{
    CSeitenLayout layout;
    layout.SetOrientierung(CSeitenLayout::kQuerformat);
    return layout;
}

// One single-instance window kind: its settings set before the write and
// checked after a fresh login.
struct CArtFall {
    const char* typ;
    std::function<void()> setzen;
    std::function<void()> pruefen;
};

std::vector<CArtFall> ArtFaelle()
{
    return {
        {"Di", [] { Art<CStatischesFenster>("Di").m_aZahlen = {7, 9}; },
         // One number column: the second number has no place.
         [] { EXPECT_EQ(Art<CStatischesFenster>("Di").m_aZahlen, (std::array<std::int32_t, 2>{7, 0})); }},
        {"Ex",
         [] {
             CFensterPerFin& ex = ThePerFin(CFensterPerFin::kSchwerpunkt);
             ex.GetSchwerpunkt(3, true)->m_strName = "S3";
             ex.m_nBaender = 1;
             ex.m_nPerioden = 4;
         },
         [] {
             CFensterPerFin& ex = ThePerFin(CFensterPerFin::kSchwerpunkt);
             ASSERT_NE(ex.GetSchwerpunkt(3, false), nullptr);
             EXPECT_EQ(ex.GetSchwerpunkt(3, false)->m_strName, "S3");
             EXPECT_EQ(ex.GetSchwerpunkt(1, false), nullptr);
             EXPECT_EQ(ex.m_nBaender, 1);
             EXPECT_EQ(ex.m_nPerioden, 4);
         }},
        {"Fg", [] { TheFensterFenGru().m_bSelbstAufnehmen = true; }, [] { EXPECT_TRUE(TheFensterFenGru().m_bSelbstAufnehmen); }},
        {"KP",
         [] {
             CKlausurListe& k = TheKlausurListe();
             k.m_bMitUntNummer = false;
             k.m_nBeschriftungJedeSeite = 1;
             k.m_nListenProSeite = 12;
             k.m_nWochenMaximum = 5;
             k.m_nBeschriftung = 2;
             k.m_nDruckWert3 = -3;
         },
         [] {
             const CKlausurListe& k = TheKlausurListe();
             EXPECT_FALSE(k.m_bMitUntNummer);
             EXPECT_EQ(k.m_nBeschriftungJedeSeite, 1);
             EXPECT_EQ(k.m_nListenProSeite, 12);
             EXPECT_EQ(k.m_nWochenMaximum, 5);
             EXPECT_EQ(k.m_nBeschriftung, 2);
             EXPECT_EQ(k.m_nDruckWert3, -3);
         }},
        {"Kk",
         [] {
             auto& kk = Art<CKursKopplungFenster>("Kk");
             kk.m_Schrift.m_nGroesse = 130;
             kk.m_Layout = Quer();
             kk.m_aDetails[0].m_bErsteWiederholen = true;
             kk.m_nBandSort = 1024;
             kk.m_aDruckWerte = {1, 2, 3};
             kk.m_aDetails[0].m_nZellen = 11;
         },
         [] {
             const auto& kk = Art<CKursKopplungFenster>("Kk");
             EXPECT_EQ(kk.m_Schrift.m_nGroesse, 130);
             EXPECT_TRUE(kk.m_Layout.IsQuerformat());
             EXPECT_TRUE(kk.m_aDetails[0].m_bErsteWiederholen);
             EXPECT_EQ(kk.m_nBandSort, 1024);
             EXPECT_EQ(kk.m_aDruckWerte, (std::array<int, 3>{1, 2, 3}));
             EXPECT_EQ(kk.m_aDetails[0].m_nZellen, 11);
         }},
        {"Ks",
         [] {
             auto& ks = Art<CFensterKursStud>("Ks");
             ks.m_KursFelder.SetText("5/200~6/150");
             ks.m_StudentFelder.SetText("10/100");
             ks.m_bNachLangname = true;
             ks.m_bMitUntNummer = false;
             ks.m_aDruckLayout[2] = 1;
             ks.m_nListe6Nummer = 42;
             ks.m_Liste6.nKursSpalte = 9;
         },
         [] {
             const auto& ks = Art<CFensterKursStud>("Ks");
             EXPECT_EQ(ks.m_KursFelder.GetText(), "5/200~6/150");
             EXPECT_EQ(ks.m_StudentFelder.GetText(), "10/100");
             EXPECT_TRUE(ks.m_bNachLangname);
             EXPECT_FALSE(ks.m_bMitUntNummer);
             EXPECT_EQ(ks.m_aDruckLayout[2], 1);
             EXPECT_EQ(ks.m_nListe6Nummer, 42);
             EXPECT_EQ(ks.m_Liste6.nKursSpalte, 9);
         }},
        {"Kw",
         [] {
             CFensterKursStudWahl& kw = TheFensterKursStudWahl();
             kw.m_Schrift.m_nGroesse = 110;
             kw.m_aUeberschrift = {{3, 120}, {4, 90}};
             kw.m_bFlag1 = true;
             kw.m_nLayoutNummer = 12;
         },
         [] {
             const CFensterKursStudWahl& kw = TheFensterKursStudWahl();
             EXPECT_EQ(kw.m_Schrift.m_nGroesse, 110);
             EXPECT_EQ(kw.m_aUeberschrift, (std::vector<std::pair<int, int>>{{3, 120}, {4, 90}}));
             EXPECT_TRUE(kw.m_bFlag1);
             EXPECT_EQ(kw.m_nLayoutNummer, 12);
         }},
        {"ME",
         [] {
             TheStammdatFenster().m_Schrift1.m_nGroesse = 95;
             TheStammdatFenster().m_Schrift2.m_nGroesse = 85;
             TheStammdatFenster().m_Layout = Quer();
         },
         [] {
             EXPECT_EQ(TheStammdatFenster().m_Schrift1.m_nGroesse, 95);
             EXPECT_EQ(TheStammdatFenster().m_Schrift2.m_nGroesse, 85);
             EXPECT_TRUE(TheStammdatFenster().m_Layout.IsQuerformat());
         }},
        {"Pf",
         [] {
             CFensterPerFin& pf = ThePerFin(CFensterPerFin::kJahr);
             CPerFinOptSettings r;
             r.m_cArt = 'R';
             r.m_nMin = 3;
             r.m_nMax = 9;
             pf.SetOptSettings(r);
             pf.m_nKurswahlenIgnorieren = 1;
             pf.m_nAnzeigeModus = 2;
         },
         [] {
             CFensterPerFin& pf = ThePerFin(CFensterPerFin::kJahr);
             ASSERT_NE(pf.GetOptSettings('R', false), nullptr);
             EXPECT_EQ(pf.GetOptSettings('R', false)->m_nMin, 3);
             EXPECT_EQ(pf.GetOptSettings('R', false)->m_nMax, 9);
             EXPECT_EQ(pf.m_nKurswahlenIgnorieren, 1);
             EXPECT_EQ(pf.m_nAnzeigeModus, 2);
         }},
        {"Sk",
         [] {
             auto& sk = Art<CFensterSkw>("Sk");
             sk.m_aPaare = {{1, 100}, {2, 80}};
             sk.m_bPrio = true;
             sk.m_nP3 = 4;
         },
         [] {
             const auto& sk = Art<CFensterSkw>("Sk");
             EXPECT_EQ(sk.m_aPaare, (std::vector<std::pair<int, int>>{{1, 100}, {2, 80}}));
             EXPECT_TRUE(sk.m_bPrio);
             EXPECT_FALSE(sk.m_bUntNr);
             EXPECT_EQ(sk.m_nP3, 4);
         }},
        {"Sm",
         [] {
             auto& sm = Art<CKursStudMatrixFenster>("Sm");
             sm.m_Schrift.m_nGroesse = 105;
             sm.m_aDruck = {1, 2, 3};
         },
         [] {
             const auto& sm = Art<CKursStudMatrixFenster>("Sm");
             EXPECT_EQ(sm.m_Schrift.m_nGroesse, 105);
             EXPECT_EQ(sm.m_aDruck, (std::array<int, 3>{1, 2, 3}));
         }},
        {"UE", [] { TheUnteingabeFenster().m_Schrift2.m_nGroesse = 75; },
         [] { EXPECT_EQ(TheUnteingabeFenster().m_Schrift2.m_nGroesse, 75); }},
        {"UM",
         [] {
             CUMatrixOptionen& o = TheUMatrixOptionen();
             o.m_cZeilenArt = 'L';
             o.m_cSpaltenArt = 'R';
             o.m_cZellArt = 'K';
             o.m_bLeereAusblenden = 1;
             o.m_nZeilenSumme = 2;
             o.m_nWoche = 123;
             TheLeVorschlagOptionen().bJahreswerte = true;
             TheUntMatrixFenster().m_nDruckSpaltenBreite = -5;
             TheUntMatrixFenster().m_bAufSeite = 1;
             TheUntMatrixFenster().GridSchrift().m_nGroesse = 140;
         },
         [] {
             const CUMatrixOptionen& o = TheUMatrixOptionen();
             EXPECT_EQ(std::string({o.m_cZeilenArt, o.m_cSpaltenArt, o.m_cZellArt}), "LRK");
             EXPECT_EQ(o.m_bLeereAusblenden, 1);
             EXPECT_EQ(o.m_nZeilenSumme, 2);
             EXPECT_EQ(o.m_nKopfSpalten, 2);
             EXPECT_EQ(o.m_nWoche, 123);
             EXPECT_TRUE(TheLeVorschlagOptionen().bJahreswerte);
             EXPECT_FALSE(TheLeVorschlagOptionen().bNurLehrbef);
             EXPECT_EQ(TheUntMatrixFenster().m_nDruckSpaltenBreite, -5);
             EXPECT_EQ(TheUntMatrixFenster().m_bAufSeite, 1);
             EXPECT_EQ(TheUntMatrixFenster().GridSchrift().m_nGroesse, 140);
         }},
        {"Uf",
         [] {
             CFensterUFolg& uf = TheUFolgFenster();
             uf.m_aDruck[CFensterUFolg::kFixJedeSeite] = 1;
             uf.m_aDruck[CFensterUFolg::kSpaltenJeSeite] = 6;
             uf.m_aDruck[CFensterUFolg::kKopfVariante] = 70000;  // 16-bit: keeps 4464
         },
         [] {
             const CFensterUFolg& uf = TheUFolgFenster();
             EXPECT_EQ(uf.m_aDruck[CFensterUFolg::kFixJedeSeite], 1);
             EXPECT_EQ(uf.m_aDruck[CFensterUFolg::kFlag], 0);
             EXPECT_EQ(uf.m_aDruck[CFensterUFolg::kSpaltenJeSeite], 6);
             EXPECT_EQ(uf.m_aDruck[CFensterUFolg::kKopfVariante], 4464);
         }},
        {"WP", [] { TheWerteInPeriodenFenster().m_Layout = Quer(); },
         [] { EXPECT_TRUE(TheWerteInPeriodenFenster().m_Layout.IsQuerformat()); }},
    };
}

TEST_P(DbFenster, EverySingleInstanceWindowKindKeepsItsSettings)
{
    const CKursFensterFrisch kursFenster;
    PerFinDiensteAnmelden();
    KlausurDateiAnmelden();
    const std::vector<CArtFall> faelle = ArtFaelle();
    for (const CArtFall& fall : faelle) fall.setzen();
    ModellSchreiben(m_Sitzung, 5);

    const auto views = AlleZeilen<CDbViews>(m_Sitzung.m_Database, {"Type", "VIEWS_ID"});
    const auto finde = [&views](const std::string& typ) -> const CDbViews& {
        for (const auto& v : views)
            if (v->m_TypeM == typ) return *v;
        throw std::runtime_error("no row " + typ);
    };
    // A few settings in their columns: texts from FieldText255H down,
    // switches and numbers in the kind's listed columns, 16-bit values
    // sign-extended.
    EXPECT_EQ(finde("UM").m_FieldText255[7], "LRK");
    EXPECT_EQ(finde("UM").m_FieldInt[19], -5);
    EXPECT_EQ(finde("UM").m_FieldLong[7], 123);
    EXPECT_EQ(finde("Sk").m_FieldText255[7], "1/100~2/80");
    EXPECT_TRUE(finde("Sk").m_FieldBool[19]);
    EXPECT_EQ(finde("Di").m_FieldInt[19], 7);
    EXPECT_TRUE(finde("Ex").m_FieldText255[0].empty());
    EXPECT_FALSE(finde("Ex").m_FieldText255[2].empty());

    Laden(kFensterAnna, [&faelle] {
        for (const CArtFall& fall : faelle) {
            SCOPED_TRACE(fall.typ);
            fall.pruefen();
        }
    }, CKursFensterFrisch::Frisch);

    // Two characters leave the three letters of the lesson matrix alone.
    m_Sitzung.m_Database.ExecuteSQL("UPDATE \"Views\" SET \"FieldText255H\" = 'XY' WHERE \"TypeM\" = 'UM'");
    Laden(kFensterAnna, [] {
        const CUMatrixOptionen& o = TheUMatrixOptionen();
        EXPECT_EQ(std::string({o.m_cZeilenArt, o.m_cSpaltenArt, o.m_cZellArt}), "KFL");
        EXPECT_EQ(o.m_nWoche, 123);
    }, CKursFensterFrisch::Frisch);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbFenster, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
