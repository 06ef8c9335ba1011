#pragma once
// CLeVorschlagForm: the upper pane of the teacher-proposal window for
// stand-by duties (kind 'B') and break supervisions (kind 'P') and of the
// substitution proposals (kind 'V'): what the teachers below are proposed
// for (the duty's weekday and period, the supervision's corridor, weekday
// and break, or the substitution's day, period and lesson).

#include <QPointer>
#include <QWidget>

class CLeVorschlagGrid;

class QLabel;

class CLeVorschlagForm final : public QWidget {
    Q_OBJECT
public:
    CLeVorschlagForm(char art, QWidget* parent = nullptr);
    ~CLeVorschlagForm() override;
    CLeVorschlagForm(const CLeVorschlagForm&) = delete;
    CLeVorschlagForm& operator=(const CLeVorschlagForm&) = delete;
    // The grid whose list the form describes; refreshes it.
    void SetGrid(CLeVorschlagGrid* grid);
    [[nodiscard]] char Art() const { return m_cArt; }
    [[nodiscard]] QString Titel() const;

private:
    char m_cArt;
    QLabel* m_pTitel = nullptr;
    QPointer<CLeVorschlagGrid> m_pGrid;  // not owned
};
