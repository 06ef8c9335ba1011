#include "base/dauertext.h"

#include <cstdio>

std::string DauerText(long long millisekunden, int flags)
{
    char text[64];
    if ((flags & kDauerMillisekunden) != 0) {
        std::snprintf(text, sizeof text, "%lld.%.3lld", millisekunden / 1000, millisekunden % 1000);
        return text;
    }
    const long long stunden = millisekunden / 3600000;
    const long long minuten = millisekunden / 60000 % 60;
    const long long sekunden = millisekunden / 1000 % 60;
    if (stunden > 0) {
        std::snprintf(text, sizeof text, "%lld.%.2lld.%.2lld", stunden, minuten, sekunden);
    } else if (minuten > 0) {
        std::snprintf(text, sizeof text, "%.2lld.%.2lld", minuten, sekunden);
    } else {
        std::snprintf(text, sizeof text, "%.2lld", sekunden);
    }
    return text;
}
