#pragma once
// The master-data field store: the text of one catalogue column turned into
// the value of one field of an element (the all-master-data grid's cells,
// the lesson input's undo, the values-per-period grid). It only changes the
// element and what its rules name; undo, the database queue, views and the
// edit guard are the caller's: StammFeldGesperrt asks the guard once per
// edit with the column's control id.

#include <string>

class CElement;

// Dispatches by the element's kind letter; other kinds do nothing.
void SetStammFeld(CElement* element, std::string text, int spalte);
void SetKlaFeld(CElement* element, std::string text, int spalte);
void SetLeFeld(CElement* element, std::string text, int spalte);
void SetRaFeld(CElement* element, std::string text, int spalte);
void SetFaFeld(CElement* element, std::string text, int spalte);
void SetNameFeld(CElement* element, std::string text, int spalte);
void SetStudentFeld(CElement* element, std::string text, int spalte);
void SetBeschreibungFeld(CElement* element, std::string text, int spalte);
void SetAbsenzGrundFeld(CElement* element, std::string text, int spalte);

// The element of the kind that a reference column names: null for an empty
// text, a kind without list or when the user declines question 6501.1; a
// missing element is created after the question. The document is marked
// modified.
CElement* FindOrCreateStammElement(char art, const std::string& text);

// The edit guard of one edit of a column (CheckEditLock with the column's
// control id, so that its exemptions hold): true when the edit is refused.
bool StammFeldGesperrt(char art, int spalte);
