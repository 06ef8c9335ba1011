#pragma once
// CUMatrixGridView: the middle pane of the lesson matrix window. It draws
// the school's lesson matrix (CUMatrix) in a grid: the row headings in
// column 0, the column headings in row 0, the optional sum column and sum
// row, and in each cell the quantity and the element of one of its lessons.
// Moving through the cells tells the form and detail panes; typing
// "quantity/element" changes the cell's lesson or adds one, emptying a cell
// deletes its lesson after a question; the row, column and cell filters
// narrow the display. Its commands delete the lessons of marked cells,
// split, couple and staff the current lesson, copy the matrix to the
// clipboard and print it. The pane keeps the matrix's named settings and
// its column layout in the views settings.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QWidget>

#include "base/standardbefehle.h"
#include "document/hdocansicht.h"
#include "grid/einstellungsbesitzer.h"
#include "grid/gridberichtquelle.h"
#include "input/umatrixindexliste.h"

class CBericht;
class CElementPtrListe;
class CGridEinstellungen;
class CReportView;
class CUMatrixBericht;
class CHDoc;
class CLeVorschlagDlg;
class CUMatrixDetailView;
class CUMatrixEinstDlg;
class CUMatrixFormView;
class CUnt;
class CVSFlexGridEx;
class QComboBox;
class QDialog;
class QMdiSubWindow;

