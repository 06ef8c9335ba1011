#include "calendar/kalendertag.h"

#include "base/schuljahrbasis.h"

namespace {

CDatum& KalenderTagSpeicher()
{
    static CDatum tag;
    return tag;
}

}  // namespace

CDatum GetKalenderTag()
{
    const CDatum& tag = KalenderTagSpeicher();
    return tag.IsEmpty() ? AktuellesSchuljahr().GetBeginn() : tag;
}

void SetKalenderTag(const CDatum& tag) { KalenderTagSpeicher() = tag; }
