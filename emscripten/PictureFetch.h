#pragma once

// The page fetches the card pictures ahead of drawing them, a scale at a time: these of the scale
// that a screen of this ratio draws from (the next larger one, shrunk). Returns once they are
// fetched and decoded, or could not be; the page runs meanwhile.
void fetchCardPicturesFor(double devicePixelRatio);
