#pragma once
// CEinstWahlBereich: the range page as the timetable print choice opens it
// from its "Bereich" button, a modal dialog on the format being printed
// ("Auswahl Wochenstd. (Bereich)"). In substitution-planning mode it
// offers no quick choices. OK closes only after a valid store.

#include "timetable/ui/einstwahl.h"

class CEinstWahlBereich final : public CEinstWahl {
    Q_OBJECT
public:
    explicit CEinstWahlBereich(CStp* stp, QWidget* parent = nullptr);

    void OnInitDialog() override;

protected:
    // F1 opens the page's help.
    void keyPressEvent(QKeyEvent* ereignis) override;
};
