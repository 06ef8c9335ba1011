#pragma once
// A field editor view and a format sheet for the tests of the control
// forms: the view keeps its fields and heading state as plain values and
// records the calls the forms make.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "timetable/einstformsicht.h"
#include "timetable/stp.h"

namespace einstfake {

struct Feld {
    SEinstFeldInfo info;
    SEinstFeldNeu neu;
};

class CSicht final : public IEinstSicht {
public:
    explicit CSicht(int art) : editorArt(art)
    {
        if (art == einstart::kStundenfeld) felder.push_back({});  // the cell itself
    }

    [[nodiscard]] int GetEditorKind() const override { return editorArt; }
    [[nodiscard]] bool IstZeilenKopf() const override { return zeilenKopf; }
    [[nodiscard]] int GetHelpTopic(int /*control*/, int standard) const override { return standard; }
    void FitScale() override { Merken("FitScale"); }
    void LayoutFields() override { Merken("LayoutFields"); }
    void Neuzeichnen() override { Merken("Neuzeichnen"); }
    [[nodiscard]] int GetScale() const override { return scale; }
    void SetScale(int s) override { scale = s; }
    void Apply() override { Merken("Apply"); }
    void OkAndClose() override { Merken("OkAndClose"); }
    void CloseFormat() override { Merken("CloseFormat"); }

    [[nodiscard]] std::optional<SEinstFeldInfo> GetCurField() const override
    {
        const int index = override != 0 ? override : auswahl;
        if (index < 0 || index >= static_cast<int>(felder.size())) return std::nullopt;
        return felder[static_cast<std::size_t>(index)].info;
    }
    void SetFieldStyle(int wert, int was) override { stile.emplace_back(wert, was); }
    void SetFieldPercent(const std::string& alt, const std::string& neu) override { prozente.emplace_back(alt, neu); }
    void SetFieldPlaces(const std::string& text) override { stellen.push_back(text); }
    void SetFieldAlign(std::uint16_t wort) override { Aktuell().info.ausrichtung = wort; }
    [[nodiscard]] std::string GetSizeText() const override { return "Fenster-Größe:\n 120 x  80 "; }
    [[nodiscard]] std::string GetScaleText() const override { return "Masstab  " + std::to_string(scale) + ":1"; }
    [[nodiscard]] SEinstSchriftText GetFontText() const override { return {"Arial 10", fett, false, false}; }
    [[nodiscard]] std::string GetPercentText() const override { return "100"; }
    [[nodiscard]] std::string GetPlacesText() const override { return "5"; }
    void SyncSampleField() override { Merken("SyncSampleField"); }
    void SyncFieldDefs() override { Merken("SyncFieldDefs"); }
    int NumberFields(char art, bool lang) override
    {
        int letzter = -1;
        int nummer = 0;
        for (std::size_t i = 0; i < felder.size(); ++i) {
            SEinstFeldInfo& info = felder[i].info;
            if (info.art == art && ((info.flags & SEinstFeldInfo::kLang) != 0) == lang) {
                info.koppNr = ++nummer;
                letzter = static_cast<int>(i);
            }
        }
        return letzter;
    }
    void MeasureFieldFonts() override { Merken("MeasureFieldFonts"); }
    void AlignFields() override { Merken("AlignFields"); }
    void RebuildCell() override { Merken("RebuildCell"); }
    [[nodiscard]] char GetPlanKind() const override { return planArt; }
    void SetPlanKind(char art) override { planArt = art; }
    [[nodiscard]] int GetDefinitionCount() const override
    {
        return static_cast<int>(felder.size()) - (editorArt == einstart::kStundenfeld ? 1 : 0);
    }
    [[nodiscard]] int GetShownCount() const override { return GetDefinitionCount(); }
    [[nodiscard]] int GetFieldCount() const override { return static_cast<int>(felder.size()); }
    [[nodiscard]] int GetSelectedIndex() const override { return auswahl; }
    void SetSelectedIndex(int index) override { auswahl = index; }
    [[nodiscard]] std::pair<int, int> GetFrameSize() const override { return {120, 80}; }
    [[nodiscard]] std::pair<int, int> GetCharSize(int prozent) const override
    {
        return {10 * prozent / 100, 20 * prozent / 100};
    }
    int AddField(const SEinstFeldNeu& neu) override
    {
        Feld feld;
        feld.neu = neu;
        feld.info.art = neu.art;
        feld.info.flags = neu.flags;
        feld.info.ausrichtung = neu.ausrichtung;
        feld.info.prozent = neu.prozent;
        feld.info.stellen = neu.stellen;
        feld.info.text = neu.text;
        felder.push_back(feld);
        return static_cast<int>(felder.size()) - 1;
    }
    void RemoveField(int feldIndex, int definitionIndex, bool aufheben) override
    {
        entfernt.push_back({feldIndex, definitionIndex, aufheben ? 1 : 0});
        felder.erase(felder.begin() + feldIndex);
    }
    void SetCurFieldFlags(bool lang, bool alias) override
    {
        std::uint8_t& flags = Aktuell().info.flags;
        flags = static_cast<std::uint8_t>(flags & ~(SEinstFeldInfo::kLang | SEinstFeldInfo::kOhneAlias));
        if (lang) flags |= SEinstFeldInfo::kLang;
        if (!alias) flags |= SEinstFeldInfo::kOhneAlias;
    }
    void SetCurFieldKind(char art) override
    {
        Aktuell().info.art = art;
        const bool element = std::string_view("KLRF").find(art) != std::string_view::npos;
        Aktuell().info.nameText = element ? 6020 + static_cast<int>(std::string_view("KLRF").find(art)) : 0;
        if (element) Aktuell().info.flags |= SEinstFeldInfo::kElement;
    }
    void SetCurFieldTimeDefaults(bool nurBeginn) override { zeitVorgaben.push_back(nurBeginn); }
    void DeriveCurFieldFont() override { Merken("DeriveCurFieldFont"); }
    void SetCurFieldText(const std::string& text, int anzahl) override
    {
        Aktuell().info.text = text;
        Aktuell().info.stellen = anzahl;
    }

