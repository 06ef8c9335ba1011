// The rules of the calendar window and the day-texts window without
// widgets: the week grid on a grid store, the form's storing of a day and
// the editing of day texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "calendar/kalenderformwerte.h"
#include "calendar/kalenderwoche.h"
#include "calendar/kaltagestextewerte.h"
#include "grid/gridkern.h"
#include "model/absenzgrund.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/zeitraster.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/kalenderfensterschule.h"
#include "support/testenv.h"

namespace {

int KfTag(int ymd) { return testenv::Datum(ymd).GetTag(); }

// The school's week grid on a plain grid store.
class KalenderFensterTest : public KalenderFensterSchule {
protected:
    CGridKern m_Grid;
    CKalenderWoche m_Woche{m_Grid};
};

TEST_F(KalenderFensterTest, TheWeekOfAWednesdayRunsFromMondayWithTheDayFramedInRed)
{
    m_Woche.m_bSperre = false;
    m_Woche.MarkiereTag(KfTag(20240911), true);
    ASSERT_EQ(m_Grid.GetRows(), 8);
    ASSERT_EQ(m_Grid.GetCols(), 11);
    EXPECT_EQ(m_Grid.GetFixedRows(), 1);
    EXPECT_EQ(m_Grid.GetFixedCols(), 2);
    const std::vector<std::string> koepfe{"Datum", "Tag", "Abw.Le.", "Vertr.", "Offen", "Abw.Kl.",
                                          "Freis.", "Bl.Räume.", "Vertr.", "Offen", "Tagestexte"};
    for (int spalte = 0; spalte < 11; ++spalte) EXPECT_EQ(m_Grid.GetTextMatrix(0, spalte), koepfe[spalte]);
    EXPECT_EQ(m_Woche.ErsterTag(), KfTag(20240909));
    EXPECT_EQ(m_Woche.LetzterTag(), KfTag(20240915));
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 0), "9.9.");
    EXPECT_EQ(m_Grid.GetTextMatrix(7, 0), "15.9.");
    EXPECT_EQ(m_Grid.GetTextMatrix(3, 1), CTagInfo(KfTag(20240911)).m_strWochentag);
    // A school day shows its counts, 0 included; the weekend is grey and empty.
    EXPECT_EQ(m_Grid.GetTextMatrix(3, 2), "0");
    EXPECT_EQ(m_Grid.GetTextMatrix(3, 10), "0");
    EXPECT_EQ(m_Grid.GetTextMatrix(6, 2), "");
    EXPECT_EQ(m_Grid.ZelleRef(6, 10).hintergrund, CKalenderWoche::kGrau);

    const CGridZelle& links = m_Grid.ZelleRef(3, 0);
    ASSERT_TRUE(links.links.has_value());
    EXPECT_EQ(*links.links, (CGridLinie{2, CKalenderWoche::kRot}));
    EXPECT_EQ(m_Grid.ZelleRef(3, 9).rechts, (CGridLinie{2, CKalenderWoche::kRot}));
    EXPECT_EQ(m_Grid.ZelleRef(3, 5).hintergrund, CKalenderWoche::kHell);
    EXPECT_EQ(TheKalender().m_AktDatum.GetTag(), KfTag(20240911));
    EXPECT_EQ(TheKalender().m_VorDatum.GetTag(), KfTag(20240911));

    // Taking the frame away leaves width 0.
    m_Woche.MarkiereTag(KfTag(20240911), false);
    EXPECT_EQ(m_Grid.ZelleRef(3, 0).links->nBreite, 0);
}

TEST_F(KalenderFensterTest, HolidaysAreGreyAndAnOpenSubstitutionIsCountedInRed)
{
    CKalender& kalender = TheKalender();
    CKalTag& tag = *kalender.GetTag(KfTag(20240910));
    tag.m_Texte.resize(2);
    CVertretung& offen = TheTavero().NeueVertretung(testenv::Datum(20240910), 2);
    CVertretung& besetzt = TheTavero().NeueVertretung(testenv::Datum(20240910), 3);
    besetzt.m_pVertreter = m_Schule.maier;
    CAbsenzTag eintrag;
    eintrag.m_pElement = m_Schule.hugo;
    eintrag.m_Vertretungen = {&offen, &besetzt};
    tag.m_AbsenzTage.push_back(&eintrag);

    m_Woche.Fuellen(KfTag(20240910));
    EXPECT_EQ(m_Grid.GetTextMatrix(2, 2), "1");
    EXPECT_EQ(m_Grid.GetTextMatrix(2, 3), "2");
    EXPECT_EQ(m_Grid.GetTextMatrix(2, 4), "1");
    EXPECT_EQ(m_Grid.ZelleRef(2, 4).vordergrund, CKalenderWoche::kRot);
    EXPECT_FALSE(m_Grid.ZelleRef(2, 3).vordergrund.has_value());
    EXPECT_EQ(m_Grid.GetTextMatrix(2, 10), "2");
    tag.RemoveAbsenzTag(&eintrag);

    // The first week of January: holidays up to Friday 3 January.
    m_Woche.Fuellen(KfTag(20250101));
    for (int zeile = 1; zeile < 8; ++zeile) {
        EXPECT_EQ(m_Grid.GetTextMatrix(zeile, 2), "") << zeile;
        EXPECT_EQ(m_Grid.ZelleRef(zeile, 10).hintergrund, CKalenderWoche::kGrau) << zeile;
    }
    // Days before the school year are grey too.
    m_Woche.Fuellen(KfTag(20240902));
    EXPECT_EQ(m_Woche.ErsterTag(), KfTag(20240902));
    m_Woche.Fuellen(KfTag(20240830));
    EXPECT_EQ(m_Grid.ZelleRef(1, 2).hintergrund, CKalenderWoche::kGrau);
}

