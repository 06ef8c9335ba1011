#pragma once
// The three panes of the partial optimisation's window. CTeilOptForm
// (dialog 1086) carries OK and Cancel, the two run buttons, the check box
// for favourable bands, the list of stored solutions and the run's status
// texts; CGridMatrix shows the courses of the sub-area against the bands
// ("X" the course's band, "x" in a collision, "*" fixed, "/" locked) and
// carries the hand edits of the bands; CGridLupe shows the current
// course's students and collisions beside those of the current band.
// STeilOptPanes joins them with the window's descriptor.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "document/hdocansicht.h"
#include "grid/ui/gridbh.h"

class CFensterTeilOpt;
class CHDoc;
class CKurs;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class CGridLupe;
class CGridMatrix;
class CTeilOptForm;
struct CTeilOptLoesung;
struct STeilOptStatus;

struct STeilOptPanes {
    CFensterTeilOpt* fenster = nullptr;
    CTeilOptForm* form = nullptr;
    CGridMatrix* matrix = nullptr;
    CGridLupe* lupe = nullptr;
};

class CTeilOptForm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1086;
    static constexpr int kOptimierungId = 10617;
    static constexpr int kErweitertId = 10618;
    static constexpr int kGuenstigId = 10614;
    static constexpr int kLoesungenId = 10604;
    static constexpr int kAktuellId = 10592;
    static constexpr int kBesteIds[3] = {10596, 10598, 10599};
    static constexpr int kAktuelleIds[3] = {10597, 10600, 10601};
    static constexpr int kDauerId = 10602;
    static constexpr int kKombinationenId = 10603;
    static constexpr int kDiagnoseIds[3] = {10609, 10607, 10770};
    static constexpr int kHilfe = 132084;

    // What the form's buttons ask of the frame.
    struct SAktionen {
        std::function<void()> ok;
        std::function<void()> abbrechen;
        std::function<void(int)> befehl;       // 31038 and 31041
        std::function<void(int)> loesung;      // a slot of the combo was chosen
        std::function<void(std::uint32_t)> layoutHinweis;
    };

    explicit CTeilOptForm(QWidget* parent = nullptr);
    ~CTeilOptForm() override;
    CTeilOptForm(const CTeilOptForm&) = delete;
    CTeilOptForm& operator=(const CTeilOptForm&) = delete;

    void SetPanes(const STeilOptPanes* panes) { m_pPanes = panes; }
    void SetAktionen(SAktionen aktionen) { m_Aktionen = std::move(aktionen); }
    void SetDokument(CHDoc* doc);
    // Texts set, OK disabled, check box and status texts cleared, combo
    // hidden, cancel-pressed flag cleared.
    void OnInitialUpdate();
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // OK is enabled when some course has a band and no run goes on.
    void SetOkFrei(bool frei);
    // During a run the four buttons are disabled.
    void SetLaufend(bool laufend);
    void SetBeste(const CTeilOptLoesung& loesung);
    // With `nummer` "Aktuell" and the solution number; 0 empties it.
    void SetAktuelle(const CTeilOptLoesung& loesung, int nummer);
    void SetStatus(const STeilOptStatus& status, bool diagnose);
    // Fills the combo with every filled slot and shows it.
    void LoesungenAuflisten(const std::vector<CTeilOptLoesung>& loesungen);

    [[nodiscard]] bool AbbrechenGedrueckt() const { return m_bAbbrechen; }
    void SetAbbrechenGedrueckt(bool gedrueckt) { m_bAbbrechen = gedrueckt; }
    [[nodiscard]] bool GuenstigGruen() const;

    [[nodiscard]] QPushButton* Ok() const { return m_pOk; }
    [[nodiscard]] QPushButton* Abbrechen() const { return m_pAbbrechen; }
    [[nodiscard]] QPushButton* Optimierung() const { return m_pOptimierung; }
    [[nodiscard]] QPushButton* Erweitert() const { return m_pErweitert; }
    [[nodiscard]] QCheckBox* Guenstig() const { return m_pGuenstig; }
    [[nodiscard]] QComboBox* Loesungen() const { return m_pLoesungen; }
    [[nodiscard]] QLabel* Label(int id) const;

private:
    void OnOk();
    void OnAbbrechen();
    void LoesungGewaehlt(int index);

    const STeilOptPanes* m_pPanes = nullptr;
    SAktionen m_Aktionen;
    CHDoc* m_pDoc = nullptr;
    QPushButton* m_pOk;
    QPushButton* m_pAbbrechen;
    QPushButton* m_pOptimierung;
    QPushButton* m_pErweitert;
    QCheckBox* m_pGuenstig;
    QComboBox* m_pLoesungen;
    std::vector<int> m_aSlots;  // the slot of each combo entry
    bool m_bAbbrechen = false;
    bool m_bOkFrei = false;
    bool m_bLaufend = false;
};

class CGridMatrix final : public CGridBh {
    Q_OBJECT
public:
    static constexpr int kHilfe = 132085;
    static constexpr int kErsteBandSpalte = 6;
    static constexpr int kStudentenSpalte = 5;
    // Redraw flags.
    static constexpr int kGuenstigZeigen = 0x01;
    static constexpr int kOhneZaehlen = 0x02;

    explicit CGridMatrix(QWidget* parent = nullptr);

    void SetPanes(const STeilOptPanes* panes) { m_pPanes = panes; }
    void InitGrid() override;
    // Refresh: the redraw without flags.
    void FillGrid() override;
    void OnAfterEdit(int zeile, int spalte) override;
    void OnDoubleClick() override;
    void OnCellChanged() override;
    void Redraw(int flags);
    // Printing is the frame's (the matrix with its own page settings).
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // The band commands on the current selection.
    void Hinzufuegen();
    void Entfernen();
    void Fixieren();
    void Sperren();

    // The course of a grid row; null for the heading.
    [[nodiscard]] CKurs* KursDerZeile(int zeile) const;
    // The course of the current row.
    [[nodiscard]] CKurs* AktuellerKurs() const;
    // The band of the current column (0 outside the band columns).
    [[nodiscard]] int AktuellesBand() const;

private:
    [[nodiscard]] std::vector<CKurs*> AusgewaehlteKurse() const;
    void AusgewaehlteBaender(int& von, int& bis) const;
    void GuenstigeBaenderZeigen(int zeile);
    // After an edit: redraw and magnifier.
    void Nachher();

    const STeilOptPanes* m_pPanes = nullptr;
    std::string m_strVorher;  // the current cell's text before an edit
    CKurs* m_pLetzterKurs = nullptr;
    bool m_bEingerichtet = false;
};

class CGridLupe final : public CGridBh {
    Q_OBJECT
public:
    static constexpr int kHilfe = 132086;
    static constexpr int kSpalten = 3;

    explicit CGridLupe(QWidget* parent = nullptr);

    void SetPanes(const STeilOptPanes* panes) { m_pPanes = panes; }
    void InitGrid() override;
    void FillGrid() override;
    // Printing is the frame's (the matrix).
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

private:
    const STeilOptPanes* m_pPanes = nullptr;
    bool m_bEingerichtet = false;
};
