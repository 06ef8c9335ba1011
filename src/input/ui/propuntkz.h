#pragma once
// CPropUntKz: the lesson flags page "Kennzeichen" of the element property
// sheet: one check box per flag letter of the lesson and the fixed teacher
// assignment of its first line. A click toggles the flag through the lesson
// toggle (rights, edit guard, period copies); in minute mode the flags of
// period planning are hidden.

#include <memory>

#include "input/erfregeln.h"
#include "input/ui/erfseite.h"

class CNachfrage;

class CPropUntKz final : public CErfSeite {
    Q_OBJECT
public:
    CPropUntKz(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);
    ~CPropUntKz() override;

protected:
    void OnCheck(int id) override;

private:
    // "Kennzeichen C nur sinnvoll ...": asked when C is set on a lesson of
    // at most 6 weekly periods; switchable while the page lives.
    std::unique_ptr<CNachfrage> m_pFrageC;
};
