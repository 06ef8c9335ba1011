#pragma once
// What the two pages of the SchueSta sheet do without a window: their
// settings (section "SchueSta" of the program profile), the checks of the
// folder and the year, and the import and export runs with their messages.
// The pages only show the controls and put the exchange log on the
// clipboard.

#include <filesystem>
#include <string>

#include "interfaces/imexbase.h"

struct SSchueStaEinstellungen {
    std::string ordner;  // "Importpath"
    bool createUnt = false;
    bool delEntries = false;
    bool useFachalias = false;
    bool useFachgruppe = false;
    bool ignoreCase = false;
    bool exportFaecher = false;
    int debug = 0;
};

// The settings; an empty folder is taken from SchueSta's own setting.
[[nodiscard]] SSchueStaEinstellungen SchueStaEinstellungenLesen();
// The settings the page stores before its run (import: the folder,
// CreateUnt, the naming boxes, IgnoreCase; export: the folder, DelEntries,
// the naming boxes, ExportFaecher).
void SchueStaEinstellungenSchreiben(const SSchueStaEinstellungen& werte, bool import);
// SchueSta's data folder as SchueSta keeps it: [GMS] "DatDir" of the
// program profile (the registry's place on this platform); may be empty.
[[nodiscard]] std::string SchueStaRegistryOrdner();

// The program folder the library is loaded from (absolute).
[[nodiscard]] std::filesystem::path SchueStaProgrammOrdner();
// The folder controls are shown for libraries below version 205, and with
// "Debug" 1.
[[nodiscard]] bool SchueStaOrdnerSichtbar(int version, int debug);
// The naming mode of the two boxes: 2 subject group, 1 alias, 0 short name.
[[nodiscard]] int SchueStaNamensModus(bool useFachalias, bool useFachgruppe);
// The year the document's school year begins in.
[[nodiscard]] int SchueStaJahrVorgabe();
// 1980 to 2100; otherwise the data-check message and false.
bool SchueStaJahrPruefen(int jahr);
// The folder of a shown folder field: empty 40005 (export 40019), a folder
// without any file 40006 (export 40020).
bool SchueStaOrdnerPruefen(const std::string& ordner, bool export_);

struct SSchueStaLauf {
    SSchueStaEinstellungen werte;
    int jahr = 0;
    bool ordnerSichtbar = true;
    std::filesystem::path programmOrdner;
    void* fenster = nullptr;
    CImExBase::FortschrittFn fortschritt;
};

// The runs of the two pages: 0 done, negative when the library could not
// be bound. Errors and collected messages are shown; `log` receives the
// exchange log with "Debug" 1.
int SchueStaImport(const SSchueStaLauf& lauf, std::string& log);
int SchueStaExport(const SSchueStaLauf& lauf, std::string& log);
