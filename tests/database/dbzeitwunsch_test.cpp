// The time-request and teacher-value tables on both engines: per-slot
// arrays as rectangles of equal values, the class grid flags, the
// break-supervision slots, spans by minute, per-day values, reductions,
// value corrections and smoothing entries, written from a school built in
// memory and loaded into an empty one; the rows read back while the session
// is open, and the rows of an unknown owner.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/land.h"
#include "base/periodenzahl.h"
#include "database/dbsitzung.h"
#include "database/dbstammsaetze.h"
#include "database/dbtab.h"
#include "database/dbtablewerte.h"
#include "database/dbtabtimerequestunt.h"
#include "database/dbtabzeitwunsch.h"
#include "database/dbunterrichtsaetze.h"
#include "database/dbzeitwunschsaetze.h"
#include "model/aktuelleperiode.h"
#include "model/anrechnung.h"
#include "model/anrechnungsgrund.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "model/zeitraster.h"
#include "model/zeitspannen.h"
#include "testdatenbank.h"
#include "support/testenv.h"
#include "values/leglaettung.h"

namespace {

// The school of every test here (named apart from the other test files' school,
// which a unity build may compile into the same source).
constexpr std::int32_t kZeitwunschSchule = 1;
constexpr int kTage = 5;
constexpr int kPerioden = 6;

// The grid of every school of these tests: five days of six periods, the
// first four of them in the morning.
void RasterSetzen() { testenv::SetZeitraster(kTage, kPerioden, 2); }

int Slot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

// An array of the whole week holding `wert` in the periods of the days.
void Setzen(CZeitwunschArray& werte, int wert, int tagVon, int tagBis, int periodeVon, int periodeBis)
{
    if (werte.GetSize() < 1) werte.Clear();
    for (int tag = tagVon; tag <= tagBis; ++tag) {
        for (int periode = periodeVon; periode <= periodeBis; ++periode)
            werte.Set(Slot(tag, periode), static_cast<std::uint8_t>(wert));
    }
}

template <class T>
T* Finden(char art, const std::string& name)
{
    return dynamic_cast<T*>(TheDaten().GetListe(art)->FindByName(name, 0x10));
}

class DbZeitwunsch : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        RasterSetzen();
        ASSERT_EQ(TheZeitraster().GetStunden(), kTage * kPerioden);
        ModellAnmelden(m_Sitzung, GetParam());
        for (CDbTab* tab : m_Sitzung.m_Tabs) ASSERT_TRUE(tab->DeleteRows(kZeitwunschSchule, 0, 0));
    }
    void TearDown() override
    {
        SetPeriodenZahl(1);
        SetAktuellePeriode(0);
        m_Sitzung.m_State = CDbSitzung::kKeineSitzung;
        m_Sitzung.m_Database.Close();
    }

    // The full load of the model tables, as the login runs it.
    static void Laden(CDbSitzung& sitzung)
    {
        sitzung.m_State = CDbSitzung::kAnmelden;
        for (CDbTab* tab : sitzung.m_Tabs) {
            if (tab->m_bLoadedWithOwner) continue;
            tab->AfterLoginRead();
            tab->ReadTable();
            tab->AfterRead();
        }
    }

    // Loads the rows into a school of its own (with the same grid and
    // country, and the lessons `vorher` makes) and runs `pruefen` there.
    void InNeueSchuleLaden(const std::function<void()>& pruefen, const std::function<void()>& vorher = {})
    {
        const std::string land = GetLandKz();
        CSchule schule;
        CSchulAuswahl auswahl(schule);
        RasterSetzen();
        SetLandKz(land);
        if (vorher) vorher();
        // The new school's session.
        CDbSitzung& sitzung = TheDbSitzung();
        ModellAnmelden(sitzung, GetParam());
        Laden(sitzung);
        pruefen();
        sitzung.m_State = CDbSitzung::kKeineSitzung;
        sitzung.m_Database.Close();
    }

    template <class S>
    std::vector<std::unique_ptr<S>> Zeilen()
    {
        return AlleZeilen<S>(m_Sitzung.m_Database, {"Type", "ID", "TERM_ID", "Number"});
    }

    // A row of the table added as it stands (the scope of the login).
    template <class S>
    void ZeileEinfuegen(S& zeile)
    {
        zeile.m_SCHOOL_ID = m_Sitzung.m_SchoolId;
        zeile.m_SCHOOLYEAR_ID = m_Sitzung.m_SchoolYearId;
        zeile.m_VERSION_ID = static_cast<std::uint8_t>(m_Sitzung.m_Version);
        zeile.m_Counter = 5;
        S neu(kDbDsn, &m_Sitzung.m_Database);
        neu.Open(CRecordset::dynaset);
        neu.AddNew();
        neu.CopyFrom(zeile);
        neu.Update();
        neu.Close();
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

struct CRechteck {
    int wert, periodeVon, periodeBis, tagVon, tagBis;
    friend bool operator==(const CRechteck&, const CRechteck&) = default;
};

std::vector<CRechteck> Rechtecke(const std::vector<std::unique_ptr<CDbTimeRequest>>& zeilen, std::int32_t id)
{
    std::vector<CRechteck> ergebnis;
    for (const auto& z : zeilen) {
        if (z->m_Id == id) ergebnis.push_back({z->m_TimeRequest, z->m_LessonFrom, z->m_LessonTo, z->m_DayFrom, z->m_DayTo});
    }
    return ergebnis;
}

}  // namespace

