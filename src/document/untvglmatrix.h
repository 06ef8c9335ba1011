#pragma once
// The lesson matrix as the comparison with a second running copy sees it,
// and the comparison as the matrix sees it. The matrix implements
// IUntVglMatrix; the link between the copies registers its IUntVergleich
// while it lives and carries the matrix texts:
//   - the initiator sends its options text; the partner takes the options
//     and answers with its header text, which the initiator merges;
//   - for each cell it needs, the initiator sends the partner's row and
//     column data index and gets the partner's cell text (empty: no cell).
// Every field of these texts is followed by "#". A field that itself holds
// "#" goes through UntVglFeld/UntVglFeldText; a name without "#" travels
// unchanged. The matrix reads every received text whole before it takes
// anything and refuses one whose kinds, counts or fields do not fit, so
// that a malformed or foreign text changes nothing.

#include <memory>
#include <string>
#include <string_view>

class IUntVglMatrix {
public:
    virtual ~IUntVglMatrix() = default;
    // The options text of this matrix (14 fields).
    [[nodiscard]] virtual std::string GetOptionenText() const = 0;
    // Partner side: takes the initiator's options (and serves as partner).
    // False (nothing taken) for a text that holds no valid options.
    virtual bool SetOptionenText(std::string_view text) = 0;
    // The header text of this matrix.
    [[nodiscard]] virtual std::string GetKoepfeText() const = 0;
    // Initiator side: merges the partner's headers. False (nothing merged)
    // for a text whose counts, names, kinds or indexes do not hold.
    virtual bool MergeKoepfeText(std::string_view text) = 0;
    // The cell text at the data indexes; empty when there is no cell.
    [[nodiscard]] virtual std::string GetZellText(int zeile, int spalte) const = 0;
    // The matrix already shows a comparison or serves as partner.
    [[nodiscard]] virtual bool IsVergleich() const = 0;
    // The partner ended the link: the matrix leaves comparison mode.
    virtual void EndVergleich() = 0;
};

class IUntVergleich {
public:
    static constexpr int kStarten = 1;
    static constexpr int kBeenden = 2;

    virtual ~IUntVergleich() = default;
    // 1 starts a comparison of the matrix (finds or starts the partner and
    // exchanges options and headers): 0, -1 refused or no answer, -2 no
    // block. Any other mode stops it.
    virtual int Starten(int modus, IUntVglMatrix& matrix) = 0;
    // Options out, headers back (after a rebuild); -1 without answer.
    virtual int Austauschen() = 0;
    // The partner's cell text at its data indexes; empty without answer.
    virtual std::string HoleZelle(int zeile, int spalte) = 0;
    // Ends the comparison and the link.
    virtual void Beenden() = 0;
    // The matrix goes: the comparison lets go of it without touching it.
    virtual void MatrixWeg(const IUntVglMatrix& matrix) = 0;
    // The matrix of this copy that answers a partner (null: none open).
    virtual void SetPartnerMatrix(IUntVglMatrix* matrix) = 0;
};

// The link registers while it lives; null takes it off.
void SetUntVergleich(std::shared_ptr<IUntVergleich> vergleich);
// The registered comparison; null when there is no link.
[[nodiscard]] IUntVergleich* GetUntVergleich();

// A text as one field: "#" and the escape character itself escaped, "#"
// appended.
[[nodiscard]] std::string UntVglFeld(std::string_view text);
// One field as it stood between two "#", unescaped.
[[nodiscard]] std::string UntVglFeldText(std::string_view roh);
// The n-th field (from 1) of a matrix text, unescaped; empty past the end.
[[nodiscard]] std::string UntVglFeldLesen(std::string_view text, int n);
