#pragma once
// The state of one optimiser run or of one planning window's evaluation: the
// controller, the evaluation, its score matrices, buffers and day scans are
// parts of one `COptKontext`. The accessors such as `TheOptimierung()` answer
// with the parts of this thread's current context; a run makes its own
// context current for as long as it runs, a planning window its own while it
// evaluates.

#include "base/teilespeicher.h"

class COptKontext {
public:
    COptKontext();
    COptKontext(const COptKontext&) = delete;
    COptKontext& operator=(const COptKontext&) = delete;
    ~COptKontext();

    // The part of type T of this context, made on first use.
    template <class T>
    T& Teil()
    {
        return m_teile.Teil<T>();
    }
    template <class T>
    T* FindeTeil() const
    {
        return m_teile.FindeTeil<T>();
    }

private:
    CTeileSpeicher m_teile;
};

// This thread's current context. A thread that has none selected works on a
// context of its own, made on first use.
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
