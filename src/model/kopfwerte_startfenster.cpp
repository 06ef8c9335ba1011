// The active window of a saved file as the text of its header field.

#include "model/kopfwerte.h"

std::string StartFensterText(const CKopfWerte& werte)
{
    if (werte.m_nStartFensterTyp == 0) return {};
    std::string text;
    text += static_cast<char>(werte.m_nStartFensterTyp >> 8);
    text += static_cast<char>(werte.m_nStartFensterTyp & 0xFF);
    text += werte.m_cStartFensterArt;
    if (werte.m_cStartFensterArt != ' ') text += werte.m_strStartFensterName;
    return text;
}

void SetStartFensterText(CKopfWerte& werte, std::string_view text)
{
    const auto zeichen = [&](std::size_t i) {
        return static_cast<unsigned char>(i < text.size() && text.size() >= 2 ? text[i] : ' ');
    };
    werte.m_nStartFensterTyp = static_cast<std::uint16_t>(zeichen(0) << 8 | zeichen(1));
    werte.m_cStartFensterArt = text.size() >= 3 ? text[2] : ' ';
    werte.m_strStartFensterName = text.size() > 3 ? std::string(text.substr(3)) : std::string();
}
