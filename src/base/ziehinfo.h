#pragma once
// Dragging inside the program: one current drag object says what is
// dragged (a kind number the source chooses), from which window and which
// objects, and owns the picture shown under the pointer. The picture is
// made by the interface (base/ui/ziehbild.h).

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The drag picture as the drag object owns it.
class IZiehBild {
public:
    virtual ~IZiehBild() = default;
};

class CDragInfo {
public:
    CDragInfo(int art, const void* quelle) : m_nArt(art), m_pQuelle(quelle) {}

    [[nodiscard]] int GetKind() const { return m_nArt; }
    [[nodiscard]] const void* GetSource() const { return m_pQuelle; }
    void SetFlag(int flag) { m_nFlag = flag; }
    [[nodiscard]] int GetFlag() const { return m_nFlag; }
    // The dragged objects (not owned) with their short names.
    void AddObject(const void* objekt, std::string name) { m_aObjekte.emplace_back(objekt, std::move(name)); }
    [[nodiscard]] const std::vector<std::pair<const void*, std::string>>& GetObjects() const { return m_aObjekte; }
    // The short names joined by ",".
    [[nodiscard]] std::string ObjectNames() const;

    // The picture's offset from the pointer (10 right, 5 down).
    void SetImageOffset(int x, int y)
    {
        m_nOffsetX = x;
        m_nOffsetY = y;
    }
    [[nodiscard]] int GetOffsetX() const { return m_nOffsetX; }
    [[nodiscard]] int GetOffsetY() const { return m_nOffsetY; }
    void SetBild(std::unique_ptr<IZiehBild> bild) { m_pBild = std::move(bild); }
    [[nodiscard]] IZiehBild* GetBild() const { return m_pBild.get(); }

private:
    int m_nArt;
    const void* m_pQuelle;
    int m_nFlag = 1;
    std::vector<std::pair<const void*, std::string>> m_aObjekte;
    std::unique_ptr<IZiehBild> m_pBild;
    int m_nOffsetX = 10;
    int m_nOffsetY = 5;
};

// Deletes a current drag and makes a new current one.
CDragInfo* StartDrag(int art, const void* quelle);
CDragInfo* GetCurrentDrag();
void EndDrag();

// The decisions of a drag that leaves through the system's drag and drop.
enum class EZiehSchritt { Weiter, Ablegen, Abbrechen };
// Escape or the cancel button cancel; the released drop button drops when
// the drag had begun, else cancels; otherwise the drag goes on.
EZiehSchritt QueryContinueDrag(bool escape, bool abbruchTaste, bool losgelassen, bool begonnen);
// The pointer of the feedback with a current drag: 1 the move pointer for
// "move", 2 the arrow for any other effect, 0 the system's for none.
int ZiehZeiger(bool bewegen, bool keineWirkung);
