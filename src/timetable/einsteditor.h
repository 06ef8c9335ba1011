#pragma once
// CEinstEditor: the field editor of a timetable format without its window.
// It shows one part of the format sheet's working copy - a heading of the
// grid, the lesson cell or the heading of single timetables - as a set of
// fields (CEinstFeld), keeps its own copies of the field definitions it
// edits, lets the control form above it change the current field, and
// writes everything back into the working copy only when it is committed.
// The editor window's view (timetable/ui/einstview.h) adds drawing and the
// mouse.
//
// The editor and the format sheet find each other through the current
// format sheet (SetEinstSheet): the editor takes the sheet's working copy
// and target bits when it is made and sits in the sheet's editor slot of
// its target while it lives.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "timetable/einstfeld.h"
#include "timetable/einstsheet.h"
#include "timetable/stp.h"

class CEinstEditor;
class CSchriftKontext;

// What the field editors need of the format sheet.
class IEinstSheet {
public:
    // Editor slots, one per target.
    static constexpr int kSlotSpalte = 0;   // column heading
    static constexpr int kSlotZeile = 1;    // row heading
    static constexpr int kSlotStunde = 2;   // lesson field
    static constexpr int kSlotTitel = 3;    // single-timetable heading
    static constexpr int kSlots = 4;

    virtual ~IEinstSheet() = default;
    // The sheet's private copy of the edited format.
    [[nodiscard]] virtual CStp& Arbeitskopie() = 0;
    // Editor target bits of the editor being opened (CEinstEditor::kZiel...).
    [[nodiscard]] virtual std::uint8_t ZielBits() const = 0;
    // The open editor of a slot; null when closed.
    [[nodiscard]] virtual CEinstEditor* GetEditor(int slot) const = 0;
    virtual void SetEditor(int slot, CEinstEditor* editor) = 0;
    // Commits every open editor and copies the working copy into the edited
    // format (the sheet's Apply).
    virtual void Apply() = 0;
};

// The current format sheet; null when none is open.
void SetEinstSheet(IEinstSheet* sheet);
[[nodiscard]] IEinstSheet* GetEinstSheet();

class CEinstEditor {
public:
    // Editor target bits.
    static constexpr std::uint8_t kZielSpalte = kEinstZielSpalten;
    static constexpr std::uint8_t kZielZeile = kEinstZielZeilen;
    static constexpr std::uint8_t kZielTitel = kEinstZielTitel;
    // Editor kinds.
    static constexpr int kWochentag = kEditorWochentage;
    static constexpr int kPeriode = kEditorStunden;
    static constexpr int kWochenStunde = kEditorWochenstunden;
    static constexpr int kWoche = kEditorWochen;
    static constexpr int kKurzname = kEditorKurznamen;
    static constexpr int kStunde = kEditorStundenfeld;
    static constexpr int kTitel = kEditorTitel;
    // CommitAndClose flags.
    static constexpr int kCommit = 1;
    static constexpr int kSchliessen = 2;
    // The frame's top-left corner on the enlarged display.
    static constexpr int kRahmenLinks = 10;
    static constexpr int kRahmenOben = -10;

    using FeldListe = std::vector<std::unique_ptr<CEinstFeld>>;

    // Builds the fields of the sheet's target from its working copy and
    // takes the sheet's editor slot of the target.
    explicit CEinstEditor(IEinstSheet& sheet);
    virtual ~CEinstEditor();
    CEinstEditor(const CEinstEditor&) = delete;
    CEinstEditor& operator=(const CEinstEditor&) = delete;

    // ---- Commit (einsteditor_commit.cpp) ---------------------------------
    // Nothing without an editor; kCommit commits, kSchliessen closes its
    // window (the editor leaves the sheet's slot at once).
    static void CommitAndClose(CEinstEditor* editor, int flags);
    // Leaves the sheet's slot and forgets the sheet.
    void SheetLoesen();
    // Writes the frame and the fields back into the working copy.
    virtual void Commit();
    // The field values into the definitions at the same positions.
    void StoreFields();
    // The view's three lesson-field lists replace the working copy's.
    void StoreFieldLists();
    // The form's Apply, OK and Cancel.
    void Apply();
    void OkAndClose();
    void CloseFormat();

    // ---- Building (einsteditor_aufbau.cpp) -------------------------------
    // The definition list of the plan kind (the heading list in the
    // single-timetable heading editor).
    CStp::FeldListe* SelectFieldList();
    // Builds one field per definition of the current list.
    void BuildCells();
    // Builds the single-timetable heading's fields anew from its list.
    void ReloadFields();
    // Recomputes the not-shown bit of every definition and counts.
    void SyncFieldDefs();
    // Every field's height from its font's line height on the context and
    // its line count, plus 1 (frames and the second heading line keep
    // theirs); true when a height changed.
    bool MeasureFieldFonts(CSchriftKontext& kontext);