TEST_F(KalenderFensterTest, KeysMoveTheCurrentDayAndRefillTheWeek)
{
    struct Fall {
        short taste;
        bool mitForm;
        int schritt;
    };
    const Fall faelle[] = {{38, true, -1}, {40, true, 1}, {33, true, -7}, {34, true, 7}, {37, true, 0},
                           {37, false, -1}, {39, false, 1}, {38, false, -7}, {40, false, 7}, {33, false, -28},
                           {34, false, 28}, {13, false, 0}};
    for (const Fall& fall : faelle) {
        EXPECT_EQ(CKalenderWoche::TastenSchritt(fall.taste, fall.mitForm), fall.schritt) << fall.taste;
    }

    CKalender& kalender = TheKalender();
    m_Woche.m_bSperre = false;
    kalender.SetAktTag(KfTag(20240915), nullptr, false);
    m_Woche.MarkiereTag(KfTag(20240915), true);
    EXPECT_EQ(m_Woche.ErsterTag(), KfTag(20240909));
    // Down on the last row: Monday of the next week, framed in row 1.
    EXPECT_TRUE(m_Woche.Taste(40, true, nullptr, false));
    EXPECT_EQ(kalender.m_AktDatum.GetYmd(), 20240916);
    EXPECT_EQ(m_Woche.ErsterTag(), KfTag(20240916));
    EXPECT_EQ(m_Grid.GetRow(), 1);
    EXPECT_EQ(m_Grid.ZelleRef(1, 0).links, (CGridLinie{2, CKalenderWoche::kRot}));
    EXPECT_FALSE(m_Woche.Taste(13, true, nullptr, false));

    // The last day of the school year is the limit.
    kalender.SetAktTag(KfTag(20250630), nullptr, false);
    m_Woche.Taste(34, false, nullptr, false);
    EXPECT_EQ(kalender.m_AktDatum.GetYmd(), 20250630);
}

TEST_F(KalenderFensterTest, ARowChangeMakesItsDayCurrentAndAResizedWidthIsKept)
{
    CKalender& kalender = TheKalender();
    m_Woche.m_bSperre = false;
    m_Woche.MarkiereTag(KfTag(20240911), true);
    m_Grid.SetRow(5);
    m_Woche.ZeileGewechselt(nullptr, false);
    EXPECT_EQ(kalender.m_AktDatum.GetYmd(), 20240913);
    EXPECT_EQ(m_Grid.ZelleRef(5, 0).links->nBreite, 2);
    EXPECT_EQ(m_Grid.ZelleRef(3, 0).links->nBreite, 0);
    // Ignored while the grid is filled.
    m_Woche.m_bSperre = true;
    m_Grid.SetRow(1);
    m_Woche.ZeileGewechselt(nullptr, false);
    EXPECT_EQ(kalender.m_AktDatum.GetYmd(), 20240913);

    m_Grid.SetRow(2);
    m_Grid.SetRowSel(4);
    EXPECT_EQ(m_Woche.GetAuswahl(), std::pair(KfTag(20240910), KfTag(20240912)));

    // Until the user sets a width, the columns fit their headings, all alike.
    ASSERT_EQ(kalender.m_nSpaltenBreite, CKalender::kStandardSpaltenBreite);
    EXPECT_GT(m_Grid.GetColWidth(7), CKalender::kStandardSpaltenBreite);  // "Bl.Räume."
    EXPECT_EQ(m_Grid.GetColWidth(2), m_Grid.GetColWidth(7));

    const int erste = m_Grid.GetColWidth(0);
    m_Grid.SetColWidth(4, 800);
    m_Woche.SpalteVeraendert(4);
    EXPECT_EQ(m_Grid.GetColWidth(0), erste);
    for (int spalte = 1; spalte < 11; ++spalte) EXPECT_EQ(m_Grid.GetColWidth(spalte), 800);
    EXPECT_EQ(kalender.m_nSpaltenBreite, 800);
    CGridKern neu;
    CKalenderWoche(neu).Fuellen(KfTag(20240911));
    EXPECT_EQ(neu.GetColWidth(7), 800);
}

