#pragma once
// The state of one optimiser run or of one planning window's evaluation: the
// controller, the evaluation, its score matrices, buffers and day scans are
// parts of one `COptKontext`. The accessors such as `TheOptimierung()` answer
// with the parts of this thread's current context; a run makes its own
// context current for as long as it runs, a planning window its own while it
// evaluates.

#include "base/teilespeicher.h"

class CBewertung;
class CFachVerteilung;
class ITotalDiagHaken;

// The parts that hold the working state of one evaluation: a worker's
// context (below) has its own of these.
template <class T>
inline constexpr bool kArbeiterTeil = false;
template <>
inline constexpr bool kArbeiterTeil<CBewertung> = true;
template <>
inline constexpr bool kArbeiterTeil<CFachVerteilung> = true;

class COptKontext {
public:
    COptKontext();
    // A worker's context within a run: its own evaluation parts
    // (kArbeiterTeil), every other part the run's; no diagnosis.
    explicit COptKontext(COptKontext& lauf);
    COptKontext(const COptKontext&) = delete;
    COptKontext& operator=(const COptKontext&) = delete;
    ~COptKontext();

    // The part of type T of this context, made on first use.
    template <class T>
    T& Teil()
    {
        if constexpr (!kArbeiterTeil<T>) {
            if (m_pLauf != nullptr) return m_pLauf->Teil<T>();
        }
        return m_teile.Teil<T>();
    }
    template <class T>
    T* FindeTeil() const
    {
        if constexpr (!kArbeiterTeil<T>) {
            if (m_pLauf != nullptr) return m_pLauf->FindeTeil<T>();
        }
        return m_teile.FindeTeil<T>();
    }

    // The diagnosis registered with this context's evaluation (null: none),
    // asked at every rule the evaluation applies.
    ITotalDiagHaken*& DiagHaken() { return m_pDiagHaken; }

private:
    COptKontext* m_pLauf = nullptr;  // a worker's run context
    CTeileSpeicher m_teile;
    ITotalDiagHaken* m_pDiagHaken = nullptr;
};

// This thread's current context. While none is selected, the current
// school's own context (a part of the school, made on first use): the
// optimiser state of a document goes with its school, and the state of a
// school never meets another's.
COptKontext& TheOptKontext();

// Makes a context current in this thread for its lifetime; the context
// current before comes back when it ends.
class COptKontextAuswahl {
public:
    explicit COptKontextAuswahl(COptKontext& kontext);
    COptKontextAuswahl(const COptKontextAuswahl&) = delete;
    COptKontextAuswahl& operator=(const COptKontextAuswahl&) = delete;
    ~COptKontextAuswahl();

private:
    COptKontext* m_pVorher;
};
