#pragma once

// The page fetches the card pictures ahead of drawing them, a scale at a time: these of the scale
// that a screen of this ratio draws from (the next larger one, shrunk). Returns once the
// place-holder, all that the table's first frame shows, is fetched and decoded, or could not be;
// the page runs meanwhile. The rest of the scale follows once that frame is on the screen; a
// picture drawn before it came is waited for, and one that cannot be had is reported to the
// player in the page's message box.
void fetchCardPicturesFor(double devicePixelRatio);
