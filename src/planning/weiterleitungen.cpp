#include "planning/weiterleitungen.h"

#include "base/programm.h"
#include "planning/diagfenster.h"
#include "planning/meldungen.h"
#include "planning/minutstp.h"

namespace {

class CMeldungenWeiterleitung final : public IAutoMeldungen {
public:
    void AddById(int nr, int flags) override { TheMeldungen().AddById(nr, flags); }
    void AddIdText(int nr, std::string_view text, int flags) override { TheMeldungen().AddIdText(nr, text, flags); }
    void AddIdTexts(int nr, std::string_view text1, std::string_view text2, int flags) override
    {
        TheMeldungen().AddIdTexts(nr, text1, text2, flags);
    }
    void AddUnt(int nr, CUnt* unt, std::span<CElement* const> elemente, int flags) override
    {
        TheMeldungen().AddUnt(nr, unt, elemente, flags);
    }
    void AddPlanung(int nr, CUnt& unt, CFa* fach) override { TheMeldungen().AddPlanung(nr, unt, fach); }
};

class CMinutenWeiterleitung final : public IMinutenDienste {
public:
    void Eintragen(CUnt& unt) override { TheMinutStp().Eintragen(unt); }
    void Austragen(CUnt& unt) override { TheMinutStp().Austragen(unt); }
    void SetFix(CStpEl& element, const CUntStd& std, bool fixiert) override
    {
        TheMinutStp().SetFix(element, std, fixiert);
    }
    bool IstFrei(const CStpEl& element, int tag, int beginn, int laenge) const override
    {
        return TheMinutStp().IstFrei(element, tag, beginn, laenge);
    }
    bool RaumPruefen(const CUnt& unt, const CRaum& raum, const CUntStd& std) const override
    {
        return TheMinutStp().RaumPruefen(unt, raum, std);
    }
    void WerteWiederherstellen() override { TheMinutStp().WerteWiederherstellen(); }
    void InitMinutStp() override { TheMinutStp().InitMinutStp(); }
};

class CDiagnoseWeiterleitung final : public IDiagnoseBereiche {
public:
    void SchuljahrGewechselt() override { TheDiagFenster().SchuljahrGewechselt(); }
    void KalenderNeuGezaehlt() override { TheDiagFenster().KalenderNeuGezaehlt(); }
};

}  // namespace

IAutoMeldungen& MeldungenWeiterleitung() { return TheDienste().Objekt<CMeldungenWeiterleitung>(); }

IMinutenDienste& MinutenWeiterleitung() { return TheDienste().Objekt<CMinutenWeiterleitung>(); }

IDiagnoseBereiche& DiagnoseWeiterleitung() { return TheDienste().Objekt<CDiagnoseWeiterleitung>(); }
