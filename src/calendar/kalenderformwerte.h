#pragma once
// CKalenderFormWerte: the values of the calendar window's form for the
// current day (marks, free periods, note, the texts beside the controls)
// and the rules by which the form stores them into the day: free periods
// are shown and typed shifted by the school's first period number, the marks
// go through the holiday list, and nothing is stored without the right to
// edit calendar days (the stored values come back instead).

#include <string>

class CAbsenzGrund;
class CKalTag;

class CKalenderFormWerte {
public:
    // The right item of the calendar days (and the database queue's code).
    static constexpr int kRechtKalTag = 18;

    // The current day into the values.
    void LadeTag();
    // True when the values differ from the current day's.
    [[nodiscard]] bool Geaendert() const;

    enum class Ergebnis {
        Unveraendert,  // no current day, a period switch runs, or nothing changed
        Gespeichert,
        Verweigert,    // the user may not edit calendar days: the values were reloaded
    };
    // Stores the values into the current day; `erster` and `letzter` are the
    // days selected in the week grid.
    Ergebnis SpeichereTag(int erster, int letzter);

    // The reason of the current day; true when it changed (the document is
    // then modified and the day queued for the database).
    static bool SetzeGrund(CAbsenzGrund* grund);

    int m_nDatum = 0;  // day number of the current day
    int m_nWoche = 0;  // its calendar week
    bool m_bFeiertag = false;
    bool m_bUnterrichtsfrei = false;
    std::string m_Notiz;
    std::string m_AltText;
    std::string m_FreieStundenText;
    // The texts shown beside the controls: the day-texts button, the first
    // day text, the week type letter, the reason's name.
    std::string m_TagesTexteKnopf;
    std::string m_ErsterText;
    std::string m_WochenTyp;
    std::string m_Grund;
};

// The free periods of the day as the form shows them (a range list of the
// periods shifted by the first period number), and read back from such a
// text.
std::string KalFreieStundenText(const CKalTag& tag);
void KalFreieStundenLesen(CKalTag& tag, const std::string& text);
