#pragma once
// The export run of the Irish timetabling returns and the validation
// before it: the checks of the school's data, then, without problems, the
// five files A to E, the forms TL1 and TL3, and the next run number. What
// the run shows (progress, the name of the file being written, the
// diagnosis window, the printed forms) goes through an environment that the
// export page fills, so that tests and batch runs need no window.

#include <memory>
#include <string>

class CImExTLR;
class CRegelHinweisListe;

namespace tlr {

// What the export writes and prints.
enum class Ausgabe {
    kAlles,       // the files, TL1 and TL3
    kNurDateien,  // the five files only
    kNurTL1,      // form TL1 only
    kNurTL3,      // form TL3 only
};

// The forms.
inline constexpr int kFormTL1 = 1;
inline constexpr int kFormTL3 = 3;

// [TLR] Runnumber: the number of the next return; a stored value outside 0
// to 999 reads as 1.
[[nodiscard]] int LaufNummer();
void LaufNummerSpeichern(int nummer);
// [TLR] Exportpath: the folder of the last export.
[[nodiscard]] std::string ExportOrdner();

}  // namespace tlr

// What the run shows while it works.
class ITlrLaufUmgebung {
public:
    virtual ~ITlrLaufUmgebung() = default;
    // The progress bar: the position within 0..bis.
    virtual void Fortschritt(int position, int bis) = 0;
    // The label under it: the file being written, "Preparing TL1", ...
    virtual void Text(const std::string& text) = 0;
    // The problems found; the window takes the list.
    virtual void DiagnoseZeigen(std::unique_ptr<CRegelHinweisListe> liste) = 0;
    // Prints the form (tlr::kFormTL1 or kFormTL3) from the worker.
    virtual void FormDrucken(int form, CImExTLR& worker) = 0;
};

// The checks alone: the problems of the school's data (an empty list when
// there are none).
[[nodiscard]] std::unique_ptr<CRegelHinweisListe> TlrPruefen();

// The export into the folder with the run number of the page. With
// problems the diagnosis window lists them and nothing is written or
// printed: 0. Otherwise the chosen files are written (a file that fails
// shows its error and the next one follows) and the chosen forms printed;
// when file E was written, or no file was chosen, the run number rises by
// one and is stored. The result of file E, or 0 without files.
int TlrExportLauf(const std::string& ordner, tlr::Ausgabe ausgabe, int& laufNummer, ITlrLaufUmgebung& umgebung);
