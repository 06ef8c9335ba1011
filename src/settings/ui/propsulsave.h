#pragma once
// CPropSulSave: the page "Sichern" of the miscellaneous settings: the
// automatic backup of the current document (generations, minutes, only
// after changes), opening the last file at start and starting with the
// current date. The page writes when the sheet applies it or the user
// leaves it.

#include "settings/ui/dlgpropertysheet.h"

class CHDoc;
class QCheckBox;
class QLineEdit;

class CPropSulSave : public CDlgPropertyPage {
    Q_OBJECT
public:
    // Reads the values of the document (none: the defaults) and of the
    // program profile.
    CPropSulSave(QWidget* parent, CHDoc* doc);

    // The range checks (generations 0-9, minutes 0-59), then Uebernehmen.
    bool Anwenden() override;
    void Speichern() override { Anwenden(); }

    // Writes [Settings] Autoload and UseAktDate, gives the document its
    // backup values, restarts its backup timer and sets it modified.
    void Uebernehmen(int generationen, int minuten);

    [[nodiscard]] QLineEdit& Generationen() const { return *m_pGenerationen; }
    [[nodiscard]] QLineEdit& Minuten() const { return *m_pMinuten; }
    [[nodiscard]] QCheckBox& NurGeaendert() const { return *m_pNurGeaendert; }
    [[nodiscard]] QCheckBox& Autoload() const { return *m_pAutoload; }
    [[nodiscard]] QCheckBox& AktDatum() const { return *m_pAktDatum; }

private:
    CHDoc* m_pDoc = nullptr;
    QLineEdit* m_pGenerationen = nullptr;
    QLineEdit* m_pMinuten = nullptr;
    QCheckBox* m_pNurGeaendert = nullptr;
    QCheckBox* m_pAutoload = nullptr;
    QCheckBox* m_pAktDatum = nullptr;
};
