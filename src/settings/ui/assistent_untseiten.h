#pragma once
// The set-up wizard's lesson pages as widgets: the subject, class and
// teacher pages over the wizard's shared lesson lines (elements dragged or
// double-clicked from the upper grid into the lines below), the question of
// the weekly periods, and the overview of the wizard's lessons.

#include <QDialog>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "settings/assistent_zeilen.h"
#include "settings/ui/assistseitenui.h"

class QLineEdit;
class QToolButton;
class CUnt;

// Every column as wide as its texts, at least its given width (twips; the
// columns beyond the list: at least 800).
void AssistSpaltenAnpassen(CVSFlexGridEx& grid, std::initializer_list<int> mindestens);

class CAssistUntPage final : public CAssistSeiteUi {
public:
    // F subjects, K classes, L teachers.
    CAssistUntPage(QWidget* parent, char art);
    ~CAssistUntPage() override;

    void SetKind(char art) { m_cArt = art; }
    // The sheet's lines, shared by the three pages.
    void SetZeilen(AssistZeilen* zeilen);
    void Aktivieren() override;

    void FillElementGrid();
    void FillZeilenGrid();
    // Dragged elements (the current drag) dropped on row `zeile` of the
    // lines (1 .. n a line, -1 below them).
    void OnDrop(int zeile);
    // A double click on row `zeile` of the upper grid.
    void OnElementDblClick(int zeile);
    // A key in the upper grid: letters and digits typed choose the first
    // element whose short name begins with them; Return takes the element
    // chosen (typed, clicked or reached by the arrow keys) as a double
    // click does, and with none chosen since the last it is left to the
    // dialog. `taste` becomes 0 when used.
    void OnElementTaste(short& taste, short shift);
    // Delete in the lines: the current line goes.
    void OnZeilenKeyUp(int taste);

    // The teacher page's lesson work; the weekly periods are asked in
    // CDlgUntWochenstunden.
    bool CreateLesson();
    bool UpdateLesson();
    void LoadLesson(CUnt* unt);
    [[nodiscard]] CUnt* GetEditLesson() const;

    CVSFlexGridEx* m_pElemente = nullptr;
    CVSFlexGridEx* m_pZeilenGrid = nullptr;

private:
    void StartZiehen(short taste, short shift, float x, float y);

    char m_cArt;
    std::string m_strGetippt;  // the start of a short name typed so far
    bool m_bGewaehlt = false;  // a row was chosen since the last was taken
    AssistZeilen* m_pZeilen = nullptr;
    std::unique_ptr<CAssistUnterricht> m_pUnterricht;
};

// The weekly periods of a new lesson, 1 to 168.
class CDlgUntWochenstunden final : public QDialog {
public:
    explicit CDlgUntWochenstunden(QWidget* parent);
    // OK: only whole numbers from 1 to 168 close the dialog.
    void accept() override;
    // The up-down control: the step when the result stays above 0.
    void Schritt(int schritt);

    int m_nStunden = 1;
    QLineEdit* m_pEdit = nullptr;
    QToolButton* m_pHoch = nullptr;
    QToolButton* m_pRunter = nullptr;
};
// Runs the dialog: the weekly periods, 0 after Cancel.
int AssistWochenstundenFragen(QWidget* parent);

class CAssistAnzeigePage final : public CAssistSeiteUi {
public:
    // Called with the lesson's number on a double click (the wizard then
    // loads the lesson and opens the subject page).
    using Bearbeiten = std::function<void(int)>;

    explicit CAssistAnzeigePage(QWidget* parent);
    void Aktivieren() override { FillLessons(); }
    void FillLessons();
    [[nodiscard]] CUnt* GetSelLesson() const { return m_pSelUnt; }
    void SetBearbeiten(Bearbeiten bearbeiten) { m_fnBearbeiten = std::move(bearbeiten); }

    void OnRowChange(int zeile);
    void OnDblClick(int zeile);
    void OnKeyUp(int taste);
    // A click on the outline symbol of a lesson shows or hides its further
    // lines.
    void Umschalten(int zeile);

    CVSFlexGridEx* m_pGrid = nullptr;

private:
    [[nodiscard]] CUnt* ZeilenUnt(int zeile) const;

    CUnt* m_pSelUnt = nullptr;
    Bearbeiten m_fnBearbeiten;
    bool m_bFuellen = false;
};
