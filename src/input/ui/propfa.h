#pragma once
// CPropFa: the subject page "Fach" of the element property sheet: subject
// group, alias and the subject's placement rules (double periods, optional,
// main and edge-period subject, reduction, several times a day); in Ireland
// the subject code and the master list of subjects.

#include "input/erfregeln.h"
#include "input/ui/erfseite.h"

class CPropFa final : public CErfSeite {
    Q_OBJECT
public:
    CPropFa(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);
    // Command 12855: toggles "(A) in allen Klassen" of the current subject.
    void OnAlleKlassen();

private:
    // Button 12913: the Irish master list; the views follow after OK.
    void OnMasterList();
};
