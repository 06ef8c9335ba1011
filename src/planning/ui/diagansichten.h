#pragma once
// The two views of the planning diagnosis window: the check list CDlgDiag
// (the week, the minimum weight, recomputing, the list of checks with their
// counts) and the defect list CDlgDiag1 (the header of the selected check,
// the column legends, the count and the defects). Both draw what the
// program's diagnosis (planning/diagfenster.h) holds and call its
// operations. CDiagAnsicht holds both side by side.

#include <QSplitter>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class CVSFlexGrid;
class QToolButton;

class CDlgDiag : public QWidget {
    Q_OBJECT
public:
    explicit CDlgDiag(QWidget* parent = nullptr);
    ~CDlgDiag() override;

    // Texts, the list without counts, the date range of the picker.
    void OnInitialUpdate();
    // Redraws the list from the diagnosis.
    void Zeichnen();
    // "Neu rechnen": every line computed, the first selected.
    void NeuRechnen();
    // The week label, the picker's date and the minimum weight.
    void ZeigeWoche();
    // Edit/Copy: the list as tab-separated text on the clipboard.
    void Kopieren() const;
    // File/Print: the grid as shown, under the window's title.
    void Drucken();

    CVSFlexGrid* m_pGrid = nullptr;
    QLineEdit* m_pMinGewicht = nullptr;
    QCheckBox* m_pNullWeg = nullptr;
    QDateEdit* m_pDatum = nullptr;
    QToolButton* m_pZurueck = nullptr;
    QToolButton* m_pVor = nullptr;
    QLabel* m_pWoche = nullptr;
    QPushButton* m_pNeu = nullptr;
    QPushButton* m_pAnalyse = nullptr;

private:
    void GridZeileGewaehlt(int zeile);
    bool m_bFuellen = false;
    bool m_bSchliessen = false;
    int m_nLetzteZeile = -1;
};

class CDlgDiag1 : public QWidget {
    Q_OBJECT
public:
    explicit CDlgDiag1(QWidget* parent = nullptr);

    // Redraws header, legends, count and defects from the diagnosis.
    void Zeichnen();
    // File/Print: the defect grid as shown, under the window's title.
    void Drucken();

    CVSFlexGrid* m_pGrid = nullptr;
    QLabel* m_pText = nullptr;
    QLabel* m_pGruppe = nullptr;
    QLabel* m_pGewicht = nullptr;
    QLabel* m_pAnzahl = nullptr;
    QLabel* m_apLegende[4] = {};

private:
    bool m_bFuellen = false;
    int m_nLetzteZeile = -1;
};

class CDiagAnsicht : public QSplitter {
    Q_OBJECT
public:
    explicit CDiagAnsicht(QWidget* parent = nullptr);
    ~CDiagAnsicht() override;

    // Opening the window: the week fitted and applied, every check computed.
    void OnInitialUpdate();

    // File/Print: the grid of the view that was active last.
    void Drucken();

    // The window became active: the diagnosis week becomes the program's
    // range again when another window made its own range current.
    void Aktiviert();

    CDlgDiag* m_pListe = nullptr;
    CDlgDiag1* m_pFehler = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};
