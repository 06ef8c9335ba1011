#pragma once
// What the two small dialogs of absences decide, without their widgets:
// the settings of the absence and event masks (which days the mask lists,
// the reason it filters on, whether events are shown or class names
// combined) and the entry of one absence from a template of the element
// absence calendar (element, days and reason) with a reason and a text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CAbsenz;
class CAbsenzGrund;

// The settings of an absence or event mask as the dialog edits them.
struct CAbsMaskenWerte {
    // m_nFlags: the mask lists the current day or week (neither: from-to).
    static constexpr std::uint8_t kTag = 0x04;
    static constexpr std::uint8_t kWoche = 0x08;
    // m_nFlags2: events are shown; an event mask combines class names.
    static constexpr std::uint8_t kVeranstaltungen = 0x02;
    static constexpr std::uint8_t kKombiKlassen = 0x20;

    bool m_bVeranstaltungsMaske = false;  // type "Wv", else "Ab"
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nFlags2 = 0;
    CAbsenzGrund* m_pGrund = nullptr;  // the chosen reason; null: all
    std::string m_strGrundName;        // an absence mask's stored reason short name
    bool m_bNeuFuellen = false;        // the mask rebuilds its rows
};

// The settings dialog's rules over the values of one mask.
class CAbsEinstellungen {
public:
    enum Zeitraum : int { kZeitraumTag, kZeitraumWoche, kZeitraumVonBis };

    explicit CAbsEinstellungen(CAbsMaskenWerte& werte) : m_Werte(werte) {}

    // The check box's text: "Komb. Klassen (2a,2b->2ab)" for an event mask,
    // else "Veranstaltungen anzeigen".
    [[nodiscard]] std::string CheckText() const;
    // The check box is not offered in Light mode.
    [[nodiscard]] static bool CheckSichtbar();
    // The check box's value: combined classes, or events shown.
    [[nodiscard]] bool Check() const;
    // The span radio: day, else week, else from-to.
    [[nodiscard]] Zeitraum GetZeitraum() const;

    // The reason list: "- Alle -", then "short // long" of every reason not
    // deleted, in list order. The selected line: the reason of the stored
    // short name (absence mask) or the chosen reason (event mask); "- Alle -"
    // when none matches.
    std::vector<std::string> FillGrundCombo();
    [[nodiscard]] int GetGrundAuswahl() const { return m_nGrundAuswahl; }
    // A line of the list was chosen: its reason (none for "- Alle -")
    // becomes the mask's chosen reason at once, for an absence mask also its
    // stored short name.
    void GrundGewaehlt(int index);

    // OK: the span bits from the radio; an event mask shows events and
    // takes the check box as combined classes; an absence mask takes a
    // changed check box as events shown and rebuilds its rows. In Light mode
    // the check box's bit keeps its value.
    void OnOK(Zeitraum zeitraum, bool check);

private:
    CAbsMaskenWerte& m_Werte;
    std::vector<CAbsenzGrund*> m_apGruende;  // per line; null for "- Alle -"
    int m_nGrundAuswahl = 0;
};

// The reason of a line of a reason list: the short name is the text before
// " //" (the whole text without it); null for an unknown or blank name.
[[nodiscard]] CAbsenzGrund* GrundAusEintrag(std::string_view eintrag);

// Creates the absence of the template (not in any list; the caller owns
// it): a new numbered absence of the manager with the template's element,
// first and last day and reason and the text, its days to be rebuilt, is
// committed; the absence lists refill on their next activation.
CAbsenz& AbsenzAusVorlage(const CAbsenz& vorlage, std::string_view text);
