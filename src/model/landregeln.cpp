#include "model/landregeln.h"

#include <memory>

#include "model/landregeln_regionen.h"
#include "model/schule.h"

namespace {

// The current school's rule object.
struct CSchulLandRegeln {
    std::unique_ptr<CLandRegeln> regeln;
};

std::unique_ptr<CLandRegeln>& AktuelleRegeln() { return TheSchule().Teil<CSchulLandRegeln>().regeln; }

std::unique_ptr<CLandRegeln> NeueRegeln(std::string_view land, std::string_view region)
{
    if (land == "IE") return std::make_unique<CLandRegelnIE>();
    if (land == "DE") {
        if (region == "BRAN") return std::make_unique<CLandRegelnBRAN>();
        if (region == "BAY") return std::make_unique<CLandRegelnBAY>();
        if (region == "MEVO") return std::make_unique<CLandRegelnMEVO>();
        if (region == "RHPF") return std::make_unique<CLandRegelnRHPF>();
        if (region == "BAWU") return std::make_unique<CLandRegelnBAWU>();
        return nullptr;
    }
    if (land == "AT") return std::make_unique<CLandRegelnAT>();
    return nullptr;
}

// The answer of the current rule object, or the neutral one without it.
template <class R, class Frage>
R Antwort(R neutral, Frage frage)
{
    CLandRegeln* regeln = AktuelleRegeln().get();
    return regeln != nullptr ? frage(*regeln) : neutral;
}

}  // namespace

void CreateLandRegeln(std::string_view land, std::string_view region)
{
    AktuelleRegeln().reset();
    AktuelleRegeln() = NeueRegeln(land, region);
}

CLandRegeln* GetLandRegeln() { return AktuelleRegeln().get(); }

int CheckRegionalRule(int feldId, std::string_view text, CRegelObjekt objekt)
{
    return Antwort(1, [&](CLandRegeln& r) { return r.CheckFeld(feldId, text, objekt); });
}

int CheckRegionalField(bool speichern, int feldId, std::string_view text)
{
    return speichern ? CheckRegionalRule(feldId, text) : 1;
}

bool RegionalIsOSZ()
{
    return Antwort(false, [](CLandRegeln& r) { return r.IsOSZ(); });
}

int RegionalGetUntArtAnz()
{
    return Antwort(0, [](CLandRegeln& r) { return r.GetUntArtAnz(); });
}

const CUntCodeZeile* RegionalGetUntArt(int zeile)
{
    return Antwort<const CUntCodeZeile*>(nullptr, [=](CLandRegeln& r) { return r.GetUntArt(zeile); });
}

int RegionalFindUntArt(std::string_view text)
{
    return Antwort(-1, [=](CLandRegeln& r) { return r.FindUntArt(text); });
}

int RegionalGetUntGrundAnz()
{
    return Antwort(0, [](CLandRegeln& r) { return r.GetUntGrundAnz(); });
}

const CUntGrundZeile* RegionalGetUntGrund(int zeile)
{
    return Antwort<const CUntGrundZeile*>(nullptr, [=](CLandRegeln& r) { return r.GetUntGrund(zeile); });
}

int RegionalFindUntGrund(std::string_view text, int kategorie)
{
    return Antwort(-1, [=](CLandRegeln& r) { return r.FindUntGrund(text, kategorie); });
}

int RegionalGetUntTypAnz()
{
    return Antwort(0, [](CLandRegeln& r) { return r.GetUntTypAnz(); });
}

const CUntCodeZeile* RegionalGetUntTyp(int zeile)
{
    return Antwort<const CUntCodeZeile*>(nullptr, [=](CLandRegeln& r) { return r.GetUntTyp(zeile); });
}

int RegionalFindUntTyp(std::string_view text)
{
    return Antwort(-1, [=](CLandRegeln& r) { return r.FindUntTyp(text); });
}

int RegionalGetKatalogAnz(int katalog)
{
    return Antwort(0, [=](CLandRegeln& r) { return r.GetKatalogAnz(katalog); });
}

const CKatalogZeile* RegionalGetKatalogEintrag(int katalog, int zeile)
{
    return Antwort<const CKatalogZeile*>(nullptr, [=](CLandRegeln& r) { return r.GetKatalogEintrag(katalog, zeile); });
}

int RegionalFindKatalogEintrag(int katalog, std::string_view text)
{
    return Antwort(-1, [=](CLandRegeln& r) { return r.FindKatalogEintrag(katalog, text); });
}
