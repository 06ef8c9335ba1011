#pragma once
// The common run of the Spanish XML interfaces: the page's path is stored
// in the interface's section, the steps run in order under the wait
// pointer and the progress bar, and one box ends the run: "OK!" or
// "Fehler (code)!" under "Import / Export". An import marks the document
// modified however it ended.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/other/imexxmlabgleich.h"

// What the window side lends a run; every part may stay empty (batch runs
// and tests): no progress, no wait pointer, matching as with OK.
struct SpanXmlUmgebung {
    CImExBase::FortschrittFn fortschritt;
    CImExBase::SanduhrFn sanduhr;
    CImExXmlAbgleich::AbgleichFn abgleich;
};

namespace spanxml {
// The path of the key ("Importpath" or "Exportpath") in the section, empty
// at first.
[[nodiscard]] std::string Pfad(std::string_view sektion, std::string_view schluessel);
void PfadSpeichern(std::string_view sektion, std::string_view schluessel, const std::string& pfad);
// The closing box of a run with the error code (0: "OK!").
void Meldung(int fehler);
}  // namespace spanxml

// Runs the steps under a progress range of 0 to `schrittAnzahl` (the first non-zero result is the error code), then Close,
// the box and the after-import refresh; `import` marks the document
// modified. The error code, 0 for success.
int SpanXmlLauf(CImExXmlAbgleich& worker, bool import, int schrittAnzahl, const std::vector<std::function<int()>>& schritte,
                const SpanXmlUmgebung& umgebung);
