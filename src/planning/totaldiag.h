#pragma once
// CTotalDiag: the total diagnosis. It rates every class, or every teacher,
// by the penalty points the optimiser's evaluation gives its lessons in the
// diagnosis week, keeps the three worst periods of each with their points,
// and for each period the reason of the largest jump of the penalty level.
// While it recomputes it is the evaluation's registered diagnosis: the
// evaluation reports the element examined, the points of each period and
// the penalty level after each of its rules.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "optimiser/totaldiaghaken.h"

class CStpEl;
class CUnt;

// The largest jump of the penalty level in one period, with its reason.
struct CTotalDiagPosten {
    std::uint8_t grund = 0;
    std::int32_t sprung = 0;
};

struct CTotalDiagEintrag {
    std::vector<CTotalDiagPosten> posten;  // one per time-grid period plus one
    CStpEl* element = nullptr;             // class or teacher; not owned
    std::int32_t punkte = 0;
    std::int32_t offen = 0;                // periods not planned
    std::array<std::int32_t, 3> schlecht{};        // the three worst periods (0: none)
    std::array<std::int32_t, 3> schlechtPunkte{};  // their points, descending
};

class CTotalDiag : public ITotalDiagHaken {
public:
    // Points of a period at most, and per unplanned period.
    static constexpr int kMaxPunkte = 1000;
    // Jumps of the penalty level below this are not recorded.
    static constexpr int kMinSprung = 10;

    // The evaluation's hooks.
    void SelectElement(CStpEl& element) override;
    void EvaluateLesson(CUnt& unt) override;
    void RecordPeriodPoints() override;
    void RecordPenalty(int grund, int wert, int stunde, int flags) override;
    [[nodiscard]] bool Aufzeichnen() const override { return m_bModus; }

    void RecordJump(int stunde, int sprung, int grund);
    // The element's entry, made when missing (none for the placeholder
    // teacher "?").
    CTotalDiagEintrag* FindOrCreateEntry(CStpEl& element);
    // Rates the classes or teachers of the diagnosis week anew; nothing
    // while the guard refuses or before a data file was loaded or saved.
    void Recompute();
    // Document close: the entries go.
    void Close();
    // The text of a period item's reason.
    [[nodiscard]] static std::string ItemReasonText(const CTotalDiagPosten& posten);

    [[nodiscard]] const std::vector<CTotalDiagEintrag>& Eintraege() const { return m_aEintraege; }
    [[nodiscard]] CTotalDiagEintrag* AktEintrag();

    char m_cArt = 'K';  // 'K' rates classes, 'L' teachers
    std::int32_t m_nPunkte = 0;
    std::int32_t m_nOffen = 0;
    int m_nBeobachtet = 0;  // the watched period; 0 the unplanned part of a lesson
    std::int32_t m_nLetzteStufe = 0;
    // The shell's command guard (with its message); empty: always allowed.
    std::function<bool()> m_fnWaechter;

protected:
    // The evaluation's points at the watched period.
    [[nodiscard]] virtual int PeriodenPunkte(int stunde) const;
    // The lesson's placed periods in the diagnosis week and its open ones.
    virtual void LessonBewerten(CUnt& unt, int flags);

    bool m_bModus = false;

private:
    void KlassenDurchlauf();

    std::vector<CTotalDiagEintrag> m_aEintraege;
    CStpEl* m_pElement = nullptr;
    int m_nEintrag = -1;  // index of the current entry
};

// The program's total diagnosis.
CTotalDiag& TheTotalDiag();
