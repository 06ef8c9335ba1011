#pragma once
// The transfers of the ProEco sheet (command befehl::kProEco): the import of the
// ProEco tables of a folder, the check of the lessons' codes against the
// code tables of the import folder, and the export into the "Y_" tables of
// a folder. The folders are kept in section "Proeco". The pages call them;
// the windows they need come as callbacks.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "interfaces/imexbase.h"
#include "interfaces/imexdbf.h"
#include "planning/diagitem.h"

class CGepTabelle;

namespace proeco {
// "Importpath" and "Exportpath", empty at first.
[[nodiscard]] std::string ImportOrdner();
[[nodiscard]] std::string ExportOrdner();
}  // namespace proeco

// The ProEco worker: one serves every table of an import or an export and
// is pointed at each in turn (SetTabelle).
class CImExProEco : public CImExDbf {
public:
    using CImExDbf::CImExDbf;
    void SetTabelle(char modus, std::filesystem::path datei, CDbfTabelle* tabelle)
    {
        Reset(modus, std::move(datei), tabelle);
    }
};

// An entry of the check: kind 1 to 11, the lesson and the element it is
// about. No category; the message by kind.
class CProEcoDiagItem final : public CDiagItem {
public:
    CProEcoDiagItem(int art, CUnt* unt, CElement* element) : CDiagItem(art, 0, unt, element) {}
    [[nodiscard]] std::string GetKindText() const override { return {}; }
    [[nodiscard]] std::string GetValueText() const override;
};

// Asks the user for a folder: empty when cancelled.
using ProEcoOrdnerFrage = std::function<std::optional<std::string>()>;
// Takes the entries of a check that found something (the window owns them).
using ProEcoDiagOeffner = std::function<void(std::unique_ptr<CDiagItemList>& liste)>;

// Reads teachers, rooms, subjects, classes, class groups and lessons in
// this order with one worker; a table that cannot be read is reported
// (805.1 and the file name) and the next one follows. 0.
int ProEcoImport(const std::string& ordner);

// The codes of one code table into `codes` (art 4 classes DIVCOD, 3
// teachers NUMIND, 2 subjects MATIMN). Deleted rows are skipped. 0, -1
// when the table cannot be opened, -2 when a row is short or unreadable.
int ProEcoLeseSchluessel(int art, const std::filesystem::path& datei, CGepTabelle& tabelle,
                         std::set<std::string>& codes);

// Checks the subjects, classes and teachers of every lesson line against
// the code tables of the import folder (asked for with `frage` when none is
// stored) and adds an entry per problem; a line of several classes without
// an alias gets the class alias "grp<n>". The answer of the last code table
// loaded (0, -1, -2; 0 when none exists), 1 when the folder was not given.
int ProEcoPruefung(CImExDbf& worker, CDiagItemList& liste, const ProEcoOrdnerFrage& frage);

// The check (42020.1 when it did not run through; its entries to `oeffner`
// when there are any), then Y_sal, Y_gro, Y_gpd and Y_cou; a table that
// cannot be written is reported and the next one follows. 0.
int ProEcoExport(const std::string& ordner, const ProEcoOrdnerFrage& frage, const ProEcoDiagOeffner& oeffner,
                 const CImExBase::FortschrittFn& fortschritt = {});
