// Timetable cells in substitution planning: the cell's substitution state,
// its change mark, the lesson entries seeing the state, and cells with
// substitutions never joined with their neighbours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/untelemente.h"
#include "model/vertretungsdienste.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/taverodienste.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"
#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stpfussnote.h"
#include "timetable/stplayout.h"
#include "timetable/stpzeichenoptionen.h"
#include "timetable/stpzelle.h"
#include "timetable/zellunterrichte.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

class StpVtrZelleTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        TheTavero().DeleteAll();
        m_pVorher = GetVertretungsDienste();
        VertretungsDiensteAnmelden();
        // The week of Monday 16 September: the cells carry dates.
        m_Stp.m_nVonTag = testenv::Datum(20240916).GetTag();
        m_Stp.m_nBisTag = testenv::Datum(20240920).GetTag();
        m_pUnt = &NeuerUnt(3, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
        Platziere(*m_pUnt, 0, TheZeitraster().GetStundenNr(1, 2));
        Platziere(*m_pUnt, 1, TheZeitraster().GetStundenNr(1, 3));
    }
    void TearDown() override
    {
        TheTavero().m_bVtrModus = false;
        TheTavero().DeleteAll();
        SetVertretungsDienste(m_pVorher);
        SchuljahrSchulTest::TearDown();
    }
    // Hugo's timetable, filled; the cell of Monday at the period prepared
    // as the layout prepares a cell before its fields are drawn.
    CStpZelle& Vorbereitet(int periode) { return Vorbereitet(m_Layout, m_Stp, m_Schule.hugo, periode); }
    static CStpZelle& Vorbereitet(CStpLayout& layout, CStp& stp, CStpEl* element, int periode)
    {
        layout.Build(stp);
        layout.m_pElement = element;
        layout.m_pLetztesElement = nullptr;
        layout.Fill();
        int zeile = 0;
        int spalte = 0;
        EXPECT_TRUE(layout.SlotToCell(TheZeitraster().GetStundenNr(1, periode), zeile, spalte));
        CStpZelle* zelle = layout.GetCell(zeile, spalte);
        EXPECT_NE(zelle, nullptr);
        layout.m_pAktZelle = zelle;
        layout.PrepareCell();
        return *zelle;
    }
    // The text of a field of the kind (index 1) for the prepared cell.
    static std::string FeldText(CStpLayout& layout, CStpZelle& zelle, char art)
    {
        layout.m_pAktZelle = &zelle;
        layout.FillCellCollection();
        CStpFeld feld(art);
        CStpFeldKontext k(layout, zelle);
        return feld.GetText(k);
    }
    // Schmidt substitutes Hugo's lesson on Monday at the period.
    CVertretung& Vertretung(int periode)
    {
        CVertretung& v = TheTavero().NeueVertretung(testenv::Datum(20240916), periode);
        v.Setze(CVertretung::kNeu, false);
        v.Setze(CVertretung::kVertretung, true);
        v.m_nUntNr = m_pUnt->m_nNummer;
        v.m_pLehrer = m_Schule.hugo;
        v.m_pFach = m_Schule.de;
        v.m_apKlassen = {m_Schule.k1a};
        v.m_apVtrKlassen = {m_Schule.k1a};
        v.m_pVertreter = m_Schule.schmidt;
        return v;
    }

    CStp m_Stp{'L', 1};
    CStpLayout m_Layout{m_Stp};
    CUnt* m_pUnt = nullptr;
    IVertretungsDienste* m_pVorher = nullptr;
};

TEST_F(StpVtrZelleTest, TheCellCarriesTheStateOfItsSlotAndItsChangeMark)
{
    CVertretung& v = Vertretung(2);
    TheTavero().m_bVtrModus = true;
    CStpZelle& zelle = Vorbereitet(2);
    ASSERT_NE(zelle.m_pVtrZustand, nullptr);
    EXPECT_EQ(zelle.m_pVtrZustand->m_Vertretungen, (std::vector<CVertretung*>{&v}));
    EXPECT_NE(zelle.m_nZustand & CStpZelle::kAenderung, 0);
    // The lesson entries see the state: Hugo no longer holds the lesson.
    ASSERT_EQ(m_Layout.m_ZellUnt.GetAnzahl(), 1U);
    const CUntElemente* eintrag = m_Layout.m_ZellUnt.GetEintrag(0);
    ASSERT_EQ(eintrag->m_pVtrZustand, zelle.m_pVtrZustand.get());
    EXPECT_TRUE(eintrag->m_pVtrZustand->IsWeg(*m_pUnt));
    CStpZelle mitVertretung;
    mitVertretung.CopyFrom(zelle);
    EXPECT_EQ(mitVertretung.m_pVtrZustand, zelle.m_pVtrZustand);

    // The period after it has no substitution: a state without change.
    CStpZelle& danach = Vorbereitet(3);
    ASSERT_NE(danach.m_pVtrZustand, nullptr);
    EXPECT_TRUE(danach.m_pVtrZustand->m_Vertretungen.empty());
    EXPECT_EQ(danach.m_nZustand & CStpZelle::kAenderung, 0);
    // The same lesson, but one cell holds a substitution: never equal.
    CStpZelle ohne;
    ohne.CopyFrom(danach);
    EXPECT_TRUE(ohne.IsEqual(danach));
    EXPECT_FALSE(mitVertretung.IsEqual(danach));
    EXPECT_FALSE(danach.IsEqual(mitVertretung));
}