// The records compare their own columns; the writer does not count.
TEST(DbZeitwunschSatz, OwnColumnsCompareAndTheWriterDoesNot)
{
    CDbTimeRequest a;
    a.m_TimeRequest = 2;
    a.m_LessonFrom = 1;
    a.m_LessonTo = 3;
    CDbTimeRequest b;
    b.CopyFrom(a);
    EXPECT_TRUE(a.IsEqual(b));
    b.m_LessonTo = 4;
    EXPECT_FALSE(a.IsEqual(b));
    // A cleared record holds 0 in its own columns.
    b.CountFields();
    EXPECT_EQ(b.m_LessonTo, 0);
    EXPECT_EQ(b.m_TimeRequest, 0);

    CDbCountValue c;
    c.m_Value = 5;
    CDbCountValue d;
    d.CopyFrom(c);
    d.m_USER_ID = 9;
    EXPECT_TRUE(c.IsEqual(d));
    d.m_DateTo = 20270731;
    EXPECT_FALSE(c.IsEqual(d));

    // The grid and break-supervision records share the columns, not the table.
    EXPECT_EQ(CDbSubstPlGrid().GetDefaultSQL(), "[SubstPlGrid]");
    EXPECT_EQ(CDbBreakSVRequest().GetDefaultSQL(), "[BreakSVRequest]");
}

// Each array is cut into the rectangles its values give, from the first
// slot on, and loaded back into the same array.
TEST_P(DbZeitwunsch, ArraysAreWrittenAsRectanglesAndReadBackWhole)
{
    struct CFall {
        const char* name;
        std::function<void(CZeitwunschArray&)> fuellen;
        std::vector<CRechteck> rechtecke;
    };
    const std::vector<CFall> faelle{
        {"one rectangle", [](CZeitwunschArray& w) { Setzen(w, 2, 1, 5, 1, 3); }, {{2, 1, 3, 1, 5}}},
        {"a shorter third day",
         [](CZeitwunschArray& w) {
             Setzen(w, 2, 1, 2, 1, 3);
             Setzen(w, 2, 3, 3, 1, 2);
         },
         {{2, 1, 3, 1, 2}, {2, 1, 2, 3, 3}}},
        {"side by side",
         [](CZeitwunschArray& w) {
             Setzen(w, 1, 1, 1, 1, 1);
             Setzen(w, 6, 1, 1, 2, 2);
             Setzen(w, 4, 5, 5, 6, 6);
         },
         {{1, 1, 1, 1, 1}, {6, 2, 2, 1, 1}, {4, 6, 6, 5, 5}}},
        {"all zero", [](CZeitwunschArray& w) { w.Clear(); }, {}},
    };
    std::int32_t id = 0;
    for (const CFall& fall : faelle) {
        CFa& fach = NeuesElement<CFa>('F', fall.name);
        fach.m_nNummer = ++id;
        fall.fuellen(fach.m_Zeitwunsch);
    }
    CLe& le = NeuesElement<CLe>('L', "Hugo");
    le.m_nNummer = 50;
    Setzen(le.m_Zeitwunsch, 3, 2, 4, 5, 6);
    ModellSchreiben(m_Sitzung, 5);

    const auto zeilen = Zeilen<CDbTimeRequest>();
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(faelle[i].name);
        EXPECT_EQ(Rechtecke(zeilen, static_cast<std::int32_t>(i) + 1), faelle[i].rechtecke);
    }
    EXPECT_EQ(Rechtecke(zeilen, 50), (std::vector<CRechteck>{{3, 5, 6, 2, 4}}));
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.back()->m_Type, 101);
    EXPECT_EQ(zeilen[2]->m_Number, 2);

    // A second write of the unchanged model changes no row.
    ModellSchreiben(m_Sitzung, 6);
    for (const auto& z : Zeilen<CDbTimeRequest>()) EXPECT_EQ(z->m_Counter, 5);

    std::vector<std::vector<std::uint8_t>> vorher;
    for (const CFall& fall : faelle) vorher.push_back(Finden<CFa>('F', fall.name)->m_Zeitwunsch.m_aWerte);
    InNeueSchuleLaden([&] {
        for (std::size_t i = 0; i < faelle.size(); ++i) {
            SCOPED_TRACE(faelle[i].name);
            const CFa* fach = Finden<CFa>('F', faelle[i].name);
            ASSERT_NE(fach, nullptr);
            // An element without rows keeps its array as it was (empty).
            if (faelle[i].rechtecke.empty()) EXPECT_EQ(fach->m_Zeitwunsch.GetSize(), 0);
            else EXPECT_EQ(fach->m_Zeitwunsch.m_aWerte, vorher[i]);
        }
        const CLe* hugo = Finden<CLe>('L', "Hugo");
        ASSERT_NE(hugo, nullptr);
        EXPECT_EQ(hugo->m_Zeitwunsch.Get(Slot(3, 6)), 3);
        EXPECT_EQ(hugo->m_Zeitwunsch.Get(Slot(1, 6)), 0);
    });
}

