#pragma once

#include "board/board.h"

#include <string_view>

/// Games won by each side.
struct Scores {
    int x = 0, o = 0;
};

/// The rules: the game on the board, the scores of the games so far, and who opens the next.
class Game {
public:
    const Board& board() const { return board_; }
    Scores scores() const { return scores_; }

    /// Whose move it is: false for X, true for O. The last mark of a game passes it too.
    bool turno() const { return turno_; }

    /// Whether the game is over.
    bool finJuego() const { return !resultado_.empty(); }

    /// The result, "¡VICTORIA!" or "EMPATE"; empty while the game goes on.
    std::string_view resultado() const { return resultado_; }

    LineSet winningLines() const;

    /// Places the mark of the side to move and settles what follows. False, and nothing changes, if the cell
    /// is taken or the game is over.
    bool place(Cell cell);

    /// Before a game's first mark, hands that mark to the other side. Later games are not affected.
    void changeTurn();

    /// Starts a new game. The opener changes only after a game that was played to its end.
    void NuevoJuego();

    void clearScores() { scores_ = {}; }

private:
    void iX();   ///< X has won
    void iO();   ///< O has won
    void iWin(); ///< either has
    void finish(std::string_view resultado);

    Board board_;
    Scores scores_;
    bool turno_ = false;
    bool turnoInicial = false; ///< who opens the next game
    std::string_view resultado_;
};
