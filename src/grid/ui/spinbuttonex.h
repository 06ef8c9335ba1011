#pragma once
// CSpinButtonEx: the up-down arrows beside a date field. Each click steps
// the field's date by one day (a week in the field's week mode) and lets
// the field show it.

#include <QWidget>

class CDatumEdit;
class QToolButton;

class CSpinButtonEx final : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButtonEx(QWidget* parent = nullptr);
    ~CSpinButtonEx() override;

    // The date field the arrows step; set by the window that makes both
    // (not owned, may be null).
    void SetDatumEdit(CDatumEdit* edit) { m_pDatum = edit; }
    [[nodiscard]] CDatumEdit* GetDatumEdit() const { return m_pDatum; }

    // A step of the arrows: a positive delta (upper arrow) one day forward,
    // otherwise one day back. Returns 0: the step is allowed.
    int OnDeltaPos(int delta);

    [[nodiscard]] QToolButton* Hoch() const { return m_pHoch; }
    [[nodiscard]] QToolButton* Runter() const { return m_pRunter; }

private:
    CDatumEdit* m_pDatum = nullptr;
    QToolButton* m_pHoch = nullptr;    // owned by the widget
    QToolButton* m_pRunter = nullptr;  // owned by the widget
};
