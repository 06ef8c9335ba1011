#pragma once
// CUntListe: the lesson list. It owns the lessons for the whole life of the
// document; deleted lessons keep their mark. The operations follow with the
// lessons.

#include <memory>
#include <vector>

#include "model/unt.h"

class CUntListe {
public:
    std::vector<std::unique_ptr<CUnt>> m_apUnterrichte;
};
