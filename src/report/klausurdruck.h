#pragma once
// The print choice of the exam lists: the dialog that chooses one of the
// lists 200 to 204 with its options, as CKlausurListe::Drucken asks it. The
// interface registers the dialog; without one the list is made as chosen
// by the caller, with the settings as they stand.

#include <array>

class CKlausurListe;

// The dialog's answer that asks for HTML output.
constexpr int kKlausurDruckHtml = 16325;
// Its answer for OK.
constexpr int kKlausurDruckOk = 1;

// What the dialog shows and changes: the list number, the lesson numbers
// of course texts, the caption orientation, the caption on every page and
// the third print value.
struct CKlausurDruckWahl {
    int nListe = 200;
    bool bMitUntNummer = true;
    std::array<int, 3> werte{};
};

class IKlausurDruckDialog {
public:
    virtual ~IKlausurDruckDialog() = default;
    // Runs the dialog on the choice: kKlausurDruckOk, kKlausurDruckHtml or 0
    // (cancelled). The page set-up and the lists per page go straight into
    // the exam list.
    virtual int Ausfuehren(CKlausurDruckWahl& wahl, CKlausurListe& liste) = 0;
};

[[nodiscard]] IKlausurDruckDialog* GetKlausurDruckDialog();
// Registers the dialog (null removes it); the one registered before.
IKlausurDruckDialog* SetKlausurDruckDialog(IKlausurDruckDialog* dialog);
