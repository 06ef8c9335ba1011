#pragma once
// CCccForm: the top pane of the conflict-chain window: the coupling being
// analysed with its counts, and in the group "Untersuchte Variationen" the
// variations of the coupling and the total. It answers the analysis's
// reports: 1 shows the progress, 2 lets the chain list fill itself.

#include <cstdint>
#include <functional>

#include <QWidget>

#include "document/hdocansicht.h"

class CHDoc;
class QGroupBox;
class QLabel;

class CCccForm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    explicit CCccForm(QWidget* parent = nullptr);
    ~CCccForm() override;
    CCccForm(const CCccForm&) = delete;
    CCccForm& operator=(const CCccForm&) = delete;

    // The document's updates go to the frame's layout handling.
    void SetDokument(CHDoc* doc, std::function<void(std::uint32_t)> layoutHinweis);
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // Texts and the group's caption; the three strings empty.
    void OnInitialUpdate();
    // A report of the analysis, on the interface thread.
    void OnMeldung(int art);
    void ShowProgress();
    // What report 2 fills (the chain list).
    void SetKettenFuellen(std::function<void()> fuellen) { m_fnKettenFuellen = std::move(fuellen); }

    [[nodiscard]] QString UnterrichtText() const;
    [[nodiscard]] QString VariationenText() const;
    [[nodiscard]] QString GesamtText() const;

private:
    QLabel* m_pUnterricht;   // 10670
    QGroupBox* m_pGruppe;    // 10665
    QLabel* m_pVariationen;  // 10666
    QLabel* m_pGesamt;       // 10667
    std::function<void()> m_fnKettenFuellen;
    CHDoc* m_pDoc = nullptr;
    std::function<void(std::uint32_t)> m_fnLayoutHinweis;
};
