#pragma once
// What the school data and the data file ask of the year-period and
// focus-period planning: the planning rows refer to lessons by number and
// are linked to them again when the lessons change (a renumbering, a load),
// and the window records of the two planning descriptors (type letters 'F'
// and 'x' with their "Fp"/"Ex" rows and "0DFF"/"0Dxx" settings lines) are
// read, written and reset by the planning. The calendar registers its
// implementation at start-up; without one the planning rows do not exist
// and the data file keeps those records as read.

#include <string_view>

class CAsciZeilen;
class IFensterSpalten;

class IPerFinDienste {
public:
    virtual ~IPerFinDienste() = default;
    // Both descriptors link their rows to the lessons of the lesson list.
    virtual void LinkUnt() = 0;
    // Every linked row takes its lesson's number (after the lessons were
    // renumbered).
    virtual void UntNummernUebernehmen() = 0;
    // A line of the window group of type letter 'F' or 'x' (its "0D" lines
    // and the rows "Fp"/"Ex"); false when the line is not the planning's.
    virtual bool ReadLine(char buchstabe, std::string_view line) = 0;
    // The records of the descriptor of the type letter.
    virtual void WriteRecords(char buchstabe, CAsciZeilen& zeilen) = 0;
    // The settings of the descriptor of the type letter for the generic
    // columns of its database row (model/fensterspalten.h).
    virtual void FensterSpalten(char buchstabe, IFensterSpalten& spalten) = 0;
    // Both descriptors return to their starting state (a new or closed
    // document, or before a file is read).
    virtual void Reset() = 0;
};

// The registered planning, or null.
IPerFinDienste* GetPerFinDienste();
// Registers the planning (null: none); returns the one before.
IPerFinDienste* SetPerFinDienste(IPerFinDienste* dienste);
// The registered planning's LinkUnt; nothing without one.
void PerFinLinkUnt();
// The registered planning's UntNummernUebernehmen; nothing without one.
void PerFinUntNummernUebernehmen();
