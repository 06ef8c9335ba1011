#pragma once
// The set-up wizard's core-time page as widgets: the range chosen in two
// boxes of period labels, the classes with the core range each has, and
// the range written for the selected or for all classes.

#include <vector>

#include "settings/assistent_kernzeiten.h"
#include "settings/ui/assistseitenui.h"

class QComboBox;
class QPushButton;

class CAssistKernzeitenPage final : public CAssistSeiteUi {
public:
    explicit CAssistKernzeitenPage(QWidget* parent);
    void Aktivieren() override;

    void FillClasses();
    void OnForSelected();
    void OnForAll();
    void OnKeyUp(int taste);

    QComboBox* m_pVon = nullptr;
    QComboBox* m_pBis = nullptr;
    CVSFlexGridEx* m_pGrid = nullptr;
    QPushButton* m_pAusgewaehlte = nullptr;
    QPushButton* m_pAlle = nullptr;
    CAssistKernzeiten m_Werte;

private:
    void FillBoxes();
    void Eintragen(bool nurAusgewaehlte);

    std::vector<CElement*> m_apKlassen;  // the class of each grid row from 1
};
