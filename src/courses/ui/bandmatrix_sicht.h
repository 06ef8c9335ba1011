#pragma once
// The course band matrix window's two panes: CKursKopplungView, the form
// strip (grade, class, "Nur offene WSt", the labels of the current cell)
// over the matrix of courses against bands, with the band commands, keys
// and double click; CKursKopplungKollView, the lower pane with the
// collisions the current course would cause in the current band.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "base/standardbefehle.h"
#include "courses/bandmatrix_kern.h"
#include "courses/kurs_kollisionen.h"
#include "document/hdocansicht.h"

class CElementFilterCombo;
class CHDoc;
class CKursKopplungFenster;
class CStudent;
class CVSFlexGrid;
class QCheckBox;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

class CKursKopplungKollView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4063;
    static constexpr int kGridId = 16263;

    explicit CKursKopplungKollView(QWidget* parent = nullptr);
    // The collision records; null empties the pane.
    void ZeigeKollisionen(const CKursKollisionen* kollisionen);
    // The students with (inhalt 1) or without (2) a course in the band.
    void ZeigeStudenten(int inhalt, const std::vector<CStudent*>& studenten);
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }

private:
    CVSFlexGrid* m_pGrid;
};

class CReportView;
struct CMatrixAbbild;

class CKursKopplungView final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4058;
    static constexpr int kGridId = 16235;
    static constexpr int kKopfZeilen = 5;
    static constexpr int kFesteSpalten = 8;
    static constexpr int kRecht = 250;  // "Kurswahlen"
    static constexpr int kHilfe = 0x20FDA;
    // Commands.
    static constexpr int kHinzu = 34037;
    static constexpr int kEntfernen = 34038;
    static constexpr int kNeu = 34039;
    static constexpr int kLoeschen = 34040;
    static constexpr int kFixieren = 34041;
    static constexpr int kZusammenfassen = 34042;
    static constexpr int kKollisionen = 34043;
    static constexpr int kNeuanzeige = 34064;
    static constexpr int kEinstellungen = 34045;
    static constexpr int kKopfAendern = 34044;
    static constexpr int kSpalteZeigen = 34081;  // 34081-34087: the fixed columns 1-7
    static constexpr int kKopfZeileZeigen = 34096;  // 34096-34100: the heading rows 0-4
    static constexpr int kTeilen = 34075;
    static constexpr int kInKopplung = 34108;
    static constexpr int kNachJahrgang = 34121;
    static constexpr int kFormKnopf = 16373;
    static constexpr int kDrucken = befehl::kDrucken;
    static constexpr int kVorschau = befehl::kSeitenansicht;
    // The fixed columns' default width and the least width of the course column (twips).
    static constexpr int kStandardBreite = 500;
    static constexpr int kKursMindestBreite = 250;
    static constexpr std::uint32_t kRandFarbe = 0xFF0000;  // the current row's and column's border
    // Hints.
    static constexpr std::uint32_t kHintUnt = 0x1;
    static constexpr std::uint32_t kHintBand = 0x100;
    static constexpr std::uint32_t kHintWahlen = 0x2000;
    static constexpr std::uint32_t kHintKurse = 0x20000;
    static constexpr std::uint32_t kHintBaender = 0x40000;

    CKursKopplungView(CKursKopplungFenster& fenster, QWidget* parent = nullptr);
    ~CKursKopplungView() override;
    CKursKopplungView(const CKursKopplungView&) = delete;
    CKursKopplungView& operator=(const CKursKopplungView&) = delete;

    void SetDokument(CHDoc* doc);
    void SetUnten(CKursKopplungKollView* unten) { m_pUnten = unten; }
    // The guard of every edit (no optimisation running); none: allowed.
    void SetBefehlsPruefung(std::function<bool()> pruefung) { m_fnErlaubt = std::move(pruefung); }
    // The frame's handling of the layout hints, run after every hint.
    void SetLayoutHinweis(std::function<void(std::uint32_t)> hinweis) { m_fnLayoutHinweis = std::move(hinweis); }

    // Combos filled, courses and bands loaded, the grid filled.
    void OnInitialUpdate();
    // Courses and bands anew, the grid filled, the detail of the cell.
    void Aktualisieren();
    void FillGrid();
    // The form labels and the lower pane for a course row and band column
    // of the grid; -1: none.
    void UpdateDetail(int zeile, int spalte);
    bool Befehl(int id);
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const;
    // The print dialog, then the chosen list printed or previewed.
    void Drucken(bool vorschau);
    // The grid's texts, widths and hidden rows as shown.
    [[nodiscard]] CMatrixAbbild Abbild() const;
    // The context menu of the grid cell (course rows and band columns, band
    // headings, fixed columns); null where none. The cell is remembered
    // for 34044.
    [[nodiscard]] std::unique_ptr<QMenu> Kontextmenue(int zeile, int spalte);
    // The edit of the remembered band heading cell (row 1 the name, row 2
    // the weekly periods) with the text; true when taken.
    bool KopfAendern(const std::string& text);
    // A click on a heading cell: column 0 of heading rows 1-4 sorts the
    // course rows by the current column, ascending and descending in turn.
    void KopfKlick(int zeile, int spalte);
    // A key of the grid (Windows key code); true when handled.
    bool Taste(int taste, bool strg);
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    // The window is closed by the user: a band left without periods gets
    // two. Runs before the view is destroyed; destroying it changes nothing.
    void FensterSchliesst();

    [[nodiscard]] CBandMatrix& Matrix() { return m_Matrix; }
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QCheckBox* NurOffene() const { return m_pNurOffene; }
    [[nodiscard]] QLabel* Label(int id) const;
    // The grid column of fixed column 0-7 (course, lesson, periods, open
    // periods, teacher, classes, grade, students).
    [[nodiscard]] int Spalte(int fest) const { return m_aPosition[static_cast<std::size_t>(fest)]; }
    [[nodiscard]] int BandBreite() const { return m_nBandBreite; }
    // The form strip over the grid: shown or hidden (button 16373).
    void ZeigeForm(bool zeigen);
    [[nodiscard]] bool FormGezeigt() const { return m_bFormZeigen; }
    [[nodiscard]] QToolButton* FormKnopf() const { return m_pFormKnopf; }