class CUMatrixGridView final : public QWidget,
                               public IHDocAnsicht,
                               public IEinstellungsBesitzer,
                               public IGridBerichtQuelle {
    Q_OBJECT
    // The form pane sets the current cell without its handling; the form
    // and detail panes let an open teacher proposal follow the lesson and
    // teacher they choose.
    friend class CUMatrixFormView;
    friend class CUMatrixDetailView;

public:
    static constexpr std::uint32_t kHintAktUnt = 0x1;
    static constexpr std::uint32_t kHintNeu = 0x81;
    static constexpr int kHilfeKontext = 163081;
    static constexpr int kStandardBreite = 640;  // twips
    static constexpr std::uint32_t kGitterFarbe = 0xC0C0C0;
    static constexpr std::uint32_t kMarkierFarbe = 0xFF0000;
    // Commands whose enable rules the pane gives.
    static constexpr int kEinstellungenBefehl = 32042;
    static constexpr int kAnsichtBefehl = 35162;
    static constexpr int kSpeichernUnterBefehl = 35307;
    static constexpr int kLoeschenBefehl = 32068;
    static constexpr int kRestoreBefehl = 35002;
    static constexpr int kVergleichBefehl = 35012;
    static constexpr int kDruckBefehl = befehl::kDrucken;
    static constexpr int kVorschauBefehl = befehl::kSeitenansicht;
    static constexpr short kEntfTaste = 46;

    explicit CUMatrixGridView(CHDoc* doc = nullptr, QWidget* parent = nullptr);
    ~CUMatrixGridView() override;
    CUMatrixGridView(const CUMatrixGridView&) = delete;
    CUMatrixGridView& operator=(const CUMatrixGridView&) = delete;

    void SetPanes(CUMatrixFormView* form, CUMatrixDetailView* detail);
    // The frame's title and settings combo box.
    void SetTitelZiel(std::function<void(const std::string&)> titel) { m_fnTitel = std::move(titel); }
    void SetEinstellungenCombo(QComboBox* combo) { m_pCombo = combo; }
    void SetLayoutHinweis(std::function<void(std::uint32_t)> hinweis) { m_fnLayoutHinweis = std::move(hinweis); }

    void OnInitialUpdate();

    // ---- the matrix in the grid ----
    [[nodiscard]] int GetZeile() const;
    [[nodiscard]] int GetSpalte() const;
    // The lesson of the current cell at the form pane's chosen position.
    [[nodiscard]] CUnt* GetAktUnt();
    void Refresh();
    void BuildGrid(bool filter);
    void FillKoepfe(bool zeilen);
    void FillZellen();
    std::string SetZellText(int gridZeile, int gridSpalte, int zeile, int spalte, int position);
    // The same from the partner's cell, never coloured.
    std::string SetZellTextVgl(int gridZeile, int gridSpalte, int zeile, int spalte, int position);
    // ---- comparison with a second instance (umatrixgrid_vergleich.cpp) ----
    // The own and the partner lines one under the other, differences in
    // the own and the partner colour; lines without differences hidden on
    // request.
    void VergleichFuellen();
    void SetVergleichFarbe(int gridZeile, int gridSpalte, std::uint32_t farbe);
    void ResetVergleichFarbe(int gridZeile, int gridSpalte);
    // Own and partner column sums that differ take their colours.
    void MarkVglSummen();
    void SetZellFarben(int gridZeile, int gridSpalte, int zeile, int spalte, int position);
    // Mode 0: the row filter, 1: the column filter, 2: empty lines; the flag
    // switches the hiding on.
    void FilterLeere(int modus, bool flag);
    void ResetGridFarben();
    void ClearZellen();
    void SetGitterLinien();
    // Frames every cell of a lesson that spans several lines or classes.
    void MarkUnt(const CUnt* unt);
    void FillZeilenSummen();
    void FillSpaltenSummen();

    // ---- events ----
    void OnEnterCell();
    void OnStartEdit(int zeile, int spalte);
    void OnValidateEdit(int zeile, int spalte, bool& abbrechen);
    void OnAfterEdit(int zeile, int spalte);
    void OnColWidth(int spalte);
    // A drop on the grid cell: an element of the cell kind from the
    // program's drag is entered as typed; a cell dragged inside the grid
    // adds a lesson of its element at the target (nothing on the start
    // cell or outside the data area).
    void OnDragDrop(int zeile, int spalte);
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    void OnActivateView();

    // ---- commands ----
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const;
    bool BefehlAusfuehren(int id);
    // Command 32042: the matrix settings dialog; after OK with changed
    // options the matrix is built again.
    void OnEinstellungen();
    // Command 35162: the view settings dialog of the named settings.
    void OnEinstellungenDlg();
    // Command 35307: saves under a name asked for (an existing name, case
    // ignored as the settings keys are, is overwritten).
    void OnEinstellungenSpeichern();
    // ---- commands of the lessons (umatrixgrid_befehle.cpp) ----
    // Command 32068 and the Delete key: the lessons of the marked cells
    // after question 61040, or the current lesson of a single cell; nothing
    // goes when the user may not delete every one of them.
    void OnLoeschen();
    // Command 35002: the matrix built and shown anew.
    void OnRestore();
    // Command 32041: the current lesson split into one lesson per coupling
    // line and class.
    void OnEntkoppeln();
    // Command 35009: the decoupling dialog chooses the lines split off;
    // with Ctrl, for a lesson of one line or after "Alle Entkoppeln" as
    // 32041.
    void OnEntkoppelnErweitert(bool strg);
    // Command 32040: the coupling dialog for the current lesson.
    void OnKoppeln();
    // Command 32039: the teacher proposal for the teacher of the current
    // cell (cells showing teachers only).
    void OnLehrerVorschlag();
    // Command 32046: the previous-year teachers into the open lessons of
    // the marked classes; a line that is not a class ends the walk.
    void OnVorjahresLehrer();
    // Command befehl::kKopieren: the marked rows and columns (all of them where only
    // one is marked) as text to the clipboard; shown sums are computed
    // over the copied range first.
    void OnEditCopy();
    void CopyZeilenSummen();
    void CopySpaltenSummen();
    // The grid range of the last copy: first row, first column, last row,
    // last column.
    [[nodiscard]] const std::array<int, 4>& GetKopierBereich() const { return m_aKopierBereich; }

    // ---- print (umatrixgrid_druck.cpp) ----
    // Commands befehl::kDrucken and befehl::kSeitenansicht: the print dialog with the elements of the
    // marked rows and columns (all with one cell marked), then the report.
    // Columns per page below 1 are stored as 10, a negative column width
    // as 0; the dialog always offers 9999 columns per page.
    bool PrepareDruck();
    void Drucken(bool vorschau);
    // Empties both print lists (the kinds of the matrix changed).
    void ClearDruckListen();
    [[nodiscard]] const CElementPtrListe& DruckZeilen() const { return *m_pDruckZeilen; }
    [[nodiscard]] const CElementPtrListe& DruckSpalten() const { return *m_pDruckSpalten; }
    // The grid range of the last print: first row, first column, last row,
    // last column.
    [[nodiscard]] const std::array<int, 4>& GetDruckBereich() const { return m_aDruckBereich; }
    [[nodiscard]] const CGridKern& BerichtGrid() const override;
    [[nodiscard]] std::string BerichtTitel() const override;
    [[nodiscard]] int BerichtFesteSpalten() const override;
    [[nodiscard]] const CSchrift* BerichtFormat(int /*spalte*/) const override { return nullptr; }
    // Takes the report instead of the printer (tests).
    std::function<void(CBericht&, bool)> m_fnBerichtAusgabe;

    // Runs the pane's modal dialogs (exec unless a test replaces it).
    std::function<int(QDialog&)> m_fnDialog;

    // ---- named settings and layout ----
    void SaveOptionen();
    void LoadOptionen();
    void DeleteOptionen();
    void LoadLayout();
    void SaveLayout() const;
    void FillEinstellungenCombo();
    void SelectSetting(int nummer, std::string_view name) override;
    void SaveSetting(std::string_view name, int nummer) override;
    void SaveSettingAs(std::string_view name) override;
    void DeleteSetting(std::string_view name, int nummer, std::string_view naechsterName, int naechsteNr) override;
    // The combo's choice.
    void OnEinstellungWahl(int index);

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] CGridEinstellungen& Speicher() const { return *m_pSpeicher; }
    [[nodiscard]] CUMatrixEinstDlg* EinstellungenDialog() const { return m_pEinstDlg.get(); }
    [[nodiscard]] int GetZeilenHoehe() const { return m_nZeilenHoehe; }
    [[nodiscard]] int GetDatenBreite() const { return m_nDatenBreite; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Verbinden();
    std::string ZellTextSchreiben(int gridZeile, int gridSpalte, int zeile, int spalte, int position, bool partner);
    void SetAktuell(int zeile, int spalte);
    // Hides the lines the form pane's element selections leave out.
    void AuswahlAnwenden();
    void SummenFuellen(bool zeilen);
    // The sums over the cells that `zaehlt` (data row, data column) lets
    // count, into the grid and the header entries.
    void SummenFuellen(bool zeilen, const std::function<bool(int, int)>& zaehlt);
    void SummenImBereich(bool zeilen);
    // Refresh and tell the other views after a split that made `zeigen`.
    void NachEntkoppeln(CUnt* zeigen);
    void AlleSpeichern();
    void Titel(const std::string& text) const;
    [[nodiscard]] bool IstZeileSichtbar(int gridZeile) const;
    [[nodiscard]] bool IstSpalteSichtbar(int gridSpalte) const;
    // The window the pane stands in; null outside one.
    [[nodiscard]] QMdiSubWindow* FensterRahmen() const;
    // An open teacher proposal takes the lesson and teacher of the cell.
    void VorschlagNachfuehren(int zeile, int spalte, int position, CUnt* unt);
    // The teacher proposal open in the pane's window; null when none.
    [[nodiscard]] CLeVorschlagDlg* LehrerVorschlag() const;

    CHDoc* m_pDoc = nullptr;
    CVSFlexGridEx* m_pGrid = nullptr;  // child widget
    CUMatrixFormView* m_pForm = nullptr;
    CUMatrixDetailView* m_pDetail = nullptr;
    QComboBox* m_pCombo = nullptr;
    std::unique_ptr<CUMatrixEinstDlg> m_pEinstDlg;
    std::unique_ptr<CGridEinstellungen> m_pSpeicher;
    std::function<void(const std::string&)> m_fnTitel;
    std::function<void(std::uint32_t)> m_fnLayoutHinweis;
    std::string m_strVorher;  // the cell text when the edit started
    bool m_bLeereAus = false;
    int m_nAktSpalte = 0;
    CUMatrixIndexListe m_VerstecktZeilen;  // comparison: rows and columns without differences
    CUMatrixIndexListe m_VerstecktSpalten;
    std::array<int, 4> m_aKopierBereich{};  // grid range of the last copy
    std::array<int, 4> m_aDruckBereich{};   // grid range of the last print
    std::unique_ptr<CElementPtrListe> m_pDruckZeilen;  // elements chosen for printing
    std::unique_ptr<CElementPtrListe> m_pDruckSpalten;
    std::unique_ptr<CUMatrixBericht> m_pBericht;  // prepared, not yet printed
    std::string m_strDruckTitel;
    CReportView* m_pDruck = nullptr;  // hidden child that runs the prints
    int m_nZiehZeile = -1;  // grid cell where a drag inside the grid started
    int m_nZiehSpalte = -1;
    int m_nAktZeile = 0;
    bool m_bBeschaeftigt = false;
    bool m_bEingerichtet = false;  // the initial update is done
    std::array<int, 3> m_aReihenfolge{0, 1, 2};
    std::array<int, 2> m_aKopfBreite{kStandardBreite, kStandardBreite};
    int m_nDatenBreite = kStandardBreite;
    int m_nZeilenHoehe = -1;
    int m_bEditRecht = 1;
};
