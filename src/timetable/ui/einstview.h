#pragma once
// CEinstView: the lower pane of a field-editor window of the format sheet.
// It draws the fields of the edited part of the format enlarged by the
// editor's scale, with a sample at actual size at the top right, and lets
// the planner select, move and resize them with the mouse; the control form
// in the upper pane changes the current field through the editor's
// operations (CEinstEditor). Nothing reaches the format before a commit.

#include <functional>
#include <memory>
#include <string>

#include <QWidget>

#include "timetable/einsteditor.h"

class CEinstViewSicht;
class CQtSchriftKontext;
class IEinstSicht;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

class CEinstView final : public QWidget, public CEinstEditor {
    Q_OBJECT
public:
    // Tracker hit codes: handles 0 to 7 (corners top-left, top-right,
    // bottom-right, bottom-left, then the sides top, right, bottom, left),
    // 8 inside, -1 outside.
    static constexpr int kInnen = 8;
    static constexpr int kAussen = -1;

    explicit CEinstView(IEinstSheet& sheet, QWidget* parent = nullptr);
    ~CEinstView() override;

    // Measures the fonts, fits the scale, lays the fields out, refreshes the
    // form and sets the window title (through m_fnTitel).
    void OnInitialUpdate();
    // The help topic of the editor kind.
    [[nodiscard]] int GetHilfeThema() const;
    // The handles the selected field offers (bit n for handle n).
    [[nodiscard]] int GetHandleMask() const;
    // The tracker's hit code of the selected field at a logical point.
    [[nodiscard]] int TrackerHit(CPoint punkt) const;
    // Logical point of a device point.
    [[nodiscard]] CPoint ZuLogisch(QPoint punkt) const;

    // The view as the control form above it sees it.
    [[nodiscard]] IEinstSicht& GetSicht() const;

    // Sets the window title of the editor window.
    std::function<void(const std::string&)> m_fnTitel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void DrawField(CQtSchriftKontext& kontext, CEinstFeld& feld, bool gewaehlt);
    void DrawSample(CQtSchriftKontext& kontext);
    [[nodiscard]] CRect HandleRect(const CRect& r, int handle) const;
    [[nodiscard]] int LogischeBreite() const;
    [[nodiscard]] int LogischeHoehe() const;
    void Nachklick();

    int m_nZiehCode = kAussen;   // the handle or kInnen while the mouse drags
    CPoint m_ZiehStart;
    CRect m_ZiehRechteck;
    bool m_bGezogen = false;
    std::unique_ptr<CEinstViewSicht> m_pSicht;
};

// The control form above an editor of its kind; the forms register their
// maker. Without one, or for a kind it does not make, the upper pane stays
// empty.
using EinstFormFabrik = std::function<std::unique_ptr<QWidget>(int editorArt, CEinstView& sicht)>;
void SetEinstFormFabrik(EinstFormFabrik fabrik);
[[nodiscard]] std::unique_ptr<QWidget> MakeEinstForm(int editorArt, CEinstView& sicht);