// The class grid, the break-supervision slots, the spans by minute and the
// per-day values of one class and one teacher.
TEST_P(DbZeitwunsch, GridBreakSupervisionMinutesAndDayValuesComeBack)
{
    CKla& kla = NeuesElement<CKla>('K', "5a");
    kla.m_nNummer = 10;
    // The class's own flags: only day 2, periods 3 and 4, unlike the grid's
    // morning flags.
    kla.GetZeitrasterFlagListe().assign(kTage * kPerioden + 1, 0);
    for (int p = 3; p <= 4; ++p) CKla::SetZeitrasterFlag(&kla, Slot(2, p), 1);
    auto& tage = *kla.GetTagesWerteZumAendern();
    tage.m_Frei[1] |= 3U << CTagesWerte::kFreieHalbtage;  // count word 2, field 4
    tage.m_Tag[3] |= 5U << (CTagesWerte::kVormittag + CTagesWerte::kGespeichert);
    tage.m_nGrenzen[0] = 4;  // not in this table

    CLe& le = NeuesElement<CLe>('L', "Hugo");
    le.m_nNummer = 20;
    le.m_aAufsichtSperren = {static_cast<std::uint16_t>(Slot(1, 2)), static_cast<std::uint16_t>(Slot(1, 3))};
    le.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    for (const int tag : {1, 2, 3, 5}) le.m_pZeitSpannen->m_aSpannen.push_back(CZeitSpanne::VonBis(tag, 480, 540));
    ModellSchreiben(m_Sitzung, 5);

    const auto aufsicht = AlleZeilen<CDbBreakSVRequest>(m_Sitzung.m_Database, {"Number"});
    ASSERT_EQ(aufsicht.size(), 1U);
    EXPECT_EQ((CRechteck{aufsicht[0]->m_TimeRequest, aufsicht[0]->m_LessonFrom, aufsicht[0]->m_LessonTo,
                         aufsicht[0]->m_DayFrom, aufsicht[0]->m_DayTo}),
              (CRechteck{1, 2, 3, 1, 1}));
    const auto minuten = AlleZeilen<CDbTimeRequestMinut>(m_Sitzung.m_Database, {"Number"});
    ASSERT_EQ(minuten.size(), 2U);
    EXPECT_EQ(minuten[0]->m_DayFrom, 1);
    EXPECT_EQ(minuten[0]->m_DayTo, 3);
    EXPECT_EQ(minuten[1]->m_DayFrom, 5);
    EXPECT_EQ(minuten[1]->m_TimeTo, 540);
    const auto tagesZeilen = AlleZeilen<CDbDayRequest>(m_Sitzung.m_Database, {"Number"});
    ASSERT_EQ(tagesZeilen.size(), 2U);
    EXPECT_EQ(tagesZeilen[0]->m_Day, 3);
    EXPECT_EQ(tagesZeilen[0]->m_TypeDay, 2);
    EXPECT_EQ(tagesZeilen[0]->m_TimeRequest, 5);
    EXPECT_EQ(tagesZeilen[1]->m_TimeRequest, 2);
    EXPECT_EQ(tagesZeilen[1]->m_TypeDay, 4);
    EXPECT_EQ(tagesZeilen[1]->m_Day, 0);
    EXPECT_EQ(tagesZeilen[1]->m_NumberDays, 3);

    // A second, overlapping break-supervision row gives no slot twice.
    CDbBreakSVRequest doppelt;
    doppelt.CopyFrom(*aufsicht[0]);
    doppelt.m_Number = 2;
    doppelt.m_LessonFrom = 3;
    doppelt.m_LessonTo = 4;
    ZeileEinfuegen(doppelt);

    InNeueSchuleLaden([] {
        const CKla* k = Finden<CKla>('K', "5a");
        ASSERT_NE(k, nullptr);
        // Only the rows' slots are set; the grid's morning flags are not kept.
        for (int tag = 1; tag <= kTage; ++tag) {
            for (int p = 1; p <= kPerioden; ++p) {
                SCOPED_TRACE(std::to_string(tag) + "/" + std::to_string(p));
                EXPECT_EQ(CKla::GetZeitrasterFlag(k, Slot(tag, p)), tag == 2 && (p == 3 || p == 4) ? 1 : 0);
            }
        }
        const CTagesWerte* werte = k->GetTagesWerte();
        EXPECT_EQ(TagesCode(werte->m_Frei[1], CTagesWerte::kFreieHalbtage), 3);
        EXPECT_EQ(TagesCode(werte->m_Tag[3], CTagesWerte::kVormittag + CTagesWerte::kGespeichert), 5);
        EXPECT_EQ(TagesCode(werte->m_Tag[3], CTagesWerte::kVormittag), 5);
        // The limits come with the class's own row and stay.
        EXPECT_EQ(werte->m_nGrenzen[0], 4);

        const CLe* le = Finden<CLe>('L', "Hugo");
        ASSERT_NE(le, nullptr);
        EXPECT_EQ(le->m_aAufsichtSperren, (std::vector<std::uint16_t>{static_cast<std::uint16_t>(Slot(1, 2)),
                                                                      static_cast<std::uint16_t>(Slot(1, 3)),
                                                                      static_cast<std::uint16_t>(Slot(1, 4))}));
        ASSERT_NE(le->m_pZeitSpannen, nullptr);
        ASSERT_EQ(le->m_pZeitSpannen->m_aSpannen.size(), 4U);
        EXPECT_EQ(le->m_pZeitSpannen->m_aSpannen[3], CZeitSpanne::VonBis(5, 480, 540));
    });
}

