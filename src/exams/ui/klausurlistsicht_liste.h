#pragma once
// The exam list of the exam planning window: the exams that pass the
// window's class or grade filter and the date range (or the whole school
// year), one row each and an empty last row for a new exam. Ten movable
// and hideable columns kept in the views file's section "Klausurplanung",
// with the date range ("DateFlag", "Date"). Moving to another row asks to
// store the edited exam first; the row's exam becomes the current one.

#include <array>
#include <functional>
#include <optional>

#include "base/standardbefehle.h"
#include "exams/klausurplan_kern.h"
#include "report/ui/reportview.h"

class CDatumEdit;
class CKlausur;
class CKlausurListe;
class CVSFlexGridEx;
class QMenu;
class QPoint;
class QToolButton;

class CKlausurListeView : public CReportView {
    Q_OBJECT
public:
    static constexpr int kSpalten = kKlausurSpalten;
    static constexpr int kSpalteErste = 34080;  // 34080-34089 show or hide a column
    static constexpr int kKopieren = befehl::kKopieren;
    static constexpr std::uint32_t kHintNeu = 0x80000001;
    static constexpr std::uint32_t kHintGeaendert = 0x80000002;

    explicit CKlausurListeView(CKlausurListe& liste, QWidget* parent = nullptr);
    // Column layout and date range go into the views file.
    ~CKlausurListeView() override;

    // Pickers, grid, stored widths, the rows; the first row's exam current.
    void OnInitialUpdate();
    // Hint 0x80000001: refilled, the empty row current; 0x80000002: refilled.
    void OnUpdate(std::uint32_t hint);
    // The rows afresh; the current exam's row selected.
    void Fuellen();
    // The first data row (or the empty one) becomes the current exam.
    void ErsteZeileAktuell();
    // The working copy's texts in the current exam's row.
    void ZeileZeigen(const CKlausur& kopie);
    // The selected rows' exams become the chosen exams.
    void SammleAuswahl();
    // The row's exam becomes current after the save question; false when
    // the move is refused.
    bool ZeileWaehlen(int zeile);

    void GanzesJahrUmschalten();
    void VonGeaendert();
    void BisGeaendert();
    void SpalteUmschalten(int spalte);
    [[nodiscard]] bool SpalteSichtbar(int spalte) const;
    int SpaltenMenue(const QPoint& punkt);
    void SetMenueAusfuehrung(std::function<int(QMenu&, const QPoint&)> fn) { m_fnMenue = std::move(fn); }
    // Called when another exam became current: the frame lets an open
    // conflicts window recompute.
    void SetAuswahlGewechselt(std::function<void()> fn) { m_fnAuswahlGewechselt = std::move(fn); }
    // The selected rows with the heading as tab-separated text.
    [[nodiscard]] std::string KopierText() const;

    [[nodiscard]] CVSFlexGridEx& GetGrid() const { return *m_pGrid; }
    [[nodiscard]] CDatumEdit& GetVon() const { return *m_pVon; }
    [[nodiscard]] CDatumEdit& GetBis() const { return *m_pBis; }
    [[nodiscard]] const CKlausurZeitraum& GetZeitraum() const { return m_Zeitraum; }
    [[nodiscard]] int GS(int spalte) const { return m_aSpalten[static_cast<std::size_t>(spalte)]; }
    // The row of an exam; -1 when not shown.
    [[nodiscard]] int ZeileVon(const CKlausur* klausur) const;
    [[nodiscard]] CKlausur* KlausurBei(int zeile) const;

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    void FilePrint() override;
    void FilePrintPreview() override;

private:
    void ZeileSchreiben(int zeile, const CKlausur& klausur);
    void PickerSetzen();
    void ZeitraumUebergeben();
    void BreitenMerken();

    CKlausurListe& m_Liste;
    CKlausurZeitraum m_Zeitraum;
    CVSFlexGridEx* m_pGrid = nullptr;  // owned by the widget tree
    CDatumEdit* m_pVon = nullptr;
    CDatumEdit* m_pBis = nullptr;
    QToolButton* m_pJahr = nullptr;
    std::array<int, kSpalten> m_aSpalten{};
    std::array<int, kSpalten> m_aBreiten{};
    std::function<int(QMenu&, const QPoint&)> m_fnMenue;
    std::function<void()> m_fnAuswahlGewechselt;
    bool m_bFuellt = false;
};
