#pragma once
// The per-subject block of the substitution statistics report: one block
// per class or teacher, one row per subject, a totals row; the report keeps
// the grand totals across blocks.

#include <string>
#include <vector>

class CElement;
class CListe;

// One subject row of an element, as the report computed it.
struct SFachStatistikEintrag {
    const CElement* fach = nullptr;
    char code = ' ';
    int gehalten = 0;
    int geplant = 0;
    int fachSuppl = 0;
    int nichtRegulaer = 0;
};

struct SFachStatistikSummen {
    int gehalten = 0;
    int geplant = 0;
    int fachSuppl = 0;
    int nichtRegulaer = 0;
    void Addieren(const SFachStatistikEintrag& e)
    {
        gehalten += e.gehalten;
        geplant += e.geplant;
        fachSuppl += e.fachSuppl;
        nichtRegulaer += e.nichtRegulaer;
    }
};

class CFachStatistik {
public:
    static constexpr int kSpalten = 7;

    // Lays out the seven headings in a row group of part 3 and the seven
    // cells of its data band.
    void FachStatistikSpalten(CListe& liste);
    // The rows of one element and its totals row (nothing without
    // entries); the block's sums go into the grand totals.
    void FachStatistikBlock(CListe& liste, const std::vector<SFachStatistikEintrag>& eintraege);

    // "---" below 1 planned period, else held per mille of planned in
    // tenths with one decimal.
    static std::string ProzentText(int gehalten, int geplant);

    [[nodiscard]] const SFachStatistikSummen& GetGesamt() const { return m_Gesamt; }

private:
    int m_nRumpf = 0;
    int m_aZellen[kSpalten] = {};
    SFachStatistikSummen m_Gesamt;
};
