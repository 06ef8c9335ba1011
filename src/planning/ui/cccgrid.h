#pragma once
// The two grid panes of the conflict-chain window: CGridCcc lists the
// chains found (one row per chain: its weekly periods and its lessons),
// CGridCccLupe shows one chain with the classes and teachers of its
// lessons, those the chosen lesson shares marked. Both draw the values of
// planning/cccanzeige.h.

#include <functional>
#include <optional>
#include <vector>

#include "grid/ui/gridbh.h"
#include "planning/ccckette.h"

struct SCccRaster;

class CGridCccLupe final : public CGridBh {
    Q_OBJECT
public:
    explicit CGridCccLupe(QWidget* parent = nullptr);

    void InitGrid() override;
    void OnCellChanged() override;
    void OnCellMoved(int a, int b, int c, int d) override;
    // Shows the chain with link `gewaehlt` chosen; nothing before the set-up.
    void ShowChain(const CCccKette& kette, int gewaehlt);
    // Shows nothing (a new analysis discarded the chains).
    void Leeren();
    // What the set-up issues at its end (the start of the analysis).
    void SetStarten(std::function<void()> starten) { m_fnStarten = std::move(starten); }
    // The chain shown; none before the first.
    [[nodiscard]] const std::optional<CCccKette>& GezeigteKette() const { return m_Kette; }

private:
    void ZeileGewaehlt();

    bool m_bEingerichtet = false;
    std::optional<CCccKette> m_Kette;
    int m_nLetzteZeile = -1;
    std::function<void()> m_fnStarten;
};

class CGridCcc final : public CGridBh {
    Q_OBJECT
public:
    explicit CGridCcc(QWidget* parent = nullptr);

    void InitGrid() override;
    // The published chains, one row each; with the analysis ended and more
    // than two chains the first one goes to the magnifier.
    void FillGrid() override;
    void OnCellChanged() override;
    void OnCellMoved(int a, int b, int c, int d) override;
    void SetLupe(CGridCccLupe* lupe) { m_pLupe = lupe; }
    [[nodiscard]] const std::vector<CCccKette>& Ketten() const { return m_aKetten; }

private:
    void ZelleGewaehlt();

    bool m_bEingerichtet = false;
    std::vector<CCccKette> m_aKetten;  // as shown
    CGridCccLupe* m_pLupe = nullptr;
};

// Writes the values into the pane's grid (sizes, texts, back colours).
void CccRasterZeigen(CFlexGridBh& grid, const SCccRaster& raster);
// The lesson becomes the current lesson and the views hear hint 1.
void CccUntAktuell(const CUnt* unt);