// A class of two terms writes each term's rows under its own TERM_ID; the
// teacher's value corrections are written once.
TEST_P(DbZeitwunsch, PerTermCopiesWriteTheirOwnRowsButTeacherValuesOnce)
{
    SetPeriodenZahl(2);
    SetAktuellePeriode(0);
    const auto gruppeBauen = [](CElement& basis, char art, const std::function<void(CElement&, int)>& term) {
        auto gruppe = std::make_unique<CElPerioden>();
        gruppe->m_aEintraege.resize(2);
        for (int t = 0; t < 2; ++t) {
            auto kopie = CElListe::NewElement(art);
            kopie->CopyFrom(basis, 0);
            auto* stp = dynamic_cast<CStpEl*>(kopie.get());
            stp->m_pPerioden = gruppe.get();
            stp->m_nPeriode = static_cast<std::uint8_t>(t);
            term(*kopie, t);
            gruppe->m_aEintraege[static_cast<std::size_t>(t)].m_pKopie = kopie.get();
            gruppe->m_apKopien.push_back(std::move(kopie));
        }
        basis.CopyFrom(*gruppe->m_aEintraege[0].m_pKopie, 0);
        dynamic_cast<CStpEl&>(basis).m_pPerioden = gruppe.get();
        gruppe->m_pListenElement = &basis;
        gruppe->m_nGeladen = 0;
        PeriodenGruppen(art)->push_back(std::move(gruppe));
    };
    CKla& kla = NeuesElement<CKla>('K', "5a");
    kla.m_nNummer = 10;
    gruppeBauen(kla, 'K', [](CElement& e, int t) {
        e.m_Zeitwunsch.Empty();
        Setzen(e.m_Zeitwunsch, 2 + t, 1, 1, 1, 1 + t);
    });
    CLe& le = NeuesElement<CLe>('L', "Hugo");
    le.m_nNummer = 20;
    gruppeBauen(le, 'L', [](CElement&, int) {});
    AddLeWert(kLeWertKorrektur, "Hugo", 'K', 100, 0, 0, 500, "Ausgleich", "");
    ModellSchreiben(m_Sitzung, 5);

    const auto zeilen = Zeilen<CDbTimeRequest>();
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0]->m_TERM_ID, 1);
    EXPECT_EQ(zeilen[0]->m_LessonTo, 1);
    EXPECT_EQ(zeilen[1]->m_TERM_ID, 2);
    EXPECT_EQ(zeilen[1]->m_LessonTo, 2);
    EXPECT_EQ(zeilen[1]->m_TimeRequest, 3);
    const auto korrekturen = AlleZeilen<CDbValueCorrection>(m_Sitzung.m_Database, {"Number"});
    ASSERT_EQ(korrekturen.size(), 1U);
    // No flag letter for a correction without the S flag.
    EXPECT_EQ(korrekturen[0]->m_Flags, "");
    EXPECT_EQ(korrekturen[0]->m_Type1, "K");
}

