#pragma once
// CLeVorschlagEintrag: one teacher of the teacher proposal for a lesson,
// with the teacher's target and actual value (weekly, or annual with the
// value setting "Jahreswerte") as the proposal list shows and sorts them.

class CLe;
class CUnt;

class CLeVorschlagEintrag {
public:
    // The teacher's value totals; the lesson is the one proposed for.
    CLeVorschlagEintrag(CLe* le, CUnt* unt);
    virtual ~CLeVorschlagEintrag() = default;
    CLeVorschlagEintrag(const CLeVorschlagEintrag&) = default;
    CLeVorschlagEintrag& operator=(const CLeVorschlagEintrag&) = default;

    [[nodiscard]] int Differenz() const { return m_nIst - m_nSoll; }

    CLe* m_pLe = nullptr;  // not owned
    int m_nIst = 0;        // actual value, 1/100000 hour
    int m_nSoll = 0;       // target value, 1/100000 hour
    int m_nFarbe1 = 0;     // two colour flags, not set by the proposal
    int m_nFarbe2 = 0;
    int m_bImUnt = 0;      // the teacher takes part in the lesson
};
