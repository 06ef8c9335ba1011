#pragma once
// CKursStudMatrixView: the course x student matrix ("Kurs-Studenten-Matrix"):
// the form (grade, class, the current course and student, "only students
// with open choices") over the grid of the courses of the grade or class
// against their students, with the cell actions, keys, sorting, filters,
// the fixed rows' and columns' menus and the printout.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "base/standardbefehle.h"
#include "courses/kursstudmatrix_kern.h"
#include "document/hdocansicht.h"

class CElementFilterCombo;
class CHDoc;
class CKursStudMatrixDetailView;
class CKursStudMatrixFenster;
class CReportView;
class CVSFlexGrid;
class QCheckBox;
class QLabel;
class QMenu;
class QToolButton;
struct CKsmDruckAbbild;

class CKursStudMatrixView final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4131;
    static constexpr int kGridId = 16529;
    static constexpr int kJahrgangId = 16526;
    static constexpr int kKlasseId = 16527;
    static constexpr int kNurOffeneId = 16589;
    static constexpr int kFormKnopf = 16528;
    static constexpr int kKopfZeilen = 3;   // number, name, class
    static constexpr int kFesteSpalten = 7;  // subject, lesson, periods, teacher, classes, grade, students
    static constexpr int kNamenZeile = 1;
    static constexpr int kRecht = 250;  // "Kurswahlen"
    // Commands.
    static constexpr int kNeuanzeige = 34063;
    static constexpr int kFilter = 34065;
    static constexpr int kZuordnen = 34066;
    static constexpr int kHerausnehmen = 34067;
    static constexpr int kEinstellungen = 34119;
    static constexpr int kHohlstunden = 34122;
    static constexpr int kSpalteZeigen = 34080;     // 34081-34086: the fixed columns 1-6
    static constexpr int kKopfZeileZeigen = 34096;  // 34096-34098: the fixed rows 0-2
    static constexpr int kDrucken = befehl::kDrucken;
    static constexpr int kVorschau = befehl::kSeitenansicht;
    static constexpr int kStandardBreite = 500;
    static constexpr int kKursMindestBreite = 250;
    // Colours (0x00BBGGRR).
    static constexpr std::uint32_t kZugeordnetFarbe = 0xFF8080;  // RGB 128, 128, 255
    static constexpr std::uint32_t kKonfliktFarbe = 0xC0C0FF;    // RGB 255, 192, 192
    static constexpr std::uint32_t kFestFarbe = 0xDCDCDC;        // RGB 220, 220, 220
    static constexpr std::uint32_t kRandFarbe = 0xFF0000;        // RGB 0, 0, 255
    // Hints.
    static constexpr std::uint32_t kHintUnt = 0x1;
    static constexpr std::uint32_t kHintStudent = 0x4;
    static constexpr std::uint32_t kHintWahlen = 0x2000;
    static constexpr std::uint32_t kHintKurse = 0x20000;
    static constexpr std::uint32_t kHintZuordnung = 0x80000;

    CKursStudMatrixView(CKursStudMatrixFenster& fenster, QWidget* parent = nullptr);
    ~CKursStudMatrixView() override;
    CKursStudMatrixView(const CKursStudMatrixView&) = delete;
    CKursStudMatrixView& operator=(const CKursStudMatrixView&) = delete;

    void SetDokument(CHDoc* doc);
    // The document closes: the view lets go of its courses and students
    // and shows an empty matrix until it goes.
    void DatenLoslassen();
    void SetDetail(CKursStudMatrixDetailView* detail) { m_pDetail = detail; }
    // The frame's handling of the layout hints, run after every hint.
    void SetLayoutHinweis(std::function<void(std::uint32_t)> hinweis) { m_fnLayoutHinweis = std::move(hinweis); }

    // Combos filled, courses and students loaded, the grid filled.
    void OnInitialUpdate();
    // Courses and students anew, the grid filled, the current cell kept.
    void Aktualisieren();
    void FillGrid();
    // The cell action at the grid cell; flag 1: no refill. 0 done or
    // refused, -1 nothing applied.
    int CellAction(int aktion, int zeile, int spalte, int flags);
    bool Befehl(int id);
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const;
    // A key of the grid (Windows key code, shift state 1 shift, 2 control);
    // true when handled.
    bool Taste(int taste, int shift);
    // A click on a cell (column 0 of rows 1 and 2 sorts).
    void Klick(int zeile, int spalte);
    [[nodiscard]] std::unique_ptr<QMenu> Kontextmenue(int zeile, int spalte);
    // The course list was rebuilt (message 0x8005, hint 0x20000): unless a
    // load runs, the courses anew, the grid refilled, the info cleared.
    void KurseNeuGebaut();
    static constexpr std::uint32_t kKurseNachricht = 0x8005;
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    // The print dialog, then the printout printed or previewed.
    void Drucken(bool vorschau);
    // What a printout of the students and courses of the descriptor's
    // lists shows: the visible fixed rows and columns, the chosen students'
    // columns and the chosen courses' rows, all of them.
    [[nodiscard]] CKsmDruckAbbild DruckAbbild() const;

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] const CKursStudMatrixDaten& Daten() const { return m_Daten; }
    [[nodiscard]] CElementFilterCombo& JahrgangCombo() const { return *m_pJahrgang; }
    [[nodiscard]] CElementFilterCombo& KlasseCombo() const { return *m_pKlasse; }
    [[nodiscard]] QCheckBox& NurOffene() const { return *m_pNurOffene; }
    [[nodiscard]] QLabel* Label(int id) const;
    [[nodiscard]] int Spalte(int fest) const { return m_aPosition[static_cast<std::size_t>(fest)]; }
    [[nodiscard]] CKurs* KursDerZeile(int zeile) const;
    [[nodiscard]] CStudent* StudentDerSpalte(int spalte) const;
    [[nodiscard]] bool NeueWahlen() const { return m_bNeueWahlen; }
    [[nodiscard]] bool Senkrecht() const { return m_bSenkrecht; }
    [[nodiscard]] bool FilterAn() const { return m_bFilter; }
    [[nodiscard]] int SortCode() const { return m_nSortCode; }
    void ZeigeForm(bool zeigen);
    [[nodiscard]] bool FormGezeigt() const { return m_bFormZeigen; }
    // Sets the two settings of the dialog and refills.
    void Einstellen(bool neueWahlen, bool senkrecht);

