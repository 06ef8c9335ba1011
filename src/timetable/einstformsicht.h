#pragma once
// The field editor view and the format sheet as the control forms of the
// field editors see them. A field editor window holds a control form above
// its editor view; the form shows the view's current field and its heading
// state, asks the view to change them and writes a few values of the sheet's
// working copy itself. The view and the sheet implement these interfaces.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "timetable/einsteditor.h"
#include "timetable/einstsheet.h"

class CEinstFormBasis;
class CStp;

// The editor kinds (the sheet's editor kind of a window).
namespace einstart {
inline constexpr int kWochentag = kEditorWochentage;      // weekday heading
inline constexpr int kPeriode = kEditorStunden;        // period heading
inline constexpr int kWochenstunde = kEditorWochenstunden;   // week-hour heading
inline constexpr int kWoche = kEditorWochen;          // week heading
inline constexpr int kKurzname = kEditorKurznamen;      // short-name heading
inline constexpr int kStundenfeld = kEditorStundenfeld;   // lesson field
inline constexpr int kEinzelKopf = kEditorTitel;    // single-timetable heading
}  // namespace einstart

// An editor field as the forms read it.
struct SEinstFeldInfo {
    // Flag bits.
    static constexpr std::uint8_t kElement = 0x04;     // the kind names an element list
    static constexpr std::uint8_t kRahmen = 0x08;      // frame-like field
    static constexpr std::uint8_t kLang = 0x10;        // long name
    static constexpr std::uint8_t kOhneAlias = 0x40;   // alias not used

    char art = 0;
    std::uint8_t flags = 0;
    std::uint16_t ausrichtung = 0;  // 0 left, 128 centred, 256 right (plus drawing flags)
    int prozent = 100;
    int stellen = 0;
    int koppNr = 0;
    int nameText = 0;
    std::string text;  // fixed text
};

// A new editor field as a form makes it; the view appends it with a new
// field definition of its kind (a copy of the base font, the fixed text) to
// its current definition list.
struct SEinstFeldNeu {
    char art = 0;
    std::uint8_t flags = 0;
    std::uint16_t ausrichtung = 0;
    int prozent = 100;
    int stellen = 5;
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
    std::string text;  // fixed text and sample text
};

// The font description of the current field and its three styles.
struct SEinstSchriftText {
    std::string text;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
};

class IEinstSicht {
public:
    virtual ~IEinstSicht() = default;

    [[nodiscard]] virtual int GetEditorKind() const = 0;
    // The view edits a row heading (not a column heading).
    [[nodiscard]] virtual bool IstZeilenKopf() const = 0;
    // The help topic of a control of the form; `standard` when it has none.
    [[nodiscard]] virtual int GetHelpTopic(int control, int standard) const = 0;

    // Display.
    virtual void FitScale() = 0;
    virtual void LayoutFields() = 0;
    virtual void Neuzeichnen() = 0;
    [[nodiscard]] virtual int GetScale() const = 0;
    virtual void SetScale(int scale) = 0;

    // Buttons of the form.
    virtual void Apply() = 0;
    virtual void OkAndClose() = 0;
    virtual void CloseFormat() = 0;

    // The current field (null when there is none) and its changes.
    [[nodiscard]] virtual std::optional<SEinstFeldInfo> GetCurField() const = 0;
    virtual void SetFieldStyle(int wert, int was) = 0;
    virtual void SetFieldPercent(const std::string& alt, const std::string& neu) = 0;
    virtual void SetFieldPlaces(const std::string& text) = 0;
    virtual void SetFieldAlign(std::uint16_t wort) = 0;
    [[nodiscard]] virtual std::string GetSizeText() const = 0;
    [[nodiscard]] virtual std::string GetScaleText() const = 0;
    [[nodiscard]] virtual SEinstSchriftText GetFontText() const = 0;
    [[nodiscard]] virtual std::string GetPercentText() const = 0;
    [[nodiscard]] virtual std::string GetPlacesText() const = 0;
    virtual void SyncSampleField() = 0;