TEST_F(StpVtrZelleTest, OutsideSubstitutionPlanningNoStateIsComputed)
{
    Vertretung(2);
    CStpZelle& zelle = Vorbereitet(2);
    EXPECT_EQ(zelle.m_pVtrZustand, nullptr);
    EXPECT_EQ(zelle.m_nZustand & CStpZelle::kAenderung, 0);
    CStpZelle kopie;
    kopie.CopyFrom(zelle);
    EXPECT_TRUE(kopie.IsEqual(zelle));
}

TEST_F(StpVtrZelleTest, TheFieldsOfACellShowWhatSubstitutionPlanningMadeOfTheLesson)
{
    // What the class and the substitute see of Hugo's lesson on Monday at
    // period 2: substituted by Schmidt, still open, cancelled.
    enum Fall { kVertreten, kOffen, kEntfallen };
    struct Erwartet {
        Fall fall;
        std::string klasseLehrer, klasseFach, schmidtLehrer, schmidtKlasse;
    };
    const std::string hugo = m_Schule.hugo->m_strName;
    const std::string schmidt = m_Schule.schmidt->m_strName;
    const std::string de = m_Schule.de->m_strName;
    const std::string k1a = m_Schule.k1a->m_strName;
    for (const Erwartet& e : {Erwartet{kVertreten, schmidt, de, schmidt, k1a},
                              Erwartet{kOffen, "?" + hugo + "?", "?" + de + "?", "", ""},
                              Erwartet{kEntfallen, "---", "---", "", ""}}) {
        SCOPED_TRACE(static_cast<int>(e.fall));
        TheTavero().DeleteAll();
        CVertretung& v = Vertretung(2);
        if (e.fall != kVertreten) v.m_pVertreter = nullptr;
        if (e.fall == kEntfallen) {
            v.Setze(CVertretung::kVertretung, false);
            v.Setze(CVertretung::kEntfall, true);
        }
        TheTavero().m_bVtrModus = true;

        CStp klassenStp{'K', 1};
        klassenStp.m_nVonTag = m_Stp.m_nVonTag;
        klassenStp.m_nBisTag = m_Stp.m_nBisTag;
        CStpLayout klassenPlan{klassenStp};
        CStpZelle& klasse = Vorbereitet(klassenPlan, klassenStp, m_Schule.k1a, 2);
        EXPECT_EQ(FeldText(klassenPlan, klasse, 'L'), e.klasseLehrer);
        EXPECT_EQ(FeldText(klassenPlan, klasse, 'F'), e.klasseFach);
        EXPECT_NE(klasse.m_nZustand & CStpZelle::kAenderung, 0);

        // Schmidt has no lesson of his own there: the record he gives fills
        // the cell and marks it changed.
        CStpLayout lehrerPlan{m_Stp};
        CStpZelle& frei = Vorbereitet(lehrerPlan, m_Stp, m_Schule.schmidt, 2);
        EXPECT_FALSE(frei.HatUnterrichte());
        EXPECT_EQ(FeldText(lehrerPlan, frei, 'L'), e.schmidtLehrer);
        EXPECT_EQ(FeldText(lehrerPlan, frei, 'K'), e.schmidtKlasse);
        EXPECT_EQ(FeldText(lehrerPlan, frei, 'F'), e.fall == kVertreten ? de : "");
        EXPECT_EQ((frei.m_nZustand & CStpZelle::kAenderung) != 0, e.fall == kVertreten);
    }

    // Outside substitution planning the class sees the lesson as planned.
    TheTavero().m_bVtrModus = false;
    CStp klassenStp{'K', 1};
    CStpLayout klassenPlan{klassenStp};
    CStpZelle& geplant = Vorbereitet(klassenPlan, klassenStp, m_Schule.k1a, 2);
    EXPECT_EQ(FeldText(klassenPlan, geplant, 'L'), hugo);
    CStpLayout lehrerPlan{m_Stp};
    CStpZelle& frei = Vorbereitet(lehrerPlan, m_Stp, m_Schule.schmidt, 2);
    EXPECT_EQ(FeldText(lehrerPlan, frei, 'L'), "");
}