TEST_F(KalenderFensterTest, TheFormShowsAndStoresFreePeriodsShiftedByTheFirstPeriodNumber)
{
    TheZeitraster().m_nErsteNummer = 0;
    CKalender& kalender = TheKalender();
    CKalTag& tag = *kalender.m_pAktTag;
    tag.m_FreieStunden = {1, 2, 3, 6};
    tag.m_Text = "Wandertag";
    CKalenderFormWerte werte;
    werte.LadeTag();
    EXPECT_EQ(werte.m_nDatum, KfTag(20240911));
    EXPECT_EQ(werte.m_FreieStundenText, "0-2,5");
    EXPECT_EQ(werte.m_Notiz, "Wandertag");
    EXPECT_EQ(werte.m_TagesTexteKnopf, "Tagestexte");
    EXPECT_EQ(werte.Geaendert(), false);
    EXPECT_EQ(werte.SpeichereTag(tag.m_Datum.GetTag(), tag.m_Datum.GetTag()), CKalenderFormWerte::Ergebnis::Unveraendert);

    werte.m_FreieStundenText = "3-4";
    EXPECT_EQ(werte.SpeichereTag(tag.m_Datum.GetTag(), tag.m_Datum.GetTag()), CKalenderFormWerte::Ergebnis::Gespeichert);
    EXPECT_EQ(tag.m_FreieStunden, (WordArray{4, 5}));
    // Only the free-period text emptied: no free periods, document modified.
    m_nGeaendert = 0;
    werte.m_FreieStundenText = "  ";
    werte.SpeichereTag(tag.m_Datum.GetTag(), tag.m_Datum.GetTag());
    EXPECT_TRUE(tag.m_FreieStunden.empty());
    EXPECT_GT(m_nGeaendert, 0);
    TheZeitraster().m_nErsteNummer = 1;
    tag.m_Texte.resize(3);
    tag.m_Texte[0].m_Text = "Elternabend";
    werte.LadeTag();
    EXPECT_EQ(werte.m_TagesTexteKnopf, "3 Tagestexte");
    EXPECT_EQ(werte.m_ErsterText, "Elternabend");
}

TEST_F(KalenderFensterTest, WithoutTheRightTheStoredValuesComeBackAndWithItTheDayIsQueued)
{
    DatenbankRecorder db;
    CKalTag& tag = *TheKalender().m_pAktTag;
    CKalenderFormWerte werte;
    werte.LadeTag();
    db.darf = 0;
    werte.m_Notiz = "neu";
    EXPECT_EQ(werte.SpeichereTag(tag.m_Datum.GetTag(), tag.m_Datum.GetTag()), CKalenderFormWerte::Ergebnis::Verweigert);
    EXPECT_EQ(werte.m_Notiz, "");
    EXPECT_EQ(tag.m_Text, "");
    auto* grund = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "KR"));
    EXPECT_FALSE(CKalenderFormWerte::SetzeGrund(grund));
    EXPECT_TRUE(db.auftraege.empty());

    db.darf = 1;
    werte.m_Notiz = "neu";
    werte.SpeichereTag(tag.m_Datum.GetTag(), tag.m_Datum.GetTag());
    EXPECT_EQ(tag.m_Text, "neu");
    m_nGeaendert = 0;
    EXPECT_TRUE(CKalenderFormWerte::SetzeGrund(grund));
    EXPECT_EQ(tag.m_pGrund, grund);
    EXPECT_GT(m_nGeaendert, 0);
    EXPECT_FALSE(CKalenderFormWerte::SetzeGrund(grund));
}

