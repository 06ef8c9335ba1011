#pragma once
// CPDlgBewertung: the optimiser context a planning window evaluates in: its
// slot scores, its swap-chain mark and its swap proposals' column
// evaluation and search. The window owns it, so that two planning windows
// (on one school or on two) never see each other's evaluation state. The
// context is set up from the school's settings (weights, blocked cost,
// limits) when it is first selected and again after every activation of
// the window.

#include <memory>

class COptKontext;
class IBewertung;

class CPDlgBewertung {
public:
    CPDlgBewertung();
    ~CPDlgBewertung();
    CPDlgBewertung(const CPDlgBewertung&) = delete;
    CPDlgBewertung& operator=(const CPDlgBewertung&) = delete;

    // The context, set up when it was not yet or the window was activated
    // since.
    [[nodiscard]] COptKontext& Kontext();
    // The window was activated: the settings may have changed.
    void Erneuern() { m_bEingerichtet = false; }
    // An evaluation the context registers instead of its own (a stand-in
    // that scores the slots as a test sets them); null: its own.
    void SetErsatz(IBewertung* ersatz)
    {
        m_pErsatz = ersatz;
        m_bEingerichtet = false;
    }

private:
    std::unique_ptr<COptKontext> m_pKontext;
    IBewertung* m_pErsatz = nullptr;
    bool m_bEingerichtet = false;
};
