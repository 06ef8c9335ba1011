#pragma once
// The dialog data exchange of a whole number in an edit, as dialogs of the
// class library check it: a text that is no whole number, or a number
// outside the field's range, is refused with the library's own message and
// the focus goes back into the edit.

#include <optional>

class QLineEdit;

// The whole number in the edit (blanks around it allowed); none after the
// message when the text is none.
std::optional<int> ZahlAusEdit(QLineEdit& edit);
// The number in the edit within minimum .. maximum; none after the range
// message otherwise.
std::optional<int> ZahlAusEdit(QLineEdit& edit, int minimum, int maximum);
// The range message of a number outside minimum .. maximum; the focus goes
// back into the edit.
void ZahlBereichAbgelehnt(QLineEdit& edit, int minimum, int maximum);
