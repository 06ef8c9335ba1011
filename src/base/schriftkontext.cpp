#include "base/schriftkontext.h"

#include <utility>

#include "base/programm.h"
#include "base/schriftschaetzkontext.h"
#include "base/zeichenmittel.h"

namespace {

struct CMessKontextFabrikHaken {
    using Typ = MessKontextFabrik;
};

MessKontextFabrik& Fabrik()
{
    return TheDienste().Wert<CMessKontextFabrikHaken>();
}

}  // namespace

CSchriftKontext::~CSchriftKontext()
{
    CZeichenMittel::KontextGeht(*this);
}

void SetMessKontextFabrik(MessKontextFabrik fabrik) { Fabrik() = std::move(fabrik); }

std::unique_ptr<CSchriftKontext> NeuerMessKontext()
{
    if (Fabrik()) {
        if (std::unique_ptr<CSchriftKontext> kontext = Fabrik()()) return kontext;
    }
    return std::make_unique<CSchaetzKontext>();
}
