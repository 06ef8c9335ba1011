#pragma once
// CEStatStudentenDlg: the element selection of students that offers the
// students of a lesson's classes, titled with the lesson and the coupling
// line's subject. AssignEStatStudenten is the lesson views' command that
// shows it and keeps the choice for the line's class set and subject.

#include <vector>

#include "grid/ui/elementauswahldlg.h"

class CKla;
class CUnt;
struct SEStatStudentenWahl;

class CEStatStudentenDlg final : public CElementAuswahlDlg {
    Q_OBJECT
public:
    // The element selection's flags: never the elements not printed, and
    // the external students too.
    static constexpr int kFlags = kNichtDruckenNie | kMitExternen;

    CEStatStudentenDlg(CElementPtrListe& auswahl, const SEStatStudentenWahl& wahl, QWidget* parent = nullptr);

    // A student whose class is one of the offered classes.
    bool FilterElement(CElement& element) override;

private:
    std::vector<CKla*> m_apKlassen;  // not owned
};

// Command befehl::kExterneSchueler of the lesson form, the lesson list and the lesson grid:
// the external students who attend the lesson's coupling line `zeile`
// with its classes. Courses are refused with a message.
void AssignEStatStudenten(CUnt* unt, int zeile, QWidget* parent);
