// The two questions asked before work could be lost: at closing and at a game-type switch.
#pragma once

namespace tk {

inline constexpr const char* kListQuestion = "Pelaajalistaa ei ole tallennettu!\r\rTallennetaanko?";
inline constexpr const char* kTableQuestion = "Taulukkoa ei ole tallennettu!\r\rTallennetaanko?";

} // namespace tk
