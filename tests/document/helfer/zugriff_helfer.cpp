// Another program instance for the tests of the data file's writer lock: it
// opens the data file named on the command line through the document, as
// the program does, and tells on stdout whether it may write it ('W') or
// opened it read-only ('R').
//
//   zugriff_helfer <file> halten     waits for one byte on stdin, opens the
//                                    file, answers, then holds it until stdin
//                                    ends
//   zugriff_helfer <file> speichern  opens at once, answers, then saves the
//                                    file over and over until stdin ends
//
// A save writes "AA01 kv-Horix    2007", 4000 numbered lines and the trailer.

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "calendar/periodendatei.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/modelldienste.h"

namespace {

constexpr int kHelferZeilen = 4000;

class CHelferDoc final : public CHDoc {
public:
    void ProduceLines() override
    {
        if (GetZeilenGespeichert() != 0 || !Zeilen().empty()) return;
        AddLine("AA01 kv-Horix    2007", 0);
        for (int i = 0; i < kHelferZeilen; ++i) AddLine("RM1   zeile " + std::to_string(i) + std::string(40, '.'), 0);
    }
};

bool HelferEingabeZuEnde()
{
    pollfd p{STDIN_FILENO, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

void HelferWarten()
{
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    const std::filesystem::path datei = argv[1];
    const std::string_view modus = argv[2];

    CPlattformAngaben plattform = CPlattformAngaben::Aktuell();
    CHApp app(std::move(plattform));
    CLinguaTabelle texte;
    SetTextTabelle(&texte);
    ModellDiensteAnmelden();
    PeriodenDateiAnmelden();

    if (modus == "halten") {
        char c = 0;
        if (::read(STDIN_FILENO, &c, 1) != 1) return 3;
    }
    CHelferDoc doc;
    if (!doc.OnOpenDocument(datei)) return 4;
    const char antwort = doc.IsNurLesen() ? 'R' : 'W';
    if (::write(STDOUT_FILENO, &antwort, 1) != 1) return 5;

    if (modus == "speichern" && !doc.IsNurLesen()) {
        while (!HelferEingabeZuEnde()) {
            doc.SetModifiedFlag(true);
            if (!doc.OnSaveDocument(datei)) return 6;
        }
    }
    HelferWarten();
    SetTextTabelle(nullptr);
    return 0;
}
