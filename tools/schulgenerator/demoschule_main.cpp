// horix_demoschule: writes the demo school to the file given as the only
// argument. Every message the program shows on the way is printed, and
// any message makes the run fail, so that the demo school stays free of
// them.

#include <iostream>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "document/linguatabelle.h"
#include "model/modelldienste.h"
#include "schulgenerator/demoschule.h"

namespace {

class CAusgabeSink final : public IMeldungSink {
public:
    int Show(const MeldungBox& box) override
    {
        std::cerr << "horix_demoschule: message: " << box.text << '\n';
        ++m_nAnzahl;
        return IDOK;
    }
    int m_nAnzahl = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: horix_demoschule FILE.kvn\n";
        return 2;
    }
    CHApp app;
    CLinguaTabelle texte;
    SetTextTabelle(&texte);
    ModellDiensteAnmelden();
    CAusgabeSink sink;
    SetMeldungSink(&sink);

    bool geschrieben = false;
    {
        const demoschule::CDienste dienste;
        demoschule::Erzeuge();
        geschrieben = demoschule::Speichere(argv[1]);
    }

    SetMeldungSink(nullptr);
    SetTextTabelle(nullptr);
    if (!geschrieben) {
        std::cerr << "horix_demoschule: " << argv[1] << " was not written\n";
        return 1;
    }
    return sink.m_nAnzahl == 0 ? 0 : 1;
}
