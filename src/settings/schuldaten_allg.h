#pragma once
// The general page of the school-data window without widgets: the school's
// name, school year, week periodicity, country and region, school type and
// number and the times-per-day flag as the page edits them, the choice of
// country and region (which replaces the regional rules at once), the
// checks of the page and the apply that writes them into the model.

#include <functional>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/landtabelle.h"

class CSchuldatenAllg {
public:
    // Control ids of the fields the checks name.
    static constexpr int kIdWochenTypen = 16133;
    static constexpr int kIdSchulart = 1019;
    static constexpr int kIdSchulNummer = 1024;
    static constexpr int kMaxText = 10;
    static constexpr int kMaxWochenTypen = 16;

    // Loads every field from the model.
    void Laden();

    // The index of the page's country in the country table; -1 when none.
    [[nodiscard]] int LandIndex() const;
    // The regions of the page's country, sorted by name.
    [[nodiscard]] std::vector<LandChoiceItem> Regionen() const;
    // The state-table index of the page's region; -1 when none.
    [[nodiscard]] int RegionIndex() const;
    // All countries sorted by name.
    [[nodiscard]] static std::vector<LandChoiceItem> Laender();

    // A country chosen (table index; -1 clears country and region): a new
    // code takes the region with it when the country lacks it, and the
    // regional rules are replaced at once.
    void LandWaehlen(int index);
    // A region chosen (state-table index; -1: none); the regional rules are
    // replaced at once.
    void RegionWaehlen(int index);

    // The checks of the save direction: week periodicity 1-16, school type
    // and number at most 10 characters, the number by the regional rules.
    // 0 when all pass, else the id of the first field refused (a message
    // has been shown).
    int Pruefen() const;

    // What the apply asks and tells its window.
    struct SRueckfragen {
        // Question 40167 (OK/Cancel) for an Austrian year moved by more
        // than 180 days; true for OK. None: the box of the message sink.
        std::function<bool()> fnNeuesJahrFrage;
        // The window busy while the school year is set.
        std::function<void(bool)> fnBeschaeftigt;
    };
    // Writes the page into the model in its fixed order: school type and
    // number, the school year (refused with a message while an optimisation
    // runs, in substitution planning, after the Austrian question's Cancel,
    // for a year too short or too long, without the right 223), the week
    // types, country and region, the times-per-day flag; the document
    // modified. A refused school year does not stop the rest.
    void Anwenden(const SRueckfragen& fragen);

    std::string m_strName1;
    std::string m_strName2;
    CDatum m_Beginn;
    CDatum m_Ende;
    int m_nWochenTypen = 1;  // 1-16 (the model stores 1 as 0)
    std::string m_strLand;   // two letters; two blanks for "Andere"
    std::string m_strRegion;
    std::string m_strSchulart;
    std::string m_strSchulNummer;
    bool m_bTageszeiten = false;
    // The user may edit (the database right for item 1).
    bool m_bRecht = true;

private:
    void SchuljahrAnwenden(const SRueckfragen& fragen);
};
