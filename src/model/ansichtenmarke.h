#pragma once
// The views manager's update flag: deleting an element (and creating a
// lesson) sets it to 1; the views manager, which lives in a higher layer,
// reads and clears it.

#include <cstdint>

void SetAnsichtenUpdate(std::int32_t wert);
[[nodiscard]] std::int32_t GetAnsichtenUpdate();