// Reductions, value corrections and smoothing entries.
TEST_P(DbZeitwunsch, TeacherValuesAndReductionsComeBack)
{
    SetLandKz("AT");
    CLe& le = NeuesElement<CLe>('L', "Hugo");
    le.m_nNummer = 20;
    CAnrechnungsGrund& grund = NeuesElement<CAnrechnungsGrund>('E', "Kustos");
    grund.m_nNummer = 3;
    CAnrechnung& ohne = NeuesElement<CAnrechnung>('C', "1");
    ohne.m_nNummer = 1;
    ohne.m_nWert = 250000;
    CAnrechnung& mit = NeuesElement<CAnrechnung>('C', "2");
    mit.m_nNummer = 2;
    mit.m_pLe = &le;
    mit.m_pGrund = &grund;
    mit.m_nUntNr = 12;
    mit.m_strText = "Sammlung";
    mit.m_Von.Set(20260901, 1);
    AddLeWert(kLeWertGlaettung, "Hugo", 0, 0, 1, 10, 1, {}, {});  // 100
    TheLeGlaettungen().front()->m_aGlaettung.front().m_nWert = 150;
    AddLeWert(kLeWertKorrektur, "Hugo", 'K', 100, 0, 0, 500, "Ausgleich", "S");
    ModellSchreiben(m_Sitzung, 5);

    const auto werte = AlleZeilen<CDbCountValue>(m_Sitzung.m_Database, {"COUNT_VALUE_ID"});
    ASSERT_EQ(werte.size(), 2U);
    EXPECT_EQ(werte[0]->m_CV_REASON_ID, 0);
    EXPECT_EQ(werte[0]->m_TEACHER_ID, 0);
    EXPECT_EQ(werte[1]->m_CV_REASON_ID, 3);
    EXPECT_EQ(werte[1]->m_TEACHER_ID, 20);
    const auto glaettung = AlleZeilen<CDbGlaettung>(m_Sitzung.m_Database, {"Number"});
    ASSERT_EQ(glaettung.size(), 1U);
    EXPECT_EQ(glaettung[0]->m_Glaettung, 1);
    const auto korrekturen = AlleZeilen<CDbValueCorrection>(m_Sitzung.m_Database, {"Number"});
    ASSERT_EQ(korrekturen.size(), 1U);
    EXPECT_EQ(korrekturen[0]->m_Flags, "S");
    EXPECT_EQ(korrekturen[0]->m_Date, CDatum::FromTag(100).GetYmd());

    // An identical second correction row adds nothing.
    CDbValueCorrection doppelt;
    doppelt.CopyFrom(*korrekturen[0]);
    doppelt.m_Number = 2;
    ZeileEinfuegen(doppelt);

    // Rows are read under any country rule.
    SetLandKz("DE");
    InNeueSchuleLaden([] {
        const CAnrechnung* erste = Finden<CAnrechnung>('C', "1");
        ASSERT_NE(erste, nullptr);
        EXPECT_EQ(erste->m_nWert, 250000);
        EXPECT_EQ(erste->m_pLe, nullptr);
        const CAnrechnung* zweite = Finden<CAnrechnung>('C', "2");
        ASSERT_NE(zweite, nullptr);
        ASSERT_NE(zweite->m_pLe, nullptr);
        EXPECT_EQ(zweite->m_pLe->m_strName, "Hugo");
        ASSERT_NE(zweite->m_pGrund, nullptr);
        EXPECT_EQ(zweite->m_pGrund->m_strName, "Kustos");
        EXPECT_EQ(zweite->m_nUntNr, 12);
        EXPECT_EQ(zweite->m_strText, "Sammlung");
        EXPECT_EQ(zweite->m_Von.GetYmd(), 20260901);

        const CLeGlaettung* werte = FindLeGlaettung("Hugo", kGlaettungNurSuchen);
        ASSERT_NE(werte, nullptr);
        ASSERT_EQ(werte->m_aGlaettung.size(), 1U);
        EXPECT_EQ(werte->m_aGlaettung[0].m_nWert, 100);
        EXPECT_EQ(werte->m_aGlaettung[0].m_nBisWoche, 10);
        ASSERT_EQ(werte->m_aWertKorr.size(), 1U);
        EXPECT_EQ(werte->m_aWertKorr[0].m_nDatum, 100);
        EXPECT_TRUE(werte->m_aWertKorr[0].m_bS);
        EXPECT_EQ(werte->m_aWertKorr[0].m_cTyp, 'K');
    });

    // Outside Austria no smoothing rows are written.
    ModellSchreiben(m_Sitzung, 6);
    for (const auto& z : AlleZeilen<CDbGlaettung>(m_Sitzung.m_Database, {"Number"})) EXPECT_TRUE(z->m_Deleted);
}

