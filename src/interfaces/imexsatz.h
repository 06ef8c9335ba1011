#pragma once
// CImExSatz: the interchange record of the interfaces. One entity of a kind
// (room, subject, teacher, ...) as numbered text fields; a field that was
// never set reads empty. Writers fill it, exporters read it field by field.

#include <map>
#include <string>
#include <string_view>

// Kinds of the interchange record.
inline constexpr int kImExRaum = 1;
inline constexpr int kImExFach = 2;
inline constexpr int kImExLehrer = 3;
inline constexpr int kImExKlasse = 4;
inline constexpr int kImExUntZeile = 5;
inline constexpr int kImExAbteilung = 6;
inline constexpr int kImExStudent = 10;
inline constexpr int kImExFerien = 16;
inline constexpr int kImExSchule = 17;
inline constexpr int kImExZeitraster = 19;
inline constexpr int kImExVertretung = 22;

class CImExSatz {
public:
    explicit CImExSatz(int art = 0) : m_nArt(art) {}

    [[nodiscard]] int Art() const { return m_nArt; }
    void Set(int feld, std::string_view text) { m_Felder[feld] = std::string(text); }
    void SetZahl(int feld, long long zahl) { m_Felder[feld] = std::to_string(zahl); }
    // The field's text; empty when it was not set.
    [[nodiscard]] std::string Get(int feld) const
    {
        const auto it = m_Felder.find(feld);
        return it == m_Felder.end() ? std::string() : it->second;
    }
    void Clear() { m_Felder.clear(); }

private:
    int m_nArt;
    std::map<int, std::string> m_Felder;
};
