#pragma once
// CEinstViewSicht: the field editor view as its control form sees it. It
// turns the form's requests into the editor's operations on the view's
// fields and repaints the view; fields and definitions a form takes out
// with `aufheben` are kept here until the view goes.

#include <memory>
#include <vector>

#include "timetable/einstformsicht.h"
#include "timetable/stp.h"

class CEinstView;

class CEinstViewSicht final : public IEinstSicht {
public:
    explicit CEinstViewSicht(CEinstView& sicht) : m_Sicht(sicht) {}
    ~CEinstViewSicht() override;
    CEinstViewSicht(const CEinstViewSicht&) = delete;
    CEinstViewSicht& operator=(const CEinstViewSicht&) = delete;

    [[nodiscard]] int GetEditorKind() const override;
    [[nodiscard]] bool IstZeilenKopf() const override;
    [[nodiscard]] int GetHelpTopic(int control, int standard) const override;

    void FitScale() override;
    void LayoutFields() override;
    void Neuzeichnen() override;
    [[nodiscard]] int GetScale() const override;
    void SetScale(int scale) override;

    void Apply() override;
    void OkAndClose() override;
    void CloseFormat() override;

    [[nodiscard]] std::optional<SEinstFeldInfo> GetCurField() const override;
    void SetFieldStyle(int wert, int was) override;
    void SetFieldPercent(const std::string& alt, const std::string& neu) override;
    void SetFieldPlaces(const std::string& text) override;
    void SetFieldAlign(std::uint16_t wort) override;
    [[nodiscard]] std::string GetSizeText() const override;
    [[nodiscard]] std::string GetScaleText() const override;
    [[nodiscard]] SEinstSchriftText GetFontText() const override;
    [[nodiscard]] std::string GetPercentText() const override;
    [[nodiscard]] std::string GetPlacesText() const override;
    void SyncSampleField() override;

    void SyncFieldDefs() override;
    int NumberFields(char art, bool lang) override;
    void MeasureFieldFonts() override;
    void AlignFields() override;
    void RebuildCell() override;
    [[nodiscard]] char GetPlanKind() const override;
    void SetPlanKind(char art) override;
    [[nodiscard]] int GetDefinitionCount() const override;
    [[nodiscard]] int GetShownCount() const override;
    [[nodiscard]] int GetFieldCount() const override;
    [[nodiscard]] int GetSelectedIndex() const override;
    void SetSelectedIndex(int index) override;
    [[nodiscard]] std::pair<int, int> GetFrameSize() const override;
    [[nodiscard]] std::pair<int, int> GetCharSize(int prozent) const override;
    int AddField(const SEinstFeldNeu& feld) override;
    void RemoveField(int feldIndex, int definitionIndex, bool aufheben) override;
    void SetCurFieldFlags(bool lang, bool alias) override;
    void SetCurFieldKind(char art) override;
    void SetCurFieldTimeDefaults(bool nurBeginn) override;
    void DeriveCurFieldFont() override;
    void SetCurFieldText(const std::string& text, int stellen) override;

    void SetItemChoice(int override, int editierbar, int auswahl) override;
    [[nodiscard]] int GetOverrideIndex() const override;
    [[nodiscard]] int GetWeekdayPlaces() const override;
    void SetWeekdayPlaces(int stellen) override;
    [[nodiscard]] bool GetBeginEnd() const override;
    void SetBeginEnd(bool an) override;
    void SetEditableCount(int anzahl) override;
    [[nodiscard]] int GetLineCount() const override;
    void SetLineCount(int zeilen) override;
    [[nodiscard]] bool GetNamesCentred() const override;
    void SetNamesCentred(bool an) override;
    [[nodiscard]] bool GetTextLine() const override;
    void SetTextLine(bool an) override;
    [[nodiscard]] bool GetCalendarWeek() const override;
    void SetCalendarWeek(bool an) override;
    [[nodiscard]] bool GetDateFlag() const override;
    void SetDateFlag(bool an) override;
    void SetSampleText(const std::string& text) override;
    void BuildWeekHourHeading() override;

    // What was put aside (the view keeps it until it goes).
    [[nodiscard]] std::size_t AufgehobeneFelder() const { return m_apFelder.size(); }
    [[nodiscard]] std::size_t AufgehobeneDefinitionen() const { return m_apDefs.size(); }

private:
    CEinstView& m_Sicht;
    std::vector<std::unique_ptr<CEinstFeld>> m_apFelder;
    std::vector<std::unique_ptr<CStpFeld>> m_apDefs;
};
