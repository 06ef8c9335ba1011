#pragma once
// CZitWuGrid: the middle pane of the time-request window. One row per day
// of the time grid and one column per period of the day, for classes and
// teachers also the whole-day, morning and afternoon requests; each cell a
// weight -3..+3 or nothing. The planner arms a pen (+3 .. -3, delete) and
// paints it onto the selected cells, or types values; every change is
// stored at once into the element's or lesson's requests, queued for the
// database, marks the document modified and updates the views.

#include <array>
#include <cstdint>
#include <functional>

#include <QWidget>

#include "document/hdocansicht.h"
#include "input/zeitwunschregeln.h"
#include "input/zeitwunschzellen.h"

class CElement;
class CHDoc;
class CMaske;
class CUnt;
class CVSFlexGrid;
class QKeyEvent;

class CZitWuGrid final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // The pen commands in the order of the pens -3, -2, -1, delete, +1, +2, +3.
    static constexpr std::array<int, 7> kPenBefehle{32028, 32027, 32026, 32029, 32025, 32024, 32030};
    static constexpr std::uint32_t kGrau = 0xC8C8C8;

    explicit CZitWuGrid(CMaske& maske, QWidget* parent = nullptr);
    ~CZitWuGrid() override;
    CZitWuGrid(const CZitWuGrid&) = delete;
    CZitWuGrid& operator=(const CZitWuGrid&) = delete;

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] const CZwZellen& Zellen() const { return m_Zellen; }
    [[nodiscard]] bool IstUnterricht() const;
    // The element shown (null on a lesson window) and the lesson shown.
    [[nodiscard]] CElement* Element() const;
    [[nodiscard]] CUnt* Unterricht() const;

    // Rebuilds the grid from the current element or lesson; a lesson shows
    // its own requests, or (`alle`) the combined requests of its elements
    // with (or, `ohneRaeume`, without) its planned rooms.
    void Fill();
    void Fill(bool alle, bool ohneRaeume);
    [[nodiscard]] bool AlleElemente() const { return m_bAlleElemente; }
    [[nodiscard]] bool OhneRaeume() const { return m_bOhneRaeume; }
    // A lesson's combined view is shown (its cells are not its own).
    [[nodiscard]] bool KombiAnsicht() const { return IstUnterricht() && (m_bAlleElemente || m_bOhneRaeume); }
    // The current row (day), for the detail pane.
    [[nodiscard]] int AktZeile() const { return m_nAktZeile; }
    // Stores the cells into an element (`fix`: with the fix-up of the
    // undetermined requests) or a lesson.
    void StoreElement(CElement* element, bool fix);
    void StoreUnt(CUnt* unt);
    // Stores into the current element or lesson and queues a change when
    // its requests changed.
    void StoreAndQueue();
    // Stores into the current element with the fix-up, or the lesson.
    void StoreAktuell();

    // A pen command: the armed pen's command applies it to the selection
    // and disarms it; another command arms its pen.
    void OnPenCommand(int befehl);
    // The pen armed, -1 none.
    [[nodiscard]] int ArmedPen() const;
    // Mouse up and Shift release apply the armed pen.
    void ApplyPen();
    // Paints the weight onto the selection and stores it.
    void ApplyWert(int gewicht);
    // The colour table dialog (32071).
    void OnFarbe();
    // Copy into the descendant periods (32141).
    void OnKopierenInPerioden();

    [[nodiscard]] std::uint32_t GetFarbe(int gewicht) const;

    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // Set while a form field change or a grid edit is stored: message 61366
    // may be shown once; the user-store flag lets 61760 show once.
    bool m_bNotification = false;
    bool m_bUserStore = false;
    // The form shows the current element's counts again after a store.
    std::function<void()> m_fnGespeichert;
    // A value entered into a lesson's combined view: the form switches to
    // the lesson's own view (and refills the grid).
    std::function<void()> m_fnEigeneAnsicht;
    // The current row moved to another day (the detail pane follows).
    std::function<void(int)> m_fnTagGewechselt;
    // A pen was armed or disarmed (the toolbar shows the armed pen checked).
    std::function<void()> m_fnPenGewechselt;
    // A frame layout hint (0x40: the window is remembered as open).
    std::function<void(std::uint32_t)> m_fnLayoutHint;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void WriteZellen();
    bool DarfAendern() const;
    void NachAenderung();
    void OnVorBearbeiten(int zeile, int spalte, bool& abbrechen);
    void OnVorZellwechsel(int zeile, int spalte, bool& abbrechen);
    void OnPruefeBearbeitung(int zeile, int spalte, bool& abbrechen);
    void OnNachBearbeiten(int zeile, int spalte);
    void OnTasteHoch(short& taste, short shift);
    void OnZellwechsel(int alteZeile, int neueZeile);
    void EigeneAnsicht();
    void LadeFarben();

    CMaske& m_Maske;
    CVSFlexGrid* m_pGrid = nullptr;
    CZwRaster m_Raster;
    CZwZellen m_Zellen;
    std::array<bool, 7> m_Pen{};
    std::array<std::uint32_t, 7> m_Farbe{};  // weights -3 .. +3
    CHDoc* m_pDoc = nullptr;
    bool m_bFuellen = false;
    bool m_bAlleElemente = false;
    bool m_bOhneRaeume = false;
    int m_nAktZeile = 0;
    std::uint32_t m_nAuswahlFarbe = 0;
};