TEST_F(KalenderFensterTest, TheMarksGoThroughTheHolidayList)
{
    CKalender& kalender = TheKalender();
    CElListe& ferien = TheFerienListe();
    testenv::NeueFerien("Weihnachten", 20241223, 20250103);
    const int vorher = ferien.GetSize();
    // Inside the Christmas holidays: clearing the mark leaves the range
    // (message 22003); a public holiday becomes an entry of its own.
    kalender.SetAktTag(KfTag(20241227), nullptr, false);
    CKalenderFormWerte werte;
    werte.LadeTag();
    ASSERT_TRUE(werte.m_bUnterrichtsfrei);
    werte.m_bUnterrichtsfrei = false;
    werte.SpeichereTag(KfTag(20241227), KfTag(20241227));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Mehrere unterrichtsfreie Tage\nbitte als Ferien eingeben.");
    kalender.UpdateTagFlags();
    EXPECT_TRUE(kalender.IstUnterrichtsfrei(KfTag(20241227), 0, 0));
    EXPECT_EQ(ferien.GetSize(), vorher);

    testenv::Meldungen().Clear();
    werte.LadeTag();
    werte.m_bFeiertag = true;
    werte.SpeichereTag(KfTag(20241227), KfTag(20241227));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    ASSERT_EQ(ferien.GetSize(), vorher + 1);
    EXPECT_EQ(dynamic_cast<const CFerien&>(*ferien.GetAt(vorher)).m_strName, "27.12.");

    // Several days chosen in the grid: the message, then the first day only.
    testenv::Meldungen().Clear();
    kalender.SetAktTag(KfTag(20240910), nullptr, false);
    werte.LadeTag();
    werte.m_bUnterrichtsfrei = true;
    werte.SpeichereTag(KfTag(20240910), KfTag(20240912));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    kalender.UpdateTagFlags();
    EXPECT_TRUE(kalender.IstUnterrichtsfrei(KfTag(20240910), 0, 0));
    EXPECT_FALSE(kalender.IstUnterrichtsfrei(KfTag(20240911), 0, 0));
}

TEST_F(KalenderFensterTest, DayTextsAreAppendedTrimmedAndEmptiedOnesDroppedOnRefill)
{
    CKalTag& tag = *TheKalender().m_pAktTag;
    CKalTagesTexteWerte werte;
    werte.SetTag(&tag);
    EXPECT_EQ(werte.m_nAnzahl, 0);
    EXPECT_EQ(werte.ZeilenText(0), "Alle");
    werte.m_Text = "Zeile 1\r\nZeile 2  \r\n \r\n";
    ASSERT_TRUE(werte.Speichern());
    ASSERT_EQ(tag.m_Texte.size(), 1U);
    EXPECT_EQ(tag.m_Texte[0].m_Text, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(tag.m_Texte[0].m_cArt, ' ');
    EXPECT_EQ(werte.m_nAnzahl, 1);
    // An empty new-text row adds nothing.
    werte.m_nIndex = 1;
    werte.LadeEintrag();
    werte.m_Text = " ";
    werte.Speichern();
    EXPECT_EQ(tag.m_Texte.size(), 1U);

    // A cleared text stays until the list is filled again.
    werte.m_nIndex = 0;
    werte.LadeEintrag();
    EXPECT_EQ(werte.m_Text, "Zeile 1\r\nZeile 2");
    werte.m_Text = "";
    werte.Speichern();
    EXPECT_EQ(tag.m_Texte.size(), 1U);
    werte.Neu();
    EXPECT_TRUE(tag.m_Texte.empty());
    EXPECT_EQ(werte.m_nAnzahl, 0);

    // Without the right of the day texts nothing is stored.
    DatenbankRecorder db;
    db.darf = 0;
    werte.m_Text = "x";
    EXPECT_FALSE(werte.Speichern());
    EXPECT_TRUE(tag.m_Texte.empty());
    db.darf = 1;
    werte.Speichern();
}

TEST_F(KalenderFensterTest, ChoosingEveryElementOfAKindStoresNone)
{
    const auto& s = m_Schule;
    CKalTag& tag = *TheKalender().m_pAktTag;
    CKalTagesTexteWerte werte;
    werte.SetTag(&tag);
    werte.SetArt('K');
    werte.SetElemente({s.k1a, s.k1b, s.k2a}, 3);
    EXPECT_TRUE(werte.m_Eintrag.m_Elemente.empty());
    EXPECT_EQ(werte.ZeilenText(0), "Klassen");
    werte.SetElemente({s.k1a, s.k2a}, 3);
    EXPECT_EQ(werte.m_Eintrag.m_Elemente, (std::vector<CElement*>{s.k1a, s.k2a}));
    EXPECT_EQ(werte.ZeilenText(0), "1a, 2a");
    // Another kind forgets the elements; the same keeps them.
    werte.SetArt('K');
    EXPECT_EQ(werte.m_Eintrag.m_Elemente.size(), 2U);
    werte.SetArt('L');
    EXPECT_TRUE(werte.m_Eintrag.m_Elemente.empty());
    EXPECT_EQ(werte.ZeilenText(0), "Lehrer");
    werte.SetArt('x');
    EXPECT_EQ(werte.ZeilenText(0), "Alle");
}

}  // namespace