    // ---- Editing (einsteditor_bearbeiten.cpp) ----------------------------
    [[nodiscard]] CEinstFeld* GetCurField() const;
    void SetFieldAlign(std::uint16_t wort);
    // what: 1 bold (weight 700 for value 1, else 400), 2 italic, 4
    // underline, 8 the centred single-field alignment.
    void SetFieldStyle(int wert, int was);
    void SetFieldPercent(const std::string& alt, const std::string& neu);
    void SetFieldPlaces(const std::string& text);
    [[nodiscard]] std::string GetPercentText() const;
    [[nodiscard]] std::string GetPlacesText() const;
    // The name of the current field's kind and its font; the style states
    // (0 or 1) go to the pointers given.
    [[nodiscard]] std::string GetFontText(int* fett = nullptr, int* kursiv = nullptr, int* unterstrichen = nullptr) const;
    [[nodiscard]] std::string GetSizeText() const;
    [[nodiscard]] std::string GetScaleText() const;
    void CountFields();
    int NumberFields(char art, bool langname);
    void SetPlanKind(char art);
    void RebuildCell();
    void SyncSampleField();
    // The sample weekday text of the weekday heading's frame.
    [[nodiscard]] std::string GetDayText() const;
    // The size text from the selected field (the frame when none).
    void UpdateSizeText();
    // The window's title.
    [[nodiscard]] std::string GetTitel() const;

    // ---- Geometry (einsteditor_geometrie.cpp) ----------------------------
    // The scale that fits the frame into a client area (device pixels).
    void FitScale(int clientBreite, int clientHoehe);
    // The logical rectangles of every field at the scale.
    void LayoutFields();
    // The topmost shown field at the logical point; -1 when none.
    [[nodiscard]] int HitTest(CPoint punkt) const;
    // Takes a moved or resized rectangle (logical units) of the selected
    // field.
    void ApplyTrackedRect(const CRect& rechteck);
    // A field anchored at the bottom-right corner as top-left offsets.
    void MirrorField(CEinstFeld& feld) const;

    // ---- Automatic alignment (einstausrichten.cpp) -----------------------
    void AlignFields();

    [[nodiscard]] bool IstTitel() const { return m_nArt == kTitel; }
    [[nodiscard]] CEinstFeld* Feld(int index) const
    {
        return index >= 0 && index < static_cast<int>(m_apFelder.size()) ? m_apFelder[static_cast<std::size_t>(index)].get()
                                                                         : nullptr;
    }
    // The first field that is not the frame.
    [[nodiscard]] int ErstesFeld() const { return IstTitel() ? 0 : 1; }

    // The view's copies of the working copy's field lists.
    CStp::FeldListe m_aKlaFelder;
    CStp::FeldListe m_aLeFelder;
    CStp::FeldListe m_aRaumFelder;
    CStp::FeldListe m_aTitelFelder;
    CStp::FeldListe* m_pFeldDefs = nullptr;
    int m_nDefs = 0;
    int m_nGezeigt = 0;
    FeldListe m_apFelder;
    CEinstFeld* m_pRahmen = nullptr;
    CEinstFeld* m_pPeriode = nullptr;
    CEinstFeld* m_pLangname = nullptr;
    CEinstFeld* m_pZeit = nullptr;
    CEinstFeld* m_pLinie = nullptr;
    IEinstSheet* m_pSheet = nullptr;
    CStp* m_pStp = nullptr;          // the sheet's working copy
    std::uint8_t m_nZiel = 0;
    std::array<int, 3> m_aStile{};   // heading, occupied and free style
    bool m_bNurBeginn = false;       // period heading
    int m_nKopfZeilen = 0;
    std::uint8_t m_nNamenFlag = 0;   // format byte 'Q'
    int m_nTagStellen = 0;
    bool m_bTextZeile = false;       // week and week-hour heading
    bool m_bKalenderWoche = false;
    bool m_bDatum = false;
    int m_nZeilenHoehe = 0;
    int m_nSel = 0;
    int m_nOverride = 0;
    int m_nEditierbar = 0;
    int m_nMassstab = 5;
    int m_nArt = kStunde;
    char m_cPlanArt = 'K';
    std::string m_strGroesse;
    bool m_bMinuten = false;         // minute timetable
    int m_nRandBreite = 0;           // the global edge width
    int m_nRahmenVersatz = 0;        // the lesson field's frame moved down (logical units)
    int m_nClientHoehe = 300;        // client height of the single-timetable heading editor (logical units)

    // The window around it: refresh of the control form, closing the
    // editor window, repainting; each may be empty.
    std::function<void()> m_fnFormAktualisieren;
    std::function<void()> m_fnFensterSchliessen;
    std::function<void()> m_fnNeuZeichnen;

private:
    void BuildFrame();
    void BuildKindFields();
    void BuildPeriodFields();
    void BuildWeekFields();
    void BuildNameFields();
    CEinstFeld& NeuesFeld();
    void Aktualisieren();
    [[nodiscard]] int EinstSlot() const;
};
