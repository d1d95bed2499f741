#pragma once

#include <string>

// The page fetches the card pictures ahead of drawing them, a scale at a time: these of the scale
// that a screen of this ratio draws from (the next larger one, shrunk). Returns once the
// place-holder, all that the table's first frame shows, is fetched and decoded, or could not be;
// the page runs meanwhile. The rest of the scale follows once that frame is on the screen, as one
// batch; a picture drawn before it came is waited for, and the first of a batch that cannot be had
// comes back as a PictureMissing event (PageEvents.h) for the player to be told.
void fetchCardPicturesFor(double devicePixelRatio);
// A picture of a batch that did not come, by its path on the server from the page's folder.
std::string missingPicture(int batch, int index);
