#pragma once
// CGewichtungForm: the view of the weighting window. At its first initial
// update it makes the sheet as a child without caption; at every initial
// update it widens and heightens its window, which stays in place, until
// the whole sheet with its buttons lies inside with a margin of 5 pixels.
// The sheet's OK and Cancel close the window; the form deletes the sheet
// with itself.

#include <QWidget>

class CGewichtungPropSheet;
class QKeyEvent;
class QMdiSubWindow;

class CGewichtungForm : public QWidget {
    Q_OBJECT
public:
    explicit CGewichtungForm(QWidget* parent);

    void OnInitialUpdate();
    // The sheet; null before the first initial update.
    [[nodiscard]] CGewichtungPropSheet* Sheet() const { return m_pSheet; }

protected:
    // F1 outside a page's controls: the help of the active page.
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] QMdiSubWindow* Rahmen() const;
    void FensterSchliessen();

    CGewichtungPropSheet* m_pSheet = nullptr;
};
