#include "base/fixfeld.h"

int g_bFeldLeer = 1;

int ParseFixedInt(const char* text, int width)
{
    int value = 0;
    bool negative = false;
    g_bFeldLeer = 1;
    for (int i = 0; i < width; ++i) {
        const char c = text[i];
        if (c == ' ') continue;
        g_bFeldLeer = 0;
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
        } else if (c == '-') {
            negative = true;
        }
    }
    return negative ? -value : value;
}
