#pragma once
// The two panes of the year-period planning window. CPerFinLDlg is the
// lesson table: one row per planning row with its total, limits or block
// sizes, group letter and hours per period; typed texts go to every
// selected cell the rules of CPerFinTabelle allow, and the row commands
// fix, block, clear, take out of the planning or join the marked rows.
// CPerFinRDlg is the element table: the load of every class, teacher, room
// or student per period against its even share; selecting elements marks,
// shows only or hides their lessons on the left. Both are views of the
// document: the current lesson (hint 1) and the current element (hint 4)
// follow their current rows and the other way round; both print their grid
// and show the period's name over the period cells.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "base/befehlsziel.h"
#include "base/standardbefehle.h"
#include "calendar/perfintabelle.h"
#include "document/hdocansicht.h"

class CAuswahlZeile;
class CElement;
class CElementArtCombo;
class CElementPtrListe;
class CFensterPerFin;
class CHDoc;
class CPerFinRDlg;
class CPerFinZeile;
class CVSFlexGridEx;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;

// What both panes share: the document they follow, the frame's layout hint,
// the menu shown at a point (the chosen command or 0) and the print of a
// grid under its document name.
class CPerFinPane : public IHDocAnsicht {
public:
    using LayoutHinweis = std::function<void(std::uint32_t hint)>;
    using MenueZeigen = std::function<int(QMenu& menue, const QPoint& punkt)>;
    using GridDrucken = std::function<void(CVSFlexGridEx& grid, const std::string& dokument)>;

    static constexpr std::uint32_t kHintLektion = 0x1;
    static constexpr std::uint32_t kHintElement = 0x4;
    static constexpr std::uint32_t kHintNeuAufbau = 0x80000;
    static constexpr int kDrucken = befehl::kDrucken;

    CPerFinPane();
    ~CPerFinPane() override;
    CPerFinPane(const CPerFinPane&) = delete;
    CPerFinPane& operator=(const CPerFinPane&) = delete;

    // Follows the document (null: none any more).
    void SetDokument(CHDoc* doc);
    void SetLayoutHinweis(LayoutHinweis hinweis) { m_fnLayout = std::move(hinweis); }
    void SetMenueZeigen(MenueZeigen zeigen) { m_fnMenue = std::move(zeigen); }
    void SetGridDrucken(GridDrucken drucken) { m_fnDrucken = std::move(drucken); }

protected:
    // The update reaches the other views of the document.
    void AlleAnsichtenAktualisieren(std::uint32_t hint);
    void LayoutHinweisGeben(std::uint32_t hint) const;
    [[nodiscard]] CHDoc* Dokument() const { return m_pDoc; }

    CHDoc* m_pDoc = nullptr;
    LayoutHinweis m_fnLayout;
    MenueZeigen m_fnMenue;
    GridDrucken m_fnDrucken;
};

class CPerFinLDlg final : public QWidget, public IBefehlsZiel, public CPerFinPane {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1078;
    static constexpr int kGridId = 10529;
    static constexpr int kPeriodenId = 10535;
    static constexpr int kAuswahlId = 10482;
    static constexpr int kPeriodenTextId = 10527;
    static constexpr int kErsteZeile = 2;
    // Commands.
    static constexpr int kFixieren = 31033;
    static constexpr int kFixierenS = 31120;
    static constexpr int kSperren = 31035;
    static constexpr int kSperrenS = 31121;
    static constexpr int kLoeschen = 31036;
    static constexpr int kLoeschenS = 31123;
    static constexpr int kAusPlanung = 31078;
    static constexpr int kAufeinander = 31117;
    static constexpr int kFilterLoeschen = 31114;
    static constexpr int kEinstellungen = 31116;
    static constexpr int kOptimieren = 31034;
    static constexpr int kOptimierenS = 31122;
    static constexpr int kSchwerpunktNeu = 31125;
    static constexpr int kSchwerpunktWeg = 31126;
    static constexpr int kFilterErster = 31107;  // 31107 to 31111: subject, class, teacher, room, student
    static constexpr int kFilterLetzter = 31111;
    static constexpr int kFilterRechts = 31115;  // the right view's element kind
    static constexpr int kFilterBild = 5029;
    static constexpr int kAufeinanderBild = 31118;
    static constexpr int kSchwerpunktZeitraum = 31119;
    static constexpr int kSchwerpunktWahl = 31127;
    static constexpr int kHilfeJahr = 0x20436;
    static constexpr int kHilfeSchwerpunkt = 0x2046A;
    // The narrowest column the planner may leave, in twips.
    static constexpr int kMindestBreite = 16;

    // The element choice of the filters: the offered elements, the chosen
    // ones into the list; false for cancel. The element selection dialog
    // unless replaced.
    using ElementWahl = std::function<bool(CElementPtrListe& auswahl, const std::vector<CElement*>& angebot)>;

    explicit CPerFinLDlg(CFensterPerFin& fenster, QWidget* parent = nullptr);
    // The column layout is stored, the database right given up.
    ~CPerFinLDlg() override;

    // The views settings keys of the column layout.
    static constexpr char kReihenfolgeKey[] = "ColOrderL";
    static constexpr char kBreitenKey[] = "ColWidthsL";
    static constexpr int kStandardBreite = 500;

