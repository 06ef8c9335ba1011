#pragma once
// The two options of the teacher proposal, kept for the school between two
// dialogs; the lesson matrix stores them with its window record.

struct CLeVorschlagOptionen {
    bool bJahreswerte = false;  // "Jahreswerte"
    bool bNurLehrbef = false;   // "Nur Lehrbefähigte"
};
CLeVorschlagOptionen& TheLeVorschlagOptionen();
