#pragma once
// The analysis page of the weighting sheet: a bar chart of how many goals
// stand at each of the six levels, and its "Details" button opening the
// modeless dialog "Gewichtungs-Analyse" with the warnings about the
// weights.

#include <QDialog>
#include <QWidget>

#include "optimiser/gewanalyse.h"

class CVSFlexGrid;
class QLabel;
class QPushButton;

class CGewAnalyse final : public QDialog {
    Q_OBJECT
public:
    explicit CGewAnalyse(QWidget* parent);

    // Runs the analysis with the counts and refills the grid.
    void Analysieren(const CGewStufen& stufen);
    void Fuellen();

    [[nodiscard]] int Hinweise() const { return m_nHinweise; }
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }

protected:
    bool event(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Anordnen();

    CGewStufen m_aStufen{};
    int m_nHinweise = 0;
    CVSFlexGrid* m_pGrid = nullptr;
    QLabel* m_pKopf = nullptr;
    QPushButton* m_pOk = nullptr;
};

class CGewDiagramm final : public QWidget {
    Q_OBJECT
public:
    explicit CGewDiagramm(QWidget* parent);
    ~CGewDiagramm() override;

    // Button 16992: the analysis of the counts of the last paint.
    void OnDetails();

    [[nodiscard]] const CGewStufen& Stufen() const { return m_aStufen; }
    [[nodiscard]] QPushButton* DetailsKnopf() const { return m_pDetails; }
    [[nodiscard]] CGewAnalyse* Analyse() const { return m_pAnalyse; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    CGewStufen m_aStufen{};
    QPushButton* m_pDetails = nullptr;
    CGewAnalyse* m_pAnalyse = nullptr;  // child of the page, made on first use
};
