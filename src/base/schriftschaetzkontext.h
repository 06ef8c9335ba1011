#pragma once
// CSchaetzKontext: a measuring context without any display or font files.
// It gives every face metrics in the proportions of a common sans-serif
// face (line height 1.15 em, descent 0.21 em, average character width
// 0.45 em, bold 10 % wider) and measures a text as its number of characters
// times the average width. Batch runs measure with it when the interface
// has registered no measuring context of its own. It draws nothing.

#include "base/schriftkontext.h"

class CSchaetzKontext final : public CSchriftKontext {
public:
    // Every face counts as delivered.
    bool HatSchriftart(std::string_view face) const override;
    SchriftMetrik Messen(const CSchrift& schrift) const override;
    int TextBreite(const CSchrift& schrift, std::string_view text) const override;
    void Text(const CSchrift&, CPoint, bool, const CRect&, std::uint32_t, std::string_view) override {}
    void Fuellen(const CRect&, std::uint32_t) override {}
    void Rahmen(const CRect&, int) override {}
};
