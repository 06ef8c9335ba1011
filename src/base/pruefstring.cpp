#include "base/pruefstring.h"

#include "base/happ.h"
#include "base/md5.h"

namespace {

// Walks the key cyclically from its first byte; an empty key gives zeros.
class KeyWalker {
public:
    explicit KeyWalker(std::string_view key) : m_Key(key) {}

    std::uint8_t Next()
    {
        if (m_Key.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(m_Key[m_nPos]);
        m_nPos = (m_nPos + 1) % m_Key.size();
        return byte;
    }

private:
    std::string_view m_Key;
    std::size_t m_nPos = 0;
};

bool AddsKey(std::size_t position) { return position % kMixModul == 0; }

std::uint8_t LetterValue(char letter) { return static_cast<std::uint8_t>(letter - 'A'); }

}  // namespace

std::string LetterPair(std::uint8_t byte)
{
    return {static_cast<char>('A' + (byte >> 4)), static_cast<char>('A' + (byte & 0x0f))};
}

std::string HexPair(std::uint8_t byte)
{
    constexpr std::string_view kZiffern = "0123456789abcdef";
    return {kZiffern[byte >> 4], kZiffern[byte & 0x0f]};
}

std::string MixKey(std::string_view text, std::string_view salt)
{
    std::string gesalzen;
    gesalzen.reserve(text.size() + 2 * salt.size());
    gesalzen.append(salt).append(text).append(salt);
    return Md5Hex(gesalzen);
}

std::string MixKey(std::string_view text) { return MixKey(text, PruefSalt()); }

std::string MixText(std::string_view text, std::string_view key)
{
    std::string pruefstring;
    pruefstring.reserve(2 * text.size());
    KeyWalker walker(key);
    for (std::size_t i = text.size(); i-- > 0;) {
        const std::uint8_t k = walker.Next();
        auto byte = static_cast<std::uint8_t>(static_cast<std::uint8_t>(text[i]) ^ k);
        if (AddsKey(i)) byte = static_cast<std::uint8_t>(byte + k);
        pruefstring += LetterPair(byte);
    }
    return pruefstring;
}

std::string UnmixText(std::string_view pruefstring, std::string_view key)
{
    const std::size_t anzahl = pruefstring.size() / 2;
    std::string text(anzahl, '\0');
    KeyWalker walker(key);
    for (std::size_t n = 0; n < anzahl; ++n) {
        const std::size_t i = anzahl - 1 - n;
        const std::uint8_t k = walker.Next();
        auto byte = static_cast<std::uint8_t>(LetterValue(pruefstring[2 * n]) * 16 +
                                              LetterValue(pruefstring[2 * n + 1]));
        if (AddsKey(i)) byte = static_cast<std::uint8_t>(byte - k);
        text[i] = static_cast<char>(byte ^ k);
    }
    return text;
}

std::string PruefSalt()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return std::string(kPruefSalt);
    return app->GetSettingString(kPruefSaltSection, kPruefSaltKey, kPruefSalt, kPruefSaltStore);
}
