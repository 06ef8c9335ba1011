#pragma once
// What the data file asks of the views manager: the mask and view records
// on reading ("0T" and "0H" and the lines of their groups), and, on
// writing, the records of every mask and then every view, one definition
// per step. The views manager registers itself here; without one the data
// file passes these lines over and writes none.

#include <string_view>
#include <vector>

class CAsciZeilen;
class CFenster;

class IMaskenDatei {
public:
    virtual ~IMaskenDatei() = default;

    // The document's data are cleared: every mask and view goes.
    virtual void Leeren() = 0;
    // Moments of the document: before a file is read (change recording
    // off), when its reading is done (change recording on again), and when
    // its data close (before they are cleared).
    virtual void PrepareMaskenLoad() {}
    virtual void FinishMaskenLoad() {}
    virtual void CloseMaskenData() {}
    // After a file was loaded: the standard masks every school file has.
    virtual void StandardMaskenAnlegen() {}
    // A "0T" line or a line of the group of a mask.
    virtual void ReadMaskenRecord(std::string_view line) = 0;
    // A "0H" line: a new view.
    virtual void ReadAnsichtRecord(std::string_view line) = 0;
    // The number of definitions the writer steps through: the masks, then
    // the views.
    [[nodiscard]] virtual int GetDefinitionen() const = 0;
    // Appends the records of definition `index` (nothing for a mask that
    // is not written).
    virtual void WriteDefinition(int index, CAsciZeilen& zeilen) = 0;
    // The descriptors of the masks (`masken`) or of the views, in list
    // order; valid until the next call.
    [[nodiscard]] virtual const std::vector<CFenster*>& FensterListe(bool masken) = 0;
};

// The registered views manager, or null.
IMaskenDatei* GetMaskenDatei();
void SetMaskenDatei(IMaskenDatei* verw);
