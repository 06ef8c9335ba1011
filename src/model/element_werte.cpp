// The value factor of an element from its factor text.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "base/wertcodes.h"
#include "model/element.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr int kMaxZiffern = 15;

// One side of a fraction: its digits and how many came after the point.
struct Teil {
    std::int64_t wert = 0;
    int dezimalen = 0;
    int ziffern = 0;
};

std::int64_t Zehnhoch(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

void CElement::CalcFaktor(int flags)
{
    m_nFaktor = kFaktorEins;
    const char erstes = m_szFaktor[0];
    if (erstes == 'L' || erstes == 'l') {
        m_nFaktor = LWertCodeFaktor(std::string_view(m_szFaktor.data() + 1, m_szFaktor.size() - 1));
    } else if (erstes != ' ' && erstes != '\0' && erstes != 'F' && erstes != 'f') {
        if ((flags & kFaktorAusEingabe) != 0) {
            const std::string text = WertCodeFromText(std::string_view(m_szFaktor.data(), m_szFaktor.size()));
            for (std::size_t i = 0; i + 1 < m_szFaktor.size(); ++i) m_szFaktor[i] = i < text.size() ? text[i] : ' ';
        }
        Teil zaehler;
        Teil nenner;
        bool imNenner = false;
        bool imDezimalteil = false;
        std::int64_t vorzeichen = 1;
        for (const char c : m_szFaktor) {
            if (c == '-') {
                vorzeichen = -1;
            } else if (c == '/') {
                imNenner = true;
                imDezimalteil = false;
            } else if (c == '.' || c == ',') {
                imDezimalteil = true;
            } else if (c >= '0' && c <= '9') {
                Teil& teil = imNenner ? nenner : zaehler;
                if (teil.ziffern < kMaxZiffern) {
                    ++teil.ziffern;
                    teil.wert = teil.wert * 10 + (c - '0');
                    if (imDezimalteil) ++teil.dezimalen;
                }
            }
        }
        std::int64_t faktor = 0;
        if (imNenner) {
            if (zaehler.dezimalen < nenner.dezimalen) zaehler.wert *= Zehnhoch(nenner.dezimalen - zaehler.dezimalen);
            if (nenner.dezimalen < zaehler.dezimalen) nenner.wert *= Zehnhoch(zaehler.dezimalen - nenner.dezimalen);
            faktor = zaehler.wert * vorzeichen * kFaktorEins / (nenner.wert == 0 ? 1 : nenner.wert);
        } else if (zaehler.wert == 0 && m_szFaktor[0] == ' ') {
            faktor = kFaktorEins * vorzeichen;
        } else {
            faktor = zaehler.wert * 100 * vorzeichen;
        }
        m_nFaktor = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(faktor, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
    if ((flags & kFaktorAusEingabe) == 0) return;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht() && unt->HasElement(this, 0)) unt->CalcWertFaktor();
    }
}
