#pragma once
// The two panes of the exam conflicts window: CKlausurResultsView lists the
// lessons that take place while some of their students write an exam (one
// row per lesson, day and period, nine movable columns kept in the views
// file's section "Klausurkonflikte", handled rows red), CKlausurResultsDetails
// the students of the current row with the exam each of them writes. The
// rows themselves are computed by CKlausurKonfliktTabelle.

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "exams/klausur_konflikttabelle.h"
#include "report/ui/reportview.h"

class CKlausurKonflikt;
class CKlausurListe;
class CVSFlexGridEx;
class QMenu;
class QPoint;

// Prints or previews exam list `liste` through a report view of its own;
// the print choice is shown first unless printing comes from the preview.
void KlausurListeDrucken(QWidget* eltern, int liste, bool vorschau, bool ausVorschau);

// The movable columns of the exam lists: a grid column narrower than 16
// twips counts as hidden; switching shows a hidden one (fitted when too
// narrow) or hides a shown one; the widths of the logical columns (0 for a
// hidden one) follow the grid.
[[nodiscard]] bool KlausurSpalteSichtbar(const CVSFlexGridEx& grid, int gitterSpalte);
void KlausurSpalteUmschalten(CVSFlexGridEx& grid, int gitterSpalte);
void KlausurBreitenMerken(const CVSFlexGridEx& grid, std::span<const int> spalten, std::span<int> breiten);

// Message 0x8009 with wParam 0: a conflict entry (lParam) for the student pane.
inline constexpr std::uint32_t kKlausurNachricht = 0x8009;

class CKlausurResultsDetails : public CReportView {
    Q_OBJECT
public:
    explicit CKlausurResultsDetails(QWidget* parent = nullptr);

    // The grid set up and the entry sent before shown.
    void OnInitialUpdate();
    // The entry's students with their exam; null leaves the heading only.
    void ZeigeKonflikt(const CKlausurKonflikt* konflikt);
    [[nodiscard]] const CKlausurKonflikt* GetKonflikt() const { return m_pKonflikt; }
    [[nodiscard]] CVSFlexGridEx& GetGrid() const { return *m_pGrid; }
    // A click on a student row makes the student the current element.
    void StudentGeklickt(int zeile);

    void FilePrint() override;
    void FilePrintPreview() override;

protected:
    bool event(QEvent* ereignis) override;

private:
    CVSFlexGridEx* m_pGrid = nullptr;  // owned by the widget tree
    const CKlausurKonflikt* m_pKonflikt = nullptr;
    bool m_bInit = false;
};

class CKlausurResultsView : public CReportView {
    Q_OBJECT
public:
    static constexpr int kSpalten = CKlausurKonfliktTabelle::kSpalten;
    static constexpr int kAktualisieren = 16213;
    static constexpr int kEntfaelle = 34074;
    static constexpr int kSpalteErste = 34080;   // 34080-34088 show or hide a column
    static constexpr int kSpalteBereichEnde = 34095;
    static constexpr int kHilfe = 0x20000 + 4140;
    static constexpr std::uint32_t kRot = 255;

    CKlausurResultsView(CKlausurListe& liste, CKlausurResultsDetails& details, QWidget* parent = nullptr);
    // The column widths and their order go into the views file.
    ~CKlausurResultsView() override;

    // Grid, headings, stored widths; the rows for the exams chosen now.
    void OnInitialUpdate();
    // Recomputes the rows for the chosen exams (command 16213).
    void Aktualisieren();
    // Takes the conflict mode and the chosen exams anew (the window was
    // opened again) and recomputes.
    void Uebernehmen();
    // The rows are dropped: the data they point into are going.
    void Leeren();
    // Cancellations for the selected rows not handled yet (command 34074).
    void EntfaelleErzeugen();
    [[nodiscard]] bool EntfaelleMoeglich() const;
    // Shows a hidden logical column (fitting it when too narrow) or hides a
    // shown one.
    void SpalteUmschalten(int spalte);
    [[nodiscard]] bool SpalteSichtbar(int spalte) const;
    // The heading popup with the nine headings; the chosen command or 0.
    int SpaltenMenue(const QPoint& punkt);
    // How the popup is run; tests answer without a menu.
    void SetMenueAusfuehrung(std::function<int(QMenu&, const QPoint&)> fn) { m_fnMenue = std::move(fn); }

    [[nodiscard]] const CKlausurKonfliktTabelle& GetTabelle() const { return m_Tabelle; }
    [[nodiscard]] CVSFlexGridEx& GetGrid() const { return *m_pGrid; }
    // The grid column of a logical column.
    [[nodiscard]] int GS(int spalte) const { return m_aSpalten[static_cast<std::size_t>(spalte)]; }
    // The logical column of a grid column.
    [[nodiscard]] int LS(int gitterSpalte) const;
    // The entry of a grid row (from 1); null for the heading or beyond.
    [[nodiscard]] const CKlausurKonflikt* KonfliktBei(int zeile) const;

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    void FilePrint() override;
    void FilePrintPreview() override;

private:
    void Fuellen();
    void ZeileGewechselt(int zeile);
    void BreitenMerken();

    CKlausurListe& m_Liste;
    CKlausurResultsDetails& m_Details;
    CKlausurKonfliktTabelle m_Tabelle;
    CVSFlexGridEx* m_pGrid = nullptr;  // owned by the widget tree
    std::array<int, kSpalten> m_aSpalten{};  // grid column of each logical column
    std::array<int, kSpalten> m_aBreiten{};  // twips of each logical column
    std::function<int(QMenu&, const QPoint&)> m_fnMenue;
    int m_nZeile = -1;  // the row whose entry the student pane shows
    bool m_bFuellt = false;
};
