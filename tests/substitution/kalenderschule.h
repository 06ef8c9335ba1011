#pragma once
// A small school with a time grid of five days of eight periods, the school
// year 2024/25 and its calendar built; the substitution manager and the
// calendar are emptied afterwards. And an absence as entered, not yet
// committed.

#include "base/programm.h"
#include "calendar/kalender.h"
#include "model/vertretungsdienste.h"
#include "model/vertretungszaehler.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/taverodienste.h"
#include "support/fixture.h"
#include "support/testenv.h"

class KalenderSchulTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetZeitraster(5, 8);
        testenv::SetSchuljahr(20240801, 20250731);
        TheKalender().Build();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheTavero().DeleteAll();
        TheKalender().DeleteTage();
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
        SchulTest::TearDown();
    }
};

// The same school with the manager's services and counter registered; the
// ones registered before come back afterwards.
class VtrDiensteTest : public KalenderSchulTest {
protected:
    void SetUp() override
    {
        KalenderSchulTest::SetUp();
        m_pDienste = GetVertretungsDienste();
        m_pZaehler = TheDienste().Get<CVertretungsZaehler>();
        VertretungsDiensteAnmelden();
    }
    void TearDown() override
    {
        SetVertretungsDienste(m_pDienste);
        SetVertretungsZaehler(m_pZaehler);
        KalenderSchulTest::TearDown();
    }

private:
    IVertretungsDienste* m_pDienste = nullptr;
    CVertretungsZaehler* m_pZaehler = nullptr;
};

// A new absence of the element from day `von` (yyyymmdd) and period to day
// `bis` and period, as the mask enters it (not committed).
inline CAbsenz& EingegebeneAbsenz(CElement* element, int von, int bis, int stundeVon, int stundeBis)
{
    CAbsenz& absenz = TheTavero().CAbsenzNeu();
    absenz.SetElement(element);
    absenz.m_Von = testenv::Datum(von);
    absenz.m_Bis = testenv::Datum(bis);
    absenz.m_nStundeVon = stundeVon;
    absenz.m_nStundeBis = stundeBis;
    return absenz;
}

// The same absence committed.
inline CAbsenz& GespeicherteAbsenz(CElement* element, int von, int bis, int stundeVon, int stundeBis)
{
    CAbsenz& absenz = EingegebeneAbsenz(element, von, bis, stundeVon, stundeBis);
    absenz.Commit();
    return absenz;
}