// The lessons' rows: written by their own accessor over the lesson it is
// given, loaded by the elements' full load, which hands them to the lesson.
TEST_P(DbZeitwunsch, LessonRowsAreWrittenByTheirAccessorAndLoadedWithTheElements)
{
    CDbTabTimeRequestUnt unt(m_Sitzung);
    CDbTimeRequest satz(kDbDsn, &m_Sitzung.m_Database);
    unt.Init(&satz, nullptr, {});
    CUnt lektion;
    lektion.m_nDbNummer = 1012;
    // Code 155 is the lessons' accessor only when a lesson is named.
    EXPECT_NE(dynamic_cast<CDbTabTimeRequestUnt*>(m_Sitzung.FindTab(155, &lektion)), nullptr);
    EXPECT_EQ(dynamic_cast<CDbTabTimeRequestUnt*>(m_Sitzung.FindTab(155)), nullptr);
    Setzen(lektion.m_Zeitwunsch, 1, 4, 5, 2, 2);
    m_Sitzung.SetCounterNew(5);
    unt.SetCurUnt(&lektion);
    EXPECT_TRUE(unt.HasSubRows());
    unt.SetFilter(-1, 0);
    ASSERT_TRUE(unt.OpenRecordset(2));
    unt.ClearSubSaetze();
    EXPECT_EQ(unt.BuildSubSaetze(), 1);
    unt.SortSubSaetze();
    unt.WriteSubSaetze();
    satz.Close();

    // A row of a lesson nobody has and a minute row of an unknown teacher.
    CDbTimeRequest fremd;
    fremd.m_Type = 200;
    fremd.m_Id = 999;
    fremd.m_Number = 1;
    fremd.m_TimeRequest = 2;
    fremd.m_LessonFrom = fremd.m_LessonTo = fremd.m_DayFrom = fremd.m_DayTo = 1;
    ZeileEinfuegen(fremd);
    CDbTimeRequestMinut minut;
    minut.m_Type = 101;
    minut.m_Id = 77;
    minut.m_Number = 1;
    minut.m_DayFrom = minut.m_DayTo = 1;
    ZeileEinfuegen(minut);

    auto zeilen = Zeilen<CDbTimeRequest>();
    ASSERT_EQ(zeilen.size(), 2U);
    std::swap(zeilen[0], zeilen[1]);  // 1012 after 999
    EXPECT_EQ(zeilen[0]->m_Type, 200);
    EXPECT_EQ(zeilen[0]->m_Id, 1012);
    EXPECT_EQ(zeilen[0]->m_TERM_ID, 0);
    EXPECT_EQ((CRechteck{zeilen[0]->m_TimeRequest, zeilen[0]->m_LessonFrom, zeilen[0]->m_LessonTo, zeilen[0]->m_DayFrom,
                         zeilen[0]->m_DayTo}),
              (CRechteck{1, 2, 2, 4, 5}));

    // The lesson itself comes with the load; its coupling line names a
    // subject, as a lesson without teacher, class and subject is removed.
    CDbSubjects fach;
    fach.m_Id = 7;
    fach.m_Name = "MA";
    ZeileEinfuegen(fach);
    CDbLesson lesson;
    lesson.m_Id = 1012;
    lesson.m_LessonNr = 12;
    ZeileEinfuegen(lesson);
    CDbLessonElement linie;
    linie.m_Id = 1012;
    linie.m_Number = 1;
    linie.m_SUBJECT_ID = 7;
    ZeileEinfuegen(linie);
    InNeueSchuleLaden([] {
        const CUnt* geladen = GetUntPerById(1012, 0);
        ASSERT_NE(geladen, nullptr);
        EXPECT_EQ(geladen->m_Zeitwunsch.Get(Slot(4, 2)), 1);
        EXPECT_EQ(geladen->m_Zeitwunsch.Get(Slot(5, 2)), 1);
        EXPECT_EQ(geladen->m_Zeitwunsch.Get(Slot(4, 3)), 0);
    });
    // The load only reads: the row of the unknown lesson and the minute row
    // stay as they are.
    const auto danach = Zeilen<CDbTimeRequest>();
    ASSERT_EQ(danach.size(), 2U);
    EXPECT_EQ(danach[0]->m_Id, 999);
    EXPECT_FALSE(danach[0]->m_Deleted);
    const auto minuten = AlleZeilen<CDbTimeRequestMinut>(m_Sitzung.m_Database, {"Number"});
    ASSERT_EQ(minuten.size(), 1U);
    EXPECT_FALSE(minuten[0]->m_Deleted);
}

