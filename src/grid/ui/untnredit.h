#pragma once
// CUntNrEdit: the edit in which the planning dialog shows the current
// lesson by its number (or the current course band by its name) and steps
// through the lessons with the keys; CUntNrSpin: its spin buttons. After
// every change the edit emits Geaendert with its control id; the owner then
// reads the current lesson or group.

#include <QLineEdit>
#include <QWidget>

#include "grid/untnrwahl.h"

class QToolButton;

class CUntNrEdit final : public QLineEdit, public CUntNrWahl {
    Q_OBJECT
public:
    explicit CUntNrEdit(int id, QWidget* parent = nullptr);

    // Shows the current group or lesson and notifies.
    void Anzeigen();
    // Reads the text (guarded against re-entry), then Anzeigen.
    void ParseText();
    [[nodiscard]] int GetId() const { return m_nId; }

signals:
    void Geaendert(int id);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    int m_nId;
    bool m_bParseLaeuft = false;
};

class CUntNrSpin final : public QWidget {
    Q_OBJECT
public:
    explicit CUntNrSpin(CUntNrEdit* buddy, QWidget* parent = nullptr);

    // A position change: Up to the buddy for 0 or less, Down otherwise.
    void OnDeltaPos(int delta);
    [[nodiscard]] QToolButton* Auf() const { return m_pAuf; }
    [[nodiscard]] QToolButton* Ab() const { return m_pAb; }

private:
    CUntNrEdit* m_pBuddy;  // not owned
    QToolButton* m_pAuf = nullptr;
    QToolButton* m_pAb = nullptr;
};
