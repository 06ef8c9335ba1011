#pragma once
// COptUntEinheitenGrid: the view of the lesson-units window
// "Bandeigenschaften". The rules live in CEinheitenKern; the view turns the
// grid's events into its calls and makes the first lesson of a selected
// unit the current lesson of the other windows. Print and preview use the
// window's page layout and print font; the cell keys (Ctrl+C, Ctrl+V,
// Ctrl+X, Delete) are the column grid's, and what they put into a cell is
// applied like a typed text.

#include <cstdint>
#include <functional>

#include "document/hdocansicht.h"
#include "grid/ui/spaltengrid.h"
#include "input/einheitenkern.h"

class CHDoc;

class COptUntEinheitenGrid : public CSpaltenGrid, public IHDocAnsicht {
    Q_OBJECT

public:
    explicit COptUntEinheitenGrid(CHDoc* doc = nullptr, QWidget* parent = nullptr);
    ~COptUntEinheitenGrid() override;

    void OnInitialUpdate();
    void Fuellen();

    [[nodiscard]] CEinheitenKern& Kern() { return m_Kern; }

    void InitFields() override { m_Kern.InitFields(); }
    [[nodiscard]] char GetColumnKind(int spalte) const override { return m_Kern.GetSpaltenArt(spalte); }
    bool DeleteRecord(int /*satz*/) override { return false; }
    void AssignElements(int /*zeile*/, int /*spalte*/) override {}
    [[nodiscard]] int GetKindColumn(char art) const override { return m_Kern.GetArtSpalte(art); }
    void OnCellChanged(int zeile, int spalte) override;
    void FilePrint() override;
    void FilePrintPreview() override;

    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    std::function<void(std::uint32_t)> m_fnLayoutHinweis;

private:
    void Verbinden();

    CEinheitenKern m_Kern{*this};
    CHDoc* m_pDoc = nullptr;
    bool m_bBeschaeftigt = false;
};