    void SetItemChoice(int o, int editierbar, int a) override
    {
        override = o;
        editierbarAnzahl = editierbar;
        auswahl = a;
    }
    [[nodiscard]] int GetOverrideIndex() const override { return override; }
    [[nodiscard]] int GetWeekdayPlaces() const override { return tagStellen; }
    void SetWeekdayPlaces(int s) override { tagStellen = s; }
    [[nodiscard]] bool GetBeginEnd() const override { return beginnEnde; }
    void SetBeginEnd(bool an) override { beginnEnde = an; }
    void SetEditableCount(int anzahl) override { editierbarAnzahl = anzahl; }
    [[nodiscard]] int GetLineCount() const override { return zeilen; }
    void SetLineCount(int z) override { zeilen = z; }
    [[nodiscard]] bool GetNamesCentred() const override { return zentriert; }
    void SetNamesCentred(bool an) override { zentriert = an; }
    [[nodiscard]] bool GetTextLine() const override { return textZeile; }
    void SetTextLine(bool an) override { textZeile = an; }
    [[nodiscard]] bool GetCalendarWeek() const override { return kalenderwoche; }
    void SetCalendarWeek(bool an) override { kalenderwoche = an; }
    [[nodiscard]] bool GetDateFlag() const override { return datum; }
    void SetDateFlag(bool an) override { datum = an; }
    void SetSampleText(const std::string& text) override { muster = text; }
    void BuildWeekHourHeading() override { Merken("BuildWeekHourHeading"); }

    // How often the call was made.
    [[nodiscard]] int Anzahl(const std::string& name) const
    {
        return static_cast<int>(std::count(aufrufe.begin(), aufrufe.end(), name));
    }
    // A field of the kind with the flags given.
    void FeldDazu(char art, std::uint16_t ausrichtung = 0)
    {
        Feld feld;
        feld.info.art = art;
        feld.info.ausrichtung = ausrichtung;
        felder.push_back(feld);
    }

    int editorArt;
    bool zeilenKopf = false;
    std::vector<Feld> felder;
    int auswahl = 0;
    int override = 0;
    int editierbarAnzahl = 0;
    int scale = 3;
    char planArt = 'K';
    bool fett = false;
    int tagStellen = 2;
    bool beginnEnde = false;
    int zeilen = 1;
    bool zentriert = false;
    bool textZeile = false;
    bool kalenderwoche = false;
    bool datum = false;
    std::string muster;
    std::vector<std::string> aufrufe;
    std::vector<std::pair<int, int>> stile;
    std::vector<std::pair<std::string, std::string>> prozente;
    std::vector<std::string> stellen;
    std::vector<bool> zeitVorgaben;
    std::vector<std::array<int, 3>> entfernt;

private:
    void Merken(const std::string& name) { aufrufe.push_back(name); }
    Feld& Aktuell()
    {
        const int index = override != 0 ? override : auswahl;
        return felder.at(static_cast<std::size_t>(index));
    }
};

// A sheet with a working copy and an edited format of the kind, registered
// as the current sheet while it lives.
class CBlatt final : public IEinstFormBlatt {
public:
    CBlatt(char art, int form, IEinstSicht* s) : arbeitskopie(art, form), format(art, form), sicht(s)
    {
        SetEinstSheet(this);
    }
    ~CBlatt() override { SetEinstSheet(nullptr); }
    CBlatt(const CBlatt&) = delete;
    CBlatt& operator=(const CBlatt&) = delete;

    [[nodiscard]] CStp& Arbeitskopie() override { return arbeitskopie; }
    [[nodiscard]] std::uint8_t ZielBits() const override { return 0; }
    [[nodiscard]] CEinstEditor* GetEditor(int /*slot*/) const override { return nullptr; }
    void SetEditor(int /*slot*/, CEinstEditor* /*editor*/) override {}
    void Apply() override {}
    [[nodiscard]] CStp& GetFormat() override { return format; }
    [[nodiscard]] IEinstSicht* GetEditorSicht() override { return sicht; }
    void SetForm(int slot, CEinstFormBasis* form) override { formen.at(static_cast<std::size_t>(slot)) = form; }

    CStp arbeitskopie;
    CStp format;
    IEinstSicht* sicht;
    std::array<CEinstFormBasis*, 6> formen{};
};

}  // namespace einstfake
