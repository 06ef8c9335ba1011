#pragma once
// CPaForm: the upper pane of the break-supervision window. Its sheet
// CPaPropSheet has the corridor page CPropPaGang and the teacher page
// CPropPaLehrer; choosing a page chooses the view of the grid below, the
// page's controls choose the corridor or teacher shown and offer the
// page's commands.

#include <QPointer>
#include <QTabWidget>
#include <QWidget>

class CElementCombo;
class CPaDaten;
class CPaGrid;
class QCheckBox;
class QLabel;
class QPushButton;

class CPropPaGang final : public QWidget {
    Q_OBJECT
public:
    CPropPaGang(CPaDaten& daten, bool darfAendern, QWidget* parent = nullptr);
    // The combo, the date range and the summary from the model.
    void Aktualisieren();

    CElementCombo* m_pGang = nullptr;
    QPushButton* m_pAufsicht = nullptr;
    QPushButton* m_pKeineAufsicht = nullptr;
    QPushButton* m_pMinuten = nullptr;
    QPushButton* m_pQuer = nullptr;
    QCheckBox* m_pLangname = nullptr;
    QLabel* m_pDatum = nullptr;
    QLabel* m_pSumme = nullptr;

private:
    CPaDaten& m_Daten;
};

class CPropPaLehrer final : public QWidget {
    Q_OBJECT
public:
    CPropPaLehrer(CPaDaten& daten, QWidget* parent = nullptr);
    void Aktualisieren();

    CElementCombo* m_pLehrer = nullptr;
    QPushButton* m_pQuer = nullptr;
    QLabel* m_pDatum = nullptr;
    QLabel* m_pSumme = nullptr;

private:
    CPaDaten& m_Daten;
};

class CPaPropSheet final : public QTabWidget {
    Q_OBJECT
public:
    CPaPropSheet(CPaDaten& daten, bool darfAendern, QWidget* parent = nullptr);
    CPropPaGang* m_pGangSeite = nullptr;
    CPropPaLehrer* m_pLehrerSeite = nullptr;
};

class CPaForm final : public QWidget {
    Q_OBJECT
public:
    explicit CPaForm(QWidget* parent = nullptr);
    ~CPaForm() override;
    CPaForm(const CPaForm&) = delete;
    CPaForm& operator=(const CPaForm&) = delete;
    // The grid below; the form wires its page's commands to it.
    void SetGrid(CPaGrid* grid);
    [[nodiscard]] CPaPropSheet& Sheet() const { return *m_pSheet; }
    // The active page's controls from the model.
    void Aktualisieren();

private:
    void SeiteGewaehlt(int index);
    void Umschalten(bool quer);

    CPaDaten& m_Daten;
    CPaPropSheet* m_pSheet = nullptr;  // owned by the widget
    QPointer<CPaGrid> m_pGrid;  // a sibling pane
    bool m_bDarfAendern = false;
};
