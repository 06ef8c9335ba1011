#pragma once
// CFensterKlausur: the descriptor of the exam planning window (the static
// descriptor "KP", record letter 'k'). A fresh descriptor places the window
// at 50/50 with the size 750 x 500 and panes of 350 and 250. Its records are
// kept as read; the main record carries the exam planning's settings, which
// the exam planning puts in when the records are written (a main record is
// made when none was read and those settings were changed).

#include "document/fenster_statisch.h"

class CFensterKlausur : public CStatischesFenster {
public:
    CFensterKlausur();
    void WriteRecords(CAsciZeilen& zeilen) override;
    // The exam planning's settings; nothing without the exam planning.
    void SpaltenTauschen(IFensterSpalten& spalten) override;
};
