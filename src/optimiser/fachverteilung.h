#pragma once
// CFachVerteilung: how well the hours of a subject in a class are spread
// over the week: not twice a day, double periods where wanted, not on
// consecutive days, different periods of the day, main subjects before the
// limit period, the subject's time requests and afternoon limits. For each
// subject-day counter of the current lesson the points are added to every
// slot of the evaluation's rating row.

#include <cstdint>
#include <memory>

#include "model/fachtagzaehler.h"

class CBewertung;
class CFa;
class COptimierung;
class CUnt;
class CZeitraster;
class ITotalDiagHaken;

class CFachVerteilung {
public:
    CFachVerteilung();
    CFachVerteilung(const CFachVerteilung&) = delete;
    CFachVerteilung& operator=(const CFachVerteilung&) = delete;
    ~CFachVerteilung();

    // Adds the counter's rules to every slot of the rating row; nothing
    // when the current lesson has no hours.
    void Rate(CFachTagZaehler& zaehler);

    // The coefficients of the last Prepare (for the tests and the
    // diagnosis).
    int m_nDE = 0;
    int m_nDEP = 0;
    int m_nSD = 0;
    int m_nSDP = 0;
    int m_nAD1 = 0;
    int m_nAD2 = 0;
    int m_nF = 0;
    int m_nDoppelPosition = 0;  // 0 none, 1 first hour, 2 second hour, 3 placing in double mode

private:
    void Prepare(const CFachTagZaehler& zaehler);
    void SlotRegeln(int s);
    void PaarRegel(int s);
    void NaechstesPaar(int s);
    void VorigesPaar(int s);
    void MaxDoppel(int s);
    void EinzelRegel(int s);
    [[nodiscard]] int W(int k, int c) const;
    [[nodiscard]] int Stunden(int s) const;
    // During a run no diagnosis is registered: nothing to report.
    void Melden(int grund, int wert, int stunde) const
    {
        if (*m_ppHaken != nullptr) MeldenAnHaken(grund, wert, stunde);
    }
    void MeldenAnHaken(int grund, int wert, int stunde) const;

    // The evaluation, controller, time grid and diagnosis slot of the
    // current context, found when Rate starts: every rule of the walk asks.
    CBewertung* m_pBew = nullptr;
    const COptimierung* m_pOpt = nullptr;
    const CZeitraster* m_pRaster = nullptr;
    ITotalDiagHaken* const* m_ppHaken = nullptr;

    CFachTagZaehler* m_pZ = nullptr;
    CFachTagZaehler m_Kopie{nullptr, nullptr};  // the counter without the lesson's own hour
    const CFa* m_pFa = nullptr;
    std::unique_ptr<const CFa> m_pLeeresFach;  // what a counter without subject reads
    CUnt* m_pUnt = nullptr;
    int m_nBlock = 1;
    bool m_bSetzen = false;
    int m_nFrueh = 0;   // hours in periods 1 to 4
    int m_nSpaet = 0;   // hours in periods 5 and later
    int m_nBisGrenze = 0;
    int m_nNachGrenze = 0;
    int m_nWoche = 0;   // weekly hours of the subject in the class
    int m_nGesetzt = 0;  // hours placed
};

// The subject distribution of the current optimiser context (optimiser/optkontext.h).
CFachVerteilung& TheFachVerteilung();
