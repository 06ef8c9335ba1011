// The font dialog and the measuring context of a font.

#include <utility>

#include "base/programm.h"
#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/zeichenmittel.h"

namespace {

struct CSchriftDialogHaken {
    using Typ = SchriftDialog;
};

SchriftDialog& Dialog()
{
    return TheDienste().Wert<CSchriftDialogHaken>();
}

struct CSchriftGewaehltHaken {
    using Typ = void (*)();
};

}  // namespace

void SetSchriftDialog(SchriftDialog dialog) { Dialog() = std::move(dialog); }

void SetSchriftGewaehltFn(void (*fn)()) { TheDienste().SetFn<CSchriftGewaehltHaken>(fn); }

std::unique_ptr<CSchriftKontext> CSchrift::CreateInfoDC()
{
    std::unique_ptr<CSchriftKontext> kontext = NeuerMessKontext();
    Select(*kontext, kSelectAnmelden);
    return kontext;
}

bool CSchrift::ChooseFont(CSchriftKontext& kontext)
{
    if (!Dialog()) return false;
    CSchrift anzeige = *this;
    anzeige.Select(kontext, 0);
    if (!anzeige.IsEqual(CZeichenMittel::Get().AktuelleBeschreibung())) anzeige.CreateGdiFont(kontext);
    const std::optional<SchriftWahl> wahl = Dialog()(anzeige);
    if (!wahl) return false;
    if (const auto haken = TheDienste().GetFn<CSchriftGewaehltHaken>()) haken();
    CSchrift neu = *this;
    neu.m_sFaceName = wahl->face;
    neu.m_nCharset = wahl->charset;
    neu.m_nGroesse = static_cast<std::int16_t>((wahl->groesse + 5) / 10 * 10);
    neu.Select(kontext, 0);
    *this = neu;
    return true;
}
