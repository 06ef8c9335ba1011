#pragma once
// CUnteingabeGrid: the view of the window of fixed lessons. Every row is
// one lesson; the rules live in CUnteingabeKern, the view turns the grid's
// events into its calls, shows the share label above the grid in display
// mode and keeps the document's views informed.

#include <cstdint>

#include "document/hdocansicht.h"
#include "grid/ui/spaltengrid.h"
#include "input/unteingabekern.h"

class CHDoc;
class QLabel;

class CUnteingabeGrid : public CSpaltenGrid, public IHDocAnsicht {
    Q_OBJECT

public:
    static constexpr int kLabelHoehe = 22;

    // The view registers with the document (none: the current one).
    explicit CUnteingabeGrid(CHDoc* doc = nullptr, QWidget* parent = nullptr);
    ~CUnteingabeGrid() override;

    // The opening (again after a mode change): fields, settings, columns,
    // locks, rows.
    void OnInitialUpdate();
    void Fuellen();

    [[nodiscard]] CUnteingabeKern& Kern() { return m_Kern; }
    [[nodiscard]] QLabel* AnteilLabel() const { return m_pAnteil; }

    // ---- the grid base's part ----
    void InitFields() override { m_Kern.InitFields(); }
    [[nodiscard]] char GetColumnKind(int spalte) const override;
    bool DeleteRecord(int satz) override;
    void AssignElements(int zeile, int spalte) override;
    [[nodiscard]] int GetKindColumn(char art) const override;
    void OnCellChanged(int zeile, int spalte) override;
    // Print and preview of the rows with the descriptor's page layout and
    // print font.
    void FilePrint() override;
    void FilePrintPreview() override;

    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // How the frame's layout hint is handled (the frame sets it).
    std::function<void(std::uint32_t)> m_fnLayoutHinweis;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Verbinden();
    void Melden(std::uint32_t hint, void* objekt);

    CUnteingabeKern m_Kern{*this};
    CHDoc* m_pDoc = nullptr;
    QLabel* m_pAnteil = nullptr;  // owned by the view
    bool m_bBeschaeftigt = false;
};
