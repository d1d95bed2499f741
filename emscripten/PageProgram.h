#pragma once

#include <functional>

class RandomSource;
class TForm1;

// The whole run of the program in a page: the card pictures of the screen's scale fetched, the
// table window and its About box made on the page's elements, and the loop served until the page
// goes. `deck`, when given, shuffles in place of the clock's seed (the tests' arranged hands); it
// outlives the run. `beforeShown`, when given, has the table before it first shows (the tests'
// arranged games). Returns once the game has ended (Quit, or the table could not be made), with
// main's status; by then the page says so.
int runPageProgram(RandomSource* deck = nullptr, const std::function<void(TForm1&)>& beforeShown = {});
