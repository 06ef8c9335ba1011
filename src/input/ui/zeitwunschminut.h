#pragma once
// CZeitwunschMinut: the view of the minute time-request window "Sperrungen
// des Elementes", a row grid whose rows are the days of the time grid and
// whose columns are time cells of a chosen step width. For the chosen
// class, teacher, room or subject it shows the blocked spans; in block or
// erase mode every selection blocks or frees its minutes, and the right
// mouse button changes a span's begin and duration in a small dialog.
// Every change passes the edit guard and the right of the minute blocks,
// goes through the five-minute map (so spans end up on five-minute steps
// and touching spans merge), is queued for the database, marks the
// document modified and updates the views. The grid prints through the row
// grid's print dialog; its column layout is kept per kind.

#include <cstdint>
#include <functional>
#include <optional>

#include "document/hdocansicht.h"
#include "grid/ui/zeilengrid.h"
#include "input/minutsperren.h"

class CElement;
class CHDoc;
class QComboBox;
class QLabel;
class QResizeEvent;

class CZeitwunschMinut final : public CZeilenGrid, public IHDocAnsicht {
    Q_OBJECT
public:
    static constexpr std::uint32_t kSperrFarbe = 0x4040FF;
    static constexpr std::uint32_t kLoeschFarbe = 0xE0E0E0;
    static constexpr std::uint32_t kAusserhalb = 0xF0F0F0;
    // The grid lies this far below the view's top, under the boxes.
    static constexpr int kKopfHoehe = 75;

    // The window for the kind (K, L, R, F; U shows nothing).
    explicit CZeitwunschMinut(char art, QWidget* parent = nullptr);
    ~CZeitwunschMinut() override;
    CZeitwunschMinut(const CZeitwunschMinut&) = delete;
    CZeitwunschMinut& operator=(const CZeitwunschMinut&) = delete;

    [[nodiscard]] char Art() const { return m_cArt; }
    [[nodiscard]] CElement* Element() const { return m_pElement; }
    [[nodiscard]] const CMinutSpalten& Spalten() const { return m_Spalten; }
    [[nodiscard]] QComboBox& ArtCombo() const { return *m_pArtCombo; }
    [[nodiscard]] QComboBox& ElementCombo() const { return *m_pElementCombo; }

    // The kind and the element shown.
    void ArtWaehlen(char art);
    void ElementWaehlen(CElement* element);
    // Block mode (32028) and erase mode (32029): toggles, at most one on;
    // switching one on applies the current selection at once.
    void OnSperren();
    void OnLoeschen();
    [[nodiscard]] bool SperrModus() const { return m_bSperren; }
    [[nodiscard]] bool LoeschModus() const { return m_bLoeschen; }
    // The selected cells become blocked or free (the mode's).
    void AuswahlAnwenden();
    // Step width (5, 10, 15, 20, 30) and cell width; the columns anew.
    void SetRaster(int schritt, int zellBreite);
    // The settings dialog (32042).
    void OnEinstellungen();
    // The span dialog for the cell (right mouse button).
    void SpanneAendern(int zeile, int spalte);
    // Changes the span found at the cell to [beginn, ende).
    bool SpanneSetzen(int zeile, int spalte, int beginn, int ende);
    // The element commands navigate over the element box.
    void Navigieren(int befehl);
    // The frame grows or shrinks so that the grid shows every cell.
    void RahmenAnpassen();

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    void FilePrint() override;
    void FilePrintPreview() override;

    // The row grid's part: one column field, no rows of fields, no element
    // drops, and cells that store nothing.
    void InitFields() override;
    [[nodiscard]] char GetRowKind(int zeile) const override;
    void AssignElements(int zeile, int spalte) override;
    [[nodiscard]] int GetKindRow(char art) const override;
    void OnCellChanged(int zeile, int spalte) override;

    // Block or erase mode switched (the toolbar shows the mode checked).
    std::function<void()> m_fnModusGewechselt;
    // A frame layout hint (0x40) for the frame.
    std::function<void(std::uint32_t)> m_fnLayoutHint;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void ElementeFuellen();
    void SpaltenBauen();
    void SpannenZeigen();
    void KopfPlatzieren();
    [[nodiscard]] bool DarfAendern() const;
    void Geaendert();
    // The index of the element's span at the cell; -1 when none.
    [[nodiscard]] int SpanneAn(int zeile, int spalte) const;
    void OnAuswahl();
    void OnMausBewegt();

    CHDoc* m_pDoc = nullptr;
    char m_cArt = 'L';
    CElement* m_pElement = nullptr;
    int m_nSchritt = 15;
    int m_nZellBreite = 200;
    CMinutTage m_Tage;
    CMinutSpalten m_Spalten;
    bool m_bSperren = false;
    bool m_bLoeschen = false;
    bool m_bExakt = false;
    int m_nAuswahlVon = 0;
    int m_nAuswahlBis = 0;
    std::uint32_t m_nAuswahlFarbe = 0;
    QWidget* m_pKopf = nullptr;
    QComboBox* m_pArtCombo = nullptr;
    QComboBox* m_pElementCombo = nullptr;
    QLabel* m_pZeit = nullptr;
    QLabel* m_pSpanne = nullptr;
};