// Rows the writer does not make: an owner whose rows do not start with
// Number 1 takes nothing of the owner before it, per-day rows outside the
// record are passed over and stay, and at the full load the rows of an
// unknown owner stay in the TimeRequest table and are marked deleted in
// every other one. A span that starts at minute 0 is written and read.
TEST_P(DbZeitwunsch, OddRowsAndRowsOfUnknownOwnersFollowTheirRules)
{
    CKla& kla = NeuesElement<CKla>('K', "5a");
    kla.m_nNummer = 10;
    Setzen(kla.m_Zeitwunsch, 2, 1, 5, 1, 3);
    CLe& le = NeuesElement<CLe>('L', "Hugo");
    le.m_nNummer = 20;
    le.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    le.m_pZeitSpannen->m_aSpannen.push_back(CZeitSpanne::VonBis(1, 0, 30));
    ModellSchreiben(m_Sitzung, 5);

    // Hugo's only time-request row is his second.
    CDbTimeRequest zweite;
    zweite.m_Type = 101;
    zweite.m_Id = 20;
    zweite.m_Number = 2;
    zweite.m_TimeRequest = 3;
    zweite.m_LessonFrom = zweite.m_LessonTo = zweite.m_DayFrom = zweite.m_DayTo = 1;
    ZeileEinfuegen(zweite);
    // The class's per-day rows: a day beyond the week, a fourth count word,
    // and one row that fits (count word 1, field 2 = 2).
    struct CTagesZeile {
        int wert, feld, anzahl, tag;
    };
    std::int32_t nummer = 0;
    for (const CTagesZeile z : {CTagesZeile{2, 1, 0, 9}, CTagesZeile{4, 1, 3, 0}, CTagesZeile{1, 2, 2, 0}}) {
        CDbDayRequest tag;
        tag.m_Type = 100;
        tag.m_Id = 10;
        tag.m_Number = ++nummer;
        tag.m_TimeRequest = static_cast<std::uint8_t>(z.wert);
        tag.m_TypeDay = static_cast<std::uint8_t>(z.feld);
        tag.m_NumberDays = static_cast<std::uint8_t>(z.anzahl);
        tag.m_Day = static_cast<std::uint8_t>(z.tag);
        ZeileEinfuegen(tag);
    }
    // One row of an unknown teacher (77) in each table.
    const auto fremd = [](auto& satz, int type) {
        satz.m_Type = static_cast<std::uint8_t>(type);
        satz.m_Id = 77;
        satz.m_Number = 1;
    };
    CDbTimeRequest wunsch;
    fremd(wunsch, 101);
    wunsch.m_TimeRequest = 1;
    wunsch.m_LessonFrom = wunsch.m_LessonTo = wunsch.m_DayFrom = wunsch.m_DayTo = 1;
    ZeileEinfuegen(wunsch);
    CDbSubstPlGrid raster;
    fremd(raster, 100);
    ZeileEinfuegen(raster);
    CDbBreakSVRequest aufsicht;
    fremd(aufsicht, 101);
    ZeileEinfuegen(aufsicht);
    CDbDayRequest tage;
    fremd(tage, 101);
    tage.m_TimeRequest = tage.m_TypeDay = tage.m_Day = 1;
    ZeileEinfuegen(tage);
    CDbValueCorrection korrektur;
    fremd(korrektur, 0);
    ZeileEinfuegen(korrektur);
    CDbGlaettung glaettung;
    fremd(glaettung, 0);
    ZeileEinfuegen(glaettung);

    InNeueSchuleLaden([] {
        const CLe* hugo = Finden<CLe>('L', "Hugo");
        ASSERT_NE(hugo, nullptr);
        EXPECT_EQ(hugo->m_Zeitwunsch.Get(Slot(1, 1)), 3);
        EXPECT_EQ(hugo->m_Zeitwunsch.Get(Slot(2, 2)), 0);
        ASSERT_NE(hugo->m_pZeitSpannen, nullptr);
        EXPECT_EQ(hugo->m_pZeitSpannen->m_aSpannen, std::vector<CZeitSpanne>{CZeitSpanne::VonBis(1, 0, 30)});
        const CKla* k = Finden<CKla>('K', "5a");
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->m_Zeitwunsch.Get(Slot(5, 3)), 2);
        const CTagesWerte* werte = k->GetTagesWerte();
        ASSERT_NE(werte, nullptr);
        EXPECT_EQ(werte->m_Frei, (std::array<std::uint32_t, 3>{2U << CTagesWerte::kFreieVormittage, 0, 0}));
        for (const std::uint32_t wort : werte->m_Tag) EXPECT_EQ(wort, 0U);
    });
    const auto geloescht = [](const auto& zeilen) {
        std::vector<std::pair<std::int32_t, bool>> ergebnis;
        for (const auto& z : zeilen) ergebnis.emplace_back(z->m_Id, z->m_Deleted);
        return ergebnis;
    };
    using Liste = std::vector<std::pair<std::int32_t, bool>>;
    EXPECT_EQ(geloescht(Zeilen<CDbTimeRequest>()), (Liste{{10, false}, {20, false}, {77, false}}));
    // The rows of the unknown owner 77 stay as they are: the load only reads.
    EXPECT_EQ(geloescht(Zeilen<CDbSubstPlGrid>()), (Liste{{77, false}}));
    EXPECT_EQ(geloescht(Zeilen<CDbBreakSVRequest>()), (Liste{{77, false}}));
    EXPECT_EQ(geloescht(Zeilen<CDbDayRequest>()), (Liste{{10, false}, {10, false}, {10, false}, {77, false}}));
    EXPECT_EQ(geloescht(AlleZeilen<CDbValueCorrection>(m_Sitzung.m_Database, {"TEACHER_ID"})), (Liste{{77, false}}));
    EXPECT_EQ(geloescht(AlleZeilen<CDbGlaettung>(m_Sitzung.m_Database, {"TEACHER_ID"})), (Liste{{77, false}}));
}