    // The fields and their definitions.
    virtual void SyncFieldDefs() = 0;
    // Numbers the fields of the kind and name variant; the index of the
    // last one, or -1.
    virtual int NumberFields(char art, bool lang) = 0;
    virtual void MeasureFieldFonts() = 0;
    virtual void AlignFields() = 0;
    virtual void RebuildCell() = 0;
    [[nodiscard]] virtual char GetPlanKind() const = 0;
    virtual void SetPlanKind(char art) = 0;
    [[nodiscard]] virtual int GetDefinitionCount() const = 0;
    [[nodiscard]] virtual int GetShownCount() const = 0;
    [[nodiscard]] virtual int GetFieldCount() const = 0;
    [[nodiscard]] virtual int GetSelectedIndex() const = 0;
    virtual void SetSelectedIndex(int index) = 0;
    // Width and height of the frame (the cell) in units.
    [[nodiscard]] virtual std::pair<int, int> GetFrameSize() const = 0;
    // Average character width and line height of the working copy's base
    // font at the percentage, measured on a screen context.
    [[nodiscard]] virtual std::pair<int, int> GetCharSize(int prozent) const = 0;
    // Appends the field and a new definition; returns the field's index.
    virtual int AddField(const SEinstFeldNeu& feld) = 0;
    // Takes the field out of the view's list and the definition out of the
    // current definition list; `aufheben` puts both aside (the view keeps
    // them until it goes), otherwise they are deleted.
    virtual void RemoveField(int feldIndex, int definitionIndex, bool aufheben) = 0;
    // The current field's long-name and alias flags, its kind (the samples
    // of the kind), its time defaults and its font from the base font.
    virtual void SetCurFieldFlags(bool lang, bool alias) = 0;
    virtual void SetCurFieldKind(char art) = 0;
    virtual void SetCurFieldTimeDefaults(bool nurBeginn) = 0;
    virtual void DeriveCurFieldFont() = 0;
    virtual void SetCurFieldText(const std::string& text, int stellen) = 0;

    // Heading state.
    // Item choice: override index, editable count, selected index.
    virtual void SetItemChoice(int override, int editierbar, int auswahl) = 0;
    [[nodiscard]] virtual int GetOverrideIndex() const = 0;
    [[nodiscard]] virtual int GetWeekdayPlaces() const = 0;
    virtual void SetWeekdayPlaces(int stellen) = 0;
    [[nodiscard]] virtual bool GetBeginEnd() const = 0;
    virtual void SetBeginEnd(bool an) = 0;
    virtual void SetEditableCount(int anzahl) = 0;
    [[nodiscard]] virtual int GetLineCount() const = 0;
    // Also the period-time field's line count.
    virtual void SetLineCount(int zeilen) = 0;
    [[nodiscard]] virtual bool GetNamesCentred() const = 0;
    virtual void SetNamesCentred(bool an) = 0;
    [[nodiscard]] virtual bool GetTextLine() const = 0;
    virtual void SetTextLine(bool an) = 0;
    [[nodiscard]] virtual bool GetCalendarWeek() const = 0;
    virtual void SetCalendarWeek(bool an) = 0;
    [[nodiscard]] virtual bool GetDateFlag() const = 0;
    virtual void SetDateFlag(bool an) = 0;
    virtual void SetSampleText(const std::string& text) = 0;
    virtual void BuildWeekHourHeading() = 0;
};

// The format sheet as the forms see it: the sheet of the field editors
// (its working copy is Arbeitskopie()) with the format being edited and the
// form slots.
class IEinstFormBlatt : public IEinstSheet {
public:
    // The format being edited.
    [[nodiscard]] virtual CStp& GetFormat() = 0;
    // The editor view of the window whose form is being made; null when none.
    [[nodiscard]] virtual IEinstSicht* GetEditorSicht() = 0;
    // The form slot of each form class (kUebw ... kEinzelUeb).
    virtual void SetForm(int slot, CEinstFormBasis* form) = 0;
};

// The form slots of the sheet.
namespace einstform {
inline constexpr int kUebw = 0;      // weekday heading
inline constexpr int kUebS = 1;      // period heading
inline constexpr int kUebWoch = 2;   // week and week-hour heading
inline constexpr int kUebNam = 3;    // short-name heading
inline constexpr int kStufen = 4;    // lesson field
inline constexpr int kEinzelUeb = 5; // single-timetable heading
}  // namespace einstform

// The current format sheet (SetEinstSheet) as the forms see it; null when
// none is open.
IEinstFormBlatt* GetAktEinstBlatt();
