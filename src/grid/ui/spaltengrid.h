#pragma once
// CSpaltenGrid: the base of the list views in which every row is one record
// and every column one field of it (all master data, lessons, lesson
// units). The rules live in CSpaltenGridBasis; this class adds the window:
// the grid's events, the column context menu and chooser, the settings
// dialog, the window rectangle of the setting and printing.

#include <functional>

#include "grid/spaltenbefehle.h"
#include "grid/spaltengridbasis.h"
#include "grid/ui/gridsicht.h"

class QDialog;
class QMenu;

class CSpaltenGrid : public CGridSicht, public CSpaltenGridBasis {
    Q_OBJECT

public:
    static constexpr int kIdNeu = 32021;
    static constexpr int kIdLoeschen = 32068;
    static constexpr int kIdEinstellungen = 35162;
    static constexpr int kIdAlleEinpassen = befehl::kAlleSpaltenEinpassen;
    static constexpr int kIdSpalteEinpassen = befehl::kSpalteEinpassen;
    static constexpr int kIdAlleOhneKopf = befehl::kAlleSpaltenOhneKopf;

    explicit CSpaltenGrid(QWidget* parent = nullptr);
    ~CSpaltenGrid() override;

    // The opening steps: fields, setting, grid, window.
    void OnInitialUpdate();
    // The column context menu at a heading row; returns the menu's entries.
    void OnContextMenu(const QPoint& global);
    // Runs a column menu command; the chooser opens for its last entry.
    void OnColumnMenuBefehl(int id);
    void OnViewSettings();
    // Saves the layout under a name asked in the name dialog (run by
    // `ausfuehren`); the settings box follows.
    void OnSaveSettingAs(const std::function<int(QDialog&)>& ausfuehren);
    // The frame grows or shrinks so that every row and column is seen.
    void OnNormalSize();
    void ElementeGewaehlt(char art) override;

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // The last menu built by OnContextMenu (for the tests and the shell).
    [[nodiscard]] QMenu* LetztesMenue() const { return m_pMenue; }

protected:
    CGridSichtBasis& Basis() override { return *this; }
    bool RunPrintDialog(CSeitenLayout* seite, CSchrift* schrift, char art, GridDruckLayout& layout) override;
    [[nodiscard]] std::unique_ptr<CBericht> NeuerBericht(const CSeitenLayout* seite, const CSchrift* schrift) override;
    void FensterWiederherstellen() override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Verbinden();
    bool m_bEingerichtet = false;
    QMenu* m_pMenue = nullptr;
};
