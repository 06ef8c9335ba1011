#pragma once
// What the evaluation reports to the total diagnosis while that rates the
// timetable: the element examined, the lesson rated, the points of a
// period, and the score after each stage of a pass with its reason code.
// The total diagnosis registers itself while it recomputes; at any other
// time nothing is recorded.

class CStpEl;
class CUnt;

class ITotalDiagHaken {
public:
    virtual ~ITotalDiagHaken() = default;
    virtual void SelectElement(CStpEl& element) = 0;
    virtual void EvaluateLesson(CUnt& unt) = 0;
    virtual void RecordPeriodPoints() = 0;
    // flags 1 sets the base level, 2 compares the slot's half-day, 0 the
    // slot itself (with the watched slot).
    virtual void RecordPenalty(int grund, int wert, int stunde, int flags) = 0;
    // The diagnosis is recording: the evaluation reports its stages.
    [[nodiscard]] virtual bool Aufzeichnen() const = 0;
};

// Registers the diagnosis with the evaluation of the current optimiser
// context (null: none); returns the one before.
ITotalDiagHaken* SetTotalDiagHaken(ITotalDiagHaken* haken);
// The registered diagnosis when it is recording, else null.
ITotalDiagHaken* TotalDiagAufzeichnung();
