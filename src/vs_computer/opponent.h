#pragma once

#include "board/board.h"

/// The cell that a draw in [0, 1) picks; all nine are equally likely.
Cell randomPick(double draw);

/// The cell that the computer plays at a level: `pick`, unless the level knows better. Only `pick` can be a
/// taken cell. An unknown level plays as Intermedio.
Cell chooseCell(const Board& board, int nivel, Cell pick);
