#pragma once
// CMaskenGrid: the grid pane of the views overview. It lists the saved views
// of one type - the timetable formats ('Ms'), the lesson masks ('Mu') or the
// masks of another type - one row per view, and lets the planner open,
// create, rename, reorder and delete them and set their flags: standard
// view of its kind, offered in the menu, query, day list. The order of the
// rows is the order of the format list or of the views manager's masks;
// reordering rows reorders those lists. The column layout is kept in the
// views settings ("STP-ANSICHTEN" for formats, "STAMM-ANSICHTEN" for every
// list of masks).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "document/hdocansicht.h"

class CFenster;
class CHDoc;
class CMask0;
class CMaskenForm;
class CStp;
class CVSFlexGrid;
class QDialog;

class CMaskenGrid : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // The logical columns.
    enum Spalte : int { kName, kLangname, kStandard, kImMenu, kArt, kAbfrage, kTagesliste, kSpalten };
    static constexpr int kStandardBreite = 900;
    static constexpr std::uint32_t kGrau = 0xDCDCDC;

    // Takes the list type and the current mask from the views manager and
    // loads the column layout.
    explicit CMaskenGrid(QWidget* parent = nullptr);
    // Saves the column layout; the views manager forgets the panes.
    ~CMaskenGrid() override;
    CMaskenGrid(const CMaskenGrid&) = delete;
    CMaskenGrid& operator=(const CMaskenGrid&) = delete;

    [[nodiscard]] CVSFlexGrid& Gitter() const { return *m_pGitter; }
    void SetForm(CMaskenForm* form) { m_pForm = form; }
    [[nodiscard]] std::uint16_t GetListenTyp() const { return m_nListenTyp; }
    [[nodiscard]] bool IstFormatListe() const;
    [[nodiscard]] bool IstVtrListe() const;
    // The grid column of a logical column; -1 when the list does not show it.
    [[nodiscard]] int GridSpalte(int logisch) const;
    // The view of a row, or null.
    [[nodiscard]] CFenster* ZeilenObjekt(int zeile) const;
    // The row of a view; -1 when not listed.
    [[nodiscard]] int ZeileVon(const CFenster* objekt) const;
    [[nodiscard]] CMask0* GetAktMaske() const;
    [[nodiscard]] CStp* GetAktFormat() const;
    [[nodiscard]] bool IstSortiert() const { return m_bSortiert; }
    [[nodiscard]] int GetSortCode() const { return m_nSortCode; }
    [[nodiscard]] const std::array<int, kSpalten>& GetPositionen() const { return m_aPositionen; }
    [[nodiscard]] const std::array<int, kSpalten>& GetBreiten() const { return m_aBreiten; }

    // Builds the list and fills the grid; row 1 becomes current.
    void OnInitialUpdate();
    // The kind filter fitted to the list, the grid filled, the current item
    // chosen and the form pane updated.
    void Refresh();
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    // The form pane's name field: the listed view of that name becomes
    // current.
    void NameGewaehlt(std::string_view name);

    // ---- Commands ----------------------------------------------------------
    void OnNeu();              // 32021
    void OnAnsichtZeigen();    // 32034, a double click outside column 0
    void OnAnsichtLoeschen();  // 32044
    void OnFelder();           // 32019
    // Command enabling: 32019, 32021 and 32044 need right 254.
    [[nodiscard]] static bool BefehlFrei(int id);

    // ---- Grid events (public for the frame and the tests) ------------------
    void OnEnterCell(int zeile);
    void OnUmbenennen(int zeile);  // a double click on column 0
    void OnStartEdit(int zeile, int spalte);
    void OnValidateEdit(int zeile, int spalte, bool& abbrechen);
    void OnCellEdited(int zeile, int spalte);
    // A click on the top-left heading cell: the rows by name, alternately
    // ascending and descending.
    void OnKopfEcke();
    void OnBeforeSort();
    void OnAfterSort();
    // Row moves and drops are refused once the rows were sorted.
    void OnBeforeMoveRow(int zeile, int& position);
    void OnAfterMoveRow(int zeile, int position);
    void OnDragStart(int zeile);
    void OnDragDrop(int zeile);
    void OnAfterMoveColumn(int spalte, int position);
    void OnAfterUserResize(int spalte);

    // Runs a modal dialog (tests answer it themselves).
    std::function<int(QDialog&)> m_fnDialog;
    // Opens a new substitution window for the current substitution mask
    // (the shell sets it).
    std::function<void()> m_fnVtrFenster;

private:
    void BuildListe();
    void FillFormate();
    void FillMasken();
    void Fill();
    void KoepfeSetzen(int spalten);
    void SetHaken(int zeile, int logisch, bool an);
    [[nodiscard]] bool GetHaken(int zeile, int logisch) const;
    void SetGrau(int zeile, int logisch, bool grau);
    void ZeileAktuell(int zeile);
    void SetAktuell(CFenster* objekt);
    void FormAktualisieren();
    // The grid order becomes the order of the format list or the masks.
    void ReihenfolgeUebernehmen();
    [[nodiscard]] bool ArtFilterPasst(char art) const;
    [[nodiscard]] bool ArtZeigen(char art) const;
    void NeuesFormat();
    void NeueMaske();
    void LoescheMaske(CMask0& maske);
    void LoescheFormat(CStp& stp);
    void StandardGeaendert(int zeile, CFenster& objekt);
    void AbfrageGeaendert(int zeile, CMask0& maske);
    void NamenGeaendert(int zeile, int logisch, CFenster& objekt);
    [[nodiscard]] std::string AlterText(const CFenster& objekt, int logisch) const;

    std::uint16_t m_nListenTyp = 0;
    CVSFlexGrid* m_pGitter = nullptr;
    CMaskenForm* m_pForm = nullptr;
    CHDoc* m_pDoc = nullptr;
    std::vector<CMask0*> m_apMasken;
    std::vector<CStp*> m_apFormate;
    CMask0* m_pAktMaske = nullptr;
    CStp* m_pAktFormat = nullptr;
    CMask0* m_pGezogenMaske = nullptr;
    CStp* m_pGezogenFormat = nullptr;
    int m_nZugZeile = 0;
    CMask0* m_pGemerktMaske = nullptr;
    CStp* m_pGemerktFormat = nullptr;
    std::array<int, kSpalten> m_aPositionen{};
    std::array<int, kSpalten> m_aBreiten{};
    int m_nSortCode = 8;
    bool m_bSortiert = false;
    bool m_bBeschaeftigt = false;
    std::string m_strAlt;  // the cell's text when its edit began
};

// The settings section of the column layout of a list type.
std::string_view MaskenGridAbschnitt(std::uint16_t listenTyp);
// The text of a kind letter in the "Art" column.
std::string MaskenGridArtText(char art);