private:
    [[nodiscard]] bool Erlaubt() const;
    [[nodiscard]] bool HatRecht() const;
    // The course of a grid row (its row data: the rows may be sorted).
    [[nodiscard]] int KursIndex(int zeile) const;
    // The remembered sort again (after a fill).
    void SortierungAnwenden();
    [[nodiscard]] int BandIndex(int spalte) const { return spalte - kFesteSpalten; }
    // The band action on the grid cell (as the matrix's BandAktion).
    int Aktion(int zeile, int spalte, int aktion, int flags);
    // Every cell of the selection, the last one without the series flag.
    void AuswahlAktion(int aktion);
    void ZeigeKollisionszahlen();
    // The band columns of the selection, as band indexes.
    [[nodiscard]] std::vector<int> AuswahlBaender() const;
    void Bandteilung();
    // The selected bands into coupled lessons, framed as database action 38.
    void BandInKopplung();
    void NachAenderung();
    void JahrgangGewaehlt();
    void KlasseGewaehlt();
    // A column was dragged: fixed columns renumber the stored positions,
    // band columns reorder the model's bands.
    void SpalteVerschoben(int spalte, int position);
    // A column was resized by the user.
    void SpaltenBreiteGeaendert(int spalte);
    // The cursor moved: the detail, the current lesson and band.
    void ZelleGewechselt(int zeile, int spalte);
    // Stores the column layout, the heading rows and the view settings.
    void EinstellungenSchreiben();
    // The text of a form label; a missing label is passed over.
    void LabelText(int id, const QString& text) const;
    // The thin red border around the current course row and band column:
    // drawn for the remembered cell, or taken away.
    void Raender(bool zeigen);

    CKursKopplungFenster& m_rFenster;
    CBandMatrix m_Matrix;
    CKursKollisionen m_Kollisionen;
    CHDoc* m_pDoc = nullptr;
    CKursKopplungKollView* m_pUnten = nullptr;
    std::function<bool()> m_fnErlaubt;
    std::function<void(std::uint32_t)> m_fnLayoutHinweis;
    CVSFlexGrid* m_pGrid;
    CElementFilterCombo* m_pJahrgang;
    CElementFilterCombo* m_pKlasse;
    QCheckBox* m_pNurOffene;
    QWidget* m_pForm;            // the form controls hidden with the form strip
    QToolButton* m_pFormKnopf;
    std::array<int, kFesteSpalten> m_aPosition{};  // grid column of each fixed column
    std::array<int, kFesteSpalten> m_aBreite{};    // their stored widths
    int m_nBandBreite = 0;  // "BandColWidth": below 16 the band columns fit their contents
    bool m_bFormZeigen = true;
    int m_nDetail = 0;  // "DetailContents": 0 collisions, 1 students with a course in the band, 2 without
    int m_nSortSpalte = -1;
    int m_nSortCode = 0;  // 0 none, 7 ascending, 8 descending (text)
    int m_nMenueZeile = -1;
    int m_nRandZeile = -1;   // the course row with the border; -1 none
    int m_nRandSpalte = -1;  // the band column with the border; -1 none
    int m_nMenueSpalte = -1;
    bool m_bFuellen = false;
    bool m_bImUpdate = false;
    bool m_bInitialisiert = false;
    CReportView* m_pDruck = nullptr;  // hidden child that runs the prints; made on the first print
};