protected:
    // Message 0x8005 (the course list was rebuilt) reloads the courses.
    bool event(QEvent* ereignis) override;

private:
    class CNamenBild;

    void LoadKurse();
    void LoadStudenten();
    void JahrgangGewaehlt();
    void KlasseGewaehlt();
    void InitGrid();
    void ZelleGewechselt(int zeile, int spalte);
    void InfoZeigen(int zeile, int spalte);
    void FilterByKurs(const CKurs* kurs);
    void SortierungAnwenden();
    void Raender(bool zeigen);
    void SpalteVerschoben(int spalte, int position);
    void GroesseGeaendert(int zeile, int spalte);
    // Releases every cell of the rectangle (no refill), then refreshes at
    // the cell `zeile`, `spalte`.
    void Freigeben(int z1, int s1, int z2, int s2, int zeile, int spalte);
    void EinstellungenSchreiben();

    CKursStudMatrixFenster& m_rFenster;
    CKursStudMatrixDaten m_Daten;
    CHDoc* m_pDoc = nullptr;
    CKursStudMatrixDetailView* m_pDetail = nullptr;
    std::function<void(std::uint32_t)> m_fnLayoutHinweis;
    CVSFlexGrid* m_pGrid;
    CElementFilterCombo* m_pJahrgang;
    CElementFilterCombo* m_pKlasse;
    QCheckBox* m_pNurOffene;
    QCheckBox* m_pVerborgen;  // 16638, always hidden
    QWidget* m_pForm;
    QToolButton* m_pFormKnopf;
    CNamenBild* m_pNamenBild = nullptr;  // the vertical names over the heading
    std::array<int, kFesteSpalten> m_aPosition{};
    std::array<int, kFesteSpalten> m_aBreite{};
    std::array<int, kKopfZeilen> m_aHoehe{-1, -1, -1};
    int m_nBandBreite = 0;  // "BandColWidth"
    bool m_bSenkrecht = false;
    bool m_bFormZeigen = true;
    bool m_bFilter = false;
    bool m_bNurOffene = false;
    bool m_bNeueWahlen = false;
    bool m_bFuellen = false;
    bool m_bLaden = false;
    bool m_bImUpdate = false;
    bool m_bInitialisiert = false;
    int m_nSortSpalte = -1;
    int m_nSortCode = 0;
    int m_nRandZeile = -1;
    int m_nRandSpalte = -1;
    CReportView* m_pDruck = nullptr;  // hidden child that runs the prints
};
