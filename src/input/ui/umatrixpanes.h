#pragma once
// The top and bottom panes of the lesson matrix window as the grid pane
// calls them: the form pane shows the headings of the current cell and
// gives the chosen lesson of the cell and the three filters; the detail
// pane shows the lesson of the current cell.
//
// Gap: the form pane's kind choices, filters, week, element selection and
// lesson list of the cell, and the detail pane's coupling-line grid, come
// with the matrix's form and detail panes; until then the form pane offers
// the cell's first lesson and the filters of the window's record, and the
// detail pane names the lesson.

#include <string>

#include <QWidget>

class CUnt;
class QLabel;

class CUMatrixFormView final : public QWidget {
    Q_OBJECT
public:
    explicit CUMatrixFormView(QWidget* parent = nullptr);

    // The lessons of the cell (data row and column) become the list.
    void FillUntListe(int zeile, int spalte, int partner);
    void ClearUntListe();
    // The headings of the cell in the form.
    void ShowKoepfe(int zeile, int spalte);
    // The position of the chosen lesson in the cell's lessons.
    [[nodiscard]] int GetUntIndex() const { return 0; }
    // The filters of the window: only columns with an entry in the current
    // row, only rows with an entry in the current column, only the lessons
    // of the current cell's element.
    [[nodiscard]] int GetZeilenFilter() const;
    [[nodiscard]] int GetSpaltenFilter() const;
    [[nodiscard]] int GetZellFilter() const;

    [[nodiscard]] QLabel& Koepfe() const { return *m_pKoepfe; }

private:
    QLabel* m_pKoepfe = nullptr;
};

class CUMatrixDetailView final : public QWidget {
    Q_OBJECT
public:
    explicit CUMatrixDetailView(QWidget* parent = nullptr);

    // The lesson of the current cell with the cell element's text.
    void ShowUnt(CUnt* unt, int neu, const std::string& zellText);

    [[nodiscard]] QLabel& Anzeige() const { return *m_pAnzeige; }

private:
    QLabel* m_pAnzeige = nullptr;
};
