#include "base/ziehinfo.h"

namespace {

std::unique_ptr<CDragInfo>& AktuellerZug()
{
    static std::unique_ptr<CDragInfo> zug;
    return zug;
}

}  // namespace

std::string CDragInfo::ObjectNames() const
{
    std::string text;
    for (const auto& [objekt, name] : m_aObjekte) {
        if (!text.empty()) text += ',';
        text += name;
    }
    return text;
}

CDragInfo* StartDrag(int art, const void* quelle)
{
    AktuellerZug() = std::make_unique<CDragInfo>(art, quelle);
    return AktuellerZug().get();
}

CDragInfo* GetCurrentDrag() { return AktuellerZug().get(); }

void EndDrag() { AktuellerZug().reset(); }

EZiehSchritt QueryContinueDrag(bool escape, bool abbruchTaste, bool losgelassen, bool begonnen)
{
    if (escape || abbruchTaste) return EZiehSchritt::Abbrechen;
    if (losgelassen) return begonnen ? EZiehSchritt::Ablegen : EZiehSchritt::Abbrechen;
    return EZiehSchritt::Weiter;
}

int ZiehZeiger(bool bewegen, bool keineWirkung)
{
    if (keineWirkung) return 0;
    return bewegen ? 1 : 2;
}
