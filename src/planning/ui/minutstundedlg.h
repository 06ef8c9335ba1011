#pragma once
// CMinutStundeDlg: the dialog in which the planner confirms or corrects the
// start and the length of a lesson before it is stored at a minute time:
// the day, its two best free spans, start and length typed or stepped in
// five minutes within the day, and three switches that allow storing
// despite a class, teacher or room collision. The values and their rules
// are the core's CMinutStundeWerte.

#include <QDialog>

#include "planning/minutstundewerte.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class CMinutStundeDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CMinutStundeDlg(CMinutStundeWerte& werte, QWidget* parent = nullptr);
    void accept() override;

    // The up-down controls: 10442 start, 10443 length.
    void StartSchritt(int delta);
    void LaengeSchritt(int delta);
    [[nodiscard]] QLineEdit* StartEdit() const { return m_pStart; }
    [[nodiscard]] QLineEdit* LaengeEdit() const { return m_pLaenge; }

private:
    void Uebernehmen();
    void Auffrischen();

    CMinutStundeWerte& m_Werte;
    QLineEdit* m_pStart = nullptr;
    QLineEdit* m_pLaenge = nullptr;
    QLabel* m_pEnde = nullptr;
    QCheckBox* m_apKollision[3] = {};
};

// Registers the dialog as the minute grid's minute-lesson dialog.
void MinutStundeDlgAnmelden();
