#pragma once
// Twips (1440 to the inch) and screen pixels: an integer multiply-divide
// with rounding, at the screen's pixels per inch.

constexpr int TwipsInPixel(int twips, int pixelProZoll)
{
    const long long produkt = static_cast<long long>(twips) * pixelProZoll;
    return static_cast<int>((produkt >= 0 ? produkt + 720 : produkt - 720) / 1440);
}

constexpr int PixelInTwips(int pixel, int pixelProZoll)
{
    if (pixelProZoll <= 0)
        return 0;
    const long long produkt = static_cast<long long>(pixel) * 1440;
    return static_cast<int>((produkt >= 0 ? produkt + pixelProZoll / 2 : produkt - pixelProZoll / 2) / pixelProZoll);
}
