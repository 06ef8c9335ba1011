// The diagnosis week: one school week that the diagnosis rates, made the
// program's current range while the diagnosis works on it.

#include "planning/diagfenster.h"

#include "base/progmodus.h"
#include "base/schuljahrbasis.h"
#include "model/daten.h"
#include "model/planungszustand.h"
#include "model/schuljahr.h"
#include "model/zeitraster.h"
#include "optimiser/optimierung.h"

void CDiagFenster::ShiftWeekIntoYear(int& a, int& b, int c, int d)
{
    if (!(d < a || b < c)) return;
    // Whole weeks that cover a distance of at least one day.
    const auto schieben = [&a, &b](int abstand, int richtung) {
        const int schritt = ((abstand - 1) / 7) * 7 + 7;
        a += richtung * schritt;
        b += richtung * schritt;
    };
    if (d < b) schieben(b - d, -1);
    if (a < c) schieben(c - a, 1);
    if (d < a) schieben(a - d, -1);
    if (b < c) schieben(c - b, 1);
}

void CDiagFenster::ApplyWeek()
{
    COptimierung& opt = TheOptimierung();
    if (opt.m_nBeschaeftigt != 0 || m_bBeschaeftigt) return;
    m_bBeschaeftigt = true;
    CSchuljahr& sj = TheSchuljahr();
    if (m_Woche.m_Von.IsEmpty()) m_Woche.SetWeek(CProgModus::IsLightModus() ? 2 : 1);
    if (sj.m_apZeitbereiche.size() > 1) {
        int a = m_Woche.m_Von.GetTag();
        int b = a + TheZeitraster().GetTage() - 1;
        ShiftWeekIntoYear(a, b, sj.m_Beginn.GetTag(), sj.m_Ende.GetTag());
        m_Woche.m_Von = CDatum::FromTag(a);
        m_Woche.m_Bis = CDatum::FromTag(b);
        m_Woche.Recount();
    }
    m_Von = m_Woche.m_Von;
    m_Bis = m_Woche.m_Bis;
    if (COptimierung::GetPlanung() != 0) {
        if (sj.m_pAktuellerBereich != nullptr) m_Arbeitsbereich = *sj.m_pAktuellerBereich;
    } else {
        m_Arbeitsbereich = m_Woche;
        if (GetPlanVorbereitung() != 2) {
            opt.m_nUmbau = COptimierung::kUmbauAlles;
            opt.Vorbereiten();
        }
        // MakeCurrent with flag 1 counts as a change even when the range was
        // current already: the recount and the derived values always run.
        m_Arbeitsbereich.MakeCurrent(1);
        m_bBereichGesetzt = true;
    }
    if (AktZeile() != nullptr) {
        if (COptimierung::GetPlanung() == 0) TheDaten().RecalcStpLists(3);
        ComputeCheck();
    }
    TheDaten().UpdateAllViews(kHintWoche);
    m_bBeschaeftigt = false;
}

bool CDiagFenster::WeekIsCurrent() const
{
    return TheSchuljahr().m_pAktuellerBereich == &m_Arbeitsbereich;
}

std::string CDiagFenster::WeekLabel() const
{
    if (m_Woche.m_Von.IsEmpty()) return {};
    std::string text = "- " + m_Woche.VonTextLang();
    const CSjTag* tag = TheSchuljahr().GetTagRecord(m_Woche.m_Von.GetTag());
    if (TheSchuljahr().m_nWochenTypen > 1 && tag != nullptr && tag->m_nWochenTyp >= 1 && tag->m_nWochenTyp <= 16) {
        text += ' ';
        text += static_cast<char>('A' + tag->m_nWochenTyp - 1);
    }
    return text;
}

void CDiagFenster::WeekFrom(int tag)
{
    CDatum montag = CDatum::FromTag(tag);
    montag.ToWochenAnfang();
    m_Woche.m_Von = montag;
    m_Woche.m_Bis = CDatum::FromTag(montag.GetTag() + 6);
    m_Woche.SetAllWeekTypes();
    m_Woche.ClearTeilbereiche();
    m_Woche.Recount();
}

bool CDiagFenster::ChooseWeek(int tag)
{
    CDatum anfang = CDatum::FromTag(tag);
    anfang.ToWochenAnfang();
    if (anfang.GetTag() == m_Woche.m_Von.GetTag()) return false;
    WeekFrom(anfang.GetTag());
    return true;
}

bool CDiagFenster::ShiftWeek(int wochen)
{
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int von = m_Woche.m_Von.GetTag() + wochen * 7;
    if (wochen == 0 || von < jahr.GetBeginn().GetTag() || von > jahr.m_Ende.GetTag()) return false;
    WeekFrom(von);
    return true;
}

void CDiagFenster::FitWeek()
{
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    CDatum ersterMontag = jahr.GetBeginn();
    ersterMontag.ToWochenAnfang();
    const int von = m_Woche.m_Von.GetTag();
    const int laenge = m_Woche.m_Bis.GetTag() - von;
    const bool passt = !m_Woche.m_Von.IsEmpty() && von >= ersterMontag.GetTag() && von <= jahr.m_Ende.GetTag() &&
                       laenge >= 0 && laenge < 7;
    if (passt) return;
    // The first school week whose days are all school days (week 1 when
    // none is).
    m_Woche.m_Von = CDatum();
    m_Woche.m_Bis = CDatum();
    m_Woche.SetFirstFullWeek(1);
}

bool CDiagFenster::SetWeekOf(const CDatum& datum)
{
    if (!ChooseWeek(datum.GetTag())) return false;
    ApplyWeek();
    return true;
}

bool CDiagFenster::MoveWeek(int wochen)
{
    if (!ShiftWeek(wochen)) return false;
    ApplyWeek();
    return true;
}

void CDiagFenster::SchuljahrGewechselt()
{
    m_Woche.SetDefaultDates();
    m_Arbeitsbereich.SetDefaultDates();
    m_Von = m_Woche.m_Von;
    m_Bis = m_Woche.m_Bis;
}

void CDiagFenster::KalenderNeuGezaehlt()
{
    m_Woche.Recount();
    m_Arbeitsbereich.Recount();
}
