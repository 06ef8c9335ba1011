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
class QPushButton;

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
    [[nodiscard]] QPushButton& Verfremden() const { return *m_pVerfremden; }
    [[nodiscard]] QPushButton& Lehrernamen() const { return *m_pLehrernamen; }

    // Shows or hides the two maintenance buttons (anonymise the names, take
    // teacher names from the program folder's "kvu004.txt").
    void WartungZeigen(bool zeigen);
    void OnVerfremden();
    void OnLehrernamen();

private:
    // The names changed: the document is modified and its views refill.
    void DatenGeaendert();

    CHDoc* m_pDoc = nullptr;
    QLineEdit* m_pGenerationen = nullptr;
    QLineEdit* m_pMinuten = nullptr;
    QCheckBox* m_pNurGeaendert = nullptr;
    QCheckBox* m_pAutoload = nullptr;
    QCheckBox* m_pAktDatum = nullptr;
    QPushButton* m_pVerfremden = nullptr;
    QPushButton* m_pLehrernamen = nullptr;
};