// While the session is open, the rows read back gather in the work copies
// and replace the owner's data after its last row.
TEST_P(DbZeitwunsch, RowsReadBackReplaceTheOwnersDataAtTheEnd)
{
    CRaum& raum = NeuesElement<CRaum>('R', "R1");
    raum.m_nNummer = 30;
    Setzen(raum.m_Zeitwunsch, 5, 1, 2, 1, 2);
    CLe& le = NeuesElement<CLe>('L', "Hugo");
    le.m_nNummer = 20;
    le.m_aAufsichtSperren = {static_cast<std::uint16_t>(Slot(3, 3))};
    le.GetTagesWerteZumAendern()->m_Frei[0] |= 2U << CTagesWerte::kFreieTage;
    le.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    le.m_pZeitSpannen->m_aSpannen.push_back(CZeitSpanne::VonBis(2, 600, 660));
    ModellSchreiben(m_Sitzung, 5);

    raum.m_Zeitwunsch.Clear();
    le.m_aAufsichtSperren.clear();
    le.GetTagesWerteZumAendern()->Clear();
    le.m_pZeitSpannen.reset();

    m_Sitzung.m_State = CDbSitzung::kOffen;
    for (const int code : {155, 159, 156, 157}) {
        SCOPED_TRACE(code);
        CDbTab* tab = m_Sitzung.FindTab(code);
        tab->SetFilter(0, 0);
        ASSERT_TRUE(tab->OpenRecordset(1));
        CElement* letzter = nullptr;
        for (; !tab->IsEndOfTable(); tab->MoveNext()) {
            CElement* owner = tab->FindOwnerElement(*dynamic_cast<CDbElement0*>(tab->GetRecord()));
            ASSERT_NE(owner, nullptr);
            if (owner != letzter) {
                if (letzter != nullptr) tab->EndSubRows();
                tab->BeginSubRows();
                letzter = owner;
            }
            ASSERT_TRUE(tab->ReadSatz());
        }
        tab->GetRecord()->Close();
        // Nothing reaches the owner before its last row.
        EXPECT_EQ(le.m_pZeitSpannen, nullptr);
        if (letzter != nullptr) tab->EndSubRows();
    }
    EXPECT_EQ(raum.m_Zeitwunsch.Get(Slot(2, 2)), 5);
    EXPECT_EQ(raum.m_Zeitwunsch.Get(Slot(3, 2)), 0);
    EXPECT_EQ(le.m_aAufsichtSperren, (std::vector<std::uint16_t>{static_cast<std::uint16_t>(Slot(3, 3))}));
    EXPECT_EQ(TagesCode(le.GetTagesWerte()->m_Frei[0], CTagesWerte::kFreieTage), 2);
    ASSERT_NE(le.m_pZeitSpannen, nullptr);
    EXPECT_EQ(le.m_pZeitSpannen->m_aSpannen, (std::vector<CZeitSpanne>{CZeitSpanne::VonBis(2, 600, 660)}));
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbZeitwunsch, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });
