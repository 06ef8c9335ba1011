#pragma once
// What a grid report reads of the view it prints: the grid, the title, the
// number of fixed columns and the format of a grid column. Both grid view
// bases offer it.

#include <string>

class CGridKern;
class CSchrift;

class IGridBerichtQuelle {
public:
    virtual ~IGridBerichtQuelle() = default;
    [[nodiscard]] virtual const CGridKern& BerichtGrid() const = 0;
    [[nodiscard]] virtual std::string BerichtTitel() const = 0;
    [[nodiscard]] virtual int BerichtFesteSpalten() const = 0;
    // The view's field format numbered like the grid column; null for none.
    [[nodiscard]] virtual const CSchrift* BerichtFormat(int spalte) const = 0;
};
