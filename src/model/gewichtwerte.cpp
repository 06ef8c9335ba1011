#include "model/gewichtwerte.h"

#include <initializer_list>

namespace {

// The weights of each position for the levels 0 to 5.
constexpr std::array<std::array<int, 6>, CGewichtWerte::kGewichte> kGewichtStufen{{
    {0, 2, 3, 6, 12, 24},       {0, 4, 8, 16, 35, 70},
    {0, 2, 3, 6, 12, 24},       {0, 3, 6, 12, 24, 48},
    {0, 6, 12, 24, 48, 96},     {0, 3, 6, 12, 24, 48},
    {0, 1, 2, 3, 6, 12},        {0, 6, 12, 24, 48, 96},
    {0, 20, 40, 80, 200, 400},  {0, 4, 8, 16, 32, 64},
    {0, 1, 2, 3, 6, 12},        {0, 12, 24, 48, 96, 192},
    {0, 12, 24, 48, 96, 192},   {0, 12, 24, 48, 96, 192},
    {0, 12, 24, 48, 96, 192},   {0, 8, 16, 32, 96, 1000},
    {0, 6, 12, 24, 96, 192},    {0, 1, 2, 3, 6, 12},
    {0, 4, 8, 16, 32, 64},      {0, 4, 8, 16, 32, 64},
    {0, 2, 4, 8, 16, 32},       {0, 4, 8, 16, 32, 64},
    {0, 8, 16, 32, 64, 128},    {0, 1, 2, 3, 6, 25},
    {0, 4, 8, 16, 32, 64},      {0, 6, 12, 24, 48, 96},
    {0, 4, 8, 16, 32, 64},      {0, 2, 3, 6, 12, 24},
    {0, 4, 8, 16, 32, 64},      {0, 4, 8, 16, 32, 64},
    {0, 6, 12, 24, 48, 96},     {0, 3, 6, 12, 24, 48},
    {0, 4, 8, 16, 32, 64},      {0, 40, 80, 160, 320, 500},
    {0, 20, 40, 80, 160, 300},  {0, 20, 60, 160, 480, 700},
    {0, 6, 12, 24, 48, 96},     {0, 6, 12, 24, 48, 96},
}};

}  // namespace

int CGewichtWerte::StufenWert(int position, int stufe) {
    return kGewichtStufen.at(static_cast<std::size_t>(position)).at(static_cast<std::size_t>(stufe));
}

void CGewichtWerte::AusText(std::string_view text) {
    for (int p = 0; p < kGewichte; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const char c = i < text.size() ? text[i] : '1';
        const int stufe = (c >= '0' && c <= '5') ? c - '0' : 1;
        m_aW[i] = StufenWert(p, stufe);
    }
    ComputeGewichtWerte();
}

void CGewichtWerte::ComputeGewichtWerte() {
    auto g = [this](int n, int c) { return Ziel(n, c); };
    m_aW[6] -= g(5, 0);  // goal 3, criterion A

    auto& a = m_aAbgeleitet;
    auto setze = [&a](std::initializer_list<int> nummern, int wert) {
        for (const int n : nummern) a[static_cast<std::size_t>(n)] = wert;
    };
    setze({0}, (g(2, 1) + g(2, 0)) / 8);
    setze({1}, g(2, 0) / 4);
    setze({2}, g(0, 0) / 2);
    setze({3}, g(13, 0) / 4);
    setze({4}, g(7, 1) / 8);
    setze({5}, g(7, 1) / 16);
    setze({7, 8}, g(11, 0) / 4);
    setze({9, 45}, 3 * g(11, 0) / 4);
    setze({10, 46}, g(11, 0));
    setze({11}, g(11, 0) / 8);
    setze({12}, g(12, 1) / 2);
    setze({13, 18}, g(0, 1) / 4);
    setze({14, 16, 17}, g(0, 1));
    setze({15}, 8 * g(0, 1));
    setze({19, 31, 40, 43}, 15);
    setze({21}, g(4, 1) / 4);
    setze({22}, g(4, 0) / 4);
    setze({23}, 60);
    setze({24}, (g(6, 0) + g(6, 1) + g(7, 0) + g(5, 1)) / 4);
    setze({25}, 4 * g(1, 0));
    setze({26}, 5);
    setze({28, 29}, 2000);
    setze({30}, 3);
    setze({32}, 6);
    setze({33, 41}, 25);
    setze({34}, g(3, 0) / 2);
    setze({39}, 8);
    setze({42}, 50);
    setze({44}, 30);

    m_nOrtGewicht = g(7, 1);
    m_nOrtSchritt = g(7, 1) / 8;
    m_nGKennGewicht = g(15, 0);
    m_aRandfach = {g(5, 1), g(6, 0), g(6, 1), g(7, 0)};
    m_nRandfachSchnitt = a[24];
    m_nGrossKosten = 4000;
}