TEST_F(StpVtrZelleTest, FootnotesListTheRecordsAndTheEventOfACell)
{
    CVertretung& v = Vertretung(2);
    v.m_strText = "Buch mitbringen";
    v.m_pVtrRaum = m_Schule.r102;
    CVeranstaltung& va = TheTavero().NeueVeranstaltung();
    va.m_nNummer = TheTavero().NeueVANr();
    va.m_Von = va.m_Bis = testenv::Datum(20240916);
    va.m_nStundeVon = va.m_nStundeBis = 3;
    va.m_strText = "Ausflug";
    va.m_apLehrer = {m_Schule.hugo};
    va.m_apKlassen = {m_Schule.k1a};
    va.BuildAbsenzen();
    TheTavero().m_bVtrModus = true;
    CStpZelle& vertreten = Vorbereitet(2);
    m_Layout.BuildFussnotenTexte();
    const auto zeilenVon = [this](const CStpZelle& zelle) -> const std::vector<CStpFussnotenZeile>* {
        for (const auto& f : m_Layout.m_Fussnoten.m_apFussnoten) {
            if (f->m_pZelle == &zelle) return &f->m_aZeilen;
        }
        return nullptr;
    };
    ASSERT_NE(vertreten.m_nFussnote, 0);
    const auto* zeilen = zeilenVon(vertreten);
    ASSERT_NE(zeilen, nullptr);
    const CStpFussnotenZeile& letzte = zeilen->back();
    EXPECT_EQ(letzte.m_strText, "Buch mitbringen");
    EXPECT_EQ(letzte.m_strKlassen, m_Schule.k1a->m_strName);
    EXPECT_EQ(letzte.m_strLeFaRa,
              m_Schule.schmidt->m_strName + ", " + m_Schule.de->m_strName + ", " + m_Schule.r102->m_strName);

    // The event's period: its text, classes and teacher.
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(m_Layout.SlotToCell(TheZeitraster().GetStundenNr(1, 3), zeile, spalte));
    const CStpZelle* drei = m_Layout.GetCell(zeile, spalte);
    ASSERT_NE(drei, nullptr);
    ASSERT_NE(drei->m_nFussnote, 0);
    const auto* ereignis = zeilenVon(*drei);
    ASSERT_NE(ereignis, nullptr);
    const auto mitAusflug = std::find_if(ereignis->begin(), ereignis->end(),
                                         [](const CStpFussnotenZeile& z) { return z.m_strText == "Ausflug"; });
    ASSERT_NE(mitAusflug, ereignis->end());
    EXPECT_EQ(mitAusflug->m_strKlassen, m_Schule.k1a->m_strName);
    EXPECT_EQ(mitAusflug->m_strLeFaRa, m_Schule.hugo->m_strName);

    // Outside substitution planning the plain lesson needs no footnote.
    TheTavero().m_bVtrModus = false;
    EXPECT_EQ(Vorbereitet(2).m_nFussnote, 0);
}

TEST_F(StpVtrZelleTest, TheDaysOfAnAbsenceShowItsTextWithOrWithoutReason)
{
    CAbsenzGrund grund;
    grund.m_strName = "KR";
    CAbsenz& absenz = TheTavero().CAbsenzNeu();
    absenz.SetElement(m_Schule.hugo);
    absenz.m_Von = testenv::Datum(20240916);
    absenz.m_Bis = testenv::Datum(20240917);
    absenz.m_pGrund = &grund;
    m_Layout.Build(m_Stp);
    m_Layout.m_pElement = m_Schule.hugo;
    const int montag = testenv::Datum(20240916).GetTag();
    const int mittwoch = testenv::Datum(20240918).GetTag();
    const struct {
        bool vertretung;
        std::uint32_t option;
        std::string text;
        std::string montag;
    } faelle[] = {
        {true, 0, "", "Absenz (KR)"},
        {true, 0, "Kur", "Kur (KR)"},
        {true, stpopt::kOhneAbsenzGrund, "", "Absenz"},
        {true, stpopt::kOhneAbsenz, "", ""},
        {false, 0, "", ""},
    };
    for (const auto& fall : faelle) {
        TheTavero().m_bVtrModus = fall.vertretung;
        absenz.m_strText = fall.text;
        for (const std::uint32_t option : {stpopt::kOhneAbsenzGrund, stpopt::kOhneAbsenz}) {
            m_Stp.SetFlag(option, option == fall.option);
        }
        EXPECT_EQ(m_Layout.GetDateText(montag), fall.montag) << fall.option << fall.vertretung;
        EXPECT_EQ(m_Layout.GetDateText(mittwoch), "") << fall.option;
    }
}

}  // namespace
