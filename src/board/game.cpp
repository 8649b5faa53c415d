/*
 * Applies the rules to one board: a valid mark passes the turn, then a win or a full board ends
 * the game.
 */
#include "board/game.h"

LineSet Game::winningLines() const
{
    return board_.winningLines(Mark::X) | board_.winningLines(Mark::O);
}

bool Game::place(Cell cell)
{
    if (finJuego() || board_.ocupada(cell))
        return false;

    board_.set(cell, turno_ ? Mark::O : Mark::X);
    turno_ = !turno_;

    // Wins are tested before the full board, so a ninth mark that completes a line is no draw. The
    // lines decide who won, not turno_, which has already passed on.
    if (board_.winningLines(Mark::X).any())
        iX();
    else if (board_.winningLines(Mark::O).any())
        iO();
    else if (board_.jugadas() == cellCount)
        finish("EMPATE");
    return true;
}

void Game::changeTurn()
{
    if (board_.jugadas() == 0)
        turno_ = !turno_;
}

void Game::NuevoJuego()
{
    board_ = {};
    resultado_ = {};
    turno_ = turnoInicial;
}

void Game::iX()
{
    ++scores_.x;
    iWin();
}

void Game::iO()
{
    ++scores_.o;
    iWin();
}

void Game::iWin()
{
    finish("¡VICTORIA!");
}

void Game::finish(std::string_view resultado)
{
    resultado_ = resultado;
    turnoInicial = !turnoInicial;
}
