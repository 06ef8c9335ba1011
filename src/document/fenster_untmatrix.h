#pragma once
// CFensterUntMatrix: the descriptor of the lesson matrix window. Behind its
// main "0D" record it keeps the records of the lesson input (kept as read),
// then its two fonts ("Ft", "Ft") and its page layout ("DR").

#include <string_view>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster_statisch.h"

class CFensterUntMatrix : public CStatischesFenster {
public:
    CFensterUntMatrix();

    // One line of the window's group: the main record, the first "Ft" after
    // it into the first font, every further one into the second font, "DR"
    // into the page layout, anything else kept for the lesson input.
    void ReadGruppenSatz(std::string_view line);
    void WriteRecords(CAsciZeilen& zeilen) override;
    void Grundstellung() override;

    CSchrift m_Schrift1;
    CSchrift m_Schrift2;
    CSeitenLayout m_Layout;

protected:
    [[nodiscard]] bool IstGrundstellung() const override;

private:
    int m_nSchriften = 0;  // "Ft" lines read since the main record
};
