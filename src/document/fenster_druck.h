#pragma once
// CDruckFenster: the static descriptor of a list window that prints its
// grid: behind its main "0D" record it writes its second font and its print
// font ("Ft", "Ft") and its page layout ("DR"); its print font has 10
// points. The open option is handed to the view when the window opens.

#include <cstdint>
#include <string_view>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster_statisch.h"

class CDruckFenster : public CStatischesFenster {
public:
    static constexpr std::int16_t kDruckSchriftGroesse = 100;  // tenths of a point

    // The window's place, size and first pane when fresh.
    struct SGrundmasse {
        int x = 0;
        int y = 0;
        int breite = 0;
        int hoehe = 0;
        int pane = 0;
    };

    CDruckFenster(std::string_view typ, char buchstabe, const SGrundmasse& masse);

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
