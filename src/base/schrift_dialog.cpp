// The font dialog and the measuring context of a font.

#include <utility>

#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/zeichenmittel.h"

namespace {

SchriftDialog& Dialog()
{
    static SchriftDialog dialog;
    return dialog;
}

void (*g_pGewaehlt)() = nullptr;

}  // namespace

void SetSchriftDialog(SchriftDialog dialog) { Dialog() = std::move(dialog); }

void SetSchriftGewaehltFn(void (*fn)()) { g_pGewaehlt = fn; }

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
    if (g_pGewaehlt != nullptr) g_pGewaehlt();
    CSchrift neu = *this;
    neu.m_sFaceName = wahl->face;
    neu.m_nCharset = wahl->charset;
    neu.m_nGroesse = static_cast<std::int16_t>((wahl->groesse + 5) / 10 * 10);
    neu.Select(kontext, 0);
    *this = neu;
    return true;
}
