#pragma once
// CPaForm: the upper pane of the break-supervision window. Its sheet
// CPaPropSheet has the corridor page CPropPaGang and the teacher page
// CPropPaLehrer; choosing a page chooses the view of the grid below, the
// page's controls choose the corridor or teacher shown and offer the
// page's commands.

#include <cstdint>
#include <functional>

#include <QPointer>
#include <QTabWidget>
#include <QWidget>

#include "document/hdocansicht.h"

class CElementCombo;
class CHDoc;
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
    QPushButton* m_pTagesliste = nullptr;
    QPushButton* m_pDruck = nullptr;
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

class CPaForm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // Help contexts of the two pages.
    static constexpr int kHilfeGang = 133150;
    static constexpr int kHilfeLehrer = 133151;

    explicit CPaForm(QWidget* parent = nullptr);
    ~CPaForm() override;
    CPaForm(const CPaForm&) = delete;
    CPaForm& operator=(const CPaForm&) = delete;
    // The grid below; the form wires its page's commands to it.
    void SetGrid(CPaGrid* grid);
    [[nodiscard]] CPaPropSheet& Sheet() const { return *m_pSheet; }
    // The active page's controls from the model.
    void Aktualisieren();
    // The form follows the document's current element.
    void SetDokument(CHDoc* doc);
    // Hint 4 without 0x2000 (in date planning also 0x200): the settings
    // object's current teacher or corridor becomes the view's, the page and
    // the grid are refreshed.
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // The frame keeps the top pane's height in the window's view
    // definition: the first sets the stored height on the splitter, the
    // second stores the splitter's. The button "Druck" prints through the
    // frame's print command.
    std::function<void()> m_fnPaneLaden;
    std::function<void()> m_fnPaneSpeichern;
    std::function<void()> m_fnDrucken;

private:
    void SeiteGewaehlt(int index);
    void Umschalten(bool quer);
    void LehrerGewaehlt();

    CPaDaten& m_Daten;
    CPaPropSheet* m_pSheet = nullptr;  // owned by the widget
    QPointer<CPaGrid> m_pGrid;  // a sibling pane
    CHDoc* m_pDoc = nullptr;    // not owned; the form is one of its views
    bool m_bDarfAendern = false;
};