    // Texts and values, the rows rebuilt from the lessons, the grid set up.
    void OnInitialUpdate();
    // Rows and columns anew from the descriptor's rows.
    void GridAufbauen();
    // Every row drawn again.
    void Aktualisieren();
    void SetRechteAnsicht(CPerFinRDlg* rechts) { m_pRechts = rechts; }
    // The planning rows of the visible selected grid rows.
    [[nodiscard]] std::vector<CPerFinZeile*> MarkierteZeilen() const;
    // Applies the text to the selected cells as a typed edit does.
    void TextAnwenden(const std::string& text);

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // Hint 0x80000 rebuilds both panes, hint 1 makes the current lesson's
    // row current; then the frame's layout hint.
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    // The pane became the active one: its help context, the current row
    // followed.
    void Aktiviert();
    // The current row, when a visible data row, is scrolled into view and
    // its lesson becomes the current lesson while the planning window is
    // the active one.
    void ZeileFolgen();
    // The tip over a cell: the period's name over period cells.
    [[nodiscard]] std::string TippText(int zeile, int spalte) const;
    // The menu of the cell under the mouse at the point: the column chooser
    // over heading row 1, else the row commands and the filters.
    void KontextMenue(int zeile, int spalte, const QPoint& punkt);
    // After the planner resized the column.
    void BreiteGeaendert(int spalte);
    [[nodiscard]] int HilfeKontext() const;

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLineEdit* Perioden() const { return m_pPerioden; }
    [[nodiscard]] QCheckBox* Auswahl() const { return m_pAuswahl; }
    [[nodiscard]] CPerFinTabelle& Tabelle() { return m_Tabelle; }
    void SetElementWahl(ElementWahl wahl) { m_fnElementWahl = std::move(wahl); }

private:
    void ZeileZeichnen(int gridZeile);
    void NachBearbeiten(int zeile, int spalte);
    void PeriodenUebernehmen();
    // After a change: redrawn, the right view refreshed.
    void Geaendert(bool beide);
    // The marked periods, or message 10118.
    bool MarkiertePerioden(int& von, int& bis) const;
    // Filters the rows by the chosen elements of the kind.
    void Filtern(char art);
    // Shows or hides info column 0 to 9.
    void SpalteUmschalten(int spalte);
    [[nodiscard]] CPerFinZeile* PlanungsZeile(int gridZeile) const;

    CFensterPerFin& m_Fenster;
    CPerFinTabelle m_Tabelle;
    CPerFinRDlg* m_pRechts = nullptr;
    QLabel* m_pPeriodenText = nullptr;
    QLineEdit* m_pPerioden = nullptr;
    QCheckBox* m_pAuswahl = nullptr;
    CVSFlexGridEx* m_pGrid = nullptr;
    ElementWahl m_fnElementWahl;
    // The info columns' layout: order (carried) and widths in twips.
    std::array<int, CPerFinTabelle::kInfoSpalten> m_anReihenfolge{};
    std::array<int, CPerFinTabelle::kInfoSpalten> m_anBreiten{};
};

class CPerFinRDlg final : public QWidget, public IBefehlsZiel, public CPerFinPane {
    Q_OBJECT
public:
    // The selection of the focus transfer: the rows, the caption and the
    // headings; false for cancel. The selection dialog unless replaced.
    using UebertragWahl = std::function<bool(std::vector<CAuswahlZeile>& zeilen, const std::string& titel,
                                             const std::vector<std::string>& koepfe)>;

    static constexpr int kDialogId = 1079;
    static constexpr int kGridId = 10539;
    static constexpr int kArtId = 10540;
    static constexpr int kKnopfId = 10541;
    static constexpr int kErsteZeile = 2;
    static constexpr int kHilfeJahr = 0x20437;
    static constexpr int kHilfeSchwerpunkt = 0x2046B;

    explicit CPerFinRDlg(CFensterPerFin& fenster, QWidget* parent = nullptr);

    // Button text, the kinds in the combo box, the element rows built.
    void OnInitialUpdate();
    // Grid anew from the descriptor's element rows, then every row drawn.
    void GridAufbauen();
    void Aktualisieren();
    void SetLinkeAnsicht(CPerFinLDlg* links) { m_pLinks = links; }
    [[nodiscard]] char GetArt() const;
    void SetUebertragWahl(UebertragWahl wahl) { m_fnUebertragWahl = std::move(wahl); }
    // The button: forms the periods, or transfers the focus assignments.
    void KnopfGedrueckt();

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // Hint 4 makes the row of the current element of the shown kind
    // current; then the frame's layout hint.
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    void Aktiviert();
    // The current row, when a visible data row, is scrolled into view and
    // its element becomes the current element while the planning window is
    // the active one.
    void ZeileFolgen();
    [[nodiscard]] std::string TippText(int zeile, int spalte) const;
    [[nodiscard]] int HilfeKontext() const;

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] CElementArtCombo* Art() const { return m_pArt; }
    [[nodiscard]] QPushButton* Knopf() const { return m_pKnopf; }

private:
    void AuswahlGeaendert();
    void ArtGewaehlt();

    CFensterPerFin& m_Fenster;
    CPerFinLDlg* m_pLinks = nullptr;
    CElementArtCombo* m_pArt = nullptr;
    QPushButton* m_pKnopf = nullptr;
    CVSFlexGridEx* m_pGrid = nullptr;
    UebertragWahl m_fnUebertragWahl;
};

// The panes of the planning window of the kind, joined; null for another
// pane name.
std::unique_ptr<QWidget> PerFinPane(std::string_view pane, int art);
// Joins the two panes of a planning frame and runs their initial updates.
void PerFinPanesVerbinden(QWidget& rahmen);
// Both panes of the open window of the descriptor redrawn (the right one
// built anew from its element rows).
void PerFinPanesAktualisieren(QWidget& rahmen);
// Both panes follow the document (null: it closes) and give their layout
// hints to the frame.
void PerFinPanesDokument(QWidget& rahmen, CHDoc* doc, const CPerFinPane::LayoutHinweis& hinweis);
// The pane that runs the print: the element table when it holds the focus,
// else the lesson table.
IBefehlsZiel* PerFinDruckPane(QWidget& rahmen);
