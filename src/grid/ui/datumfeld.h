#pragma once
// CDatumFeld: a date box with its calendar drop-down that also takes a date
// typed whole ("01.02.2027", "1.2.", "1.2.27"): the digits and points typed
// collect in the box and become its date on Return, Enter, Tab or when the
// focus leaves; Escape gives the old date back. A text that is no date
// leaves the date as it was. Arrow keys and the drop-down work as before.
// The box shows the program's date format "dd.MM.yyyy".

#include <QDateEdit>
#include <QString>

class CDatumFeld final : public QDateEdit {
    Q_OBJECT
public:
    explicit CDatumFeld(QWidget* parent = nullptr);
    // With its date, the control id as object name and the calendar
    // drop-down.
    CDatumFeld(const QDate& datum, const QString& id, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The collected text becomes the date; the box shows its date again.
    void Uebernehmen();
    void Verwerfen();

    QString m_strGetippt;
    bool m_bTippt = false;
};
