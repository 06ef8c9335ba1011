#pragma once
// CFensterStammdat: the descriptor of the "Alle Stammdaten" window (type
// code "ME", record letter 'M'). A fresh descriptor places the window at
// 20/200 with the size 750 x 305 and a first pane of 100; its print font has
// 10 points. Behind its main "0D" record it writes its second font and its
// print font ("Ft", "Ft") and its page layout ("DR"). The open option is
// handed to the grid when the window opens.

#include <cstdint>
#include <string_view>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster_statisch.h"

class CFensterStammdat : public CStatischesFenster {
public:
    static constexpr int kStandardX = 20;
    static constexpr int kStandardY = 200;
    static constexpr int kStandardBreite = 750;
    static constexpr int kStandardHoehe = 305;
    static constexpr int kStandardPane = 100;
    static constexpr std::int16_t kDruckSchriftGroesse = 100;  // tenths of a point

    CFensterStammdat();

    // Stores the option, then opens or activates the window.
    void Open(int option) override;

    // One line of the window's group: the main record, the first "Ft" after
    // it into the second font, the next into the print font, "DR" into the
    // page layout; other lines are kept as read.
    void ReadGruppenSatz(std::string_view line);
    void WriteRecords(CAsciZeilen& zeilen) override;
    void Grundstellung() override;

    CSeitenLayout m_Layout;
    CSchrift m_DruckSchrift;
    CSchrift m_Schrift2;
    std::uint32_t m_nOption = 0;

protected:
    [[nodiscard]] bool IstGrundstellung() const override;

private:
    int m_nSchriften = 0;  // "Ft" lines read since the main record
};

// The static descriptor among the program's static descriptors.
CFensterStammdat& TheStammdatFenster();
